// Command, child-window, picture and timer identifiers of the main window. (The window and the
// icon come from no numbered resource: the window is built in code, the icon is a file.)
#pragma once

#include "platform/Types.h"

constexpr UINT ID_BOARD_NEW = 2305;
constexpr UINT ID_BOARD_RESTART = 2306;
constexpr UINT ID_BOARD_OPEN = 2307;
constexpr UINT ID_BOARD_SAVEAS = 2308;
constexpr UINT ID_BOARD_SAVE = 2309;
constexpr UINT ID_MODE_SETUP = 2310;
constexpr UINT ID_MODE_PLAY = 2311;
constexpr UINT ID_MODE_PAUSE = 2312;
constexpr UINT ID_BOARD_PRINT = 2313;
constexpr UINT ID_BOARD_EXIT = 2314;
constexpr UINT ID_BOARD_UNDO = 2315;
constexpr UINT ID_HELP_OVERVIEW = 2316;
constexpr UINT ID_HELP_TOPICS = 2317;
constexpr UINT ID_HELP_ABOUT = 2320;
constexpr UINT ID_HELP_WHATSNEW = 2321;
// Puzzles as text through the clipboard; numbered apart from the other commands.
constexpr UINT ID_BOARD_COPY = 2341;
constexpr UINT ID_BOARD_PASTE = 2342;
constexpr UINT ID_BOARD_REDO = 2340;
constexpr UINT ID_VIEW_HIGHCONTRAST = 2343;
// View › Appearance, a block of its own.
constexpr UINT ID_VIEW_APPEARANCE_DESKTOP = 2350;
constexpr UINT ID_VIEW_APPEARANCE_LIGHT = 2351;
constexpr UINT ID_VIEW_APPEARANCE_DARK = 2352;
// The puzzle assistant, a block of its own: new puzzles of the five levels (in the order of
// solve::ELevel) and one more of the level chosen last, Check and Hint, the digit highlight
// (ID_VIEW_HIGHLIGHT_NONE + d picks out the digit d) and the dead ends.
constexpr UINT ID_BOARD_NEWPUZZLE_EASY = 2360;
constexpr UINT ID_BOARD_NEWPUZZLE_MEDIUM = 2361;
constexpr UINT ID_BOARD_NEWPUZZLE_HARD = 2362;
constexpr UINT ID_BOARD_NEWPUZZLE_FIENDISH = 2363;
constexpr UINT ID_BOARD_NEWPUZZLE_DIABOLICAL = 2364;
constexpr UINT ID_BOARD_NEWPUZZLE_AGAIN = 2367;
constexpr UINT ID_BOARD_CHECK = 2365;
constexpr UINT ID_BOARD_HINT = 2366;
constexpr UINT ID_VIEW_HIGHLIGHT_NONE = 2370;
constexpr UINT ID_VIEW_DEADENDS = 2380;
// The records of games: Statistics and the puzzle of the day.
constexpr UINT ID_BOARD_STATISTICS = 2390;
constexpr UINT ID_BOARD_NEWPUZZLE_TODAY = 2391;
// The formats players trade and collections of puzzles, a block of their own.
constexpr UINT ID_BOARD_COPYPOSITION = 2400;
constexpr UINT ID_BOARD_NEXTPUZZLE = 2401;
constexpr UINT ID_BOARD_PRINTPUZZLES = 2402;
// Savepoints and colours: the colour of the middle button is ID_BOARD_COLOUR_NONE + the colour.
constexpr UINT ID_BOARD_SAVEPOINT = 2410;
constexpr UINT ID_BOARD_SAVEPOINT_LAST = 2411;
constexpr UINT ID_BOARD_CLEARCOLOURS = 2412;
constexpr UINT ID_BOARD_COLOUR_NONE = 2420;
// The assistant as a teacher: Check's Why?, Why struck?, the way through, and practice by technique
// (ID_BOARD_PRACTICE + the technique's place in solve::ETechnique, a block of a hundred).
constexpr UINT ID_BOARD_WHYSTRUCK = 2392;
constexpr UINT ID_VIEW_STEPS = 2393;
constexpr UINT ID_BOARD_WHY = 2394;
constexpr UINT ID_BOARD_PRACTICE = 2600;

// The board's window among the client area's children; the toolbar and the status bar are
// widgets of their own, found by no id.
constexpr UINT IDC_BOARD = 2324;

constexpr UINT IDT_CLOCK = 1;

// Toolbar pictures.
constexpr UINT IDB_UNDO = 104;
constexpr UINT IDB_PAUSE = 107;
constexpr UINT IDB_PLAY = 108;
constexpr UINT IDB_SETUP = 110;
constexpr UINT IDB_SAVE = 122;
constexpr UINT IDB_PRINT = 124;
