// What the puzzle text readers share, and the givens written as one line.
#include "storage/PuzzleText.h"

#include "model/BoardWnd.h"
#include "platform/Text.h"
#include "solve/Units.h"

#include <cstdint>
#include <cstdio>

namespace
{
// Decodes the UTF-8 character at str[nPos]: its code point and length in bytes, or false for a
// byte that starts no well-formed character (overlong forms and surrogates included).
bool DecodeUtf8(const std::string& str, std::size_t nPos, std::uint32_t* pCode,
                std::size_t* pLength)
{
    // The cast matters where char is signed: a byte such as 0xC3 would otherwise be negative and
    // pass the test below as ASCII.
    const auto lead = static_cast<unsigned char>(str[nPos]);
    std::size_t nLength = 0;
    std::uint32_t nCode = 0;
    std::uint32_t nMin = 0;
    if (lead < 0x80)
    {
        *pCode = lead;
        *pLength = 1;
        return true;
    }
    // The high bits of the first byte give the sequence's length, and the mask keeps its payload
    // bits; nMin is the smallest code that needs that many bytes.
    if ((lead & 0xE0) == 0xC0)
    {
        nLength = 2;
        nCode = lead & 0x1F;
        nMin = 0x80;
    }
    else if ((lead & 0xF0) == 0xE0)
    {
        nLength = 3;
        nCode = lead & 0x0F;
        nMin = 0x800;
    }
    else if ((lead & 0xF8) == 0xF0)
    {
        nLength = 4;
        nCode = lead & 0x07;
        nMin = 0x10000;
    }
    else
    {
        return false;
    }
    // A sequence cut off by the end of the text is refused before its missing bytes are read.
    if (nPos + nLength > str.size())
    {
        return false;
    }
    for (std::size_t n = 1; n < nLength; ++n)
    {
        const auto next = static_cast<unsigned char>(str[nPos + n]);
        if ((next & 0xC0) != 0x80)
        {
            return false;
        }
        // Each continuation byte adds six bits: for 0xC3 0xA9, 0x03 shifted left by six is 0xC0,
        // and with 0x29 it gives 0xE9.
        nCode = (nCode << 6) | (next & 0x3F);
    }
    // The bytes 0xC0 0x80 decode to 0, below the 0x80 that two bytes must reach, and so are
    // refused.
    if (nCode < nMin || nCode > 0x10FFFF || (nCode >= 0xD800 && nCode <= 0xDFFF))
    {
        return false;
    }
    *pCode = nCode;
    *pLength = nLength;
    return true;
}

std::string CodePoint(std::uint32_t nCode)
{
    char sz[16];
    std::snprintf(sz, sizeof sz, "U+%04X", static_cast<unsigned>(nCode));
    return sz;
}

} // namespace

std::string DescribeStrayCharacter(const std::string& strText, std::size_t nPos, int nLine,
                                   int nColumn)
{
    const std::string strLine = std::to_string(nLine);
    const std::string strColumn = std::to_string(nColumn);
    std::uint32_t nCode = 0;
    std::size_t nLength = 0;
    // nPos must be the first byte of a character: a continuation byte would be reported as a byte
    // that is not UTF-8.
    if (!DecodeUtf8(strText, nPos, &nCode, &nLength))
    {
        char sz[8];
        std::snprintf(sz, sizeof sz, "0x%02X", static_cast<unsigned char>(strText[nPos]));
        return FormatText(Tr("PuzzleText", "it holds the byte %1, which is not UTF-8 text, at "
                                           "line %2, column %3"),
                          {sz, strLine, strColumn});
    }
    // Control characters would garble the message; they are named by their code alone.
    if (nCode < 0x20 || (nCode >= 0x7F && nCode < 0xA0))
    {
        return FormatText(
            Tr("PuzzleText", "it holds the control character %1 at line %2, column %3"),
            {CodePoint(nCode), strLine, strColumn});
    }
    return FormatText(Tr("PuzzleText", "it holds the character \"%1\" (%2) at line %3, column %4"),
                      {strText.substr(nPos, nLength), CodePoint(nCode), strLine, strColumn});
}

std::string FindDigitClash(const std::array<int, 81>& digits, int* pFirst, int* pSecond)
{
    // The units come rows first, then columns, then boxes, each in reading order.
    for (int u = 0; u < solve::kUnitCount; ++u)
    {
        // Indexed by digit, the cell where each was first met in this unit; -1 means none, since 0
        // is a cell number.
        int seen[10] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
        for (int n : solve::kUnits[static_cast<std::size_t>(u)])
        {
            const int d = digits[n];
            // Keeps empty cells from counting as repeats and d within the bounds of seen.
            if (d < 1 || d > 9)
            {
                continue;
            }
            if (seen[d] >= 0)
            {
                // The cells are reported only when both pointers are given; one alone is ignored.
                if (pFirst != nullptr && pSecond != nullptr)
                {
                    *pFirst = seen[d];
                    *pSecond = n;
                }
                const std::string strTemplate =
                    u < 9    ? Tr("PuzzleText", "%1 appears twice in row %2")
                    : u < 18 ? Tr("PuzzleText", "%1 appears twice in column %2")
                             : Tr("PuzzleText", "%1 appears twice in box %2");
                // Units run in groups of nine, so u = 20 is named as box 20 % 9 + 1 = 3.
                return FormatText(strTemplate, {std::to_string(d), std::to_string(u % 9 + 1)});
            }
            seen[d] = n;
        }
    }
    return std::string();
}

std::string FormatPuzzleText(const CBoardWnd& board)
{
    std::string str(81, '.');
    for (int n = 0; n < solve::kCellCount; ++n)
    {
        const CCell& cell = board.CellAt(n);
        // A digit that is not a given stays '.', and so does a given whose digit is outside 1 to
        // 9, so the text keeps its 81 characters.
        if (cell.m_bGiven && cell.m_nDigit >= 1 && cell.m_nDigit <= 9)
        {
            str[n] = static_cast<char>('0' + cell.m_nDigit);
        }
    }
    return str;
}
