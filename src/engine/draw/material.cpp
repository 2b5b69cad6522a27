/*
 * Maps property names to the material's fields, throwing std::invalid_argument for a name that the
 * called method does not take.
 */
#include "engine/draw/material.h"

#include <stdexcept>
#include <string>

namespace kivo {
namespace {

void Require(std::string_view property, std::string_view expected) {
  // Each caller passes the one name it accepts, so GetColor throws even for "_MainTex".
  if (property != expected) {
    throw std::invalid_argument("a material has no such property as " + std::string(property));
  }
}

}  // namespace

Color Material::GetColor(std::string_view property) const {
  Require(property, "_Color");
  return color;
}

void Material::SetColor(std::string_view property, Color value) {
  Require(property, "_Color");
  color = value;
}

void Material::SetTexture(std::string_view property, SpriteRef value) {
  // Taken before Require, which would reject it.
  if (property == "_MaskTex") {
    maskTexture = std::move(value);
    return;
  }
  Require(property, "_MainTex");
  mainTexture = std::move(value);
}

}  // namespace kivo
