// CBox: one 3x3 box of the grid, nine cells numbered row by row.
#pragma once

#include "model/Cell.h"

class CBox
{
public:
    CCell m_cells[9];

    void Reset();
    void ClearNonGivens();
    void SetDigit(int c, int i, int nMode) { m_cells[c].SetDigit(i, nMode); }
    int GetDigit(int c) const { return m_cells[c].GetDigit(); }
    void SetCandidate(int c, int i, BOOL bValue) { m_cells[c].SetCandidate(i, bValue); }
    BOOL GetCandidate(int c, int i) const { return m_cells[c].GetCandidate(i); }
    void SetHighlight(int c, BOOL bValue) { m_cells[c].SetHighlight(bValue); }
    void EnterChar(int c, char ch, int nMode) { m_cells[c].EnterChar(ch, nMode); }
    void ShowAllCandidates();
    void CopyFrom(const CBox& src);
    bool IsFull() const;
    bool HasDigitAt(int c, int i) const { return m_cells[c].GetDigit() == i + 1; }

    // Draws the nine cells, each on crBackground, or on its own of the nine pCellBackgrounds
    // (in cell order) when they are given.
    void Draw(CDC* pDC, int x, int y, int cx, int cy, COLORREF crBackground,
              const CFont* pCandidateFont, const CFont* pDigitFont, int nMode,
              const CBoardStyle* pStyle = nullptr, const CFont* pPlacedFont = nullptr,
              const COLORREF* pCellBackgrounds = nullptr) const;

    void SaveToProfile(CProfile& profile, int b) const;
    void LoadFromProfile(CProfile& profile, int b);
};
