#pragma once
// The files of a database update: date stamps, the check of a new edition's database
// files, and where the update's files lie on the update server.

#include "airports/record_codec.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace airports {

// Fixed names: on the update server and a CD the new edition's files, in the program
// folder the installed ones. No name ever comes from the server.
inline constexpr const char* kServerFolder = "/podatci/";
inline constexpr const char* kServerDateFile = "DBdatumi.txt";
inline constexpr const char* kNewAirportFile = "Osam87.ini";
inline constexpr const char* kNewRunwayFile = "Sesta87.ini";
inline constexpr const char* kCdDateFile = "DBdatumCD.txt";
inline constexpr const char* kInstalledDateFile = "DBdatumc.txt";

// The first item of a date-stamp file as a sequential read takes it: leading blanks
// skipped, ending at the first comma or line end; a value opened by a double quote ends
// at the closing quote, the quotes dropped.
std::string FirstItem(std::string_view bytes);

// A stamp compared as a number: the number at the start of the text, 0 when there is none.
double StampNumber(std::string_view stamp);

// The address of a file of the update server: the installation's server address (a
// trailing "/" dropped) followed by "/podatci/" and the fixed file name.
std::string ServerFileUrl(const std::string& serverAddress, const char* fileName);

// Whether an answer of the update server says that the file is missing.
bool IsPageNotFound(std::string_view body);

// Installs a checked edition in the program folder: the airport file, then the runway
// file, each replaced whole, then the date stamp. When a file cannot be written the
// files replaced before it are put back as they were, the stamp is left alone, and
// FileWriteError is thrown, so the database never mixes two editions.
void InstallEdition(const std::filesystem::path& programFolder, const std::string& airportBytes,
                    const std::string& runwayBytes, const std::string& stampBytes);

}  // namespace airports
