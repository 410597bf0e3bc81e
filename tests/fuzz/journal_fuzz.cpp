// The journal of a replacement of several files, decoded from any bytes: what it names lies
// in its own folder and is a target with its own temporaries; encoding a decoded journal
// gives one that decodes to the same names (the current forms byte for byte); and a
// journal of the current form cut anywhere short of its end is damaged, never a shorter
// whole one.
#include "fuzz_target.h"

#include "core/storage/journal_codec.h"
#include "core/storage/temporary_names.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using filejournal::Journal;
using filejournal::JournalEntry;

std::filesystem::path Folder() { return "/program"; }
constexpr const char* kJournalName = "DBupdate.jnl";

bool SameNames(const Journal& a, const Journal& b)
{
    if (a.damaged != b.damaged || a.entries.size() != b.entries.size()) return false;
    for (std::size_t i = 0; i < a.entries.size(); ++i) {
        const JournalEntry& x = a.entries[i];
        const JournalEntry& y = b.entries[i];
        if (x.target != y.target || x.temp != y.temp || x.backup != y.backup) return false;
    }
    return true;
}

bool InFolder(const std::filesystem::path& p)
{
    const std::string name = p.filename().native();
    return p.parent_path() == Folder() && !name.empty() && name != "." && name != ".." &&
           name.find('/') == std::string::npos;
}

void CheckNames(const Journal& j)
{
    FUZZ_CHECK(!j.entries.empty());
    if (!j.damaged.empty()) {
        FUZZ_CHECK(InFolder(j.damaged));
        FUZZ_CHECK(filejournal::IsTemporaryOf(j.damaged.filename().native(), kJournalName));
    }
    for (const JournalEntry& e : j.entries) {
        FUZZ_CHECK(InFolder(e.target) && InFolder(e.temp));
        const std::string target = e.target.filename().native();
        FUZZ_CHECK(filejournal::IsTemporaryOf(e.temp.filename().native(), target));
        if (!e.backup.empty()) {
            FUZZ_CHECK(InFolder(e.backup));
            FUZZ_CHECK(filejournal::IsTemporaryOf(e.backup.filename().native(), target));
        }
    }
}

}  // namespace

FUZZ_TARGET(journal)
{
    // Read only for the temporaries it names (the earlier forms, which say nothing of where
    // they end, only for the files of an install), then followed for the files it names.
    auto read = filejournal::DecodeJournal(input, Folder(), {}, kJournalName);
    if (!read) read = filejournal::DecodeJournal(input, Folder(), {"Dvbhp1.hlp", "Dvbhp2.hlp", "DBdatumc.txt"},
                                                 kJournalName);
    if (!read) return;
    CheckNames(*read);
    std::vector<std::string> files;
    for (const JournalEntry& e : read->entries) files.push_back(e.target.filename().native());
    std::string refused;
    const auto followed = filejournal::DecodeJournal(input, Folder(), files, kJournalName, &refused);
    FUZZ_CHECK(followed.has_value() && SameNames(*followed, *read) && refused.empty());

    const std::string bytes = filejournal::EncodeJournal(*read);
    const auto again = filejournal::DecodeJournal(bytes, Folder(), files, kJournalName);
    FUZZ_CHECK(again.has_value() && SameNames(*again, *read));
    const bool currentForm = input.substr(0, 10) == "replace 3\n" || input.substr(0, 10) == "replace 4\n";
    if (currentForm) FUZZ_CHECK(bytes == input);

    // Cut short at any place (a sample of them in a long journal), it is damaged.
    const std::size_t step = std::max<std::size_t>(1, bytes.size() / 256);
    for (std::size_t cut = 0; cut < bytes.size(); cut += step)
        FUZZ_CHECK(!filejournal::DecodeJournal(std::string_view(bytes).substr(0, cut), Folder(), files, kJournalName));
}
