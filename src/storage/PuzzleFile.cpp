// Puzzle (.SUD) files: the board, its boxes and its cells write and read their own values.
#include "model/BoardWnd.h"
#include "platform/Text.h"
#include "solve/Units.h"
#include "storage/Profile.h"
#include "storage/PuzzleText.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace
{
const char* const kGeneral = "GENERAL";
const char* const kDefaultVisible = "111111111";

std::string CellSection(int b, int c)
{
    char szName[32];
    std::snprintf(szName, sizeof szName, "DIGIT(%d,%d)", b, c);
    return szName;
}

bool IsDigit(int n)
{
    return n >= 1 && n <= 9;
}

// The place in its box of the cell numbered n (row by row from the top left).
int CellInBox(int n)
{
    return 3 * (solve::RowOf(n) % 3) + solve::ColumnOf(n) % 3;
}

// The cell numbered n of a board held as its nine boxes.
const CCell& CellOf(const CBox (&boxes)[9], int n)
{
    return boxes[solve::BoxOf(n)].m_cells[CellInBox(n)];
}

std::string RowColumn(int n)
{
    return FormatText(
        Tr("CBoardWnd", "row %1, column %2"),
        {std::to_string(solve::RowOf(n) + 1), std::to_string(solve::ColumnOf(n) + 1)});
}

// Why a board read from a file cannot be played, or empty when it can. Every board the program
// itself saves passes: placing a digit strikes it from the peers, a struck candidate comes back
// only where no peer holds it, and the last digit placed completes the board. The candidates
// count only in play and while paused: in setup those a digit forbids are struck as the board
// loads, so that files that give a cell's digit alone (every candidate then shown) set boards up.
std::string ModeOutOfRange(const std::string& strMode)
{
    return FormatText(Tr("CBoardWnd", "The board's mode is %1, which is none of 0 (setup), 1 "
                                      "(play), 2 (paused) and 3 (complete)."),
                      {strMode});
}

// The number at the start of a value as written, its sign and digits: the mode the message
// names.
std::string NumberOf(const std::string& strValue)
{
    std::size_t k = strValue.find_first_not_of(" \t");
    std::string str;
    if (k != std::string::npos && (strValue[k] == '-' || strValue[k] == '+'))
    {
        str += strValue[k++];
    }
    while (k != std::string::npos && k < strValue.size() && strValue[k] >= '0' &&
           strValue[k] <= '9')
    {
        str += strValue[k++];
    }
    return str;
}

bool IsFull(const CBox (&boxes)[9])
{
    for (int n = 0; n < solve::kCellCount; ++n)
    {
        if (CellOf(boxes, n).m_nDigit == 0)
        {
            return false;
        }
    }
    return true;
}

std::string RuleBreak(const CBox (&boxes)[9], int nMode)
{
    if (nMode < MODE_SETUP || nMode > MODE_COMPLETE)
    {
        return ModeOutOfRange(std::to_string(nMode));
    }
    std::array<int, 81> digits{};
    int nEmpty = 0;
    for (int n = 0; n < solve::kCellCount; ++n)
    {
        digits[n] = CellOf(boxes, n).m_nDigit;
        nEmpty += CellOf(boxes, n).m_nDigit == 0 ? 1 : 0;
    }
    const std::string strClash = FindDigitClash(digits);
    if (!strClash.empty())
    {
        return FormatText(Tr("CBoardWnd", "The puzzle breaks the rules: %1"), {strClash});
    }
    if (nMode == MODE_COMPLETE && nEmpty > 0)
    {
        return nEmpty == 1
                   ? Tr("CBoardWnd", "The board is marked complete, but 1 cell is empty.")
                   : TrN("CBoardWnd", "The board is marked complete, but %n cells are empty.",
                         nullptr, nEmpty);
    }
    if (nMode != MODE_PLAY && nMode != MODE_PAUSED)
    {
        return std::string();
    }
    for (int n = 0; n < solve::kCellCount; ++n)
    {
        const CCell& cell = CellOf(boxes, n);
        if (cell.m_nDigit != 0)
        {
            continue;
        }
        for (int m : solve::kPeers[n])
        {
            const int d = digits[m];
            if (d != 0 && cell.m_bCandidate[d - 1])
            {
                return FormatText(Tr("CBoardWnd",
                                     "The puzzle breaks the rules: %1 shows the candidate %2, "
                                     "but %3 holds a %2"),
                                  {RowColumn(n), std::to_string(d), RowColumn(m)});
            }
        }
    }
    return std::string();
}

// A board in setup shows in each empty cell the digits still possible there. A file that gives
// the digits alone (every candidate shown), or whose candidates were edited by hand, would show
// and let the player pick digits that a peer already holds, and play on with them: its
// candidates that a peer's digit forbids are struck as the board's own setup would have struck
// them. Every other candidate stays as the file has it.
void StrikeForbiddenCandidates(CBox (&boxes)[9])
{
    for (int n = 0; n < solve::kCellCount; ++n)
    {
        CCell& cell = boxes[solve::BoxOf(n)].m_cells[CellInBox(n)];
        if (cell.m_nDigit != 0)
        {
            continue;
        }
        for (int m : solve::kPeers[n])
        {
            const int d = CellOf(boxes, m).m_nDigit;
            if (d != 0)
            {
                cell.SetCandidate(d - 1, 0);
            }
        }
    }
}

// The player's colours and savepoints, in sections of their own after the cells, written only
// when there are any: a board without them makes the file it always made, and other readers
// of the format, which look up the sections they know by name, pass them over. Every value is
// one character a cell (row by row), or, for the candidates, nine a cell in one value a row.
const char* const kColours = "COLOURS";

std::string SavepointSection(int k)
{
    return "SAVEPOINT" + std::to_string(k + 1);
}

std::string RowKey(const char* pszKey, int y)
{
    return pszKey + std::to_string(y + 1);
}

char Char(int nValue)
{
    return static_cast<char>('0' + nValue);
}

// The value of character n of a text, '0' and the characters from '1' to chLast counting from
// 0, anything else (or a text too short) as 0.
int ValueAt(const std::string& str, std::size_t n, char chLast)
{
    return n < str.size() && str[n] >= '0' && str[n] <= chLast ? str[n] - '0' : 0;
}

void WriteColours(CProfile& profile, const std::string& strSection, const char* pszCells,
                  const char* pszCandidates, const CBoardColours& colours)
{
    std::string strCells;
    for (int n = 0; n < solve::kCellCount; ++n)
    {
        strCells += Char(colours.cells[n]);
    }
    profile.WriteString(strSection, pszCells, strCells);
    for (int y = 0; y < 9; ++y)
    {
        std::string strRow;
        for (int x = 0; x < 9; ++x)
        {
            for (int i = 0; i < 9; ++i)
            {
                strRow += Char(colours.candidates[solve::CellAt(x, y)][i]);
            }
        }
        profile.WriteString(strSection, RowKey(pszCandidates, y), strRow);
    }
}

// Colours a text gives no colour read as none.
void ReadColours(CProfile& profile, const std::string& strSection, const char* pszCells,
                 const char* pszCandidates, CBoardColours* pColours)
{
    const char chLast = static_cast<char>('0' + kColourCount);
    std::string strCells;
    profile.ReadString(strSection, pszCells, strCells, "");
    for (int n = 0; n < solve::kCellCount; ++n)
    {
        pColours->cells[n] = static_cast<std::uint8_t>(ValueAt(strCells, n, chLast));
    }
    for (int y = 0; y < 9; ++y)
    {
        std::string strRow;
        profile.ReadString(strSection, RowKey(pszCandidates, y), strRow, "");
        for (int x = 0; x < 9; ++x)
        {
            for (int i = 0; i < 9; ++i)
            {
                pColours->candidates[solve::CellAt(x, y)][i] = static_cast<std::uint8_t>(
                    ValueAt(strRow, static_cast<std::size_t>(9 * x + i), chLast));
            }
        }
    }
}

void WriteSavepoint(CProfile& profile, int k, const CSavepoint& savepoint)
{
    const std::string strSection = SavepointSection(k);
    profile.WriteInt(strSection, "NUMBER", savepoint.nNumber);
    std::string strDigits;
    std::string strGivens;
    for (int n = 0; n < solve::kCellCount; ++n)
    {
        const CCell& cell = CellOf(savepoint.boxes, n);
        strDigits += Char(cell.m_nDigit);
        strGivens += cell.m_bGiven ? '1' : '0';
    }
    profile.WriteString(strSection, "DIGITS", strDigits);
    profile.WriteString(strSection, "GIVENS", strGivens);
    for (int y = 0; y < 9; ++y)
    {
        std::string strRow;
        for (int x = 0; x < 9; ++x)
        {
            for (const BOOL bShown : CellOf(savepoint.boxes, solve::CellAt(x, y)).m_bCandidate)
            {
                strRow += bShown ? '1' : '0';
            }
        }
        profile.WriteString(strSection, RowKey("VISIBLE", y), strRow);
    }
    WriteColours(profile, strSection, "COLOURS", "CANDIDATECOLOURS", savepoint.colours);
}

// The savepoints stand in sections SAVEPOINT1, SAVEPOINT2, ... with no gap; the first missing
// one ends them. At most kMaxSavepoints are read, as many as a board takes.

// Whether str is exactly nLength characters from '0' to chLast.
bool IsValueOf(const std::string& str, std::size_t nLength, char chLast)
{
    return str.size() == nLength &&
           std::all_of(str.begin(), str.end(),
                       [chLast](char ch) { return ch >= '0' && ch <= chLast; });
}

std::string DamagedValue(const std::string& strKey)
{
    return FormatText(Tr("CBoardWnd", "the value %1 is missing or damaged"), {strKey});
}

// Reads the savepoints; false, with the reason, for one that breaks the rules as a board in
// play would, or that is not whole. This program writes every value of a savepoint in full, so
// a value missing or of the wrong length is a damaged file (one cut short, say), and reading it
// as empty cells would put back a board without its givens.
bool ReadSavepoints(CProfile& profile, std::vector<CSavepoint>* pSavepoints, std::string* pError)
{
    int nPrevious = 0;
    for (int k = 0; k < kMaxSavepoints && profile.HasSection(SavepointSection(k)); ++k)
    {
        const std::string strSection = SavepointSection(k);
        CSavepoint savepoint;
        std::string strNumber;
        profile.ReadString(strSection, "NUMBER", strNumber, "");
        std::string strDigits;
        std::string strGivens;
        profile.ReadString(strSection, "DIGITS", strDigits, "");
        profile.ReadString(strSection, "GIVENS", strGivens, "");
        std::string strDamaged;
        // The numbers rise, as the savepoints are taken one after the other.
        if (!CProfile::ParseIntInRange(strNumber, &savepoint.nNumber) ||
            savepoint.nNumber <= nPrevious || savepoint.nNumber > kMaxSavepointNumber)
        {
            savepoint.nNumber = k + 1;
            strDamaged = DamagedValue("NUMBER");
        }
        else if (!IsValueOf(strDigits, solve::kCellCount, '9'))
        {
            strDamaged = DamagedValue("DIGITS");
        }
        else if (!IsValueOf(strGivens, solve::kCellCount, '1'))
        {
            strDamaged = DamagedValue("GIVENS");
        }
        for (int n = 0; n < solve::kCellCount; ++n)
        {
            CCell& cell = savepoint.boxes[solve::BoxOf(n)].m_cells[CellInBox(n)];
            cell.m_nDigit = ValueAt(strDigits, static_cast<std::size_t>(n), '9');
            cell.m_bGiven = cell.m_nDigit != 0 && ValueAt(strGivens, n, '1') == 1 ? 1 : 0;
        }
        for (int y = 0; y < 9; ++y)
        {
            std::string strRow;
            profile.ReadString(strSection, RowKey("VISIBLE", y), strRow, "");
            if (strDamaged.empty() && !IsValueOf(strRow, 81, '1'))
            {
                strDamaged = DamagedValue(RowKey("VISIBLE", y));
            }
            for (int x = 0; x < 9; ++x)
            {
                CCell& cell = savepoint.boxes[solve::BoxOf(solve::CellAt(x, y))]
                                  .m_cells[CellInBox(solve::CellAt(x, y))];
                for (int i = 0; i < 9; ++i)
                {
                    cell.m_bCandidate[i] =
                        ValueAt(strRow, static_cast<std::size_t>(9 * x + i), '1') == 1 ? 1 : 0;
                }
            }
        }
        ReadColours(profile, strSection, "COLOURS", "CANDIDATECOLOURS", &savepoint.colours);
        std::string strBreak =
            strDamaged.empty() ? RuleBreak(savepoint.boxes, MODE_PLAY) : strDamaged;
        // Going back to a full board would play on for ever: a board in play is complete once
        // its last cell is filled, and a savepoint is taken only in play.
        if (strBreak.empty() && IsFull(savepoint.boxes))
        {
            strBreak = Tr("CBoardWnd", "no cell is empty, as none is in a board in play");
        }
        if (!strBreak.empty())
        {
            *pError = FormatText(Tr("CBoardWnd", "Savepoint %1 of the board: %2"),
                                 {std::to_string(savepoint.nNumber), strBreak});
            return false;
        }
        nPrevious = savepoint.nNumber;
        pSavepoints->push_back(savepoint);
    }
    return true;
}

// Whether the file holds any section of a puzzle; the test is only asked for when the user
// opens a file, where a file of anything else must not silently become an empty board.
bool HoldsPuzzle(CProfile& profile)
{
    if (profile.HasSection(kGeneral))
    {
        return true;
    }
    for (int b = 0; b < 9; ++b)
    {
        for (int c = 0; c < 9; ++c)
        {
            if (profile.HasSection(CellSection(b, c)))
            {
                return true;
            }
        }
    }
    return false;
}
} // namespace

void CCell::SaveToProfile(CProfile& profile, int b, int c) const
{
    const std::string strSection = CellSection(b, c);
    profile.WriteInt(strSection, "SELECTED", m_nDigit);
    profile.WriteInt(strSection, "GIVEN", (m_bGiven && IsDigit(m_nDigit)) ? 1 : 0);
    std::string strVisible;
    for (BOOL bCandidate : m_bCandidate)
    {
        strVisible += bCandidate ? '1' : '0';
    }
    profile.WriteString(strSection, "VISIBLE", strVisible);
}

void CCell::LoadFromProfile(CProfile& profile, int b, int c)
{
    const std::string strSection = CellSection(b, c);
    int nDigit = 0;
    int nGiven = 0;
    std::string strVisible;
    // A number too large for 32 bits is none, not the digit it would wrap to.
    profile.ReadIntInRange(strSection, "SELECTED", nDigit, 0);
    profile.ReadIntInRange(strSection, "GIVEN", nGiven, 0);
    profile.ReadString(strSection, "VISIBLE", strVisible, kDefaultVisible);

    // The rest of the program takes a digit minus one as a candidate index, so a number that
    // is no digit leaves the cell empty; only a digit can be a given.
    m_nDigit = (nDigit >= 0 && nDigit <= 9) ? nDigit : 0;
    m_bGiven = (nGiven != 0 && IsDigit(m_nDigit)) ? 1 : 0;
    // A short text strikes the missing positions, as "0" would; text after the ninth is ignored.
    for (std::size_t k = 0; k < 9; ++k)
    {
        m_bCandidate[k] = (k < strVisible.size() && strVisible[k] == '1') ? 1 : 0;
    }
}

void CBox::SaveToProfile(CProfile& profile, int b) const
{
    for (int c = 0; c < 9; ++c)
    {
        m_cells[c].SaveToProfile(profile, b, c);
    }
}

void CBox::LoadFromProfile(CProfile& profile, int b)
{
    for (int c = 0; c < 9; ++c)
    {
        m_cells[c].LoadFromProfile(profile, b, c);
    }
}

void CBoardWnd::SaveToProfile(CProfile& profile) const
{
    profile.WriteInt(kGeneral, "MODE", m_nMode);
    profile.WriteInt(kGeneral, "TIME", static_cast<int>(static_cast<std::int32_t>(m_nTime)));
    for (int b = 0; b < 9; ++b)
    {
        m_boxes[b].SaveToProfile(profile, b);
    }
    if (!m_colours.IsEmpty())
    {
        WriteColours(profile, kColours, "CELLS", "CANDIDATES", m_colours);
    }
    for (std::size_t k = 0; k < m_savepoints.size(); ++k)
    {
        WriteSavepoint(profile, static_cast<int>(k), m_savepoints[k]);
    }
}

bool CBoardWnd::SaveToFile(const std::string& strPath, std::string* pError)
{
    // The whole file is built in memory and replaces the old one only once it is on disk, so a
    // failed save leaves both the old file and the unsaved board as they were.
    CProfile profile(strPath);
    profile.StartNewFile();
    SaveToProfile(profile);
    std::string strError;
    CFileStamp stamp;
    if (!profile.CommitNewFile(&strError, &stamp))
    {
        if (pError != nullptr)
        {
            *pError = strError;
        }
        return false;
    }
    MarkSaved();
    m_strFileName = strPath;
    m_fileStamp = stamp;
    return true;
}

bool CBoardWnd::HasFileChangedOnDisk() const
{
    return !m_strFileName.empty() && FileChangedSince(m_strFileName, m_fileStamp);
}

bool CBoardWnd::LoadFromFile(const std::string& strPath, std::string* pError, bool bRequirePuzzle)
{
    // One read of the file answers every value below; the copy goes with the profile.
    CProfile profile(strPath);
    std::string strError;
    CFileStamp stamp;
    const EFileState state = profile.Probe(&strError, &stamp);
    if (state == EFileState::TooLarge)
    {
        strError = FormatText(Tr("CBoardWnd", "%1 is too large to be a puzzle file"), {strPath});
    }
    else if (state == EFileState::Missing && bRequirePuzzle)
    {
        strError =
            FormatText(Tr("CBoardWnd", "Could not read %1: No such file or directory"), {strPath});
    }
    else if (state == EFileState::Readable && bRequirePuzzle && !HoldsPuzzle(profile))
    {
        strError = FormatText(Tr("CBoardWnd", "The file %1 holds no puzzle."), {strPath});
    }
    else if (state == EFileState::Missing || state == EFileState::Readable)
    {
        strError.clear();
    }
    if (!strError.empty())
    {
        if (pError != nullptr)
        {
            *pError = strError;
        }
        return false;
    }

    // Read everything into copies first, so that the board changes only as a whole. The copies
    // start from the board's own cells, which keeps their highlight flags.
    int nMode = 0;
    int nTime = 0;
    profile.ReadIntInRange(kGeneral, "MODE", nMode, 0);
    // A number beyond 32 bits is no mode: read as the default, it would open as setup, so it
    // is refused as a mode out of the modes' range is. Text that is no number stays the
    // default.
    std::string strMode;
    profile.ReadString(kGeneral, "MODE", strMode, "0");
    int nWrapped = 0;
    if (CProfile::ParseInt(strMode, &nWrapped) && !CProfile::ParseIntInRange(strMode, &nWrapped))
    {
        strError = ModeOutOfRange(NumberOf(strMode));
        if (pError != nullptr)
        {
            *pError = strError;
        }
        return false;
    }
    // Other programs write a time of 2^31 ms or more as unsigned text; it wraps to the same bits.
    profile.ReadInt(kGeneral, "TIME", nTime, 0);
    CBox boxes[9];
    for (int b = 0; b < 9; ++b)
    {
        boxes[b] = m_boxes[b];
        boxes[b].LoadFromProfile(profile, b);
    }
    // A board that breaks the rules would play on as if it were sound (80 fives and a 4 would
    // count as solved); it is refused as a pasted one is.
    strError = RuleBreak(boxes, nMode);
    if (!strError.empty())
    {
        if (pError != nullptr)
        {
            *pError = strError;
        }
        return false;
    }

    CBoardColours colours;
    ReadColours(profile, kColours, "CELLS", "CANDIDATES", &colours);
    std::vector<CSavepoint> savepoints;
    if (!ReadSavepoints(profile, &savepoints, &strError))
    {
        if (pError != nullptr)
        {
            *pError = strError;
        }
        return false;
    }

    if (nMode == MODE_SETUP)
    {
        StrikeForbiddenCandidates(boxes);
    }
    // A board in play or paused with no empty cell is solved: played on, it would never
    // complete (nothing is left to place), its clock would run for ever and no Done box come.
    if ((nMode == MODE_PLAY || nMode == MODE_PAUSED) && IsFull(boxes))
    {
        nMode = MODE_COMPLETE;
    }
    for (int b = 0; b < 9; ++b)
    {
        m_boxes[b] = boxes[b];
    }
    m_nMode = nMode;
    m_nTime = static_cast<std::uint32_t>(nTime);
    m_colours = colours;
    m_savepoints = std::move(savepoints);
    m_nLastSavepoint = 0;
    for (const CSavepoint& savepoint : m_savepoints)
    {
        m_nLastSavepoint = std::max(m_nLastSavepoint, savepoint.nNumber);
    }
    NewState();
    MarkSaved();
    m_strFileName = strPath;
    m_fileStamp = stamp;
    return true;
}
