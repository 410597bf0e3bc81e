#include "core/storage/journal_codec.h"

#include "core/storage/sha256.h"
#include "core/storage/temporary_names.h"

#include <algorithm>

namespace filejournal {

namespace fs = std::filesystem;

namespace {

// The journal names each file by its name alone, relative to the journal's own folder, so
// that a folder moved or copied after a replacement was cut short is put right where it
// now is, and never touches the folder it came from. It ends in a line with the number of
// its entries and the SHA-256 of everything before that line: a journal cut short (by the
// program's end during its write, a short write, a crash of the machine), at an entry's
// end or inside one, is thus known for damaged and never taken for a shorter whole one.
// Journals of the two earlier forms have no such line: the first named whole paths, of
// which only the file names are taken, in the journal's folder too; the second named files
// as this one does. Those are followed only when they name every file of the replacement.
//
// A replacement that began while a journal that cannot be followed was there (damaged, or
// naming an old file that is gone) keeps that journal under a second name, which its own
// journal names on its first line after the header: undoing the replacement puts that
// journal back in its place, so that until a replacement is committed the damaged journal,
// and every file it names, stay as they were.
constexpr std::string_view kJournalHeader = "replace 3\n";
constexpr std::string_view kJournalAfterDamagedHeader = "replace 4\n";
constexpr std::string_view kSecondJournalHeader = "replace 2\n";
constexpr std::string_view kFirstJournalHeader = "replace 1\n";
constexpr std::string_view kJournalEnd = "end ";
static_assert(kFirstJournalHeader.size() == kJournalHeader.size() &&
              kSecondJournalHeader.size() == kJournalHeader.size() &&
              kJournalAfterDamagedHeader.size() == kJournalHeader.size());

}  // namespace

// Every name written as its length, a colon and its bytes, so that any byte of a name
// reads back.
std::string EncodeJournal(const Journal& j)
{
    std::string bytes(j.damaged.empty() ? kJournalHeader : kJournalAfterDamagedHeader);
    auto add = [&](const fs::path& p) {
        const std::string name = p.empty() ? std::string() : p.filename().native();
        bytes += std::to_string(name.size()) + ":" + name + "\n";
    };
    if (!j.damaged.empty()) add(j.damaged);
    for (const JournalEntry& e : j.entries)
        for (const fs::path* p : {&e.target, &e.temp, &e.backup}) add(*p);
    const std::string checksum = Sha256Hex(bytes);
    bytes += std::string(kJournalEnd) + std::to_string(j.entries.size()) + " " + checksum + "\n";
    return bytes;
}

std::optional<Journal> DecodeJournal(std::string_view bytes, const fs::path& folder,
                                     const std::vector<std::string>& files, const std::string& journalName,
                                     std::string* refused)
{
    auto refuse = [&](const std::string& name) {
        if (refused && refused->empty()) *refused = name;
    };
    const std::string_view whole = bytes;
    const bool firstForm = bytes.substr(0, kFirstJournalHeader.size()) == kFirstJournalHeader;
    const bool secondForm = bytes.substr(0, kSecondJournalHeader.size()) == kSecondJournalHeader;
    const bool afterDamaged = bytes.substr(0, kJournalAfterDamagedHeader.size()) == kJournalAfterDamagedHeader;
    if (!firstForm && !secondForm && !afterDamaged && bytes.substr(0, kJournalHeader.size()) != kJournalHeader)
        return std::nullopt;
    bytes.remove_prefix(kJournalHeader.size());   // all four headers are of one length
    // The end line of the current form: its count of entries and the checksum of all before it.
    auto endsWhole = [&](std::size_t count) {
        const std::string line = std::to_string(count) + " " + Sha256Hex(whole.substr(0, whole.size() - bytes.size()));
        return bytes.substr(kJournalEnd.size()) == line + "\n";
    };
    auto name = [&](std::string& out) {
        const std::size_t colon = bytes.find(':');
        if (colon == 0 || colon == std::string_view::npos || colon > 6) return false;
        std::size_t length = 0;
        for (const char c : bytes.substr(0, colon)) {
            if (c < '0' || c > '9') return false;
            length = length * 10 + static_cast<std::size_t>(c - '0');
        }
        if (bytes.size() < colon + 1 + length + 1 || bytes[colon + 1 + length] != '\n') return false;
        out.assign(bytes.substr(colon + 1, length));
        bytes.remove_prefix(colon + 1 + length + 1);
        if (out.empty()) return true;
        if (firstForm) {
            const fs::path whole(out);
            if (!whole.is_absolute()) return false;
            out = whole.filename().native();
        }
        if (out.find('/') == std::string::npos && out != "." && out != "..") return true;
        refuse(out);
        return false;
    };
    Journal journal;
    if (afterDamaged) {
        std::string damaged;
        if (!name(damaged) || !IsTemporaryOf(damaged, journalName)) return std::nullopt;
        journal.damaged = folder / damaged;
    }
    std::vector<JournalEntry>& entries = journal.entries;
    bool ended = false;
    while (!bytes.empty()) {
        if (!firstForm && !secondForm && bytes.substr(0, kJournalEnd.size()) == kJournalEnd) {
            if (!endsWhole(entries.size())) return std::nullopt;
            ended = true;
            break;
        }
        std::string target, temp, backup;
        if (!name(target) || !name(temp) || !name(backup)) return std::nullopt;
        if (target.empty() || !IsTemporaryOf(temp, target) || (!backup.empty() && !IsTemporaryOf(backup, target)))
            return std::nullopt;
        // A journal replaces only the files of its replacement, and the damaged journal it sets
        // aside: one naming any other file of the folder (the program, the settings) is no
        // journal of this program's, whoever put it there.
        // Without `files` the journal is only read for the temporaries it names, never followed.
        if (!files.empty() && std::find(files.begin(), files.end(), target) == files.end() &&
            target != journalName + ".old") {
            refuse(target);
            return std::nullopt;
        }
        entries.push_back({folder / target, folder / temp, backup.empty() ? fs::path() : folder / backup});
    }
    if (entries.empty()) return std::nullopt;
    if (firstForm || secondForm) {
        // Whole only when it names every file, since nothing in it says where it ends.
        if (entries.size() != files.size()) return std::nullopt;
        for (std::size_t i = 0; i < files.size(); ++i)
            if (entries[i].target.filename().native() != files[i]) return std::nullopt;
    } else if (!ended) {
        return std::nullopt;
    }
    return journal;
}

}  // namespace filejournal
