#pragma once

// Started with HOME unset or empty, the toolkit takes the file system's root for the user's
// home: the file dialogs would keep their state in /.config and open in /. The account's home
// folder from the user database takes HOME's place then; a HOME that is set is left alone.
// Called before the application object exists.
void SettleHomeFolder();
