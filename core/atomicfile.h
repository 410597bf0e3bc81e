#pragma once
// Files the program rewrites are replaced whole: the new contents go to a temporary file
// beside the old one, which is then renamed over it. A write that fails leaves the old file.
//
// The temporary file's name is unique to the running program and the write, so two copies
// of the program never rename each other's half-written files. The new file keeps the old
// one's permissions, and a symbolic link is written through to the file it points at (the
// link stays a link).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

class FileWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws FileWriteError when the file cannot be written; the old file is then untouched.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// One file of a replacement that must happen together.
struct NewFileContents {
    std::filesystem::path path;
    std::string_view bytes;
};

// Replaces several files as one: every new content is first written and flushed to its
// own temporary file; only when all of them are on the disk are the temporaries renamed
// over their files, in the order given, and the folders flushed. A failure while writing
// (a full disk, a target that is not a file) replaces none of them and throws
// FileWriteError. A rename needs no space, so the renames fail only when the file system
// itself does; the files renamed before such a failure stay replaced (put the file that
// marks the whole set as complete last) and FileWriteError is thrown.
void ReplaceFilesTogether(std::span<const NewFileContents> files);

// The whole file as bytes, or nothing when it is missing or cannot be read (a read error
// of the disk or CD included).
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path);

// Tests stand in for a disk that fills up: the new contents written from now on may take
// `bytes` more bytes in all, and a write beyond that fails as on a full disk. Nothing:
// the disk's own space.
void SetDiskSpaceForTests(std::optional<std::uintmax_t> bytes);
