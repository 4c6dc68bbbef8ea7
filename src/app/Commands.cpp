// The command table of the main window and the toolbar built from it.
#include "app/Commands.h"

#include "app/Ids.h"
#include "app/MainDlg.h"
#include "app/PuzzleToolBar.h"
#include "app/Shortcuts.h"

#include "solve/Practice.h"
#include "solve/TechniqueTable.h"

#include <QCoreApplication>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <utility>

namespace
{
using M = ECommandMenu;
using D = CMainDlg;
using solve::ELevel;

// Board › New puzzle ▸ a level: radio items that mark the level the next puzzle of the same
// level gets.
template <ELevel eLevel> CCommand NewPuzzleRow(const char* pszText, const char* pszToolTip)
{
    return {.nID = ID_BOARD_NEWPUZZLE_EASY + static_cast<UINT>(eLevel),
            .eMenu = M::BoardNewPuzzle,
            .pszMenuText = pszText,
            .pHandler = &D::OnBoardNewPuzzleAt<eLevel>,
            .pIsChecked = &D::IsNewPuzzleLevel<eLevel>,
            .bRadio = true,
            .pszToolTip = pszToolTip};
}

// View › Highlight digit ▸ the digit nDigit, on Alt and the digit's key.
template <int nDigit> CCommand HighlightRow(bool bSeparatorBefore = false)
{
    static const char kTexts[][3] = {"&1", "&2", "&3", "&4", "&5", "&6", "&7", "&8", "&9"};
    static const char kShortcuts[][6] = {"Alt+1", "Alt+2", "Alt+3", "Alt+4", "Alt+5",
                                         "Alt+6", "Alt+7", "Alt+8", "Alt+9"};
    return {
        .nID = ID_VIEW_HIGHLIGHT_NONE + nDigit,
        .eMenu = M::ViewHighlight,
        .pszMenuText = kTexts[nDigit - 1],
        .bSeparatorBefore = bSeparatorBefore,
        .pszShortcut = kShortcuts[nDigit - 1],
        .pHandler = &D::OnViewHighlightDigit<nDigit>,
        .pIsChecked = &D::IsHighlightDigit<nDigit>,
        .bRadio = true,
        .pszToolTip = QT_TRANSLATE_NOOP(
            "ToolTip", "Tints every cell that holds this digit or still shows it as a candidate")};
}

// Board › Colour ▸ a colour: radio items that choose the colour the middle button gives.
template <int nColour> CCommand ColourRow(const char* pszText)
{
    return {.nID = ID_BOARD_COLOUR_NONE + nColour,
            .eMenu = M::BoardColour,
            .pszMenuText = pszText,
            .pHandler = &D::OnBoardColourPen<nColour>,
            .pIsChecked = &D::IsColourPen<nColour>,
            .bRadio = true,
            .pszToolTip = QT_TRANSLATE_NOOP(
                "ToolTip", "The colour a middle click gives a candidate, or with Shift a cell")};
}

// Board › New puzzle › Practice ▸ a technique: the handler of each technique, by its place in
// solve::ETechnique.
template <std::size_t... k>
constexpr std::array<void (CMainDlg::*)(), sizeof...(k)> PracticeHandlers(std::index_sequence<k...>)
{
    return {&D::OnBoardPracticeAt<static_cast<int>(k)>...};
}
constexpr auto kPracticeHandlers =
    PracticeHandlers(std::make_index_sequence<static_cast<std::size_t>(solve::kTechniqueCount)>());

// A row per technique there is practice for, named as the technique table names it.
std::vector<CCommand> PracticeRows()
{
    std::vector<CCommand> rows;
    for (solve::ETechnique eTechnique : solve::PracticeTechniques())
    {
        const int k = static_cast<int>(eTechnique);
        rows.push_back(
            {.nID = ID_BOARD_PRACTICE + static_cast<UINT>(k),
             .eMenu = M::BoardPractice,
             .pszMenuText = solve::TechniqueOf(eTechnique).m_pszName,
             .pszMenuTextGroup = "Technique",
             .pHandler = kPracticeHandlers[static_cast<std::size_t>(k)],
             .pszToolTip = QT_TRANSLATE_NOOP(
                 "ToolTip",
                 "A new puzzle that needs this technique, started just before its first step of "
                 "it")});
    }
    return rows;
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
    {M::BoardPractice, M::BoardNewPuzzle, QT_TRANSLATE_NOOP("Menu", "&Practice"), true},
    {M::BoardSavepoints, M::Board, QT_TRANSLATE_NOOP("Menu", "&Back to savepoint"), false},
    {M::BoardColour, M::Board, QT_TRANSLATE_NOOP("Menu", "C&olour"), false},
    {M::ViewAppearance, M::View, QT_TRANSLATE_NOOP("Menu", "&Appearance"), false},
    {M::ViewHighlight, M::View, QT_TRANSLATE_NOOP("Menu", "Highlight &digit"), false},
};

// The rows with their practice rows after Today's puzzle, at the end of Board › New puzzle.
std::vector<CCommand> WithPracticeRows(std::vector<CCommand> commands)
{
    const auto today = std::find_if(commands.begin(), commands.end(),
                                    [](const CCommand& command)
                                    { return command.nID == ID_BOARD_NEWPUZZLE_TODAY; });
    const std::vector<CCommand> practice = PracticeRows();
    commands.insert(today + 1, practice.begin(), practice.end());
    return commands;
}

// A row per command, its fields named in the order CCommand declares them (Commands.h); the
// practice rows come from the technique table (WithPracticeRows).
const std::vector<CCommand> kCommands = WithPracticeRows({
    {.nID = ID_BOARD_NEW,
     .eMenu = M::Board,
     .pszMenuText = QT_TRANSLATE_NOOP("Menu", "New"),
     .pszShortcut = "Ctrl+N",
     .eStandardKey = QKeySequence::New,
     .pHandler = &D::OnBoardNew},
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
    NewPuzzleRow<ELevel::Diabolical>(
        QT_TRANSLATE_NOOP("Menu", "&Diabolical"),
        QT_TRANSLATE_NOOP(
            "ToolTip", "A new puzzle that needs multi-colouring, 3D Medusa, Sue de Coq or more")),
    {.nID = ID_BOARD_NEWPUZZLE_AGAIN,
     .eMenu = M::BoardNewPuzzle,
     .pszMenuText = QT_TRANSLATE_NOOP("Menu", "&Same level again"),
     .bSeparatorBefore = true,
     .pszShortcut = "Ctrl+Shift+N",
     .pHandler = &D::OnBoardNewPuzzleAgain,
     .pszToolTip = QT_TRANSLATE_NOOP("ToolTip", "Another new puzzle of the level marked above")},
    {.nID = ID_BOARD_NEWPUZZLE_TODAY,
     .eMenu = M::BoardNewPuzzle,
     .pszMenuText = QT_TRANSLATE_NOOP("Menu", "&Today's puzzle"),
     .pHandler = &D::OnBoardTodaysPuzzle,
     .pszToolTip = QT_TRANSLATE_NOOP("ToolTip", "The puzzle of the day at the level marked above, "
                                                "the same for everyone today")},
    {.nID = ID_BOARD_RESTART,
     .eMenu = M::Board,
     .pszMenuText = QT_TRANSLATE_NOOP("Menu", "Restart play"),
     .pszShortcut = "Ctrl+R",
     .pHandler = &D::OnBoardRestart,
     .pIsEnabled = &D::CanRestartPlay},
    {.nID = ID_BOARD_OPEN,
     .eMenu = M::Board,
     .pszMenuText = QT_TRANSLATE_NOOP("Menu", "Open..."),
     .bSeparatorBefore = true,
     .pszShortcut = "Ctrl+O",
     .eStandardKey = QKeySequence::Open,
     .pHandler = &D::OnBoardOpen},
    {.nID = ID_BOARD_NEXTPUZZLE,
     .eMenu = M::Board,
     .pszMenuText = QT_TRANSLATE_NOOP("Menu", "Next puzzle in the collection"),
     .pHandler = &D::OnBoardNextPuzzle,
     .pIsEnabled = &D::CanPlayNextPuzzle,
     .pszToolTip = QT_TRANSLATE_NOOP(
         "ToolTip", "Plays the puzzle after the one last chosen from the collection opened last")},
    {.nID = ID_BOARD_SAVEAS,
     .eMenu = M::Board,
     .pszMenuText = QT_TRANSLATE_NOOP("Menu", "Save As..."),
     .pszShortcut = "Ctrl+Shift+S",
     .eStandardKey = QKeySequence::SaveAs,
     .pHandler = &D::OnBoardSaveAs},
    {.nID = ID_BOARD_SAVE,
     .eMenu = M::Board,
     .pszMenuText = QT_TRANSLATE_NOOP("Menu", "Save"),
     .pszShortcut = "Ctrl+S",
     .eStandardKey = QKeySequence::Save,
     .pHandler = &D::OnBoardSave,
     .pszCaption = QT_TRANSLATE_NOOP("ToolBar", "Save"),
     .nBitmapID = IDB_SAVE,
     .nToolBarPlace = 4,
     .bGapBefore = true},
    {.nID = ID_BOARD_COPY,
     .eMenu = M::Board,
     .pszMenuText = QT_TRANSLATE_NOOP("Menu", "Copy puzzle"),
     .bSeparatorBefore = true,
     .pszShortcut = "Ctrl+C",
     .pHandler = &D::OnBoardCopy},
    {.nID = ID_BOARD_COPYPOSITION,
     .eMenu = M::Board,
     .pszMenuText = QT_TRANSLATE_NOOP("Menu", "Copy position"),
     .pszShortcut = "Ctrl+Shift+C",
     .pHandler = &D::OnBoardCopyPosition,
     .pszToolTip = QT_TRANSLATE_NOOP(
         "ToolTip", "Puts the board with its candidates on the clipboard as a pencil-mark grid, "
                    "for asking for help on a forum")},
    {.nID = ID_BOARD_PASTE,
     .eMenu = M::Board,
     .pszMenuText = QT_TRANSLATE_NOOP("Menu", "Paste puzzle"),
     .pszShortcut = "Ctrl+V",
     .pHandler = &D::OnBoardPaste},
    {.nID = ID_BOARD_PRINT,
     .eMenu = M::Board,
     .pszMenuText = QT_TRANSLATE_NOOP("Menu", "Print..."),
     .bSeparatorBefore = true,
     .pszShortcut = "Ctrl+P",
     .eStandardKey = QKeySequence::Print,
     .pHandler = &D::OnBoardPrint,
     .pszCaption = QT_TRANSLATE_NOOP("ToolBar", "Print"),
     .nBitmapID = IDB_PRINT,
     .nToolBarPlace = 6,
     .bGapBefore = true},
    {.nID = ID_BOARD_PRINTPUZZLES,
     .eMenu = M::Board,
     .pszMenuText = QT_TRANSLATE_NOOP("Menu", "Print puzzles..."),
     .pHandler = &D::OnBoardPrintPuzzles,
     .pszToolTip = QT_TRANSLATE_NOOP(
         "ToolTip", "Prints a booklet of new puzzles, or of the collection's, 1, 2, 4 or 6 a "
                    "page, with the solutions on the last pages")},
    {.nID = ID_BOARD_UNDO,
     .eMenu = M::Board,
     .pszMenuText = QT_TRANSLATE_NOOP("Menu", "Undo"),
     .bSeparatorBefore = true,
     .pszShortcut = "Ctrl+Z",
     .eStandardKey = QKeySequence::Undo,
     .pHandler = &D::OnBoardUndo,
     .pIsEnabled = &D::CanUndo,
     .pszCaption = QT_TRANSLATE_NOOP("ToolBar", "Undo"),
     .nBitmapID = IDB_UNDO,
     .nToolBarPlace = 5,
     .bGapBefore = true},
    {.nID = ID_BOARD_REDO,
     .eMenu = M::Board,
     .pszMenuText = QT_TRANSLATE_NOOP("Menu", "Redo"),
     .pszShortcut = "Ctrl+Shift+Z",
     .eStandardKey = QKeySequence::Redo,
     .pszOtherShortcut = "Ctrl+Y",
     .pHandler = &D::OnBoardRedo,
     .pIsEnabled = &D::CanRedo},
    {.nID = ID_BOARD_SAVEPOINT,
     .eMenu = M::Board,
     .pszMenuText = QT_TRANSLATE_NOOP("Menu", "Savepoint"),
     .bSeparatorBefore = true,
     .pszShortcut = "Ctrl+T",
     .pHandler = &D::OnBoardSavepoint,
     .pIsEnabled = &D::CanTakeSavepoint,
     .pszToolTip = QT_TRANSLATE_NOOP(
         "ToolTip", "Keeps the board as it is, to come back to when a guess goes wrong")},
    {.nID = ID_BOARD_SAVEPOINT_LAST,
     .eMenu = M::BoardSavepoints,
     .pszMenuText = QT_TRANSLATE_NOOP("Menu", "&Last savepoint"),
     .pszShortcut = "Ctrl+B",
     .pHandler = &D::OnBoardBackToLastSavepoint,
     .pIsEnabled = &D::CanGoBackToSavepoint,
     .pszToolTip = QT_TRANSLATE_NOOP(
         "ToolTip", "Puts the board back as it was at the savepoint taken last, as one step of "
                    "Undo")},
    ColourRow<COLOUR_GREEN>(QT_TRANSLATE_NOOP("Menu", "&Green")),
    ColourRow<COLOUR_BLUE>(QT_TRANSLATE_NOOP("Menu", "&Blue")),
    ColourRow<COLOUR_ORANGE>(QT_TRANSLATE_NOOP("Menu", "&Orange")),
    ColourRow<COLOUR_GREY>(QT_TRANSLATE_NOOP("Menu", "G&rey")),
    ColourRow<COLOUR_PINK>(QT_TRANSLATE_NOOP("Menu", "&Pink")),
    ColourRow<COLOUR_YELLOW>(QT_TRANSLATE_NOOP("Menu", "&Yellow")),
    {.nID = ID_BOARD_CLEARCOLOURS,
     .eMenu = M::BoardColour,
     .pszMenuText = QT_TRANSLATE_NOOP("Menu", "&Clear colours"),
     .bSeparatorBefore = true,
     .pHandler = &D::OnBoardClearColours,
     .pIsEnabled = &D::CanClearColours,
     .pszToolTip = QT_TRANSLATE_NOOP("ToolTip", "Takes every colour off the cells and candidates")},
    {.nID = ID_BOARD_CHECK,
     .eMenu = M::Board,
     .pszMenuText = QT_TRANSLATE_NOOP("Menu", "Check"),
     .bSeparatorBefore = true,
     .pszShortcut = "Ctrl+K",
     .pHandler = &D::OnBoardCheck,
     .pIsEnabled = &D::CanCheck,
     .pszToolTip = QT_TRANSLATE_NOOP("ToolTip", "Names the digits that are wrong and the "
                                                "struck candidates that belong, and marks their "
                                                "cells")},
    {.nID = ID_BOARD_WHY,
     .eMenu = M::Board,
     .pszMenuText = QT_TRANSLATE_NOOP("Menu", "Why?"),
     .pszShortcut = "Ctrl+Shift+K",
     .pHandler = &D::OnBoardWhy,
     .pIsEnabled = &D::CanAskWhy,
     .pszToolTip = QT_TRANSLATE_NOOP("ToolTip", "Says why Check's answer holds: first where the "
                                                "contradiction lies, then the proof")},
    {.nID = ID_BOARD_HINT,
     .eMenu = M::Board,
     .pszMenuText = QT_TRANSLATE_NOOP("Menu", "Hint"),
     .pszShortcut = "Ctrl+H",
     .pHandler = &D::OnBoardHint,
     .pIsEnabled = &D::CanHint,
     .pszToolTip = QT_TRANSLATE_NOOP(
         "ToolTip",
         "Points at the next step: where to look, then the technique, then the step itself")},
    {.nID = ID_BOARD_WHYSTRUCK,
     .eMenu = M::Board,
     .pszMenuText = QT_TRANSLATE_NOOP("Menu", "Why struck?"),
     .pHandler = &D::OnBoardWhyStruck,
     .pIsEnabled = &D::CanHint,
     .pszToolTip = QT_TRANSLATE_NOOP(
         "ToolTip", "Says of each candidate struck in the cursor cell whether it was struck "
                    "rightly, and by which step (key W)")},
    {.nID = ID_BOARD_STATISTICS,
     .eMenu = M::Board,
     .pszMenuText = QT_TRANSLATE_NOOP("Menu", "Statistics..."),
     .bSeparatorBefore = true,
     .pHandler = &D::OnBoardStatistics,
     .pIsEnabled = &D::CanShowStatistics,
     .pszToolTip = QT_TRANSLATE_NOOP(
         "ToolTip",
         "Your games: best times per level, streaks of days, a chart and the last games")},
    {.nID = ID_BOARD_EXIT,
     .eMenu = M::Board,
     .pszMenuText = QT_TRANSLATE_NOOP("Menu", "Exit"),
     .bSeparatorBefore = true,
     .pszShortcut = "Ctrl+Q",
     .eStandardKey = QKeySequence::Quit,
     .pHandler = &D::OnBoardExit},
    {.nID = ID_VIEW_HIGHCONTRAST,
     .eMenu = M::View,
     .pszMenuText = QT_TRANSLATE_NOOP("Menu", "&High contrast"),
     .pHandler = &D::OnViewHighContrast,
     .pIsChecked = &D::IsHighContrast},
    {.nID = ID_VIEW_APPEARANCE_DESKTOP,
     .eMenu = M::ViewAppearance,
     .pszMenuText = QT_TRANSLATE_NOOP("Menu", "&Follow the desktop"),
     .pHandler = &D::OnViewAppearanceDesktop,
     .pIsChecked = &D::IsAppearanceDesktop,
     .bRadio = true},
    {.nID = ID_VIEW_APPEARANCE_LIGHT,
     .eMenu = M::ViewAppearance,
     .pszMenuText = QT_TRANSLATE_NOOP("Menu", "&Light"),
     .bSeparatorBefore = true,
     .pHandler = &D::OnViewAppearanceLight,
     .pIsChecked = &D::IsAppearanceLight,
     .bRadio = true},
    {.nID = ID_VIEW_APPEARANCE_DARK,
     .eMenu = M::ViewAppearance,
     .pszMenuText = QT_TRANSLATE_NOOP("Menu", "&Dark"),
     .pHandler = &D::OnViewAppearanceDark,
     .pIsChecked = &D::IsAppearanceDark,
     .bRadio = true},
    {.nID = ID_VIEW_HIGHLIGHT_NONE,
     .eMenu = M::ViewHighlight,
     .pszMenuText = QT_TRANSLATE_NOOP("Menu", "&None"),
     .pszShortcut = "Alt+0",
     .pHandler = &D::OnViewHighlightDigit<0>,
     .pIsChecked = &D::IsHighlightDigit<0>,
     .bRadio = true,
     .pszToolTip = QT_TRANSLATE_NOOP("ToolTip", "No digit picked out")},
    HighlightRow<1>(true),
    HighlightRow<2>(),
    HighlightRow<3>(),
    HighlightRow<4>(),
    HighlightRow<5>(),
    HighlightRow<6>(),
    HighlightRow<7>(),
    HighlightRow<8>(),
    HighlightRow<9>(),
    {.nID = ID_VIEW_DEADENDS,
     .eMenu = M::View,
     .pszMenuText = QT_TRANSLATE_NOOP("Menu", "&Mark dead ends"),
     .pHandler = &D::OnViewMarkDeadEnds,
     .pIsChecked = &D::IsMarkingDeadEnds,
     .pszToolTip = QT_TRANSLATE_NOOP(
         "ToolTip",
         "Outlines an empty cell with no candidate left, and tints a row, column or box where a "
         "digit has no place left")},
    {.nID = ID_VIEW_STEPS,
     .eMenu = M::View,
     .pszMenuText = QT_TRANSLATE_NOOP("Menu", "&Steps..."),
     .bSeparatorBefore = true,
     .pHandler = &D::OnViewSteps,
     .pIsEnabled = &D::CanHint,
     .pszToolTip = QT_TRANSLATE_NOOP(
         "ToolTip", "Lists the steps from the board as it stands to the end, revealed one at a "
                    "time")},
    {.nID = ID_HELP_OVERVIEW,
     .eMenu = M::Help,
     .pszMenuText = QT_TRANSLATE_NOOP("Menu", "Overview"),
     .pszShortcut = "F1",
     .eStandardKey = QKeySequence::HelpContents,
     .pHandler = &D::OnHelpOverview},
    {.nID = ID_HELP_TOPICS,
     .eMenu = M::Help,
     .pszMenuText = QT_TRANSLATE_NOOP("Menu", "Topics"),
     .bSeparatorBefore = true,
     .pHandler = &D::OnHelpTopics},
    {.nID = ID_HELP_WHATSNEW,
     .eMenu = M::Help,
     .pszMenuText = QT_TRANSLATE_NOOP("Menu", "What New?"),
     .bSeparatorBefore = true,
     .pHandler = &D::OnHelpWhatsNew},
    {.nID = ID_HELP_ABOUT,
     .eMenu = M::Help,
     .pszMenuText = QT_TRANSLATE_NOOP("Menu", "About"),
     .bSeparatorBefore = true,
     .pHandler = &D::OnHelpAbout},
    {.nID = ID_MODE_SETUP,
     .eMenu = M::Mode,
     .pszMenuText = QT_TRANSLATE_NOOP("Menu", "Setup"),
     .pszShortcut = "F2",
     .pHandler = &D::OnModeSetup,
     .pIsEnabled = &D::CanEnterSetup,
     .pIsChecked = &D::IsInSetup,
     .bRadio = true,
     .pszCaption = QT_TRANSLATE_NOOP("ToolBar", "Setup"),
     .nBitmapID = IDB_SETUP,
     .nToolBarPlace = 1,
     .bGapBefore = true},
    {.nID = ID_MODE_PLAY,
     .eMenu = M::Mode,
     .pszMenuText = QT_TRANSLATE_NOOP("Menu", "Play"),
     .pszShortcut = "F5",
     .pHandler = &D::OnModePlay,
     .pIsEnabled = &D::CanPlay,
     .pIsChecked = &D::IsPlaying,
     .bRadio = true,
     .pszCaption = QT_TRANSLATE_NOOP("ToolBar", "Play"),
     .nBitmapID = IDB_PLAY,
     .nToolBarPlace = 2},
    {.nID = ID_MODE_PAUSE,
     .eMenu = M::Mode,
     .pszMenuText = QT_TRANSLATE_NOOP("Menu", "Pause"),
     .pszShortcut = "F6",
     .pszOtherShortcut = "Pause",
     .pHandler = &D::OnModePause,
     .pIsEnabled = &D::CanPause,
     .pIsChecked = &D::IsPaused,
     .bRadio = true,
     .pszCaption = QT_TRANSLATE_NOOP("ToolBar", "Pause"),
     .nBitmapID = IDB_PAUSE,
     .nToolBarPlace = 3},
});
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
