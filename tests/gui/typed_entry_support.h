#pragma once
// A started program with an entry typed into the main window in use, for the tests of files
// that cannot be written or read: whatever fails, that entry must still be there.
#include "wb_window_support.h"

#include "windows/enroute/form1e.h"
#include "windows/landing/form1l.h"
#include "windows/takeoff/form1t.h"

#include <QString>
#include <string>

class TypedEntry : public WBWindow {
public:
    // "Takeoff", "WB", "Landing" or "Enroute".
    static ui::Form& window(const std::string& w)
    {
        if (w == "Takeoff") return ui::form<Form1T>();
        if (w == "WB") return ui::form<Form1WB>();
        if (w == "Landing") return ui::form<Form1L>();
        return ui::form<Form1E>();
    }
    // The box typed into, as it is now (the window may have been created anew).
    static ui::TextBox& typedBox(const std::string& w)
    {
        if (w == "Takeoff") return ui::form<Form1T>().Text1(1);  // Field Elevation, case 1
        if (w == "WB") return ui::form<Form1WB>().TextSeat1(3);
        return ui::form<Form1E>().Text1(4);  // weight
    }

    // A cabin whose third seat, the one typed into, is a station the window shows.
    void writeThreeSeatCabin()
    {
        Cabin cabin;
        cabin.seats = {{"Pilot", 140}, {"Copilot", 140}, {"Seat 3", 180}};
        cabin.numSeats = 3;
        writeCabin(cabin);
    }
    // The program started with window w in use and shown, and `typed` in its box.
    void startAndType(const std::string& w, const QString& typed)
    {
        start();
        App().FormInUse = w;
        window(w).show();
        typedBox(w).setText(typed);
    }
};
