#pragma once
// A small edition of the test database, as an install or another start finds it: KTST as the
// fixture has it, and DSPL with its runway 05/23 as the test gives it and without 04/22.

#include "../airports/edition_stamp.h"
#include "airports/record_codec.h"

#include <map>
#include <string>
#include <vector>

// One record line as the database files store it.
inline std::string StoredLine(const std::vector<std::string>& fields)
{
    std::string stored;
    for (const std::string& f : fields)
        for (const char c : f + ",") stored += static_cast<char>(static_cast<unsigned char>(c) + airports::kCodeShift);
    return stored + "\r\n";
}

struct Edition {
    std::string airports, runways, stamp;
};

// DSPL 05/23 `length` ft long, its end 23 displaced `threshold23` ft.
inline Edition EditionWithDspl(const std::string& length, const std::string& threshold23)
{
    Edition e;
    e.airports = StoredLine({"small_airport", "100", "KTST", "2025-01-01", "CO", "US", "Testville", "Test Field",
                             "39-13-23.5272N", "141203.5272N", "106-52-08.4108W", "384728.4108W", "7820", "10E",
                             "WMM 2026.0", "8820", "DEN", "Y", "100LLA", "HIGH", "LOW", "123", "122.95"}) +
                 StoredLine({"medium_airport", "1302", "DSPL", "2025-01-01", "UT", "US", "Town",
                             "Displaced Threshold Field", "", "", "", "", "100", "6E", "", "", "", "", "", "", "", "",
                             ""});
    e.runways = StoredLine({"100", "5000", "100", "ASPH-G", "09", "85", "100", "", "", "", "", "27", "265", "150", "",
                            "", "", "", "", "5000", "5500", "5200", "", "4800", "5000", ""}) +
                StoredLine({"1302", length, "82", "ASPH", "05", "51", "100", "", "", "", "", "23", "231", "140",
                            threshold23, "", "", "", "", "", "", "", "", "", "", ""});
    e.stamp = EditionStamp("20260201", e.airports, e.runways) + "\r\n";
    return e;
}

// The edition's files as the program folder holds them.
inline std::map<std::string, std::string> InstalledFiles(const Edition& e)
{
    return {{"Dvbhp1.hlp", e.airports}, {"Dvbhp2.hlp", e.runways}, {"DBdatumc.txt", e.stamp}};
}

// The same as a CD carries them.
inline std::map<std::string, std::string> CdFiles(const Edition& e)
{
    return {{"Osam87.ini", e.airports}, {"Sesta87.ini", e.runways}, {"DBdatumCD.txt", e.stamp}};
}
