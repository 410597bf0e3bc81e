#pragma once
// A program folder whose settings file the user cannot write (a drive set to read only,
// another user's folder): the program works on with the settings it holds, every window
// reachable, and says once that they will not be kept for the next start.
#include <string>

// At the start: says so when the settings file refuses a write; forgets what an earlier
// start said.
void TellAtStartIfSettingsCannotBeKept();

// After a save refused at a switch: says why and that the settings will not be kept,
// unless that has been said already.
void TellSettingsNotKept(const std::string& failure);
