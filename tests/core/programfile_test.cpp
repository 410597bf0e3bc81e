// Files of the program folder are found whatever the case of their names' letters.
#include "core/programfile.h"
#include "tests/core/scratch_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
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
                      NameRow{"exact_name_before_another_case", {"WBCONFIG1.TXT", "WBconfig1.txt"}, "WBconfig1.txt",
                              "WBconfig1.txt"},
                      NameRow{"first_in_name_order_of_several", {"wbconfig1.txt", "WBCONFIG1.TXT"}, "WBconfig1.txt",
                              "WBCONFIG1.TXT"},
                      NameRow{"missing_keeps_the_name_asked", {"WBconfig2.txt"}, "WBconfig1.txt", "WBconfig1.txt"},
                      NameRow{"only_letters_differ_in_case", {"WBconfig1.txt.tmp", "WBconfig1_txt"}, "WBconfig1.txt",
                              "WBconfig1.txt"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
