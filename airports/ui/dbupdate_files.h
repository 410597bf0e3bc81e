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

// A stamp compared as a number: its first item when that is one number ("20250101"), nothing
// when it is not ("20250101x", "2025 0101", a page of text).
std::optional<double> StampNumber(std::string_view stamp);

// Whether an offered edition is newer than the installed one: only when both stamps are one
// number, so that no edition is taken for newer, or for older, by a stamp's leading digits.
bool NewerEdition(std::string_view installedStamp, std::string_view offeredStamp);

// The address of a file of the update server: the installation's server address (a
// trailing "/" dropped) followed by "/podatci/" and the fixed file name.
std::string ServerFileUrl(const std::string& serverAddress, const char* fileName);

// Whether an answer of the update server says that the file is missing.
bool IsPageNotFound(std::string_view body);

// Installs a checked edition in the program folder: the airport file, the runway file and
// the date stamp are all written to the disk before any of them replaces the installed
// one, so a file that cannot be written (a full disk) replaces none of them and throws
// FileWriteError: the database never mixes two editions, and a failure reported means
// that the installed edition is the old one. The stamp is put in place last.
void InstallEdition(const std::filesystem::path& programFolder, const std::string& airportBytes,
                    const std::string& runwayBytes, const std::string& stampBytes);

}  // namespace airports
