/*
 * Turns JSON templates into trees of nodes. Template::Load parses a file and caches the result by
 * path, and Instantiate hands the parsed fields to a TemplateBuilder, which attaches every
 * component, then loads them all, then wakes them all. Component names are looked up in a registry
 * that RegisterComponent fills. Each node keeps the fields it was built from, and InstantiateCopy
 * builds from those again.
 */
#include "engine/resources/template.h"

#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/immortal.h"
#include "engine/engine_components.h"
#include "engine/resources/resources.h"

namespace kivo {
namespace {

using Factories = std::map<std::string, ComponentFactory>;
using LoadedTemplates = std::map<std::string, Template, std::less<>>;

const Factories& factories() {
  [[maybe_unused]] static const bool registered = (RegisterEngineComponents(), true);
  return Immortal<Factories>();
}

}  // namespace

// Builds in passes, so that a component can look for nodes and components anywhere in its template.
class TemplateBuilder {
 public:
  // A tree that fails to load is destroyed, not left half built.
  Node& BuildAndLoad(const Fields& fields, Node* parent) {
    Node& root = Node::Create("", parent);
    try {
      Build(root, fields);
      // The list holds a node's own components before those of its children, and both loading and
      // waking follow that order.
      for (const auto& [component, own] : components_) {
        component->SetEnabled(own["enabled"].AsBool(true));
        component->Load(own);
      }
    } catch (...) {
      // Nothing has been woken yet, so the half-built tree can go without any OnDestroy calls.
      root.Free();
      throw;
    }
    return root;
  }

  // Kept apart from BuildAndLoad so that Validate can load a tree and discard it unwoken.
  void WakeAll() {
    for (const auto& [component, fields] : components_) Node::Wake(*component);
  }

  static const Fields& SourceOf(const Node& node) { return node.source_; }
  static void Discard(Node& root) { root.Free(); }

 private:
  void Build(Node& node, const Fields& fields) {
    // Set on children as well as the root, so InstantiateCopy works on any node of an instance.
    node.source_ = fields;
    node.name = fields["name"].AsText();
    node.tag = fields["tag"].AsText("");
    node.layer = LayerByName(fields["layer"].AsText("Default"));
    node.SetLocalPosition(fields["position"].AsVec3(Vec3{}));
    node.SetLocalRotation(fields["rotation"].AsFloat(0));
    node.SetLocalScale(fields["scale"].AsVec2(Vec2(1)));
    node.SetActive(fields["active"].AsBool(true));
    for (const auto& [name, own] : fields["components"].Members()) {
      const auto factory = factories().find(name);
      if (factory == factories().end()) own.Fail("unknown component \"" + name + "\"");
      components_.emplace_back(&node.Attach(factory->second()), own);
    }
    for (const Fields& child : fields["children"].Items()) Build(Node::Create("", &node), child);
  }

  std::vector<std::pair<Component*, Fields>> components_;
};

std::optional<Template> Template::Load(std::string_view path) {
  auto& loaded = Immortal<LoadedTemplates>();
  if (const auto known = loaded.find(path); known != loaded.end()) return known->second;
  const std::string name(path);
  const auto json = Resources::Read(name + ".template");
  // A miss is not cached, so a file that appears later is found by the next call.
  if (!json) return {};
  return loaded.emplace(name, Template(Fields::Parse(name, *json))).first->second;
}

Node& Template::Instantiate(Node* parent) const {
  TemplateBuilder builder;
  Node& root = builder.BuildAndLoad(root_, parent);
  builder.WakeAll();
  return root;
}

void Template::Validate(std::string name, std::string_view json) {
  const Fields root = Fields::Parse(std::move(name), json, /*noteReads=*/true);
  TemplateBuilder::Discard(TemplateBuilder().BuildAndLoad(root, nullptr));
  // Comes last because building and loading are what read the keys. The tree is already discarded,
  // so a throw here leaves nothing behind.
  root.RejectUnread();
}

Node& Instantiate(std::string_view path, Node* parent) {
  const auto found = Template::Load(path);
  if (!found) throw std::runtime_error("no template \"" + std::string(path) + "\"");
  return found->Instantiate(parent);
}

Node& InstantiateCopy(const Node& original, Node* parent) {
  const Fields& source = TemplateBuilder::SourceOf(original);
  if (!source) throw std::logic_error(original.Path() + " did not come from a template");
  Node& copy = Template(source).Instantiate(parent);
  // These follow Instantiate, so during Awake the copy still has the template's own transform,
  // layer and activation.
  copy.layer = original.layer;
  copy.SetLocalPosition(original.LocalPosition());
  copy.SetLocalRotation(original.LocalRotation());
  copy.SetLocalScale(original.LocalScale());
  copy.SetActive(original.IsActive());
  return copy;
}

void RegisterComponent(std::string name, ComponentFactory factory) {
  // Uses the map directly, since factories() would start the engine's registration from here.
  // Registering a name again replaces its factory.
  Immortal<Factories>()[std::move(name)] = factory;
}

}  // namespace kivo
