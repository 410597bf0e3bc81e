// Where an install's journal may be cut: at the end of its first line or of one of its entries.
#pragma once

#include <cstddef>
#include <string>

// Where the journal's nth entry ends (0: its first line), counting the lines of its names
// (three an entry; a journal that keeps a damaged one names it on a line before them).
inline std::size_t EndOfEntry(const std::string& journal, int n, int linesBeforeTheEntries = 1)
{
    std::size_t at = 0;
    for (int line = 0; line < linesBeforeTheEntries + 3 * n; ++line) at = journal.find('\n', at) + 1;
    return at;
}
