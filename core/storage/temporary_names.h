#pragma once
// The names of the program's temporary files: beside the target, in the same folder so that
// a rename stays on one file system, followed by ".<process id>-<counter>.tmp". The process
// id makes a name unique among running copies and tells whether its writer still runs. Only
// names of this form are ever renamed or removed as temporaries, and only as the program
// writes them: a process id the system can give (1 to its pid_max) and a counter, both
// without leading zeros; "budget.2025-01.tmp" or "card.txt.99999-0.tmp" under a pid_max
// of 32768 are the user's.

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <string>

namespace filejournal {

// A new temporary name of `target`, unique within this process.
std::filesystem::path TemporaryName(const std::filesystem::path& target);

// Where ".<process id>-<counter>.tmp" begins in a temporary file's name, or npos when the
// name is not one of ours; `writer` receives the process id.
std::size_t TemporarySuffix(const std::string& name, pid_t* writer = nullptr);

// The process id in a temporary file's name, or 0 when the name is not one of ours.
pid_t WriterOf(const std::string& name);

// The name of the file a temporary file was made for, or nothing when it is not one of ours.
std::string TargetOf(const std::string& name);

// Whether `name` is one of the program's own temporary names of the file `of`.
bool IsTemporaryOf(const std::string& name, const std::string& of);

}  // namespace filejournal
