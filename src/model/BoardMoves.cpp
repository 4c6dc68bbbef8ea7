// CBoardWnd's moves, the units of play: each checks the mode, records its own undo step only
// when it changes the board, repaints and tells the owner; a move that changes nothing says why.
#include "model/BoardWnd.h"
#include "platform/Text.h"
#include "solve/Units.h"

bool CBoardWnd::TakesMoves() const
{
    return m_nMode == MODE_SETUP || m_nMode == MODE_PLAY;
}

CMoveResult CBoardWnd::Place(int b, int c, int i)
{
    if (!TakesMoves())
    {
        return CMoveResult::Refused(WhyModeRefuses());
    }
    if (GetDigit(b, c) != 0)
    {
        return CMoveResult::Refused(m_nMode == MODE_PLAY && IsGiven(b, c)
                                        ? Tr("Board", "givens stay in play")
                                        : Tr("Board", "the cell holds a digit"));
    }
    if (!GetCandidate(b, c, i))
    {
        return CMoveResult::Refused(WhyDigitStaysOut(b, c, i));
    }
    return Commit(ECompletion::Possible, [&] { PlaceDigit(b, c, i); });
}

CMoveResult CBoardWnd::StrikeOrRestore(int b, int c, int i)
{
    if (!TakesMoves())
    {
        return CMoveResult::Refused(WhyModeRefuses());
    }
    if (m_nMode == MODE_SETUP)
    {
        return CMoveResult::Refused(Tr("Board", "candidates are struck in play"));
    }
    if (GetDigit(b, c) != 0)
    {
        return CMoveResult::Refused(Tr("Board", "the cell holds a digit"));
    }
    const BOOL bShown = GetCandidate(b, c, i);
    if (!bShown && !CanPlace(b, c, i))
    {
        return CMoveResult::Refused(WhyDigitStaysOut(b, c, i));
    }
    return Commit(ECompletion::Never, [&] { SetCandidate(b, c, i, !bShown); });
}

CMoveResult CBoardWnd::EmptyCell(int b, int c)
{
    if (!TakesMoves())
    {
        return CMoveResult::Refused(WhyModeRefuses());
    }
    const int d = GetDigit(b, c);
    if (d == 0)
    {
        return CMoveResult::Refused(Tr("Board", "the cell is empty"));
    }
    if (m_nMode == MODE_SETUP)
    {
        return ClearGiven(b, c);
    }
    if (IsGiven(b, c))
    {
        return CMoveResult::Refused(Tr("Board", "givens stay in play"));
    }
    return Commit(ECompletion::Never,
                  [&]
                  {
                      m_boxes[b].EnterChar(c, '.', m_nMode);
                      MarkModified();
                      // The removed digit comes back wherever no other digit forbids it; no
                      // other candidate is touched, so the player's strikes survive.
                      const int i = d - 1;
                      const int n = CellOf(b, c);
                      auto restore = [this, i](int m)
                      {
                          int b2 = 0;
                          int c2 = 0;
                          ColRowToBoxCell(solve::ColumnOf(m), solve::RowOf(m), &b2, &c2);
                          if (CanPlace(b2, c2, i))
                          {
                              SetCandidate(b2, c2, i, 1);
                          }
                      };
                      restore(n);
                      for (int m : solve::kPeers[n])
                      {
                          restore(m);
                      }
                  });
}

CMoveResult CBoardWnd::SetGiven(int b, int c, int i)
{
    if (!TakesMoves())
    {
        return CMoveResult::Refused(WhyModeRefuses());
    }
    if (m_nMode != MODE_SETUP)
    {
        return CMoveResult::Refused(Tr("Board", "givens stay in play"));
    }
    // It may replace the cell's digit, but never against a struck candidate.
    if (!GetCandidate(b, c, i))
    {
        return CMoveResult::Refused(WhyDigitStaysOut(b, c, i));
    }
    // Only a digit in an empty cell can fill the board's last one.
    const ECompletion eCompletion =
        GetDigit(b, c) == 0 ? ECompletion::Possible : ECompletion::Never;
    return Commit(eCompletion,
                  [&]
                  {
                      m_boxes[b].EnterChar(c, static_cast<char>('1' + i), m_nMode);
                      RecomputeCandidates();
                  });
}

CMoveResult CBoardWnd::ClearGiven(int b, int c)
{
    if (!TakesMoves())
    {
        return CMoveResult::Refused(WhyModeRefuses());
    }
    if (m_nMode != MODE_SETUP)
    {
        return CMoveResult::Refused(Tr("Board", "givens stay in play"));
    }
    // A step even on an empty cell: the rebuilding makes every digit a given and brings back
    // every candidate that no digit strikes, and the right click has always been one step.
    return Commit(ECompletion::Never,
                  [&]
                  {
                      if (GetDigit(b, c) != 0)
                      {
                          // Not left to the rebuilding, which marks nothing when no digit is
                          // left on the board.
                          MarkModified();
                      }
                      m_boxes[b].EnterChar(c, '.', m_nMode);
                      // The emptied cell under the pointer shows its possible digits again.
                      if (m_nHoverBox != -1)
                      {
                          m_boxes[m_nHoverBox].SetHighlight(m_nHoverCell, 1);
                      }
                      RecomputeCandidates();
                  });
}

CMoveResult CBoardWnd::ColourCell(int b, int c, int nColour)
{
    if (!TakesMoves())
    {
        return CMoveResult::Refused(WhyModeRefuses());
    }
    if (nColour < 1 || nColour > kColourCount)
    {
        return CMoveResult::Refused(Tr("Board", "there is no such colour"));
    }
    const int n = CellOf(b, c);
    // The same colour again takes it off, as a second stroke of the pen would.
    const std::uint8_t nNew =
        static_cast<std::uint8_t>(m_colours.cells[n] == nColour ? COLOUR_NONE : nColour);
    return Commit(ECompletion::Never,
                  [&]
                  {
                      m_colours.cells[n] = nNew;
                      MarkModified();
                  });
}

CMoveResult CBoardWnd::ColourCandidate(int b, int c, int i, int nColour)
{
    if (!TakesMoves())
    {
        return CMoveResult::Refused(WhyModeRefuses());
    }
    if (m_nMode == MODE_SETUP)
    {
        return CMoveResult::Refused(Tr("Board", "candidates are coloured in play"));
    }
    if (nColour < 1 || nColour > kColourCount)
    {
        return CMoveResult::Refused(Tr("Board", "there is no such colour"));
    }
    if (GetDigit(b, c) != 0)
    {
        return CMoveResult::Refused(Tr("Board", "the cell holds a digit"));
    }
    if (!GetCandidate(b, c, i))
    {
        return CMoveResult::Refused(WhyDigitStaysOut(b, c, i));
    }
    const int n = CellOf(b, c);
    const std::uint8_t nNew =
        static_cast<std::uint8_t>(m_colours.candidates[n][i] == nColour ? COLOUR_NONE : nColour);
    return Commit(ECompletion::Never,
                  [&]
                  {
                      m_colours.candidates[n][i] = nNew;
                      MarkModified();
                  });
}

CMoveResult CBoardWnd::ClearColours()
{
    if (!TakesMoves())
    {
        return CMoveResult::Refused(WhyModeRefuses());
    }
    if (m_colours.IsEmpty())
    {
        return CMoveResult::Refused(Tr("Board", "no cell or candidate is coloured"));
    }
    return Commit(ECompletion::Never,
                  [&]
                  {
                      m_colours = CBoardColours();
                      MarkModified();
                  });
}

CMoveResult CBoardWnd::TakeSavepoint()
{
    if (!TakesMoves())
    {
        return CMoveResult::Refused(WhyModeRefuses());
    }
    if (m_nMode != MODE_PLAY)
    {
        return CMoveResult::Refused(Tr("Board", "savepoints are taken in play"));
    }
    if (static_cast<int>(m_savepoints.size()) >= kMaxSavepoints)
    {
        return CMoveResult::Refused(FormatText(Tr("Board", "a board keeps at most %1 savepoints"),
                                               {std::to_string(kMaxSavepoints)}));
    }
    if (m_nLastSavepoint >= kMaxSavepointNumber)
    {
        return CMoveResult::Refused(FormatText(Tr("Board", "savepoints are numbered up to %1"),
                                               {std::to_string(kMaxSavepointNumber)}));
    }
    CSavepoint savepoint;
    savepoint.nNumber = ++m_nLastSavepoint;
    for (int b = 0; b < 9; ++b)
    {
        savepoint.boxes[b].CopyFrom(m_boxes[b]);
    }
    savepoint.colours = m_colours;
    m_savepoints.push_back(savepoint);
    // The file holds the savepoints, so the board differs from it now, and from any state
    // that Undo or Redo brings back; but the cells are as they were: no undo step.
    m_bModified = 1;
    m_nSavedState = 0;
    return CMoveResult::Changed();
}

CMoveResult CBoardWnd::BackToSavepoint(int k)
{
    if (!TakesMoves())
    {
        return CMoveResult::Refused(WhyModeRefuses());
    }
    if (m_nMode != MODE_PLAY)
    {
        return CMoveResult::Refused(Tr("Board", "savepoints are taken in play"));
    }
    if (k < 0 || k >= static_cast<int>(m_savepoints.size()))
    {
        return CMoveResult::Refused(Tr("Board", "there is no such savepoint"));
    }
    const CSavepoint& savepoint = m_savepoints[static_cast<std::size_t>(k)];
    // Setup may have changed the givens since the savepoint was taken: going back would undo
    // that puzzle's changes without a word, which the history, cleared by setup, never does.
    for (int n = 0; n < solve::kCellCount; ++n)
    {
        const CCell& now = CellAt(n);
        const CCell& then = savepoint.boxes[solve::BoxOf(n)]
                                .m_cells[3 * (solve::RowOf(n) % 3) + solve::ColumnOf(n) % 3];
        if ((now.m_bGiven != 0) != (then.m_bGiven != 0) ||
            (now.m_bGiven != 0 && now.m_nDigit != then.m_nDigit))
        {
            return CMoveResult::Refused(
                FormatText(Tr("Board", "savepoint %1 was taken of other givens"),
                           {std::to_string(savepoint.nNumber)}));
        }
    }
    bool bSame = m_colours == savepoint.colours;
    for (int n = 0; n < solve::kCellCount && bSame; ++n)
    {
        bSame =
            CellAt(n).SameStateAs(savepoint.boxes[solve::BoxOf(n)]
                                      .m_cells[3 * (solve::RowOf(n) % 3) + solve::ColumnOf(n) % 3]);
    }
    if (bSame)
    {
        return CMoveResult::Refused(
            FormatText(Tr("Board", "the board is as it was at savepoint %1"),
                       {std::to_string(savepoint.nNumber)}));
    }
    // A savepoint is taken in play, where a full board is complete: it has an empty cell.
    return Commit(ECompletion::Never,
                  [&]
                  {
                      for (int b = 0; b < 9; ++b)
                      {
                          m_boxes[b].CopyFrom(savepoint.boxes[b]);
                      }
                      m_colours = savepoint.colours;
                      MarkModified();
                  });
}

CMoveResult CBoardWnd::Commit(ECompletion eCompletion, const std::function<void()>& change)
{
    PushUndo();
    change();
    InvalidateRect(true);
    // Posted after every recorded change, so that the owner keeps its Undo button in step.
    Notify(WM_BOARDCHANGED);
    if (eCompletion == ECompletion::Possible && IsComplete())
    {
        // The mode changes before the owner sees either message, so its clock stops at once.
        m_nMode = MODE_COMPLETE;
        Notify(WM_BOARDSOLVED);
        m_bModified = 0;
    }
    return CMoveResult::Changed();
}

void CBoardWnd::Notify(UINT nMsg)
{
    if (m_pMainDlg != nullptr)
    {
        m_pMainDlg->PostMessage(nMsg);
    }
}

std::string CBoardWnd::WhyDigitStaysOut(int b, int c, int i) const
{
    const int n = CellOf(b, c);
    const std::string strDigit = std::to_string(i + 1);
    if (CellAt(n).GetDigit() == i + 1)
    {
        return FormatText(Tr("Board", "%1 is already here"), {strDigit});
    }
    if (RowHasDigit(solve::RowOf(n), i))
    {
        return FormatText(Tr("Board", "%1 is already in this row"), {strDigit});
    }
    if (ColumnHasDigit(solve::ColumnOf(n), i))
    {
        return FormatText(Tr("Board", "%1 is already in this column"), {strDigit});
    }
    if (BoxHasDigit(b, i))
    {
        return FormatText(Tr("Board", "%1 is already in this box"), {strDigit});
    }
    return FormatText(Tr("Board", "%1 is struck here"), {strDigit});
}

std::string CBoardWnd::WhyModeRefuses() const
{
    switch (m_nMode)
    {
    case MODE_PAUSED:
        return Tr("Board", "paused, press F5 to play on");
    case MODE_COMPLETE:
        return Tr("Board", "the puzzle is complete");
    default:
        return Tr("Board", "the board takes no moves now");
    }
}
