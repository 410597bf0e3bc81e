// The journal's codec on its own: a journal decodes to names in its own folder only, whole
// or not at all, and what it encodes decodes back to the same names.

#include "core/storage/journal_codec.h"
#include "core/storage/sha256.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fs = std::filesystem;
using filejournal::DecodeJournal;
using filejournal::EncodeJournal;
using filejournal::Journal;

namespace {

// The folder that every decoded name must resolve into; each test passes it to DecodeJournal along
// with the files a journal may replace.
fs::path Folder() { return "/program"; }
std::vector<std::string> JournalFiles() { return {"Dvbhp1.hlp", "DBdatumc.txt"}; }

// Names are length-prefixed, so Name("ab") gives "2:ab\n" and an empty name gives "0:\n".
std::string Name(const std::string& n) { return std::to_string(n.size()) + ":" + n + "\n"; }

// A journal of the current form naming `names` (three a file), with its end line.
std::string Current(const std::vector<std::string>& names, const std::string& header = "replace 3\n")
{
    std::string bytes = header;
    for (const std::string& n : names) bytes += Name(n);
    // The count is names.size() / 3, and the checksum covers everything before the end line,
    // header included. For example, three names give "end 1 <hex>\n", and the four names of
    // KeptJournalOfAnother also give 1.
    return bytes + "end " + std::to_string(names.size() / 3) + " " + Sha256Hex(bytes) + "\n";
}

// The same journal with the last digit of its checksum changed.
std::string OtherChecksum(std::string bytes)
{
    // The checksum is the last hex text before the final newline, so size() - 2 is its last digit.
    // Toggling between '0' and '1' always changes it.
    char& digit = bytes[bytes.size() - 2];
    digit = digit == '0' ? '1' : '0';
    return bytes;
}

struct Row {
    const char* name;
    // The bytes are built by a function when the test runs, not when the rows are listed.
    std::string (*bytes)();
    const char* refused;   // the name given as refused; "" when none
};

class HostileJournal : public testing::TestWithParam<Row> {};

TEST_P(HostileJournal, IsDamagedAndNamesWhatItRefuses)
{
    std::string refused;
    // Each row must be refused as a whole. Only a name outside the folder or one not in
    // JournalFiles() is reported through `refused`.
    EXPECT_FALSE(DecodeJournal(GetParam().bytes(), Folder(), JournalFiles(), "DBupdate.jnl", &refused));
    EXPECT_EQ(refused, GetParam().refused);
}

// Each entry is a target, its temporary and its backup, and an empty backup name means there is
// none.
std::string InAnotherFolder() { return Current({"../Dvbhp1.hlp", "../Dvbhp1.hlp.77-0.tmp", ""}); }
std::string NotReplaced() { return Current({"Pendo51p.ini", "Pendo51p.ini.77-0.tmp", ""}); }
std::string AnotherFilesTemporary() { return Current({"Dvbhp1.hlp", "DBdatumc.txt.77-0.tmp", ""}); }
// This temporary lacks the middle part that the other temporaries carry between the file name and
// ".tmp".
std::string TemporaryWithoutWriter() { return Current({"Dvbhp1.hlp", "Dvbhp1.hlp.tmp", ""}); }
std::string KeptJournalOfAnother()
{
    // The header counts four names, and the leading one is a temporary named after another journal
    // rather than after DBupdate.jnl.
    return Current({"Other.jnl.77-1.tmp", "Dvbhp1.hlp", "Dvbhp1.hlp.77-0.tmp", ""}, "replace 4\n");
}
std::string ChecksumOfOtherBytes() { return OtherChecksum(Current({"Dvbhp1.hlp", "Dvbhp1.hlp.77-0.tmp", ""})); }
// Earlier forms carry no end line or checksum. This one names only one of the two JournalFiles()
// and is refused.
std::string EarlierFormOfOneFile() { return "replace 2\n" + Name("Dvbhp1.hlp") + Name("Dvbhp1.hlp.77-0.tmp") + Name(""); }
std::string EarlierFormInAnotherOrder()
{
    // This earlier form names both files, but in the reverse of JournalFiles() order, and that
    // order alone makes it damaged.
    return "replace 2\n" + Name("DBdatumc.txt") + Name("DBdatumc.txt.77-0.tmp") + Name("") + Name("Dvbhp1.hlp") +
           Name("Dvbhp1.hlp.77-1.tmp") + Name("");
}
std::string FirstFormWithoutWholePaths()
{
    return "replace 1\n" + Name("Dvbhp1.hlp") + Name("/x/Dvbhp1.hlp.77-0.tmp") + Name("") + Name("/x/DBdatumc.txt") +
           Name("/x/DBdatumc.txt.77-1.tmp") + Name("");
}

INSTANTIATE_TEST_SUITE_P(
    Names, HostileJournal,
    testing::Values(Row{"a_target_in_another_folder", InAnotherFolder, "../Dvbhp1.hlp"},
                    Row{"a_file_of_the_folder_it_does_not_replace", NotReplaced, "Pendo51p.ini"},
                    Row{"a_temporary_of_another_file", AnotherFilesTemporary, ""},
                    Row{"a_temporary_without_a_writer", TemporaryWithoutWriter, ""},
                    Row{"a_kept_journal_that_is_no_temporary_of_the_journal", KeptJournalOfAnother, ""},
                    Row{"a_checksum_of_other_bytes", ChecksumOfOtherBytes, ""},
                    Row{"an_earlier_form_naming_one_file_of_two", EarlierFormOfOneFile, ""},
                    Row{"an_earlier_form_in_another_order", EarlierFormInAnotherOrder, ""},
                    Row{"a_first_form_name_that_is_no_whole_path", FirstFormWithoutWholePaths, ""}),
    [](const testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

TEST(JournalCodec, EarlierFormsAreTakenByFileNameInTheJournalsFolder)
{
    // In the first form, Dvbhp1.hlp has two temporaries listed. The test expects the later one as
    // its backup, and DBdatumc.txt, with one temporary and "", to have no backup.
    const std::string first = "replace 1\n" + Name("/old/place/Dvbhp1.hlp") + Name("/old/place/Dvbhp1.hlp.77-0.tmp") +
                              Name("/old/place/Dvbhp1.hlp.77-2.tmp") + Name("/old/place/DBdatumc.txt") +
                              Name("/old/place/DBdatumc.txt.77-1.tmp") + Name("");
    const auto j = DecodeJournal(first, Folder(), JournalFiles(), "DBupdate.jnl");
    ASSERT_TRUE(j);
    ASSERT_EQ(j->entries.size(), 2u);
    EXPECT_EQ(j->entries[0].backup, Folder() / "Dvbhp1.hlp.77-2.tmp");
    EXPECT_EQ(j->entries[1].target, Folder() / "DBdatumc.txt");
    EXPECT_TRUE(j->entries[1].backup.empty());
}

TEST(JournalCodec, WhatItEncodesDecodesToTheSameNamesAndOnlyWhole)
{
    Journal j;
    // The damaged journal's set-aside name must survive the round trip as well.
    j.damaged = Folder() / "DBupdate.jnl.77-9.tmp";
    j.entries.push_back({Folder() / "Dvbhp1.hlp", Folder() / "Dvbhp1.hlp.77-0.tmp", Folder() / "Dvbhp1.hlp.77-2.tmp"});
    j.entries.push_back({Folder() / "DBdatumc.txt", Folder() / "DBdatumc.txt.77-1.tmp", fs::path()});
    const std::string bytes = EncodeJournal(j);
    const auto back = DecodeJournal(bytes, Folder(), JournalFiles(), "DBupdate.jnl");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->damaged, j.damaged);
    ASSERT_EQ(back->entries.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(back->entries[i].target, j.entries[i].target);
        EXPECT_EQ(back->entries[i].temp, j.entries[i].temp);
        EXPECT_EQ(back->entries[i].backup, j.entries[i].backup);
    }
    // Every strict prefix of a valid encoding, down to the empty string, must decode to nothing.
    for (std::size_t length = 0; length < bytes.size(); ++length)
        EXPECT_FALSE(DecodeJournal(bytes.substr(0, length), Folder(), JournalFiles(), "DBupdate.jnl")) << length;
}

}  // namespace
