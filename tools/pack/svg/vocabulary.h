#pragma once

#include <string_view>

// The tags and attributes that a drawing may use. Anything else is taken for a slip of the pen.
namespace kivo {

bool IsKnownTag(std::string_view tag);
// Tags that draw nothing where they stand and are referred to by id.
bool IsDefinitionTag(std::string_view tag);

bool IsKnownAttribute(std::string_view name);
// Ours, and meaningless without `node` or `export`.
bool IsNodeAttribute(std::string_view name);
// Ours, whether it needs a node or not.
bool IsMarkAttribute(std::string_view name);
// Those that a style sheet can set too.
bool IsStyleAttribute(std::string_view name);
bool IsColourAttribute(std::string_view name);

}  // namespace kivo
