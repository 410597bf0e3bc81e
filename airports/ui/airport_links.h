#pragma once
// Opens the airport data window and the database-update dialog from the "Database" and
// "Update" entries of the takeoff and landing windows' File and Airports menus. Installed
// once at start-up, before those windows are built.

void InstallAirportLinks();
