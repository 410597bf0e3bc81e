#pragma once
// A program folder with the shipped cabin configurations, started the way the program
// starts, for the weight-and-balance window tests.
#include "programfolder.h"

#include "core/numbers.h"
#include "windows/weightbalance/form1wb.h"
#include "windows/weightbalance/formwbconfig.h"
#include "weightbalance/wb_files.h"
#include "windows/app/application.h"

#include <QString>
#include <string>
#include <vector>

class WBWindow : public ProgramFolder {
public:
    // A cabin configuration: station names, arms and counts, the rest of the 24 and 10
    // stations empty.
    struct Cabin {
        std::string bow = "9000", bowArm = "200";
        std::vector<std::pair<std::string, double>> seats{{"Pilot", 140}};
        std::vector<std::pair<std::string, double>> baggs{{"Aft Cabin", 300}};
        int numSeats = 1, numBaggs = 1;
    };
    // Three seats and two baggage areas: every kind of loading box shows, more than once.
    static Cabin ThreeSeatsTwoBaggageAreas()
    {
        Cabin cabin;
        cabin.numSeats = 3;
        cabin.numBaggs = 2;
        cabin.seats = {{"Pilot", 140}, {"Copilot", 140}, {"Seat 3", 180}};
        cabin.baggs = {{"Nose", 60}, {"Aft Cabin", 300}};
        return cabin;
    }
    void writeCabin(const Cabin& c, const std::string& file = "WBconfig1.txt")
    {
        wb::LineWriter w;
        w.text(c.bow);
        w.text(c.bowArm);
        for (int i = 1; i <= 24; ++i) w.text("0");
        for (int i = 1; i <= 24; ++i) w.text(i <= int(c.seats.size()) ? c.seats[i - 1].first : "Seat " + std::to_string(i));
        for (int i = 1; i <= 24; ++i) w.number(i <= int(c.seats.size()) ? c.seats[i - 1].second : 150 + i);
        for (int j = 1; j <= 10; ++j) w.text("0");
        for (int j = 1; j <= 10; ++j) w.text(j <= int(c.baggs.size()) ? c.baggs[j - 1].first : "Bag " + std::to_string(j));
        for (int j = 1; j <= 10; ++j) w.number(j <= int(c.baggs.size()) ? c.baggs[j - 1].second : 300 + j);
        for (int k = 1; k <= 3; ++k) w.text("0");
        w.count(c.numSeats);
        w.count(c.numBaggs);
        w.writeTo(folder / file);
    }

    // Start-up without the splash screen: the fixed values, the settings file and the
    // configuration in use, all windows loaded and hidden.
    Form1WB& start()
    {
        Main(folder.string());
        EXPECT_FALSE(ui::programEnded()) << lastMessage().toStdString();
        return ui::form<Form1WB>();
    }

    QString lastMessage() const
    {
        return desktop.dialogs.messages.empty() ? QString() : desktop.dialogs.messages.back().prompt;
    }

    std::string configBytes(const std::string& file = "WBconfig1.txt") const
    {
        return ReadFileBytes(folder / file).value_or("");
    }
    std::string configLine(int n, const std::string& file = "WBconfig1.txt") const
    {
        const auto lines = wb::ReadValueLines(folder / file, 200);
        const std::string* v = lines ? wb::LineValue(*lines, n) : nullptr;
        return v ? *v : "<missing>";
    }
};

// A computed loading to hand over: B.O.W. 9000 lb at 200 in., the pilot's seat as given, 2000
// lb of ramp fuel, 100 lb taxi and 1000 lb trip fuel burned (takeoff = 10900 + seat).
inline void GoWithPilotAndFuel(Form1WB& w, const char* pilot)
{
    w.TextBOW.setText("9000");
    w.TextBOWarm.setText("200");
    w.TextSeat1(1).setText(pilot);
    w.TextFuel1.setText("2000");
    w.TextFuel2.setText("100");
    w.TextFuel3.setText("1000");
    w.CommandGo1.click();
}

