// Reading and writing puzzles as plain text.
#include "storage/PuzzleText.h"

#include "model/BoardWnd.h"
#include "platform/Text.h"
#include "solve/Units.h"

#include <cstdint>
#include <cstdio>

namespace
{
bool IsLeftOut(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n' || ch == '|' || ch == '-' ||
           ch == '+';
}

bool IsCellChar(char ch)
{
    return (ch >= '0' && ch <= '9') || ch == '.';
}

// Decodes the UTF-8 character at str[nPos]: its code point and length in bytes, or false for a
// byte that starts no well-formed character (overlong forms and surrogates included).
bool DecodeUtf8(const std::string& str, std::size_t nPos, std::uint32_t* pCode,
                std::size_t* pLength)
{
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
        nCode = (nCode << 6) | (next & 0x3F);
    }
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

// Names the character that no puzzle holds, as the user can find it in the text.
std::string StrayCharacter(const std::string& strText, std::size_t nPos, int nLine, int nColumn)
{
    const std::string strLine = std::to_string(nLine);
    const std::string strColumn = std::to_string(nColumn);
    std::uint32_t nCode = 0;
    std::size_t nLength = 0;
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
} // namespace

CPuzzleText ParsePuzzleText(const std::string& strText)
{
    CPuzzleText result;
    auto refuse = [&result](int nResult, std::string strReason)
    {
        result.m_nResult = nResult;
        result.m_strReason = std::move(strReason);
        result.m_digits.fill(0);
        return result;
    };

    int nCells = 0;
    bool bBlank = true;
    int nLine = 1;
    int nColumn = 1;
    for (std::size_t nPos = 0; nPos < strText.size();)
    {
        const char ch = strText[nPos];
        if (ch == '\n' || ch == '\r')
        {
            // CR LF is one line break.
            nPos += (ch == '\r' && nPos + 1 < strText.size() && strText[nPos + 1] == '\n') ? 2 : 1;
            ++nLine;
            nColumn = 1;
            continue;
        }
        if (ch != ' ' && ch != '\t')
        {
            bBlank = false;
        }
        if (IsCellChar(ch))
        {
            if (nCells < 81)
            {
                result.m_digits[nCells] = ch == '.' ? 0 : ch - '0';
            }
            ++nCells;
        }
        else if (!IsLeftOut(ch))
        {
            return refuse(PUZZLE_TEXT_NO_PUZZLE, StrayCharacter(strText, nPos, nLine, nColumn));
        }
        // Columns count characters, not bytes; only ASCII reaches this point.
        ++nPos;
        ++nColumn;
    }
    if (bBlank)
    {
        return refuse(PUZZLE_TEXT_NO_PUZZLE, Tr("PuzzleText", "the text is empty"));
    }
    if (nCells != 81)
    {
        return refuse(PUZZLE_TEXT_NO_PUZZLE,
                      nCells == 0 ? Tr("PuzzleText", "it has no cells, a puzzle has 81")
                      : nCells == 1
                          ? Tr("PuzzleText", "it has 1 cell, a puzzle has 81")
                          : TrN("PuzzleText", "it has %n cells, a puzzle has 81", nullptr, nCells));
    }
    std::string strClash = FindDigitClash(result.m_digits);
    if (!strClash.empty())
    {
        return refuse(PUZZLE_TEXT_BREAKS_RULES, std::move(strClash));
    }
    return result;
}

std::string FindDigitClash(const std::array<int, 81>& digits)
{
    // The units come rows first, then columns, then boxes, each in reading order.
    for (int u = 0; u < solve::kUnitCount; ++u)
    {
        bool seen[10] = {};
        for (int n : solve::kUnits[u])
        {
            const int d = digits[n];
            if (d < 1 || d > 9)
            {
                continue;
            }
            if (seen[d])
            {
                const std::string strTemplate =
                    u < 9    ? Tr("PuzzleText", "%1 appears twice in row %2")
                    : u < 18 ? Tr("PuzzleText", "%1 appears twice in column %2")
                             : Tr("PuzzleText", "%1 appears twice in box %2");
                return FormatText(strTemplate, {std::to_string(d), std::to_string(u % 9 + 1)});
            }
            seen[d] = true;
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
        if (cell.m_bGiven && cell.m_nDigit >= 1 && cell.m_nDigit <= 9)
        {
            str[n] = static_cast<char>('0' + cell.m_nDigit);
        }
    }
    return str;
}
