// The command table of the main window and the toolbar built from it.
#include "app/Commands.h"

#include "app/Ids.h"
#include "app/MainDlg.h"
#include "app/PuzzleToolBar.h"
#include "app/Shortcuts.h"

#include <QCoreApplication>
#include <QToolButton>

#include <algorithm>

namespace
{
using M = ECommandMenu;
using D = CMainDlg;
using solve::ELevel;

// Board › New puzzle ▸ a level: radio items that mark the level the next puzzle of the same
// level gets.
template <ELevel eLevel> CCommand NewPuzzleRow(const char* pszText, const char* pszToolTip)
{
    return {ID_BOARD_NEWPUZZLE_EASY + static_cast<UINT>(eLevel),
            M::BoardNewPuzzle,
            pszText,
            false,
            nullptr,
            0,
            0,
            false,
            &D::OnBoardNewPuzzleAt<eLevel>,
            nullptr,
            "",
            QKeySequence::UnknownKey,
            nullptr,
            &D::IsNewPuzzleLevel<eLevel>,
            true,
            pszToolTip};
}

// View › Highlight digit ▸ the digit nDigit, on Alt and the digit's key.
template <int nDigit> CCommand HighlightRow(bool bSeparatorBefore = false)
{
    static const char kTexts[][3] = {"&1", "&2", "&3", "&4", "&5", "&6", "&7", "&8", "&9"};
    static const char kShortcuts[][6] = {"Alt+1", "Alt+2", "Alt+3", "Alt+4", "Alt+5",
                                         "Alt+6", "Alt+7", "Alt+8", "Alt+9"};
    return {
        ID_VIEW_HIGHLIGHT_NONE + nDigit,
        M::ViewHighlight,
        kTexts[nDigit - 1],
        bSeparatorBefore,
        nullptr,
        0,
        0,
        false,
        &D::OnViewHighlightDigit<nDigit>,
        nullptr,
        kShortcuts[nDigit - 1],
        QKeySequence::UnknownKey,
        nullptr,
        &D::IsHighlightDigit<nDigit>,
        true,
        QT_TRANSLATE_NOOP(
            "ToolTip", "Tints every cell that holds this digit or still shows it as a candidate")};
}

// Columns: menu, its parent menu, title, separator before. The texts of both tables are English;
// the menus, the toolbar and the tool tips show them translated (the translation groups "Menu",
// "ToolBar" and "ToolTip").
const std::vector<CCommandMenu> kMenus = {
    {M::Board, M::None, QT_TRANSLATE_NOOP("Menu", "&Board"), false},
    {M::Mode, M::None, QT_TRANSLATE_NOOP("Menu", "&Mode"), false},
    {M::View, M::None, QT_TRANSLATE_NOOP("Menu", "&View"), false},
    {M::Help, M::None, QT_TRANSLATE_NOOP("Menu", "&Help"), false},
    {M::BoardNewPuzzle, M::Board, QT_TRANSLATE_NOOP("Menu", "New puzzle"), false},
    {M::ViewAppearance, M::View, QT_TRANSLATE_NOOP("Menu", "&Appearance"), false},
    {M::ViewHighlight, M::View, QT_TRANSLATE_NOOP("Menu", "Highlight &digit"), false},
};

// Columns: id; menu, menu text, separator before; toolbar caption, picture, place, gap before;
// handler; enabling rule; shortcut shown, the desktop's standard key for it, one more key;
// check mark, radio item; tool tip.
const std::vector<CCommand> kCommands = {
    {ID_BOARD_NEW, M::Board, QT_TRANSLATE_NOOP("Menu", "New"), false, nullptr, 0, 0, false,
     &D::OnBoardNew, nullptr, "Ctrl+N", QKeySequence::New},
    NewPuzzleRow<ELevel::Easy>(QT_TRANSLATE_NOOP("Menu", "&Easy"),
                               QT_TRANSLATE_NOOP("ToolTip", "A new puzzle that singles solve")),
    NewPuzzleRow<ELevel::Medium>(
        QT_TRANSLATE_NOOP("Menu", "&Medium"),
        QT_TRANSLATE_NOOP("ToolTip", "A new puzzle that needs pairs, pointing or claiming")),
    NewPuzzleRow<ELevel::Hard>(
        QT_TRANSLATE_NOOP("Menu", "&Hard"),
        QT_TRANSLATE_NOOP("ToolTip", "A new puzzle that needs triples, quads or X-wings")),
    NewPuzzleRow<ELevel::Fiendish>(
        QT_TRANSLATE_NOOP("Menu", "&Fiendish"),
        QT_TRANSLATE_NOOP("ToolTip", "A new puzzle that needs swordfish, wings or chains")),
    {ID_BOARD_NEWPUZZLE_AGAIN, M::BoardNewPuzzle, QT_TRANSLATE_NOOP("Menu", "&Same level again"),
     true, nullptr, 0, 0, false, &D::OnBoardNewPuzzleAgain, nullptr, "Ctrl+Shift+N",
     QKeySequence::UnknownKey, nullptr, nullptr, false,
     QT_TRANSLATE_NOOP("ToolTip", "Another new puzzle of the level marked above")},
    {ID_BOARD_RESTART, M::Board, QT_TRANSLATE_NOOP("Menu", "Restart play"), false, nullptr, 0, 0,
     false, &D::OnBoardRestart, &D::CanRestartPlay, "Ctrl+R"},
    {ID_BOARD_OPEN, M::Board, QT_TRANSLATE_NOOP("Menu", "Open..."), true, nullptr, 0, 0, false,
     &D::OnBoardOpen, nullptr, "Ctrl+O", QKeySequence::Open},
    {ID_BOARD_SAVEAS, M::Board, QT_TRANSLATE_NOOP("Menu", "Save As..."), false, nullptr, 0, 0,
     false, &D::OnBoardSaveAs, nullptr, "Ctrl+Shift+S", QKeySequence::SaveAs},
    {ID_BOARD_SAVE, M::Board, QT_TRANSLATE_NOOP("Menu", "Save"), false,
     QT_TRANSLATE_NOOP("ToolBar", "Save"), IDB_SAVE, 4, true, &D::OnBoardSave, nullptr, "Ctrl+S",
     QKeySequence::Save},
    {ID_BOARD_COPY, M::Board, QT_TRANSLATE_NOOP("Menu", "Copy puzzle"), true, nullptr, 0, 0, false,
     &D::OnBoardCopy, nullptr, "Ctrl+C"},
    {ID_BOARD_PASTE, M::Board, QT_TRANSLATE_NOOP("Menu", "Paste puzzle"), false, nullptr, 0, 0,
     false, &D::OnBoardPaste, nullptr, "Ctrl+V"},
    {ID_BOARD_PRINT, M::Board, QT_TRANSLATE_NOOP("Menu", "Print..."), true,
     QT_TRANSLATE_NOOP("ToolBar", "Print"), IDB_PRINT, 6, true, &D::OnBoardPrint, nullptr, "Ctrl+P",
     QKeySequence::Print},
    {ID_BOARD_UNDO, M::Board, QT_TRANSLATE_NOOP("Menu", "Undo"), true,
     QT_TRANSLATE_NOOP("ToolBar", "Undo"), IDB_UNDO, 5, true, &D::OnBoardUndo, &D::CanUndo,
     "Ctrl+Z", QKeySequence::Undo},
    {ID_BOARD_REDO, M::Board, QT_TRANSLATE_NOOP("Menu", "Redo"), false, nullptr, 0, 0, false,
     &D::OnBoardRedo, &D::CanRedo, "Ctrl+Shift+Z", QKeySequence::Redo, "Ctrl+Y"},
    {ID_BOARD_CHECK, M::Board, QT_TRANSLATE_NOOP("Menu", "Check"), true, nullptr, 0, 0, false,
     &D::OnBoardCheck, &D::CanCheck, "Ctrl+K", QKeySequence::UnknownKey, nullptr, nullptr, false,
     QT_TRANSLATE_NOOP("ToolTip", "Says how many digits are wrong and how many struck candidates "
                                  "belong, and marks their cells")},
    {ID_BOARD_HINT, M::Board, QT_TRANSLATE_NOOP("Menu", "Hint"), false, nullptr, 0, 0, false,
     &D::OnBoardHint, &D::CanHint, "Ctrl+H", QKeySequence::UnknownKey, nullptr, nullptr, false,
     QT_TRANSLATE_NOOP(
         "ToolTip",
         "Points at the next step: where to look, then the technique, then the step itself")},
    {ID_BOARD_EXIT, M::Board, QT_TRANSLATE_NOOP("Menu", "Exit"), true, nullptr, 0, 0, false,
     &D::OnBoardExit, nullptr, "Ctrl+Q", QKeySequence::Quit},
    {ID_VIEW_HIGHCONTRAST, M::View, QT_TRANSLATE_NOOP("Menu", "&High contrast"), false, nullptr, 0,
     0, false, &D::OnViewHighContrast, nullptr, "", QKeySequence::UnknownKey, nullptr,
     &D::IsHighContrast},
    {ID_VIEW_APPEARANCE_DESKTOP, M::ViewAppearance,
     QT_TRANSLATE_NOOP("Menu", "&Follow the desktop"), false, nullptr, 0, 0, false,
     &D::OnViewAppearanceDesktop, nullptr, "", QKeySequence::UnknownKey, nullptr,
     &D::IsAppearanceDesktop, true},
    {ID_VIEW_APPEARANCE_LIGHT, M::ViewAppearance, QT_TRANSLATE_NOOP("Menu", "&Light"), true,
     nullptr, 0, 0, false, &D::OnViewAppearanceLight, nullptr, "", QKeySequence::UnknownKey,
     nullptr, &D::IsAppearanceLight, true},
    {ID_VIEW_APPEARANCE_DARK, M::ViewAppearance, QT_TRANSLATE_NOOP("Menu", "&Dark"), false, nullptr,
     0, 0, false, &D::OnViewAppearanceDark, nullptr, "", QKeySequence::UnknownKey, nullptr,
     &D::IsAppearanceDark, true},
    {ID_VIEW_HIGHLIGHT_NONE, M::ViewHighlight, QT_TRANSLATE_NOOP("Menu", "&None"), false, nullptr,
     0, 0, false, &D::OnViewHighlightDigit<0>, nullptr, "Alt+0", QKeySequence::UnknownKey, nullptr,
     &D::IsHighlightDigit<0>, true, QT_TRANSLATE_NOOP("ToolTip", "No digit picked out")},
    HighlightRow<1>(true),
    HighlightRow<2>(),
    HighlightRow<3>(),
    HighlightRow<4>(),
    HighlightRow<5>(),
    HighlightRow<6>(),
    HighlightRow<7>(),
    HighlightRow<8>(),
    HighlightRow<9>(),
    {ID_VIEW_DEADENDS, M::View, QT_TRANSLATE_NOOP("Menu", "&Mark dead ends"), false, nullptr, 0, 0,
     false, &D::OnViewMarkDeadEnds, nullptr, "", QKeySequence::UnknownKey, nullptr,
     &D::IsMarkingDeadEnds, false,
     QT_TRANSLATE_NOOP(
         "ToolTip",
         "Outlines an empty cell with no candidate left, and tints a row, column or box where a "
         "digit has no place left")},
    {ID_HELP_OVERVIEW, M::Help, QT_TRANSLATE_NOOP("Menu", "Overview"), false, nullptr, 0, 0, false,
     &D::OnHelpOverview, nullptr, "F1", QKeySequence::HelpContents},
    {ID_HELP_TOPICS, M::Help, QT_TRANSLATE_NOOP("Menu", "Topics"), true, nullptr, 0, 0, false,
     &D::OnHelpTopics, nullptr, ""},
    {ID_HELP_WHATSNEW, M::Help, QT_TRANSLATE_NOOP("Menu", "What New?"), true, nullptr, 0, 0, false,
     &D::OnHelpWhatsNew, nullptr, ""},
    {ID_HELP_ABOUT, M::Help, QT_TRANSLATE_NOOP("Menu", "About"), true, nullptr, 0, 0, false,
     &D::OnHelpAbout, nullptr, ""},
    {ID_MODE_SETUP, M::Mode, QT_TRANSLATE_NOOP("Menu", "Setup"), false,
     QT_TRANSLATE_NOOP("ToolBar", "Setup"), IDB_SETUP, 1, true, &D::OnModeSetup, &D::CanEnterSetup,
     "F2", QKeySequence::UnknownKey, nullptr, &D::IsInSetup, true},
    {ID_MODE_PLAY, M::Mode, QT_TRANSLATE_NOOP("Menu", "Play"), false,
     QT_TRANSLATE_NOOP("ToolBar", "Play"), IDB_PLAY, 2, false, &D::OnModePlay, &D::CanPlay, "F5",
     QKeySequence::UnknownKey, nullptr, &D::IsPlaying, true},
    {ID_MODE_PAUSE, M::Mode, QT_TRANSLATE_NOOP("Menu", "Pause"), false,
     QT_TRANSLATE_NOOP("ToolBar", "Pause"), IDB_PAUSE, 3, false, &D::OnModePause, &D::CanPause,
     "F6", QKeySequence::UnknownKey, "Pause", &D::IsPaused, true},
};
} // namespace

const std::vector<CCommand>& GetCommands()
{
    return kCommands;
}

const std::vector<CCommandMenu>& GetCommandMenus()
{
    return kMenus;
}

const CCommandMenu* FindCommandMenu(ECommandMenu eMenu)
{
    const auto it = std::find_if(kMenus.begin(), kMenus.end(),
                                 [eMenu](const CCommandMenu& menu) { return menu.eMenu == eMenu; });
    return it == kMenus.end() ? nullptr : &*it;
}

const CCommand* FindCommand(UINT nID)
{
    const auto it = std::find_if(kCommands.begin(), kCommands.end(),
                                 [nID](const CCommand& command) { return command.nID == nID; });
    return it == kCommands.end() ? nullptr : &*it;
}

ECommandMenu SubmenuLeadingTo(ECommandMenu eMenu, ECommandMenu eDescendant)
{
    for (const CCommandMenu* pMenu = FindCommandMenu(eDescendant); pMenu != nullptr;
         pMenu = FindCommandMenu(pMenu->eParent))
    {
        if (pMenu->eParent == eMenu && eMenu != ECommandMenu::None)
        {
            return pMenu->eMenu;
        }
    }
    return ECommandMenu::None;
}

std::vector<const CCommand*> GetToolBarCommands()
{
    std::vector<const CCommand*> buttons;
    for (const CCommand& command : kCommands)
    {
        if (command.nToolBarPlace != 0)
        {
            buttons.push_back(&command);
        }
    }
    std::sort(buttons.begin(), buttons.end(),
              [](const CCommand* a, const CCommand* b)
              { return a->nToolBarPlace < b->nToolBarPlace; });
    return buttons;
}

void FillPuzzleToolBar(CPuzzleToolBar& bar)
{
    for (const CCommand* pCommand : GetToolBarCommands())
    {
        if (pCommand->bGapBefore)
        {
            bar.AddSeparator();
        }
        bar.AddButton(pCommand->nID,
                      QCoreApplication::translate("ToolBar", pCommand->pszCaption).toStdString(),
                      pCommand->nBitmapID);
        bar.GetButton(pCommand->nID)->setToolTip(CommandToolTip(*pCommand));
    }
}
