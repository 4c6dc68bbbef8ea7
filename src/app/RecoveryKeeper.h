// CRecoveryKeeper: decides when the live board's recovery copy is written and when it goes.
#pragma once

#include <string>

class CBoardWnd;
class CRecoveryStore;

// The copy exists while the board has unsaved changes. A change is seen at the main window's
// next 100 ms tick, whatever made it (a click, a key, a command, a screen reader's action), by
// comparing the board's state with the state last written; the copy is then written once the
// wait that change started is over, with every change made meanwhile, and nothing is written
// while nothing changes. The clock alone is no change: each write takes it as it stands.
class CRecoveryKeeper
{
public:
    // Ticks from the tick that sees a change to its write: with the change made up to one tick
    // before it is seen, the copy is on its way at most 2 s after the change.
    static constexpr int kWriteDelayTicks = 19;

    // The store and the board must outlive the keeper.
    CRecoveryKeeper(CRecoveryStore& store, const CBoardWnd& board);

    // Every tick of the main window's 100 ms timer.
    void OnTick();
    // Writes the board at once when it has unsaved changes (other than changes thrown away on
    // purpose, see Discard): the program is asked to end, or is about to ask the player
    // whether to save. With bWait it returns once the copy is on disk.
    void WriteNow(bool bWait);
    // Removes the copy: the board's changes have been saved, thrown away on purpose, or the
    // board replaced. The board as it stands needs no copy; its next change makes one.
    void Discard();
    // The board has just been put back from a left copy that the store made this run's own: it
    // is written again after the usual wait, in the mode it has now.
    void Adopted();
    // Returns once every write and removal asked for is done.
    void Flush();
    // The program ends now: from here on the copy stays as it is, whatever the dialogs that
    // close on the way out answer.
    void Freeze() { m_bFrozen = true; }

    CRecoveryStore& GetStore() { return m_store; }
    // How many writes the keeper has asked for.
    int GetWriteCount() const { return m_nWrites; }

private:
    // The board's state as far as the copy goes: cells, mode, modified flag, file name; not the
    // clock, the hover, the pointer cell or the history.
    std::string StateKey() const;
    void Write();

    CRecoveryStore& m_store;
    const CBoardWnd& m_board;
    // The state that the copy holds, or that needs none; empty when no state is known to.
    std::string m_strKeptKey;
    bool m_bHaveCopy = false;
    int m_nTicksLeft = -1; // ticks until the pending write; -1 when none is pending
    int m_nWrites = 0;
    bool m_bFrozen = false;
};
