#pragma once
// Wires the Print and "Save Output / Print" entries of the four main windows to the
// printing-options dialog and the save/print window. Called once at start, before the main
// windows are built.

void InstallReportLinks();
