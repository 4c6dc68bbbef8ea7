// Where the puzzle file dialogs start: the board's own folder, else the folder last used (kept
// across runs), else the user's documents folder, else the home folder.
#pragma once

#include <string>

// The folder that Open and Save As show first for a board whose file is strBoardFile (empty
// when it has none): that file's folder; else the folder of the puzzle file last opened or
// saved, in this run or an earlier one; else the documents folder; else home. A folder that
// no longer exists is passed over. Always an absolute path, never the working folder unless
// one of these is it.
std::string DialogStartFolder(const std::string& strBoardFile);

// Records the folder of strFile, a puzzle file just opened or saved, for later dialogs and
// later runs.
void RememberDialogFolder(const std::string& strFile);
