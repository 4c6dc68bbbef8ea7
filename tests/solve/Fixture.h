// Small candidate boards for the technique tests, written the way a player reads a board: cells
// by row and column from 1, candidates as digit strings; and the puzzle files of tests/data.
#pragma once

#include "solve/Grid.h"
#include "solve/Units.h"

#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

namespace fixture
{
// The cell at row r, column c, both from 1.
constexpr int Cell(int r, int c)
{
    return solve::CellAt(c - 1, r - 1);
}

inline solve::CMask Mask(const std::string& strDigits)
{
    solve::CMask mask = 0;
    for (char ch : strDigits)
    {
        mask |= solve::DigitBit(ch - '0');
    }
    return mask;
}

// An empty grid where every cell shows every candidate, to be narrowed down.
class CBoard
{
public:
    // Cell n shows exactly the digits of strDigits.
    CBoard& Show(int n, const std::string& strDigits)
    {
        m_grid.SetCandidates(n, Mask(strDigits));
        return *this;
    }
    // Digit d is struck from every cell of unit u but those listed.
    CBoard& OnlyIn(int d, int u, std::initializer_list<int> keep)
    {
        for (int n : solve::kUnits[u])
        {
            bool bKeep = false;
            for (int k : keep)
            {
                bKeep = bKeep || k == n;
            }
            if (!bKeep)
            {
                m_grid.Strike(n, d);
            }
        }
        return *this;
    }
    CBoard& Strike(int n, const std::string& strDigits)
    {
        for (char ch : strDigits)
        {
            m_grid.Strike(n, ch - '0');
        }
        return *this;
    }
    // Digit d stands in cell n: a given, or one the player placed (which strikes it from the
    // cell's peers, as a move does).
    CBoard& Given(int n, int d)
    {
        m_grid.SetDigit(n, d, true);
        return *this;
    }
    CBoard& Place(int n, int d)
    {
        m_grid.Place(n, d);
        return *this;
    }
    const solve::CGrid& Grid() const { return m_grid; }

private:
    solve::CGrid m_grid;
};

// A board written as a player's pencil marks: 81 fields row by row, "7!" a given 7, "357" an
// empty cell showing 3, 5 and 7.
inline solve::CGrid PencilMarks(const std::string& strBoard)
{
    solve::CGrid grid;
    std::stringstream stream(strBoard);
    std::string strField;
    for (int n = 0; n < solve::kCellCount && stream >> strField; ++n)
    {
        if (strField.back() == '!')
        {
            grid.SetDigit(n, strField[0] - '0', true);
        }
        else
        {
            grid.SetCandidates(n, Mask(strField));
        }
    }
    return grid;
}

// The lines of a file in tests/data/solve that are not comments, split into fields at
// strSeparator (trimmed).
inline std::vector<std::vector<std::string>> ReadTable(const std::string& strName, char chSeparator)
{
    std::ifstream file(std::string(CELLWICK_TEST_DATA_DIR) + "/solve/" + strName);
    std::vector<std::vector<std::string>> rows;
    std::string strLine;
    while (std::getline(file, strLine))
    {
        if (strLine.empty() || strLine[0] == '#')
        {
            continue;
        }
        std::vector<std::string> fields;
        std::stringstream stream(strLine);
        std::string strField;
        while (std::getline(stream, strField, chSeparator))
        {
            const auto first = strField.find_first_not_of(' ');
            const auto last = strField.find_last_not_of(' ');
            if (first != std::string::npos)
            {
                fields.push_back(strField.substr(first, last - first + 1));
            }
        }
        rows.push_back(fields);
    }
    return rows;
}
} // namespace fixture
