#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/resources/fields.h"
#include "engine/scene/node.h"

namespace kivo {

// A packaged tree of nodes and components, from which any number of instances can be built.
class Template {
 public:
  explicit Template(Fields root) : root_(std::move(root)) {}

  // The template at a resource path such as "common/KivoRoot", if there is one. Read only once.
  static std::optional<Template> Load(std::string_view path);

  // Builds an instance as the last child of `parent` (null: as a root), with the template's own
  // local transform, and wakes its components depth first.
  Node& Instantiate(Node* parent = nullptr) const;

  // For the content compiler: loads the template's JSON without waking or keeping anything, and
  // throws a FieldError at the first mistake or unknown key.
  static void Validate(std::string name, std::string_view json);

 private:
  Fields root_;
};

// Instantiates the template at a resource path. A missing one throws an error that names it.
Node& Instantiate(std::string_view path, Node* parent = nullptr);

// Builds a node that came from a template once more, from the same data. The copy takes the
// original's present local transform, layer and activation; all else is as the template has it.
Node& InstantiateCopy(const Node& original, Node* parent = nullptr);

using ComponentFactory = std::unique_ptr<Component> (*)();
void RegisterComponent(std::string name, ComponentFactory factory);

// Lets templates name a component class. The engine's own are listed in engine_components.cpp.
template <class T>
void RegisterComponent(std::string name) {
  RegisterComponent(std::move(name),
                    []() -> std::unique_ptr<Component> { return std::make_unique<T>(); });
}

}  // namespace kivo
