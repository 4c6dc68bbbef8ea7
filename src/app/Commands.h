// The command table: every command of the main window once, with its menu item, toolbar
// button, handler, enabling rule and shortcut. Menus, toolbar, dispatch and command states are
// all built from it, so a new command is one row.
#pragma once

#include "platform/Types.h"

#include <QKeySequence>

#include <vector>

class CMainDlg;
class CPuzzleToolBar;

// The menus of the menu bar and their submenus; GetCommandMenus gives each its title and place.
enum class ECommandMenu
{
    None,
    Board,
    Mode,
    View,
    Help,
    BoardNewPuzzle,  // Board › New puzzle
    BoardPractice,   // Board › New puzzle › Practice
    BoardSavepoints, // Board › Back to savepoint, which also lists the savepoints
    BoardColour,     // Board › Colour
    ViewHighlight,   // View › Highlight digit
    ViewAppearance,  // View › Appearance
};

// A menu: a popup of the menu bar, or a submenu of another menu. A submenu's item stands in its
// parent where the first of the submenu's commands stands in the command table.
struct CCommandMenu
{
    ECommandMenu eMenu;
    ECommandMenu eParent; // None for a popup of the menu bar
    const char* pszTitle;
    bool bSeparatorBefore; // a separator above a submenu's item in its parent
};

// One row of the command table. A row names only the fields it needs, with designated
// initializers in the order they are declared here; the rest keep the defaults below:
//     {.nID = ID_BOARD_OPEN, .eMenu = M::Board, .pszMenuText = "Open...", .pszShortcut = "Ctrl+O",
//      .pHandler = &D::OnBoardOpen},
struct CCommand
{
    UINT nID = 0;

    // The menu item: its menu (None for no item), its text, and a separator above it. The text's
    // translation group: "Menu", or the group of a table the text comes from ("Technique").
    ECommandMenu eMenu = ECommandMenu::None;
    const char* pszMenuText = nullptr;
    const char* pszMenuTextGroup = "Menu";
    bool bSeparatorBefore = false;

    // The item's shortcut as QKeySequence text ("Ctrl+N"); empty for none. It is the key the
    // menu and the tool tip show.
    const char* pszShortcut = "";
    // The desktop's standard key for the command, whose bindings give it as well (so that the
    // desktop's own conventions hold); UnknownKey for none.
    QKeySequence::StandardKey eStandardKey = QKeySequence::UnknownKey;
    // One more key of the command's own, not shown (null for none).
    const char* pszOtherShortcut = nullptr;

    void (CMainDlg::*pHandler)() = nullptr;
    // Whether the command can be given now; null: always. Menu item and button both follow it.
    bool (CMainDlg::*pIsEnabled)() const = nullptr;
    // For a menu item with a check mark: whether it is checked now. Null: no check mark.
    bool (CMainDlg::*pIsChecked)() const = nullptr;
    // A radio item: one of the checked items of its menu that exclude each other.
    bool bRadio = false;

    // What the menu item does, in a few words, shown as its tool tip (null for none: the items
    // whose text says it all).
    const char* pszToolTip = nullptr;

    // The toolbar button: its caption (null for no button), picture (an IDB_ id), place (1 for
    // the leftmost button, 0 for none) and a gap left of it.
    const char* pszCaption = nullptr;
    UINT nBitmapID = 0;
    int nToolBarPlace = 0;
    bool bGapBefore = false;
};

// Every menu, the popups of the menu bar left to right, then the submenus.
const std::vector<CCommandMenu>& GetCommandMenus();
// The row of a menu, or null.
const CCommandMenu* FindCommandMenu(ECommandMenu eMenu);
// The submenu of eMenu that holds eDescendant or one of its parent menus; None when eDescendant
// lies outside eMenu, or is eMenu itself.
ECommandMenu SubmenuLeadingTo(ECommandMenu eMenu, ECommandMenu eDescendant);

// Every command, menu items top to bottom within each menu.
const std::vector<CCommand>& GetCommands();
// The row of a command id, or null.
const CCommand* FindCommand(UINT nID);
// The commands that have a toolbar button, left to right.
std::vector<const CCommand*> GetToolBarCommands();

// Fills bar with the table's buttons and gaps, left to right, each button with a tool tip that
// names its shortcut. The caller evens out their size with FitButtonSize.
void FillPuzzleToolBar(CPuzzleToolBar& bar);
