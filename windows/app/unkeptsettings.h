#pragma once
// A program folder whose settings file the user cannot write (a drive set to read only,
// another user's folder): the program works on with the settings it holds, every window
// reachable, and says once that they will not be kept for the next start.
#include <string>

// The settings file as a save writes it: the user's own, never another user's of other
// capitals, even where his is the one read.
std::string SettingsFileToWrite();

// At the start: says so when the settings file refuses a write; forgets what an earlier
// start said.
void TellAtStartIfSettingsCannotBeKept();

// After a save refused at a switch: says why and that the settings will not be kept, with
// what the pilot can do about `code` (the errno value of the failure), unless that has been
// said already.
void TellSettingsNotKept(const std::string& failure, int code = 0);

// A weight-and-balance loading that could not be saved at a switch: said at every switch
// that leaves it unsaved, for it is lost once its window is left, with what the pilot can do
// about `code`.
void TellLoadingNotKept(const std::string& failure, int code);
