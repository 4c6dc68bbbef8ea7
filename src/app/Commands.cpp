// The command table of the main window and the toolbar built from it.
#include "app/Commands.h"

#include "app/Ids.h"
#include "app/MainDlg.h"
#include "app/PuzzleToolBar.h"

#include <algorithm>

namespace
{
using M = ECommandMenu;
using D = CMainDlg;

// Columns: id; menu, menu text, separator before; toolbar caption, picture, place, gap before;
// handler; enabling rule; shortcut.
const std::vector<CCommand> kCommands = {
    {ID_BOARD_NEW, M::Board, "New", false, nullptr, 0, 0, false, &D::OnBoardNew, nullptr, ""},
    {ID_BOARD_RESTART, M::Board, "Restart play", false, nullptr, 0, 0, false, &D::OnBoardRestart,
     &D::CanRestartPlay, ""},
    {ID_BOARD_OPEN, M::Board, "Open...", true, nullptr, 0, 0, false, &D::OnBoardOpen, nullptr, ""},
    {ID_BOARD_SAVEAS, M::Board, "Save As...", false, nullptr, 0, 0, false, &D::OnBoardSaveAs,
     nullptr, ""},
    {ID_BOARD_SAVE, M::Board, "Save", false, "Save", IDB_SAVE, 4, true, &D::OnBoardSave, nullptr,
     ""},
    {ID_BOARD_PRINT, M::Board, "Print...", true, "Print", IDB_PRINT, 6, true, &D::OnBoardPrint,
     nullptr, ""},
    {ID_BOARD_UNDO, M::Board, "Undo", true, "Undo", IDB_UNDO, 5, true, &D::OnBoardUndo, &D::CanUndo,
     ""},
    {ID_BOARD_REDO, M::Board, "Redo", false, nullptr, 0, 0, false, &D::OnBoardRedo, &D::CanRedo,
     "Ctrl+Shift+Z; Ctrl+Y", QKeySequence::Redo},
    {ID_BOARD_EXIT, M::Board, "Exit", true, nullptr, 0, 0, false, &D::OnBoardExit, nullptr, ""},
    {ID_VIEW_HIGHCONTRAST, M::View, "&High contrast", false, nullptr, 0, 0, false,
     &D::OnViewHighContrast, nullptr, "", QKeySequence::UnknownKey, &D::IsHighContrast},
    {ID_HELP_OVERVIEW, M::Help, "Overview", false, nullptr, 0, 0, false, &D::OnHelpOverview,
     nullptr, ""},
    {ID_HELP_TOPICS, M::Help, "Topics", true, nullptr, 0, 0, false, &D::OnHelpTopics, nullptr, ""},
    {ID_HELP_WHATSNEW, M::Help, "What New?", true, nullptr, 0, 0, false, &D::OnHelpWhatsNew,
     nullptr, ""},
    {ID_HELP_ABOUT, M::Help, "About", true, nullptr, 0, 0, false, &D::OnHelpAbout, nullptr, ""},
    {ID_MODE_SETUP, M::None, nullptr, false, "Setup", IDB_SETUP, 1, true, &D::OnModeSetup,
     &D::CanEnterSetup, ""},
    {ID_MODE_PLAY, M::None, nullptr, false, "Play", IDB_PLAY, 2, false, &D::OnModePlay, &D::CanPlay,
     ""},
    {ID_MODE_PAUSE, M::None, nullptr, false, "Pause", IDB_PAUSE, 3, false, &D::OnModePause,
     &D::CanPause, ""},
};
} // namespace

const std::vector<CCommand>& GetCommands()
{
    return kCommands;
}

QList<QKeySequence> CommandShortcuts(const CCommand& command)
{
    QList<QKeySequence> shortcuts;
    for (const QKeySequence& key :
         QKeySequence::listFromString(QString::fromLatin1(command.pszShortcut)))
    {
        if (!key.isEmpty())
        {
            shortcuts.append(key);
        }
    }
    if (command.eStandardKey != QKeySequence::UnknownKey)
    {
        for (const QKeySequence& key : QKeySequence::keyBindings(command.eStandardKey))
        {
            if (!shortcuts.contains(key))
            {
                shortcuts.append(key);
            }
        }
    }
    return shortcuts;
}

const CCommand* FindCommand(UINT nID)
{
    const auto it = std::find_if(kCommands.begin(), kCommands.end(),
                                 [nID](const CCommand& command) { return command.nID == nID; });
    return it == kCommands.end() ? nullptr : &*it;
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
        bar.AddButton(pCommand->nID, pCommand->pszCaption, pCommand->nBitmapID);
    }
}
