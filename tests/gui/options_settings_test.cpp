// The display choices reach the settings file: the dialog opened from the takeoff window after
// a real start-up, saved through the settings writer.
#include "programfolder.h"

#include "windows/app/application.h"
#include "windows/options/formoptions.h"
#include "windows/takeoff/form1t.h"

#include <sstream>

namespace {

class OptionsSettings : public ProgramFolder {
protected:
    std::vector<std::string> settingsLines() const
    {
        std::vector<std::string> lines;
        std::istringstream in(settingsBytes());
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
        return lines;
    }
};

TEST_F(OptionsSettings, SaveWritesTheViewTheCodesAndTheChosenPairOfTheShownCase)
{
    setLine(2, "#FALSE#");  // no terms of use at start
    setLine(3, "2");
    setLine(4, "\"Takeoff\"");
    setLine(6, "0");
    Main(folder.string());
    ASSERT_FALSE(ui::programEnded());
    Form1T& t = ui::form<Form1T>();
    ASSERT_TRUE(t.mnuOptionsSelectColor.enabled());

    t.mnuOptionsSelectColor.click();
    ASSERT_TRUE(ui::formVisible<FormOptions>());
    EXPECT_FALSE(t.enabled());
    FormOptions& d = ui::form<FormOptions>();
    EXPECT_EQ(d.Label4.caption(), "Takeoff - 2 Form Options");
    d.Picture(14).click();
    d.OptionLarge.setValue(true);
    d.OptionBold.setValue(true);
    d.CommandSave.click();

    const std::vector<std::string> lines = settingsLines();
    ASSERT_GE(lines.size(), 13u);
    EXPECT_EQ(lines[2], "2");           // ColumnNo
    EXPECT_EQ(lines[4], "#FALSE#");     // NightView
    EXPECT_EQ(lines[5], "13");          // SchemeFont
    EXPECT_EQ(lines[9], "794945");      // case 2 background &H0C2141
    EXPECT_EQ(lines[10], "16777215");   // case 2 text white
    EXPECT_EQ(lines[7], "11782341");    // case 1 as it was
    EXPECT_TRUE(t.enabled());
}

}  // namespace
