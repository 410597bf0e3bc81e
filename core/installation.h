#pragma once
// The installation file "Installation.ini" of the program folder: settings that belong to the
// installation rather than to the user. One "Key=Value" a line, Windows-1252 (a leading UTF-8
// byte-order mark says the file is UTF-8); blanks around the key and the value are not part of
// them ("AircraftIdent = N770MY"):
//   AircraftIdent   the aircraft identification shown after "For" in every result header
//   OwnerNotice     the owner's notice at the end of every main window's caption
//   UpdateServer    the address of the airport-database update server

#include <filesystem>
#include <string>
#include <string_view>

struct Installation {
    std::string AircraftIdent;
    std::string OwnerNotice;
    std::string UpdateServer;
    // Why a file that is there could not be read (the system's reason, that it is no plain
    // file, or that it is UTF-16); empty when it was read or is missing.
    std::string ReadFailure;
    bool Missing = false;           // no file of that name in the folder
    bool NoAircraftIdentLine = false;  // read, but no line gives the aircraft identification
    // ReadInstallation: the name of the file read, as it stands in the folder; and, where it is
    // another user's (the only one there, judged by the file opened, a link of his included),
    // his name. Empty where no file was read, and for the user's own.
    std::string FileRead;
    std::string AnotherUsersFile;
};

inline constexpr const char* InstallationFileName = "Installation.ini";

// Unknown keys, comment lines (";" or "#") and blank lines are skipped; keys are exact.
Installation ParseInstallation(std::string_view bytes);
// A missing file gives empty values; so does one that cannot be read, which says why.
Installation ReadInstallation(const std::filesystem::path& programFolder);
