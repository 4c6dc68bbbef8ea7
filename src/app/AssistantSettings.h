// The assistant's choices kept between runs in the user's settings, beside the board's look
// (app/ViewSettings.h): the level of Same level again and whether dead ends are marked.
#pragma once

#include "solve/Grade.h"

#include <QString>

// The level last chosen for a new puzzle; Medium when none was kept or it cannot be read.
solve::ELevel LoadNewPuzzleLevel();
// Whether dead ends are marked; true when nothing was kept or it cannot be read.
bool LoadMarkDeadEnds();
// Keep a choice for the next start. False when it could not be written, with the settings
// file's path in *pFile when pFile is given.
bool SaveNewPuzzleLevel(solve::ELevel eLevel, QString* pFile = nullptr);
bool SaveMarkDeadEnds(bool bMark, QString* pFile = nullptr);
