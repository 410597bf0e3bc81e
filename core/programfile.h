#pragma once
// Files of the program folder are one file whatever the case of their names'
// letters ("Pendo51p.ini" and "pendo51p.ini"), as where the program came from.
#include <filesystem>
#include <string_view>

// The file `name` in `folder`: the one of exactly that name when it exists, else the one
// whose name differs from it only in the case of ASCII letters (the first in name order
// when several do), else `folder / name`, so that a file written anew gets that name.
std::filesystem::path ProgramFolderFile(const std::filesystem::path& folder, std::string_view name);
