#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace kivo {

// The whole of a file. Throws a ContentError when it cannot be read.
std::string ReadBytes(const std::filesystem::path& file);

// Writes a file in place. Throws a ContentError when it cannot be written.
void WriteBytes(const std::filesystem::path& file, std::string_view bytes);

// Lets `write` fill a scratch file of the same extension, then moves that to `file`: no reader,
// in this process or another, ever sees half of it. Makes the folder if need be.
void ReplaceFile(const std::filesystem::path& file,
                 const std::function<void(const std::filesystem::path& scratch)>& write);

// 16 hexadecimal digits that stand for `bytes`.
std::string Fingerprint(std::string_view bytes);

}  // namespace kivo
