// Files of the program folder are found whatever the case of their names' letters.
#include "core/storage/programfile.h"
#include "tests/core/scratch_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct NameRow {
    const char* name;
    std::vector<std::string> present;  // the names in the folder
    const char* asked;
    const char* found;                 // the name the file is found under
};
void PrintTo(const NameRow& r, std::ostream* os) { *os << r.name; }

class ProgramFolderFileTest : public ScratchFolder, public ::testing::WithParamInterface<NameRow> {
protected:
    ProgramFolderFileTest() : ScratchFolder("tavrin_programfile_") {}
};

TEST_P(ProgramFolderFileTest, FindsTheFileWhateverTheCaseOfItsName)
{
    const NameRow& r = GetParam();
    for (const std::string& n : r.present) std::ofstream(dir / n) << n;
    EXPECT_EQ(ProgramFolderFile(dir, r.asked), dir / r.found);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ProgramFolderFileTest,
    ::testing::Values(NameRow{"exact_name", {"Pendo51p.ini"}, "Pendo51p.ini", "Pendo51p.ini"},
                      NameRow{"lower_case", {"pendo51p.ini"}, "Pendo51p.ini", "pendo51p.ini"},
                      NameRow{"upper_case", {"WBCONFIG1.TXT"}, "WBconfig1.txt", "WBCONFIG1.TXT"},
                      NameRow{"exact_name_of_a_shipped_file_before_another_case",
                              {"ONDRELLSPLASH.JPG", "OndrellSplash.jpg"}, "OndrellSplash.jpg", "OndrellSplash.jpg"},
                      NameRow{"users_name_in_another_case_before_the_exact_one", {"WBCONFIG1.TXT", "WBconfig1.txt"},
                              "WBconfig1.txt", "WBCONFIG1.TXT"},
                      NameRow{"first_in_name_order_of_several", {"wbconfig1.txt", "WBCONFIG1.TXT"}, "WBconfig1.txt",
                              "WBCONFIG1.TXT"},
                      NameRow{"missing_keeps_the_name_asked", {"WBconfig2.txt"}, "WBconfig1.txt", "WBconfig1.txt"},
                      NameRow{"only_letters_differ_in_case", {"WBconfig1.txt.tmp", "WBconfig1_txt"}, "WBconfig1.txt",
                              "WBconfig1.txt"}),
    [](const auto& info) { return std::string(info.param.name); });

// Every user's file the build keeps (the list both read: the files the program reads its data
// from, and the install journal an unfinished install leaves, airports::kInstallJournalFile)
// is found under the user's spelling, beside a shipped file of the exact name too, so the
// program reads what the build kept.
std::vector<std::string_view> usersFiles()
{
    std::vector<std::string_view> files(ProgramFolderDataFiles().begin(), ProgramFolderDataFiles().end());
    files.push_back("DBupdate.jnl");
    return files;
}

class UserFileInAnotherCase : public ScratchFolder, public ::testing::WithParamInterface<std::string_view> {
protected:
    UserFileInAnotherCase() : ScratchFolder("tavrin_userfile_") {}
};

std::string otherCase(std::string_view name)
{
    std::string s(name);
    for (char& c : s) c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return s;
}

TEST_P(UserFileInAnotherCase, IsTheOneRead)
{
    const std::string name(GetParam()), users = otherCase(name);
    ASSERT_NE(users, name);
    std::ofstream(dir / users) << "the user's";
    EXPECT_EQ(ProgramFolderFile(dir, name), dir / users);
    std::ofstream(dir / name) << "shipped";
    EXPECT_EQ(ProgramFolderFile(dir, name), dir / users);
    EXPECT_TRUE(IsProgramFolderUserFile(users));
}

INSTANTIATE_TEST_SUITE_P(List, UserFileInAnotherCase, ::testing::ValuesIn(usersFiles()),
                         [](const auto& info) {
                             std::string n(info.param);
                             for (char& c : n)
                                 if (c == '.') c = '_';
                             return n;
                         });

}  // namespace
