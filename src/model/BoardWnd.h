// CBoardWnd: the whole puzzle state and, when it has a window, the board window that shows it.
#pragma once

#include "model/BoardColours.h"
#include "model/BoardMarks.h"
#include "model/Box.h"
#include "model/Modes.h"
#include "model/MoveResult.h"
#include "platform/DC.h"
#include "platform/WholeFile.h"
#include "platform/Wnd.h"
#include "view/BoardKey.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace chain_route
{
struct CRoute;
}

// Numbering, used everywhere: boxes b, cells c within a box and candidate slots within a cell are
// 0-8 row by row (3 * row + column); columns x and rows y of the grid are 0-8 from the top left;
// a digit index i stands for the digit i + 1. Indices are not checked; callers pass 0-8.
//
// The live board is a member of the main window and gets a window through Create. Undo
// snapshots are further CBoardWnd objects that never get one: for them every repaint request
// and notification does nothing.
//
// The class is defined in three folders: model/ (the state, its rules and its history), view/
// (the window: geometry, painting, mouse and keys) and storage/ (the puzzle files). Each group
// of members below names the folder, and the files, that define it.
struct CPosition;

class CBoardWnd : public CWnd
{
public:
    // ---- model/ (BoardWnd.cpp): the puzzle state and its rules ----

    CBoardWnd();
    ~CBoardWnd() override;

    // Creates the board's child window of pParent with control id nID; pParent also receives
    // the board's notifications.
    bool Create(UINT nID, CWnd* pParent);

    // Grid, cells and the elementary rules.
    void Reset();
    void ClearUndo();
    int GetDigit(int b, int c) const { return m_boxes[b].GetDigit(c); }
    bool IsGiven(int b, int c) const { return m_boxes[b].m_cells[c].m_bGiven != 0; }
    BOOL GetCandidate(int b, int c, int i) const { return m_boxes[b].GetCandidate(c, i); }
    void SetCandidate(int b, int c, int i, BOOL bValue);
    static void BoxCellToColRow(int b, int c, int* pX, int* pY);
    static void ColRowToBoxCell(int x, int y, int* pB, int* pC);
    bool IsComplete() const;
    bool IsModified() const { return m_bModified != 0; }
    std::string GetFileName() const { return m_strFileName; }
    int GetMode() const { return m_nMode; }
    void SetMode(int nMode);
    std::uint32_t GetTime() const { return m_nTime; }
    void SetTime(std::uint32_t nMs) { m_nTime = nMs; }
    void ResetTime() { m_nTime = 0; }
    const CBox& GetBox(int b) const { return m_boxes[b]; }
    int GetHoverBox() const { return m_nHoverBox; }
    int GetHoverCell() const { return m_nHoverCell; }
    int GetPointerBox() const { return m_nPointerBox; }
    int GetPointerCell() const { return m_nPointerCell; }

    // Placement and candidate elimination.
    void PlaceDigit(int b, int c, int i);
    bool CanPlace(int b, int c, int i) const;
    bool RowHasDigit(int y, int i) const;
    bool ColumnHasDigit(int x, int i) const;
    bool BoxHasDigit(int b, int i) const;
    // The cell numbered n = 9 * y + x (solve/Units.h numbers cells so), and the number of the
    // cell c of box b.
    const CCell& CellAt(int n) const;
    CCell& CellAt(int n);
    static int CellOf(int b, int c);
    void RecomputeCandidates();
    void RestartPlay();
    // Makes the board a new puzzle in setup mode whose givens are digits, row by row from the
    // top left (0 for an empty cell): candidates rebuilt, no file name, clock at 0, no history,
    // no hover, and modified, since the puzzle exists nowhere else yet.
    void NewFromGivens(const std::array<int, 81>& digits);
    // Plays on from a position of the board's puzzle, as RestartPlay starts from its givens: the
    // givens stay, the other digits of digits are placed (0 for an empty cell), and every empty
    // cell shows exactly its candidates (bit i: the digit i + 1); in play at 0:00, no history,
    // nothing to save. Undo cannot go behind that start. A practice puzzle starts so, just
    // before its step.
    void StartPlayAt(const std::array<int, 81>& digits, const std::array<unsigned, 81>& candidates);

    // Dead ends, from the rules alone: whether cell n is empty and shows no candidate, and
    // the digits (bit i: the digit i + 1) that unit u of solve/Units.h neither holds nor shows
    // as a candidate of any empty cell.
    bool HasNoCandidates(int n) const;
    unsigned NoPlaceDigits(int u) const;

    // Undo and redo histories: snapshots of cells, colours, mode and modified flag, newest
    // first.
    // PushUndo records the present state before a new change and empties the redo history;
    // PopUndo moves the present state onto the redo history, PopRedo moves it back onto the
    // undo history (and repaints and tells the owner, as a change does). ClearUndo empties both.
    // After PopUndo and PopRedo the board is modified unless it is the state last saved,
    // opened or started afresh (Reset, RestartPlay), or a completed one (a completion counts as
    // saved). PopRedo keeps the present choice between play and pause: a step comes back in
    // the mode it left the board in only when that mode or the present one is neither.
    void CopyFrom(const CBoardWnd& src);
    void PushUndo();
    void PopUndo();
    void PopRedo();
    int GetUndoCount() const { return static_cast<int>(m_undo.size()); }
    int GetRedoCount() const { return static_cast<int>(m_redo.size()); }

    // The stored state (cells without highlights, colours, mode, modified flag) equals other's.
    bool SameStateAs(const CBoardWnd& other) const;

    // ---- model/ (BoardMoves.cpp): the moves ----

    // The moves are the units of play, whatever asks for them (a click, a key, a command). Each
    // acts only while the board takes moves (TakesMoves); one that changes the board records
    // one undo step, repaints, posts WM_BOARDCHANGED and, when it filled the last empty cell,
    // completes the board (MODE_COMPLETE, WM_BOARDSOLVED, saved); one that changes nothing
    // records and posts nothing and says why. A new move is one more such function: its
    // refusals in turn, then Commit with the change (BoardMoves.cpp).
    // Whether the board takes moves now: in setup and in play.
    bool TakesMoves() const;
    // Places digit i + 1 in the empty cell (b, c) where candidate i is shown, striking it from
    // the peers; a given in setup.
    CMoveResult Place(int b, int c, int i);
    // In play, strikes candidate i of the empty cell (b, c), or puts it back where no peer's
    // digit forbids it.
    CMoveResult StrikeOrRestore(int b, int c, int i);
    // Empties cell (b, c). In setup as ClearGiven; in play only a placed digit goes (a given
    // stays), and it comes back as a candidate wherever no digit forbids it, all other
    // candidates untouched.
    CMoveResult EmptyCell(int b, int c);
    // In setup: digit i + 1 becomes a given in cell (b, c), replacing its digit, unless
    // candidate i is struck there; every candidate is rebuilt from the digits.
    CMoveResult SetGiven(int b, int c, int i);
    // In setup: cell (b, c) loses its digit, given or not, and every candidate is rebuilt from
    // the digits (which makes each of them a given). One step even on an empty cell, as the
    // setup right click always was; the hovered cell shows its candidates again.
    CMoveResult ClearGiven(int b, int c);

    // Colours (the player's own marks, kept in the file, the undo steps and the recovery copy):
    // cell (b, c), or its candidate i, takes colour nColour (1 to kColourCount), or loses it
    // when it has that colour already. A cell takes colours in setup and in play; a candidate
    // in play, while it is shown in an empty cell. ClearColours takes every colour off.
    CMoveResult ColourCell(int b, int c, int nColour);
    CMoveResult ColourCandidate(int b, int c, int i, int nColour);
    CMoveResult ClearColours();
    const CBoardColours& GetColours() const { return m_colours; }
    int GetCellColour(int n) const { return m_colours.cells[n]; }
    int GetCandidateColour(int n, int i) const { return m_colours.candidates[n][i]; }

    // Savepoints (kept in the file and the recovery copy, not in the undo history): in play,
    // TakeSavepoint keeps the board's cells and colours as "Savepoint N" (N counting up from 1),
    // which marks the board modified but is no undo step and changes nothing on it (nothing is
    // repainted or posted); BackToSavepoint puts savepoint k
    // (0 for the first taken) back at once, as one undo step, the savepoints staying. New,
    // Restart play and a new board of any kind start without any.
    CMoveResult TakeSavepoint();
    CMoveResult BackToSavepoint(int k);
    const std::vector<CSavepoint>& GetSavepoints() const { return m_savepoints; }

    // ---- view/ (BoardGeometry.cpp, BoardPaint.cpp, BoardInput.cpp, BoardKeys.cpp,
    // BoardDescription.cpp): the board window ----

    // Geometry and hit testing, in client coordinates of the board window.
    void UpdateGeometry(int x, int y, int cx, int cy);
    bool HitTest(POINT point, int* pBox, int* pCell, int* pCandidate) const;

    // Painting.
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* pDC) override;
    void DrawBoard(CDC* pDC, int x, int y, int cx, int cy);
    int FitFontSize(CDC* pDC, const std::string& strFace, int cx, int cy);
    // How many font-size searches FitFontSize has run, that is calls its results did not answer.
    int GetFontSearchCount() const { return m_nFontSearches; }
    // The look the board is drawn in (view/BoardStyle.h): light or dark, each standard or in
    // high contrast. A choice of whoever shows the board, not part of the puzzle: no snapshot,
    // undo step or file carries it. Setting either part repaints when it changes.
    void SetHighContrast(bool bHighContrast);
    bool IsHighContrast() const { return m_bHighContrast; }
    void SetDark(bool bDark);
    bool IsDark() const { return m_bDark; }

    // What the board points out to the player, none of it part of the puzzle (no snapshot,
    // undo step, file or print has it; setting any of it repaints):
    // - the assistant's marks (model/BoardMarks.h), shown until the cells or the mode change
    //   next, which drops them;
    // - the digit picked out (View > Highlight digit; 0 for none): every cell that holds it or
    //   shows it as a candidate is tinted, whatever changes, until another is picked;
    // - whether dead ends are marked in play: an empty cell with no candidate is outlined as
    //   an error, a row, column or box where a digit has no place left is tinted.
    void SetMarks(const CBoardMarks& marks);
    const CBoardMarks& GetMarks() const { return m_marks; }
    void ClearMarks();
    void SetHighlightDigit(int nDigit);
    int GetHighlightDigit() const { return m_nHighlightDigit; }
    void SetMarkDeadEnds(bool bMark);
    bool IsMarkingDeadEnds() const { return m_bMarkDeadEnds; }
    // Whether cell n is drawn with the highlight of the picked digit, and whether it is marked
    // as a dead end now (both follow what the board shows in its present mode).
    bool IsHighlighted(int n) const;
    bool IsDeadEndCell(int n) const;
    // The digits without a place in unit u while dead ends are marked and shown; 0 otherwise.
    unsigned DeadEndDigits(int u) const;

    // Mouse and keyboard: they turn points and keys into moves. The mouse handlers ignore the
    // key-state flags, and a click that does not apply changes nothing and says nothing. The
    // pointer cell is also the keyboard cursor: keys move it and act on it, and a key that
    // changes nothing says why. OnKeyDown takes key codes (VK_, digits and letters as '0'-'9'
    // and 'A'-'Z') with MK_ flags; OnChar takes typed characters, without Ctrl or Alt, and
    // passes them to EnterChar, the typed-character entry. Both act through the key table.
    void OnLButtonDown(UINT nFlags, POINT point) override;
    void OnRButtonDown(UINT nFlags, POINT point) override;
    // The middle button colours with the pen (SetColourPen): a candidate shown in play under the
    // point, or else (and always with Shift) the cell; no other button's click changes meaning.
    void OnMButtonDown(UINT nFlags, POINT point) override;
    // The colour the middle button gives (1 to kColourCount), a choice of whoever shows the
    // board, as its look is.
    void SetColourPen(int nColour) { m_nColourPen = nColour; }
    int GetColourPen() const { return m_nColourPen; }
    void OnMouseMove(UINT nFlags, POINT point) override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    bool SetHover(int b, int c);
    void EnterChar(int ch);
    // The board's keys, one row a key (view/BoardKeys.cpp, view/BoardKey.h).
    static const std::vector<CBoardKey>& GetKeys();
    // Whether the board frames the cursor cell: from a key that moves the cursor until the
    // next mouse move over the board.
    bool IsCursorFrameShown() const { return m_bCursorFrame; }

    // Words for screen readers (view/BoardDescription.cpp). The accessible name of the cell at
    // column x, row y (0-8): "Row 3, column 5, 7", "Row 3, column 5, 7, given", "Row 3, column
    // 5, empty, candidates 1 4 7" in play, "Row 3, column 5, empty, allows 1 4 7" in setup (the
    // digits a given may be there), "Row 3, column 5, hidden" while paused; the marks it shows
    // come before its candidates, which may be long (", marked wrong", ", the struck 7 belongs
    // here"). DescribeContents is the name without the marks: what the cell holds.
    std::string DescribeCell(int x, int y) const;
    std::string DescribeContents(int x, int y) const;
    // The cursor's row, column or box cell by cell, givens and digits Check marked told apart:
    // "Row 3. 5 given, empty, empty, 7, 2 marked wrong, ...".
    enum class EUnit
    {
        Row,
        Column,
        Box,
    };
    std::string DescribeUnit(EUnit eUnit) const;
    // The mode and the playing time: "Playing, 3 minutes 12 seconds".
    std::string DescribeModeAndTime() const;
    // How often the digit of index i stands on the board: "5 is placed 3 times".
    std::string DescribeDigitCount(int i) const;
    // The mode in a word, as a change of mode is announced: "Setup", "Playing", "Paused",
    // "Complete"; empty for a value that is no mode.
    static std::string DescribeModeWord(int nMode);
    // Something the board has to say to a screen reader, after a key that asked a question or
    // changed nothing: the board posts WM_BOARDSAYS, and the owner takes the text (once).
    std::string TakeSaid();

    // ---- storage/ (PuzzleFile.cpp): puzzle files ----

    // SaveToFile writes the whole board through a new file that replaces the old one only when
    // complete: on failure it returns false with the reason in *pError, and the old file, the
    // modified flag and the file name stay as they were (a file its owner made read-only is one
    // such failure). LoadFromFile returns false, leaving the board untouched, when the file
    // exists but cannot be read or is too large to be a puzzle file (over 16 MiB, refused
    // unread), when the board it holds breaks the rules (a digit twice in a row, column or box,
    // a mode other than 0-3, complete with an empty cell, in play or paused a candidate shown
    // that a peer's digit forbids), or, with bRequirePuzzle, when it holds no puzzle at all
    // (neither GENERAL nor any DIGIT section).
    bool SaveToFile(const std::string& strPath, std::string* pError = nullptr);
    bool LoadFromFile(const std::string& strPath, std::string* pError = nullptr,
                      bool bRequirePuzzle = false);
    // Whether another program has written the board's file since the board last loaded it or
    // saved to it: it holds other bytes, or is there where it was not. False without a file
    // name, and for a file that has gone since.
    bool HasFileChangedOnDisk() const;

    // ---- storage/ (PositionText.cpp): boards from the texts players trade ----

    // Makes the board the position (storage/PositionText.h): a puzzle in setup as NewFromGivens
    // makes it; a position in play with exactly its digits, givens and candidates (a filled
    // cell keeps the candidates its peers leave, for when it is emptied), or complete when no
    // cell is empty. No file name, the clock at 0, no history, no hover; modified when
    // bModified, since the position exists nowhere else yet, and never when complete.
    void NewFromPosition(const CPosition& position, bool bModified = true);

    // ---- storage/ (RecoveryFile.cpp): recovery copies ----

    // The board as SaveToFile writes it, followed by a section of its own with the board's file
    // name and what that file held at the last open or save, which readers of puzzle files pass
    // over; the bytes are made here and written by whoever keeps the copy. LoadRecoveryCopy
    // refuses what LoadFromFile refuses with bRequirePuzzle, a copy without that whole section
    // (one cut short) and a symbolic link in the copy's place; otherwise the board is as loaded,
    // with the copy's file name and that file's record, and modified: no state it can reach is the
    // one saved.
    std::string RecoveryCopyBytes() const;
    bool LoadRecoveryCopy(const std::string& strPath, std::string* pError = nullptr);

private:
    // ---- model/ (BoardWnd.cpp) ----

    // Whether unit u of solve/Units.h holds the digit of index i.
    bool UnitHasDigit(int u, int i) const;
    std::unique_ptr<CBoardWnd> Snapshot() const;
    // Takes off every colour and every savepoint, for a fresh start.
    void ClearNotes();
    // Every change of the cells sets the modified flag and numbers the new state; a save, an
    // open or a fresh start makes the present state the saved one, which Undo and Redo compare
    // their state with.
    void MarkModified();
    void MarkSaved();
    // Numbers a new state of the cells; the marks of the old one go.
    void NewState();
    // The modified flag after Undo or Redo.
    void ModifiedFromState();

    // ---- model/ (BoardMoves.cpp) ----

    // Whether a move may fill the board's last empty cell, and so complete it.
    enum class ECompletion
    {
        Never,
        Possible,
    };
    // The end of every move that changes the board: records the undo step, makes the change,
    // repaints, tells the owner and completes the board where eCompletion allows.
    CMoveResult Commit(ECompletion eCompletion, const std::function<void()>& change);
    void Notify(UINT nMsg);
    // Why a move changed nothing: the digit of index i cannot go into (or back into) cell c of
    // box b; the mode takes no moves.
    std::string WhyDigitStaysOut(int b, int c, int i) const;
    std::string WhyModeRefuses() const;

    // ---- view/ (BoardInput.cpp, BoardKeys.cpp, BoardPaint.cpp, BoardDescription.cpp) ----

    // The key table's rows at work: runs a row's action, or waits for the digits it asks for.
    void RunKey(const CBoardKey& key, UINT nCode, UINT nRepCnt);
    void TakeAwaitedDigit(UINT ch);
    // Moves the cursor to column x, row y, or by dx columns and dy rows, stopping at the edges;
    // a move that the edge stops says so ("Edge of the board").
    void MoveCursorTo(int x, int y);
    void MoveCursorBy(int dx, int dy);
    // The cursor to column x, row y, named even when it was there already (G, row, column).
    void GoToCell(int x, int y);
    // The cursor to the next cell after it, in reading order and round again, that the board
    // marks (Check's, the hint's, a dead end), named; says so when none is.
    void GoToNextMark();
    int CursorColumn() const;
    int CursorRow() const;
    // Says why a key's move changed nothing; a move that changed the board says nothing here.
    void Answer(const CMoveResult& result);
    // Tells the owner that the key changed nothing, and why ("Unchanged, 5 is struck here").
    void Refuse(const std::string& strWhy);
    void Say(const std::string& strText);
    void DrawBoxLines(CDC& dc, int x, int y, const CBoardStyle& style) const;
    // The coloured candidates: each one's slot filled with its colour, the digit drawn over it.
    void DrawCandidateColours(CDC& dc, int x, int y, const CBoardStyle& style,
                              const CFont* pCandidateFont) const;
    void DrawCursorFrame(CDC& dc, int x, int y, COLORREF crCursor) const;
    // The assistant's and the dead ends' marks over the cells: error outlines and the frames of
    // the candidates a hint's step concerns.
    void DrawMarks(CDC& dc, int x, int y, const CBoardStyle& style) const;
    // The chain of a hint's step, over everything but the cursor: its sets' cells framed, its
    // links' lines, the rings round its candidates.
    void DrawChain(CDC& dc, int x, int y, const CBoardStyle& style) const;
    // The background of cell n: its box's, or a mark's tint.
    COLORREF CellBackground(int n, const CBoardStyle& style) const;
    std::string DescribeMarks(int n) const;
    // A cell's name in two parts, around its marks: what it holds, and the candidates it shows.
    struct CCellWords
    {
        std::string strHead; // "Row 3, column 5, empty"
        std::string strTail; // ", candidates 1 4 7"
    };
    CCellWords DescribeCellWords(int x, int y) const;

    // ---- storage/ (PuzzleFile.cpp) ----

    // The puzzle file's values (mode, time, the 81 cells) into a profile, for a save or a copy.
    void SaveToProfile(CProfile& profile) const;

    // ---- model/ fields: the puzzle state, its history and its owner ----

    CBox m_boxes[9];
    BOOL m_bModified = 0;
    // The number of the cells' present state, which snapshots carry; of the state last saved
    // or opened (0 for none); and the last number given out, which only grows.
    std::uint64_t m_nState = 0;
    std::uint64_t m_nSavedState = 0;
    std::uint64_t m_nLastState = 0;
    // Set by Open and Save (storage/), cleared by Reset and RestartPlay.
    std::string m_strFileName;
    std::int32_t m_nMode = MODE_SETUP;
    std::uint32_t m_nTime = 0;
    // Stored oldest first, so that a push or a pop touches only the end; "newest first" is the
    // order in which PopUndo hands snapshots back.
    std::vector<std::unique_ptr<CBoardWnd>> m_undo;
    // The redo history, in the same order.
    std::vector<std::unique_ptr<CBoardWnd>> m_redo;
    // The player's colours, which snapshots carry; the savepoints, which they do not, and the
    // number of the last one taken.
    CBoardColours m_colours;
    std::vector<CSavepoint> m_savepoints;
    int m_nLastSavepoint = 0;
    CWnd* m_pMainDlg = nullptr; // receives the notifications; not owned

    // ---- view/ fields: geometry, hover, cursor, look and fitted fonts ----

    // Board geometry, from the most recent drawing; all zero before the first one.
    std::int32_t m_nBoardLeft = 0;
    std::int32_t m_nBoardTop = 0;
    std::int32_t m_nBoardWidth = 0;
    std::int32_t m_nBoardHeight = 0;
    std::int32_t m_nBoxWidth = 0;
    std::int32_t m_nBoxHeight = 0;
    std::int32_t m_nCellWidth = 0;
    std::int32_t m_nCellHeight = 0;
    std::int32_t m_nCandWidth = 0;
    std::int32_t m_nCandHeight = 0;

    // The hover (setup's highlighted cell; cleared by the model's Reset and RestartPlay) and
    // the pointer cell, which is also the keyboard cursor.
    std::int32_t m_nHoverBox = -1;
    std::int32_t m_nHoverCell = -1;
    std::int32_t m_nPointerBox = 0;
    std::int32_t m_nPointerCell = 0;
    // Keyboard cursor frame: shown while a key moved the cursor last. The point of the last
    // mouse move lets a move that does not move (which some window systems send after a
    // repaint or a focus change) leave a key-moved cursor where it is.
    bool m_bCursorFrame = false;
    bool m_bHaveMousePoint = false;
    POINT m_ptLastMouse;
    int m_nColourPen = COLOUR_GREEN; // the middle button's colour; no snapshot copies it
    bool m_bHighContrast = false;    // the look; neither part is ever copied into a snapshot
    bool m_bDark = false;
    // What the board points out (see SetMarks); never copied into a snapshot either. Dead ends
    // are off until the owner turns them on, so that a copy made for printing shows none.
    CBoardMarks m_marks;
    // Where the marks' chain is drawn, worked out at its first paint for the marks and the
    // candidates shown then, and again only when either changes.
    mutable std::shared_ptr<const chain_route::CRoute> m_pChainRoute;
    int m_nHighlightDigit = 0;
    bool m_bMarkDeadEnds = false;
    // What the board has to say to a screen reader (TakeSaid), and the key that waits for the
    // digits it asks for (D for a digit's count) with what it has so far; none of it is part of
    // the puzzle, and no snapshot copies it.
    std::string m_strSaid;
    const CBoardKey* m_pAwaitingKey = nullptr;
    CKeyArgs m_awaited;
    int m_nAwaitedDigits = 0;

    // Results of the font-size search, which gives the same size for the same slot, resolution
    // and face and costs more than the drawing itself. Not part of any snapshot. The kind of
    // drawing context is part of the key: contexts of different kinds measure text differently.
    struct CFittedSize
    {
        int cx;
        int cy;
        int nDpi;
        std::string strFace;
        const std::type_info* pEngine;
        int nSize;
    };
    std::vector<CFittedSize> m_fittedSizes;
    int m_nFontSearches = 0;

    // ---- storage/ fields: what the puzzle files remember of the file ----

    // What m_strFileName held at the last open or save; no snapshot has it.
    CFileStamp m_fileStamp;
};
