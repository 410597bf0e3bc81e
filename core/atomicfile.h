#pragma once
// Files the program rewrites are replaced whole: the new contents go to a temporary file
// beside the old one, which is then renamed over it. A write that fails leaves the old file.

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

class FileWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws FileWriteError when the file cannot be written; the old file is then untouched.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// The whole file as bytes, or nothing when it is missing or cannot be read.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path);
