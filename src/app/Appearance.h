// The board's appearance: the player's choice of light, dark or the desktop's, and the shade
// it gives the board under the desktop's palette.
#pragma once

#include "view/BoardStyle.h"

class QPalette;

enum class EAppearance
{
    FollowDesktop, // dark on a dark desktop, light on a light one
    Light,
    Dark,
};

// Whether a palette is a dark desktop's: its window colour is below one half in lightness.
bool IsDarkPalette(const QPalette& palette);

// The board's shade for the choice, where the window is drawn with palette.
EBoardShade ShadeFor(EAppearance eAppearance, const QPalette& palette);
