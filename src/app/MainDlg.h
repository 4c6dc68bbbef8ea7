// CMainDlg: the main window: menu, toolbar, status line, the board, the clock and the commands.
#pragma once

#include "app/Appearance.h"
#include "app/CollectionDlg.h"
#include "app/Commands.h"
#include "app/Ids.h"
#include "app/MainAccessibility.h"
#include "app/MainWnd.h"
#include "app/PuzzleToolBar.h"
#include "model/Assistant.h"
#include "model/BoardWnd.h"
#include "model/GameTracker.h"
#include "model/Teacher.h"
#include "platform/qt/Prompt.h"
#include "platform/qt/WndHost.h"
#include "solve/Generate.h"
#include "solve/Practice.h"
#include "storage/RecordsWriter.h"

#include <QBasicTimer>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

class CEngineThread;
class CPuzzleMaker;
class CWaitCursor;
class QAction;
class QHelpEvent;
class QKeyEvent;
class QProgressDialog;
class CRecoveryKeeper;
class CRecoveryStore;
class CRecordsWriter;
class CStatisticsDlg;
class CStepsDlg;

class CMainDlg : public QDialog
{
    Q_OBJECT

public:
    // pPrompt answers the message boxes and file dialogs (the real ones when null); it must
    // outlive the window. bRunClock false leaves the 100 ms timer off, for callers that tick
    // the clock by calling OnTimer themselves.
    explicit CMainDlg(IPrompt* pPrompt = nullptr, bool bRunClock = true,
                      QWidget* pParent = nullptr);
    ~CMainDlg() override;

    // Readies the window's first frame while the window stays hidden (and unmapped): makes its
    // native window and paints the whole window once into an image of its size at the screen's
    // device pixel ratio, as the screen will get it. The board's fonts are then fitted for its
    // first size, and styles, pictures and layouts are in place, so that the window paints at
    // once when it is shown.
    void PrepareFirstFrame();

    // The window's size and place: RestoreWindowPlace gives the window those it had when the
    // last run ended (through the layout, so the board stays a multiple of 27 pixels each way,
    // and on a screen: a place off every screen now is moved onto one), or leaves the window
    // as it is when none were kept; KeepWindowPlace keeps them for the next start.
    void RestoreWindowPlace();
    void KeepWindowPlace();

    // Layout of the client area; cx = cy = 0 takes the current client size.
    void OnSize(UINT nType, int cx, int cy);
    // The smallest size the user can drag the window to.
    void OnGetMinMaxInfo(MINMAXINFO* pMMI);
    // The pointer over the client area outside the board (and its bars).
    void OnMouseMove(UINT nFlags, POINT point);
    // Before a key press in this window is delivered: the board's keys (the rows of its key
    // table, IsBoardKey) typed anywhere but in the board's own window (which hands its keys to
    // the board itself) go to the board's key handlers, and so does Tab in the board's window,
    // where it would move the focus away. Returns true when
    // the key is handled and goes no further.
    bool PreTranslateMessage(QObject* pWatched, QKeyEvent* pKey);
    // The board's notifications, posted to the client area.
    LRESULT WindowProc(UINT nMsg, WPARAM wParam, LPARAM lParam);

    // Modes, clock and command states.
    void SetPlayMode(int nMode);
    void UpdateCommandStates();
    void OnTimer(UINT nIDEvent);
    void OnInitMenuPopup(QMenu* pPopup);
    void OnBoardChanged();
    void OnBoardSolved();
    void OnModeSetup();
    void OnModePlay();
    void OnModePause();

    // Whether a command can be given now (the enabling rules of the command table).
    bool CanRestartPlay() const;
    bool CanUndo() const;
    bool CanRedo() const;
    bool CanEnterSetup() const;
    bool CanPlay() const;
    bool CanPause() const;
    // Which mode the Mode menu marks (none on a complete board).
    bool IsInSetup() const;
    bool IsPlaying() const;
    bool IsPaused() const;

    // Board and help commands.
    bool QuerySaveBoard();
    void OnBoardNew();
    void OnBoardRestart();
    void OnBoardOpen();
    void OnBoardSaveAs();
    void OnBoardSave();
    void OnBoardPrint();
    // Board › Print puzzles...: the dialog, the puzzles made off the window's thread (with a
    // progress box and Cancel), the print dialog, the booklet (BookletCommands.cpp).
    void OnBoardPrintPuzzles();
    void OnBoardUndo();
    void OnBoardRedo();
    void OnBoardExit();
    void OnClose();
    // The look of the board (View menu), kept between runs: high contrast, and the appearance,
    // light, dark or the desktop's, which follows the window's palette as it changes.
    void OnViewHighContrast();
    bool IsHighContrast() const;
    void OnViewAppearanceDesktop();
    void OnViewAppearanceLight();
    void OnViewAppearanceDark();
    bool IsAppearanceDesktop() const;
    bool IsAppearanceLight() const;
    bool IsAppearanceDark() const;
    void OnHelpOverview();
    void OnHelpTopics();
    void OnHelpWhatsNew();
    void OnHelpAbout();
    // Puzzles as text through the clipboard (PuzzleTextCommands.cpp): Copy puzzle writes the
    // givens as one line, Copy position the board and its candidates as the forum's pencil-mark
    // grid; Paste puzzle reads a puzzle or a position in any form storage/PositionText.h reads,
    // or a collection of them, whose list is offered as Open offers a file's.
    void OnBoardCopy();
    void OnBoardCopyPosition();
    void OnBoardPaste();
    // Opens the puzzle file at strPath as Open does with the file its dialog chose: asks first
    // to save a modified board; a file that cannot be opened is explained and changes nothing.
    void OpenBoardFile(const std::string& strPath);

    // Collections of puzzles (CollectionCommands.cpp). A file or a text of many puzzles offers
    // them in a list to choose one from (graded off the window's thread); the one chosen
    // replaces the board in play, at 0:00, and Next puzzle in the collection plays the one after
    // it (asking first to save a modified board, as Open does). A puzzle that cannot be played
    // (it breaks the rules) is explained, and leaves the board as it was.
    void OpenCollection(CPuzzleCollection collection, const QString& strTitle);
    void OnBoardNextPuzzle();
    bool CanPlayNextPuzzle() const;
    // The collection opened last (null for none) and the puzzle last chosen from it (-1: none).
    std::shared_ptr<const CPuzzleCollection> GetCollection() const { return m_pCollection; }
    int GetCollectionPuzzle() const { return m_nCollectionPuzzle; }
    // How a puzzle is chosen from a list: the dialog, unless a test gives its own. It gets the
    // collection, its title, the row to select first and, while records are kept, what they
    // say of its puzzles (being loaded off the window's thread); it returns the row chosen or
    // -1.
    using CCollectionChooser =
        std::function<int(std::shared_ptr<const CPuzzleCollection>, const QString&, int,
                          std::shared_ptr<const CPuzzleRecords>)>;
    void SetCollectionChooser(CCollectionChooser chooser) { m_chooser = std::move(chooser); }

    // Savepoints and colours (NotesCommands.cpp). Board › Savepoint keeps the board in play as
    // "Savepoint N"; Board › Back to savepoint ▸ lists them after Last savepoint, and each puts
    // the board back at once, as one step of Undo. Board › Colour ▸ chooses the colour of the
    // middle button (a candidate, or with Shift the cell; the keys P and K colour by number)
    // and Clear colours takes every colour off.
    void OnBoardSavepoint();
    bool CanTakeSavepoint() const;
    void OnBoardBackToSavepoint(int k);
    void OnBoardBackToLastSavepoint();
    bool CanGoBackToSavepoint() const;
    template <int nColour> void OnBoardColourPen() { m_board.SetColourPen(nColour); }
    template <int nColour> bool IsColourPen() const { return m_board.GetColourPen() == nColour; }
    void OnBoardClearColours();
    bool CanClearColours() const;

    // The puzzle assistant (NewPuzzleCommands.cpp, AssistantCommands.cpp).
    // New puzzle asks to save a modified board, then makes a puzzle of the level off the
    // window's thread, under a busy pointer (and a progress box with Cancel once it takes more
    // than half a second; Escape cancels too); the window keeps answering, but its board and
    // commands wait. The puzzle replaces the board in play, at 0:00. The level is kept for
    // Same level again between runs.
    void OnBoardNewPuzzle(solve::ELevel eLevel);
    template <solve::ELevel eLevel> void OnBoardNewPuzzleAt() { OnBoardNewPuzzle(eLevel); }
    void OnBoardNewPuzzleAgain();
    template <solve::ELevel eLevel> bool IsNewPuzzleLevel() const
    {
        return m_eNewPuzzleLevel == eLevel;
    }
    solve::ELevel GetNewPuzzleLevel() const { return m_eNewPuzzleLevel; }
    bool IsMakingPuzzle() const;
    // Stops the puzzle being made, if one is: the board stays as it was.
    void CancelNewPuzzle();
    // Whether the window waits for the engine's work (a puzzle, a slow hint) under the busy
    // pointer; and stopping that work (Escape, the progress box's Cancel, Exit): the board
    // stays as it was.
    bool IsEngineBusy() const;
    void CancelEngineWork();
    // Where the puzzles' seeds come from: a random device, unless a test gives its own.
    void SetPuzzleSeeds(std::function<std::uint64_t()> seeds);
    CPuzzleMaker& GetPuzzleMaker() { return *m_pPuzzleMaker; }
    QProgressDialog* GetPuzzleProgress() const { return m_pPuzzleProgress.get(); }
    // Check and Hint, with their enabling rules: Check in setup and play, Hint in play. A hint
    // is worked out on the engine's thread: one that takes longer than a tenth of a second is
    // waited for as a new puzzle is (busy pointer, progress box, Escape), and the window keeps
    // answering meanwhile.
    void OnBoardCheck();
    bool CanCheck() const;
    void OnBoardHint();
    bool CanHint() const;
    // What works out a hint's answer on the engine's thread: AnswerHint, unless a test gives a
    // stand-in (null: AnswerHint again).
    using CHintFinder = std::function<CAssistantAnswer(const CHintQuestion& question)>;
    void SetHintFinder(CHintFinder finder);
    // The teacher (TeacherCommands.cpp). Check's answer on a board with a mistake in play offers
    // Why? (the hint panel's button, Board › Why? and its key) while the answer stands: where
    // each mistake's contradiction lies, then (Why? again) the proof, each in the hint panel as
    // a hint's rung is. Any change of the board ends the offer, as it ends the panel's text.
    // Why struck? (Board menu, and the board's key W) explains each candidate struck by hand in
    // the cursor cell in the hint pane, worked out on the engine's thread as a hint is.
    // Practice ▸ a technique makes a puzzle that needs it, started just before its first step
    // of it, as New puzzle makes one; it is played as any puzzle, but counts as no game of the
    // records. View › Steps... opens the way through, kept in step with the board.
    void OnBoardWhy();
    bool CanAskWhy() const;
    void OnBoardWhyStruck();
    void OnBoardPractice(solve::ETechnique eTechnique);
    template <int nTechnique> void OnBoardPracticeAt()
    {
        OnBoardPractice(static_cast<solve::ETechnique>(nTechnique));
    }
    void OnViewSteps();
    CStepsDlg* GetStepsDlg() const { return m_pStepsDlg.get(); }
    // View › Highlight digit (0 for none) and View › Mark dead ends, kept between runs.
    void SetHighlightDigit(int nDigit);
    template <int nDigit> void OnViewHighlightDigit() { SetHighlightDigit(nDigit); }
    template <int nDigit> bool IsHighlightDigit() const
    {
        return m_board.GetHighlightDigit() == nDigit;
    }
    void OnViewMarkDeadEnds();
    bool IsMarkingDeadEnds() const;
    // The recovery copy (RecoveryCommands.cpp). From KeepRecoveryCopies on, the board is kept
    // in store while it has unsaved changes; store must outlive the window. The others do
    // nothing without a store. OfferRecoveredBoard asks whether to put back the newest board a
    // run that did not close properly left, once the window shows. WriteRecoveryCopyNow keeps
    // the board's unsaved changes on disk at once, and returns when they are there: for when
    // the session ends. EndKeepingRecoveryCopy does the same when the program is to end now,
    // and keeps the copy as it is from then on, whatever the dialogs closing on the way out
    // answer; it keeps the window's place as well, as the end through Exit does.
    void KeepRecoveryCopies(CRecoveryStore& store);
    void OfferRecoveredBoard();
    void WriteRecoveryCopyNow();
    void EndKeepingRecoveryCopy();
    CRecoveryKeeper* GetRecoveryKeeper() { return m_pRecovery.get(); }

    // The records of games (RecordsCommands.cpp). Every game is tracked: it begins when a puzzle
    // is in play (Play from setup, or a board that New puzzle, Open or a recovery copy puts in
    // play; Restart play goes on with it), counts hints, Checks and undos, and ends once: solved,
    // or given up when New, Open, Paste puzzle or a new puzzle replaces it unfinished. From
    // KeepRecords on, each game that ends is written to the records at strPath off the window's
    // thread, the Done box tells a new best time, and their faults are said once.
    void KeepRecords(const std::string& strPath);
    // A game on a puzzle that came without a level (typed in, opened, pasted) is graded on an
    // engine thread of its own while it is played; a game that ends before its grade has come
    // is recorded once it comes, and the window never waits for it. The grader (level and
    // rating) is GradeOfPuzzle unless a test gives a stand-in (null: GradeOfPuzzle again).
    using CGameGrader = std::function<CGameGrade(const std::string& strPuzzle)>;
    void SetGameGrader(CGameGrader grader);
    CRecordsWriter* GetRecords() const { return m_pRecords.get(); }
    const CGameTracker& GetGameTracker() const { return m_game; }
    // Board › Statistics...: the dialog of the records; and Board › New puzzle › Today's puzzle,
    // the puzzle of the day at the level marked for new puzzles.
    void OnBoardStatistics();
    bool CanShowStatistics() const;
    void OnBoardTodaysPuzzle();
    CStatisticsDlg* GetStatisticsDlg() const;
    // Plays a puzzle again from its givens (the Statistics dialog's "Play again"), of the level
    // and rating its record names: asks to save a modified board first, and gives up a game in
    // play.
    void PlayAgain(const std::string& strPuzzle, const std::string& strLevel, int nRating = -1);
    // The local day now, counted from 1970-01-01, from the wall clock: seconds since 1970 in
    // UTC, the system's unless a test sets its own.
    std::int64_t Today() const;
    void SetWallClock(std::function<std::int64_t()> now);

    // Runs the handler of a command id of the command table; other ids do nothing.
    void OnCommand(UINT nID);

    // Enter and Escape never close the main window.
    void OnOK();
    void OnCancel();
    void accept() override;
    void reject() override;

    CBoardWnd& GetBoard() { return m_board; }
    CPuzzleToolBar& GetToolBar() { return m_toolBar; }
    QStatusBar& GetStatusBar() { return m_statusBar; }
    CWndHost* GetClientArea() { return &m_client; }
    CWndHost* GetBoardHost() const { return m_client.GetDlgItem(IDC_BOARD); }
    QMenuBar& GetMenuBar() { return m_menu; }
    // A menu of the command table, a popup of the menu bar or a submenu.
    QMenu& GetMenu(ECommandMenu eMenu) const { return *m_menus.at(eMenu); }
    QMenu& GetBoardMenu() { return GetMenu(ECommandMenu::Board); }
    QMenu& GetModeMenu() { return GetMenu(ECommandMenu::Mode); }
    QMenu& GetViewMenu() { return GetMenu(ECommandMenu::View); }
    QMenu& GetHelpMenu() { return GetMenu(ECommandMenu::Help); }
    QAction* GetMenuAction(UINT nID) const;
    std::string GetPaneText(int nPane) const;
    const QLabel& GetHintPanel() const { return m_hintPanel; }
    QPushButton& GetWhyButton() { return m_whyButton; }
    QToolBar& GetAssistantBar() { return m_assistBar; }
    bool IsClockRunning() const { return m_clock.isActive(); }
    CMainAccessibility& GetAccessibility() { return *m_pAccessibility; }

    // The client area's size in pixels at the screen's resolution, before any resize.
    static QSize TemplateClientSize(double dLogicalDpi);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void closeEvent(QCloseEvent* pEvent) override;
    void timerEvent(QTimerEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;
    void moveEvent(QMoveEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void changeEvent(QEvent* pEvent) override;

private:
    void OnInitDialog(bool bRunClock);
    // The menus of the command table: every menu's items and submenus in the table's order, the
    // popups on the menu bar, and the radio items of each menu in one group.
    void BuildMenus();
    void FillMenu(ECommandMenu eMenu);
    void AddMenuItem(QMenu& menu, const CCommand& command);
    void BuildRadioGroups();
    // Keeps the appearance chosen and shows the board in it.
    void SetAppearance(EAppearance eAppearance);
    // Gives the board the shade of the appearance under the window's palette now.
    void ApplyAppearance();
    // Says in a warning box captioned strCaption that a choice could not be kept for the next
    // start: strText, its %1 the settings file strFile.
    void SayNotKept(const QString& strText, const QString& strFile, const QString& strCaption);
    // Gives the keyboard focus to the board, which keeps it while the window is active.
    void FocusBoard();
    // Closes every open menu and submenu.
    void CloseMenus();
    // The menu bar has the keyboard and a title picked out: it is being worked with keys.
    bool IsMenuBarWorked() const;
    // The board has the keyboard back from a menu bar that holds it but is worked no more.
    void TakeKeyboardFromIdleMenuBar();
    bool IsCommandEnabled(UINT nID) const;
    void UpdateMinimumSize();
    void SetPaneText(int nPane, const QString& strText);
    void SetPlayingText(std::uint32_t nTime);
    bool SaveBoardTo(const std::string& strPath);
    // Save As with the .sdk type: the puzzle's givens for other programs, the board unchanged.
    void ExportGivens(const std::string& strPath);
    void LoadBoard(const std::string& strPath);
    // The title names the board's file, marked while the board is modified.
    void UpdateTitle();
    // A puzzle or a position from a text or a file that is not a board file: it replaces the
    // board as Paste puzzle makes one, unmodified when it came from a file.
    void ShowPuzzleFromText(const CPositionText& puzzle, bool bModified);
    // The items of Board › Back to savepoint ▸ that name the savepoints, made anew each time the
    // menu opens.
    void FillSavepointMenu(QMenu& menu);
    // Offers the collection's list with row nSelected chosen at first, and plays the one chosen.
    void ChooseFromCollection(int nSelected);
    bool PlayCollectionPuzzle(int n);
    // Shows a board that New, Restart play, Open or Paste puzzle has just put in place, in its
    // own mode, and removes the recovery copy of the board it replaced. Whatever replaces the
    // board calls it.
    void ShowReplacedBoard();
    // The assistant's parts: Play's question about the givens (true: play); a hint's text in
    // the hint pane, told to screen readers; the pane back to its usual text once the hint's
    // marks have gone. A text shown with a rung of Why? (1: where, 2: the proof) offers that
    // rung next, by the panel's button and Board › Why?; any other text ends the offer.
    bool AskAboutGivens(solve::ECount eCount, const std::string& strLikelyTypo);
    void ShowHintText(const std::string& strText, int nWhyRung = 0);
    // Fills the assistant's toolbar from the menus built already.
    void BuildAssistantBar();
    void RestoreHintPane();
    // The hint panel's text; the board makes room for it when it needs more lines.
    void SetHintPanelText(const QString& strText);
    // Why? offered for the rung nWhyRung, or no longer (0): the panel's button shown or hidden,
    // the panel as wide as the button leaves it.
    void OfferWhy(int nWhyRung);
    // The panel's height for its text at the width nWidth: at least two lines.
    int HintPanelHeight(int nWidth) const;
    // A text longer than the hint pane is wide (a step that strikes many candidates), shown
    // whole in a tool tip where the pointer rests on the pane.
    void ShowWholeHintText(const QHelpEvent& help);
    // A hint's answer from the engine's thread, for the board as it was asked about (none when
    // the engine failed).
    void OnHintFound(const CHintQuestion& question, const std::optional<CAssistantAnswer>& answer);
    // A puzzle made, or none after all.
    void OnPuzzleMade(const solve::CPuzzle& puzzle);
    void OnPuzzleFailed();
    // The teacher's parts: the rung of Why? that Check's answer offers (0: none); Why struck?'s
    // answer from the engine's thread; a practice puzzle made, or none found; the likely typos
    // found for Play's question, and play begun from setup; the way through worked out afresh
    // for the board as it stands, and a step of it chosen.
    int WhyRungOf(const CAssistantAnswer& check) const;
    void OnWhyStruckFound(const CWhyStruckQuestion& question,
                          const std::optional<CAssistantAnswer>& answer);
    void OnPracticeMade(const solve::CPractice& practice);
    void OnPracticeNotFound(solve::ETechnique eTechnique);
    void StartTypoSearch();
    void OnTyposFound(const solve::CGrid& grid,
                      const std::optional<std::vector<solve::CTypo>>& typos);
    void PlayFromSetup();
    void UpdateSteps();
    void OnStepChosen(int nStep);
    // The work the window waits for, and the busy pointer and, after a while, the progress box
    // meanwhile.
    enum class EEngineWait
    {
        Puzzle,
        Hint,
        Practice,
        WhyStruck,
        Typo
    };
    void StartEngineWait(EEngineWait eWait);
    void EndEngineWait();
    void ShowEngineProgress();
    // While the window waits: the input to this window that is held back, and Escape.
    bool FilterWhileBusy(QObject* pWatched, QEvent* pEvent);
    void InitPuzzleMaker();
    // The board's changes are saved or thrown away: its recovery copy goes.
    void DiscardRecoveryCopy();
    // The game's bookkeeping: a game in play, unfinished, is given up after nTimeMs on the clock,
    // before its board is replaced; a board in play after a replacement begins one (of the level
    // and day of the puzzle Cellwick made for it, if it did); a solved game is counted, and the
    // line about a new best time comes back (empty when there is none), with *pSaid the same as
    // a screen reader says it.
    void GiveUpGame(std::uint32_t nTimeMs);
    void BeginGameIfInPlay();
    std::string CountSolvedGame(std::string* pSaid);
    void RecordGame(const CGameRecord& game);
    // The grades the records wait for (the game in play's, when its level is unknown, and those
    // of games that ended first), started anew; their levels once found; a grade nearly done
    // waited for as a game ends; a game ended, recorded or held for its level; and, as the
    // window goes, the held games' grades finished and recorded.
    void GradeGames();
    void OnGamesGraded(const std::vector<std::pair<std::string, CGameGrade>>& levels);
    void SettleGameLevel();
    void KeepGame(const CGameRecord& game);
    void FinishGrades();
    void OnRecordsNotice(const CRecordsNotice& notice);
    void EndDialog(int nResult);

    IPrompt& Prompt() { return *m_pPrompt; }

    // The prompt that shows real dialogs when the caller gave none.
    std::unique_ptr<CQtPrompt> m_pOwnPrompt;
    IPrompt* m_pPrompt; // not owned unless it is m_pOwnPrompt

    // The main window as a window handle, hosted by the client area below the menu bar, which
    // holds the toolbar, the status bar and the board's window.
    CMainWnd m_wndMain;
    CWndHost m_client;

    CBoardWnd m_board;
    QMenuBar m_menu;
    // Every menu and submenu, each a child of this window; the menu bar and the parents only
    // show them.
    std::map<ECommandMenu, std::unique_ptr<QMenu>> m_menus;
    CPuzzleToolBar m_toolBar;
    // The assistant's own row under the toolbar: New puzzle ▸, Hint and Check, each the menu's
    // own action or submenu, so that greying and keys are the menu's.
    QToolBar m_assistBar;
    QStatusBar m_statusBar;
    QLabel m_modePane;
    QLabel m_hintPane;
    // The hint or Check's answer whole, wrapped under the board: the pane cuts what is longer
    // than it is wide. Empty while the pane shows its usual text.
    QLabel m_hintPanel;
    // Beside the panel while Check's answer offers Why?: the menu's action, for the pointer.
    QPushButton m_whyButton;
    int m_nWhyRung = 0;         // the rung of Why? offered next: 0 none, 1 where, 2 the proof
    int m_nHintPanelHeight = 0; // the panel's height as the last layout gave it room
    std::map<UINT, QAction*> m_menuActions; // owned by the menus
    EAppearance m_eAppearance = EAppearance::FollowDesktop;
    QBasicTimer m_clock;
    QSize m_frameExtra;              // frame and title bar around the window, once known
    bool m_bReportingSolved = false; // the "Done" box is open
    bool m_bPainted = false;         // the window has been painted on the screen once
    // Made at the first print, so that later prints start from the choices made then.
    std::unique_ptr<QPrinter> m_pPrinter;
    // The assistant: the level of Same level again; the hint pane shows a hint; the engine's
    // thread, the hint's finder there, the puzzle being made and its seeds; the work waited
    // for, the busy pointer and the progress box meanwhile.
    solve::ELevel m_eNewPuzzleLevel = solve::ELevel::Medium;
    bool m_bHintInPane = false;
    std::unique_ptr<CEngineThread> m_pEngine;
    CHintFinder m_hintFinder;
    std::function<std::uint64_t()> m_puzzleSeeds;
    std::unique_ptr<CPuzzleMaker> m_pPuzzleMaker;
    EEngineWait m_eEngineWait = EEngineWait::Puzzle;
    // The teacher: the technique of the practice puzzle being made; the way through's window
    // and the thread of its own that works the way out, each time the board changes.
    solve::ETechnique m_ePractice = solve::ETechnique::Pointing;
    std::unique_ptr<CStepsDlg> m_pStepsDlg;
    std::unique_ptr<CEngineThread> m_pWayFinder;
    std::unique_ptr<CWaitCursor> m_pEngineWait;
    bool m_bProgressShown = false; // in this wait
    std::unique_ptr<QTimer> m_pProgressDelay;
    std::unique_ptr<QProgressDialog> m_pPuzzleProgress;
    // The collection opened last, its title, the puzzle last chosen from it, and how one is
    // chosen.
    std::shared_ptr<const CPuzzleCollection> m_pCollection;
    QString m_strCollectionTitle;
    int m_nCollectionPuzzle = -1;
    CCollectionChooser m_chooser;
    // Keeps the board's recovery copy; goes before the board it watches.
    std::unique_ptr<CRecoveryKeeper> m_pRecovery;
    // The game in play and its records: the best time of each level known so far (by level key),
    // the level, rating and day of the puzzle that comes next (empty, -1: not known), the day of
    // the puzzle being made (empty: a new puzzle of m_eNewPuzzleLevel), the
    // dialog while it is open, and the clock that says what day it is. The writer goes first of
    // all in the destructor, which waits for the games still queued.
    CGameTracker m_game;
    std::map<std::string, std::uint32_t> m_bestTimes;
    std::string m_strNextLevel;
    std::string m_strNextDaily;
    int m_nNextRating = -1;
    std::string m_strMakingDaily; // the day of the puzzle being made, when it is Today's puzzle
    std::unique_ptr<CStatisticsDlg> m_pStatistics;
    std::vector<CRecordsNotice> m_heldNotices; // come before the window showed
    // The grades of games without a level, and the games ended before theirs came.
    std::unique_ptr<CEngineThread> m_pGrader;
    CGameGrader m_gameGrader;
    std::vector<CGameRecord> m_ungradedGames;
    std::function<std::int64_t()> m_wallClock;
    std::unique_ptr<CRecordsWriter> m_pRecords;
    // What screen readers hear; last, so that it goes before the widgets and board it watches.
    std::unique_ptr<CMainAccessibility> m_pAccessibility;
};
