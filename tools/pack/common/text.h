#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kivo {

// The finite decimal number that the whole of `text` spells, if it does.
std::optional<double> ToNumber(std::string_view text);

// The non-empty runs of `text` between any of the `separators`.
std::vector<std::string> Words(std::string_view text, std::string_view separators = " ,\t\r\n");

// "a/b" from "a" and "b"; either may be empty.
std::string JoinPath(std::string_view parent, std::string_view child);

}  // namespace kivo
