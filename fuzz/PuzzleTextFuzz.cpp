// Fuzz target: any bytes as pasted text either read as a puzzle that breaks no rule and comes
// back unchanged through a board and the one-line form, or are refused with a reason.
#include "model/BoardWnd.h"
#include "storage/PuzzleText.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

namespace
{
// The abort is what makes libFuzzer report the input as a crash and keep it.
void Check(bool bOk, const char* pszWhat)
{
    if (!bOk)
    {
        std::fprintf(stderr, "puzzle_text_fuzz: %s\n", pszWhat);
        std::abort();
    }
}

// Pass u checks row u, column u and box u together, with one bit mask for each. The first 5 in a
// row sets bit 5 (value 32), and a second 5 finds it set. Digits must be 0 to 9, as they are used
// as shift counts.
bool RepeatsInUnits(const std::array<int, 81>& digits)
{
    for (int u = 0; u < 9; ++u)
    {
        unsigned rows = 0;
        unsigned columns = 0;
        unsigned boxes = 0;
        for (int n = 0; n < 9; ++n)
        {
            int x = 0;
            int y = 0;
            CBoardWnd::BoxCellToColRow(u, n, &x, &y);
            const int inRow = digits[static_cast<std::size_t>(9 * u + n)];
            const int inColumn = digits[static_cast<std::size_t>(9 * n + u)];
            const int inBox = digits[static_cast<std::size_t>(9 * y + x)];
            for (auto [d, pSeen] : {std::pair{inRow, &rows}, {inColumn, &columns}, {inBox, &boxes}})
            {
                // 0 is an empty cell and may repeat.
                if (d != 0)
                {
                    if ((*pSeen & (1u << d)) != 0)
                    {
                        return true;
                    }
                    *pSeen |= 1u << d;
                }
            }
        }
    }
    return false;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t nSize)
{
    // The length is passed because the input has no closing NUL and may hold NUL bytes anywhere.
    const std::string strText(reinterpret_cast<const char*>(pData), nSize);
    const CPuzzleText parsed = ParsePuzzleText(strText);
    if (parsed.m_nResult != PUZZLE_TEXT_OK)
    {
        Check(parsed.m_nResult == PUZZLE_TEXT_NO_PUZZLE ||
                  parsed.m_nResult == PUZZLE_TEXT_BREAKS_RULES,
              "unknown result");
        Check(!parsed.m_strReason.empty(), "a refusal without a reason");
        // A refusal must leave all 81 digits at 0, so no half-read puzzle gets out.
        Check(parsed.m_digits == std::array<int, 81>{}, "a refusal with digits");
        return 0;
    }
    Check(parsed.m_strReason.empty(), "a puzzle with a reason");
    // The range is checked before RepeatsInUnits, which shifts by these digits.
    for (int d : parsed.m_digits)
    {
        Check(d >= 0 && d <= 9, "a digit out of range");
    }
    Check(!RepeatsInUnits(parsed.m_digits), "a puzzle that breaks the rules");

    CBoardWnd board;
    board.NewFromGivens(parsed.m_digits);
    // The line is made from the board, not from the parsed digits, so a digit lost in
    // NewFromGivens shows up as well as one lost in formatting.
    const std::string strLine = FormatPuzzleText(board);
    Check(strLine.size() == 81, "the one-line form is not 81 characters");
    const CPuzzleText again = ParsePuzzleText(strLine);
    Check(again.m_nResult == PUZZLE_TEXT_OK && again.m_digits == parsed.m_digits,
          "the one-line form does not read back");
    // Given and empty cells alike must have a description.
    for (int y = 0; y < 9; ++y)
    {
        for (int x = 0; x < 9; ++x)
        {
            Check(!board.DescribeCell(x, y).empty(), "a cell without a name");
        }
    }
    return 0;
}
