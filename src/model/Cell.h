// CCell: one square of the grid: its digit, given flag, hover highlight and nine candidates.
#pragma once

#include "platform/DC.h"
#include "platform/Types.h"

#include <cstdint>

class CProfile;
struct CBoardStyle;

// A plain record of twelve 32-bit words. Digit indices i are 0-8 and stand for the digit i + 1;
// no operation checks its arguments, the callers do.
class CCell
{
public:
    std::int32_t m_nDigit = 0; // 0 empty, 1-9 the digit in the cell
    BOOL m_bGiven = 0;         // the digit belongs to the puzzle as set up
    BOOL m_bHighlight = 0;     // the pointer is over this cell in setup mode
    BOOL m_bCandidate[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};

    void Reset();
    void ClearIfNotGiven();
    void SetDigit(int i, int nMode);
    int GetDigit() const { return m_nDigit; }
    bool HasDigit() const { return m_nDigit != 0; }
    void SetCandidate(int i, BOOL bValue) { m_bCandidate[i] = bValue ? 1 : 0; }
    BOOL GetCandidate(int i) const { return m_bCandidate[i]; }
    void ShowAllCandidates();
    void SetHighlight(BOOL bValue) { m_bHighlight = bValue ? 1 : 0; }
    void CopyFrom(const CCell& src);
    void EnterChar(char ch, int nMode);

    // Draws the cell in pStyle (null: the standard look). Givens are drawn in pDigitFont, and
    // so are placed digits unless pPlacedFont is given.
    void Draw(CDC* pDC, int x, int y, int cx, int cy, COLORREF crBackground,
              const CFont* pCandidateFont, const CFont* pDigitFont, int nMode,
              const CBoardStyle* pStyle = nullptr, const CFont* pPlacedFont = nullptr) const;

    void SaveToProfile(CProfile& profile, int b, int c) const;
    void LoadFromProfile(CProfile& profile, int b, int c);

    // The same digit, given flag and candidates as other: what the puzzle holds, which undo
    // snapshots and files keep. The hover highlight is no part of it.
    bool SameStateAs(const CCell& other) const;
};
