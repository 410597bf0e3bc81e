#pragma once
// The journal of a replacement of several files, as bytes: what it names and how it says
// where it ends. Encoding and decoding only; reading, writing and following a journal are
// the replacement's. A decoded journal names files of the folder it is decoded for, and
// nothing else.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace filejournal {

// One file of a journaled replacement: where it goes, its new contents under a temporary
// name, and the old file under a second name (empty when there was no old file). All three
// lie in the journal's folder.
struct JournalEntry {
    std::filesystem::path target;
    std::filesystem::path temp;
    std::filesystem::path backup;
};

// What a journal names: the files replaced, and the damaged journal kept (none when there
// was none).
struct Journal {
    std::vector<JournalEntry> entries;
    std::filesystem::path damaged;
};

// The journal's bytes.
std::string EncodeJournal(const Journal& j);

// What a journal names; nothing when it is damaged: not a journal, cut short, one of the
// earlier forms that does not name `files` (file names, in order), or one naming a target
// that is not one of `files` (nor the damaged journal set aside). Names are taken relative
// to `folder`, the journal's own. `journalName`: the journal's own file name, of which a
// damaged journal kept is a temporary name. Without `files` the journal is only read for
// the temporaries it names, never followed. `refused`, when given, receives the first name
// the journal gives that is no file it may replace: one in another folder, or a file of
// the folder that is not one of `files`.
std::optional<Journal> DecodeJournal(std::string_view bytes, const std::filesystem::path& folder,
                                     const std::vector<std::string>& files, const std::string& journalName,
                                     std::string* refused = nullptr);

}  // namespace filejournal
