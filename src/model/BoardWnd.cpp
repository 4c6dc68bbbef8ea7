// CBoardWnd's puzzle state: the grid, placement and elimination, restart, a new puzzle from
// givens, and the undo and redo histories.
#include "model/BoardWnd.h"

#include "solve/Units.h"

#include <algorithm>

namespace
{
// The board window's rectangle at creation; the main window lays it out at once.
constexpr CRect kInitialRect{10, 10, 300, 200};

// The place within its box of the cell numbered n.
int BoxCellOf(int n)
{
    return 3 * (solve::RowOf(n) % 3) + solve::ColumnOf(n) % 3;
}
} // namespace

CBoardWnd::CBoardWnd()
{
    Reset();
}

CBoardWnd::~CBoardWnd()
{
    ClearUndo();
}

bool CBoardWnd::Create(UINT nID, CWnd* pParent)
{
    m_pMainDlg = pParent;
    return CreateChild(pParent, nID, kInitialRect);
}

void CBoardWnd::Reset()
{
    for (CBox& box : m_boxes)
    {
        box.Reset();
    }
    m_strFileName.clear();
    m_nMode = MODE_SETUP;
    m_nHoverBox = -1;
    m_nHoverCell = -1;
    ClearUndo();
    ClearNotes();
    // An empty board is what New gives: nothing to save.
    NewState();
    MarkSaved();
}

void CBoardWnd::ClearUndo()
{
    m_undo.clear();
    m_redo.clear();
}

void CBoardWnd::SetCandidate(int b, int c, int i, BOOL bValue)
{
    m_boxes[b].SetCandidate(c, i, bValue);
    MarkModified();
}

void CBoardWnd::MarkModified()
{
    m_bModified = 1;
    NewState();
}

void CBoardWnd::NewState()
{
    m_nState = ++m_nLastState;
    ClearMarks();
}

void CBoardWnd::MarkSaved()
{
    m_bModified = 0;
    m_nSavedState = m_nState;
}

void CBoardWnd::BoxCellToColRow(int b, int c, int* pX, int* pY)
{
    *pX = 3 * (b % 3) + (c % 3);
    *pY = 3 * (b / 3) + (c / 3);
}

void CBoardWnd::ColRowToBoxCell(int x, int y, int* pB, int* pC)
{
    *pB = 3 * (y / 3) + (x / 3);
    *pC = 3 * (y % 3) + (x % 3);
}

bool CBoardWnd::IsComplete() const
{
    return std::all_of(std::begin(m_boxes), std::end(m_boxes),
                       [](const CBox& box) { return box.IsFull(); });
}

void CBoardWnd::SetMode(int nMode)
{
    if (nMode != m_nMode)
    {
        ClearMarks();
    }
    m_nMode = nMode;
    InvalidateRect(true);
}

void CBoardWnd::PlaceDigit(int b, int c, int i)
{
    m_boxes[b].SetDigit(c, i, m_nMode);
    // The cell loses its own candidate too, and every peer loses it.
    const int n = CellOf(b, c);
    SetCandidate(b, c, i, 0);
    for (int m : solve::kPeers[n])
    {
        CellAt(m).SetCandidate(i, 0);
    }
    MarkModified();
}

bool CBoardWnd::CanPlace(int b, int c, int i) const
{
    const int n = CellOf(b, c);
    const auto& peers = solve::kPeers[n];
    // The cell itself counts as well: a digit never stands twice in one place.
    return CellAt(n).GetDigit() != i + 1 &&
           std::none_of(peers.begin(), peers.end(),
                        [&](int m) { return CellAt(m).GetDigit() == i + 1; });
}

bool CBoardWnd::UnitHasDigit(int u, int i) const
{
    const auto& cells = solve::kUnits[u];
    return std::any_of(cells.begin(), cells.end(),
                       [&](int m) { return CellAt(m).GetDigit() == i + 1; });
}

bool CBoardWnd::RowHasDigit(int y, int i) const
{
    return UnitHasDigit(solve::RowUnit(y), i);
}

bool CBoardWnd::ColumnHasDigit(int x, int i) const
{
    return UnitHasDigit(solve::ColumnUnit(x), i);
}

bool CBoardWnd::BoxHasDigit(int b, int i) const
{
    return UnitHasDigit(solve::BoxUnit(b), i);
}

bool CBoardWnd::HasNoCandidates(int n) const
{
    const CCell& cell = CellAt(n);
    return !cell.HasDigit() &&
           std::none_of(std::begin(cell.m_bCandidate), std::end(cell.m_bCandidate),
                        [](BOOL bShown) { return bShown != 0; });
}

unsigned CBoardWnd::NoPlaceDigits(int u) const
{
    unsigned nFound = 0; // digits the unit holds or shows somewhere
    for (int m : solve::kUnits[u])
    {
        const CCell& cell = CellAt(m);
        if (cell.HasDigit())
        {
            nFound |= 1u << (cell.GetDigit() - 1);
            continue;
        }
        for (int i = 0; i < 9; ++i)
        {
            if (cell.m_bCandidate[i])
            {
                nFound |= 1u << i;
            }
        }
    }
    return ~nFound & 0x1ffu;
}

int CBoardWnd::CellOf(int b, int c)
{
    int x = 0;
    int y = 0;
    BoxCellToColRow(b, c, &x, &y);
    return solve::CellAt(x, y);
}

const CCell& CBoardWnd::CellAt(int n) const
{
    return m_boxes[solve::BoxOf(n)].m_cells[BoxCellOf(n)];
}

CCell& CBoardWnd::CellAt(int n)
{
    return m_boxes[solve::BoxOf(n)].m_cells[BoxCellOf(n)];
}

void CBoardWnd::RecomputeCandidates()
{
    for (CBox& box : m_boxes)
    {
        box.ShowAllCandidates();
    }
    for (int b = 0; b < 9; ++b)
    {
        for (int c = 0; c < 9; ++c)
        {
            const int d = m_boxes[b].GetDigit(c);
            if (d != 0)
            {
                PlaceDigit(b, c, d - 1);
            }
        }
    }
}

void CBoardWnd::RestartPlay()
{
    for (CBox& box : m_boxes)
    {
        box.ClearNonGivens();
    }
    m_strFileName.clear();
    // Set directly, before the rebuilding, so that the rebuilding makes no new givens.
    m_nMode = MODE_PLAY;
    m_nHoverBox = -1;
    m_nHoverCell = -1;
    m_nTime = 0;
    ClearUndo();
    // A fresh start: the colours and savepoints of the game that was are gone with it.
    ClearNotes();
    RecomputeCandidates();
    // The puzzle from its givens is a fresh start, as New is.
    NewState();
    MarkSaved();
}

void CBoardWnd::StartPlayAt(const std::array<int, 81>& digits,
                            const std::array<unsigned, 81>& candidates)
{
    RestartPlay();
    for (int n = 0; n < solve::kCellCount; ++n)
    {
        CCell& cell = CellAt(n);
        if (!cell.m_bGiven && digits[n] >= 1 && digits[n] <= 9)
        {
            cell.SetDigit(digits[n] - 1, MODE_PLAY);
        }
    }
    // A placed digit's cell keeps the candidates it is given, for when the digit goes, as
    // placing keeps them; the givens keep theirs.
    for (int n = 0; n < solve::kCellCount; ++n)
    {
        CCell& cell = CellAt(n);
        for (int i = 0; i < 9 && !cell.m_bGiven; ++i)
        {
            cell.SetCandidate(i, (candidates[n] >> i) & 1u);
        }
    }
    NewState();
    MarkSaved();
    InvalidateRect(true);
}

void CBoardWnd::NewFromGivens(const std::array<int, 81>& digits)
{
    Reset();
    for (int n = 0; n < solve::kCellCount; ++n)
    {
        const int d = digits[n];
        if (d >= 1 && d <= 9)
        {
            CellAt(n).SetDigit(d - 1, MODE_SETUP);
        }
    }
    RecomputeCandidates();
    m_nTime = 0;
    MarkModified();
    InvalidateRect(true);
}

void CBoardWnd::CopyFrom(const CBoardWnd& src)
{
    for (int b = 0; b < 9; ++b)
    {
        m_boxes[b].CopyFrom(src.m_boxes[b]);
    }
    m_nMode = src.m_nMode;
    m_bModified = src.m_bModified;
    m_colours = src.m_colours;
    // The state's number goes with its cells, so that a state brought back is known again.
    m_nState = src.m_nState;
    // Marks belong to the state they were made on, not to one brought back by Undo or Redo.
    ClearMarks();
}

std::unique_ptr<CBoardWnd> CBoardWnd::Snapshot() const
{
    auto pSnapshot = std::make_unique<CBoardWnd>();
    pSnapshot->CopyFrom(*this);
    return pSnapshot;
}

void CBoardWnd::PushUndo()
{
    // Allocate before anything changes: if memory runs out the action ends with the board intact.
    m_undo.push_back(Snapshot());
    // A new change starts a new line of history; what was undone before it cannot come back.
    m_redo.clear();
}

void CBoardWnd::PopUndo()
{
    if (m_undo.empty())
    {
        return;
    }
    // The present state is recorded before the board changes, as for PushUndo.
    std::unique_ptr<CBoardWnd> pPresent = Snapshot();
    m_redo.reserve(m_redo.size() + 1);
    CopyFrom(*m_undo.back());
    m_undo.pop_back();
    m_redo.push_back(std::move(pPresent));
    ModifiedFromState();
}

void CBoardWnd::PopRedo()
{
    if (m_redo.empty())
    {
        return;
    }
    const int nPresentMode = m_nMode;
    std::unique_ptr<CBoardWnd> pPresent = Snapshot();
    m_undo.reserve(m_undo.size() + 1);
    CopyFrom(*m_redo.back());
    m_redo.pop_back();
    m_undo.push_back(std::move(pPresent));
    // Play or pause is the player's choice of the moment, not part of the step: a step undone
    // in play (Undo always plays) comes back in play, one redone while paused stays hidden.
    auto playOrPause = [](int nMode) { return nMode == MODE_PLAY || nMode == MODE_PAUSED; };
    if (playOrPause(m_nMode) && playOrPause(nPresentMode))
    {
        m_nMode = nPresentMode;
    }
    ModifiedFromState();
    // A redone completion shows as complete but is not reported again: no WM_BOARDSOLVED.
    InvalidateRect(true);
    Notify(WM_BOARDCHANGED);
}

void CBoardWnd::ModifiedFromState()
{
    // The flag a snapshot carries is that of its time, before any later save: the truth is
    // whether its cells are those last saved. A completed board counts as saved, as on
    // completion.
    m_bModified = m_nState != m_nSavedState && m_nMode != MODE_COMPLETE ? 1 : 0;
}

bool CBoardWnd::SameStateAs(const CBoardWnd& other) const
{
    for (int n = 0; n < solve::kCellCount; ++n)
    {
        if (!CellAt(n).SameStateAs(other.CellAt(n)))
        {
            return false;
        }
    }
    return m_nMode == other.m_nMode && m_bModified == other.m_bModified &&
           m_colours == other.m_colours;
}

void CBoardWnd::ClearNotes()
{
    m_colours = CBoardColours();
    m_savepoints.clear();
    m_nLastSavepoint = 0;
}
