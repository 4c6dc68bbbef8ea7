// CBox: operations that apply to all nine cells of a box.
#include "model/Box.h"

#include <algorithm>
#include <iterator>

void CBox::Reset()
{
    for (CCell& cell : m_cells)
    {
        cell.Reset();
    }
}

void CBox::ClearNonGivens()
{
    for (CCell& cell : m_cells)
    {
        cell.ClearIfNotGiven();
    }
}

void CBox::ShowAllCandidates()
{
    for (CCell& cell : m_cells)
    {
        cell.ShowAllCandidates();
    }
}

void CBox::CopyFrom(const CBox& src)
{
    for (int c = 0; c < 9; ++c)
    {
        m_cells[c].CopyFrom(src.m_cells[c]);
    }
}

bool CBox::IsFull() const
{
    return std::all_of(std::begin(m_cells), std::end(m_cells),
                       [](const CCell& cell) { return cell.HasDigit(); });
}
