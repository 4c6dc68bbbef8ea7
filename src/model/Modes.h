// Play modes and the board's notifications to its owner window.
#pragma once

#include "platform/Types.h"

enum : int
{
    MODE_SETUP = 0,
    MODE_PLAY = 1,
    MODE_PAUSED = 2,
    MODE_COMPLETE = 3,
};

// Posted by the board to its owner, no parameters: a digit was placed; the board is complete;
// the board has something to say to a screen reader (CBoardWnd::TakeSaid); the player asked by a
// key why the cursor cell's candidates are struck (the owner's Why struck?).
constexpr UINT WM_BOARDCHANGED = 1925;
constexpr UINT WM_BOARDSOLVED = 1926;
constexpr UINT WM_BOARDSAYS = 1927;
constexpr UINT WM_BOARDWHYSTRUCK = 1928;
