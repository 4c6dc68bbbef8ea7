// A puzzle of the solved grid as text, in the one-line and the nine-line forms, for the tests of
// puzzle text and of the paste and copy commands.
#pragma once

#include "support/SolvedGrid.h"

#include <string>

namespace puzzle_sample
{
// Where the puzzle keeps the solved grid's digit ('x'); every other cell is empty.
inline constexpr char kMask[] = "xx..x...."
                                "x..xxx..."
                                ".xx....x."
                                "x...x...x"
                                "x..x.x..x"
                                "x...x...x"
                                ".x....xx."
                                "...xxx..x"
                                "....x..xx";

// The puzzle as one line of 81 characters, '.' for an empty cell.
inline std::string OneLine()
{
    std::string str(81, '.');
    for (std::size_t n = 0; n < 81; ++n)
    {
        if (kMask[n] == 'x')
        {
            str[n] = solved_grid::kDigits[n];
        }
    }
    return str;
}

// A one-line puzzle laid out as nine lines, with the grid's separators when bFrame.
inline std::string Grid(const std::string& strOneLine, bool bFrame, const char* pszLineEnd = "\n")
{
    std::string str;
    const std::string strRule = "------+-------+------";
    for (std::size_t y = 0; y < 9; ++y)
    {
        if (bFrame && y > 0 && y % 3 == 0)
        {
            str += strRule + pszLineEnd;
        }
        for (std::size_t x = 0; x < 9; ++x)
        {
            if (bFrame && x > 0 && x % 3 == 0)
            {
                str += "| ";
            }
            str += strOneLine[9 * y + x];
            str += x < 8 ? " " : "";
        }
        str += pszLineEnd;
    }
    return str;
}
} // namespace puzzle_sample
