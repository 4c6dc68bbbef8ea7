// Puzzle (.SUD) files: the board, its boxes and its cells write and read their own values.
#include "model/BoardWnd.h"
#include "storage/Profile.h"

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
}

bool CBoardWnd::SaveToFile(const std::string& strPath, std::string* pError)
{
    // The whole file is built in memory and replaces the old one only once it is on disk, so a
    // failed save leaves both the old file and the unsaved board as they were.
    CProfile profile(strPath);
    profile.StartNewFile();
    SaveToProfile(profile);
    std::string strError;
    if (!profile.CommitNewFile(&strError))
    {
        if (pError != nullptr)
        {
            *pError = strError;
        }
        return false;
    }
    m_bModified = 0;
    m_strFileName = strPath;
    return true;
}

bool CBoardWnd::LoadFromFile(const std::string& strPath, std::string* pError, bool bRequirePuzzle)
{
    // One read of the file answers every value below; the copy goes with the profile.
    CProfile profile(strPath);
    std::string strError;
    const EFileState state = profile.Probe(&strError);
    if (state == EFileState::TooLarge)
    {
        strError = strPath + " is too large to be a puzzle file";
    }
    else if (state == EFileState::Missing && bRequirePuzzle)
    {
        strError = "Could not read " + strPath + ": No such file or directory";
    }
    else if (state == EFileState::Readable && bRequirePuzzle && !HoldsPuzzle(profile))
    {
        strError = "The file " + strPath + " holds no puzzle.";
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
    // Other programs write a time of 2^31 ms or more as unsigned text; it wraps to the same bits.
    profile.ReadInt(kGeneral, "TIME", nTime, 0);
    CBox boxes[9];
    for (int b = 0; b < 9; ++b)
    {
        boxes[b] = m_boxes[b];
        boxes[b].LoadFromProfile(profile, b);
    }

    for (int b = 0; b < 9; ++b)
    {
        m_boxes[b] = boxes[b];
    }
    m_nMode = nMode;
    m_nTime = static_cast<std::uint32_t>(nTime);
    m_bModified = 0;
    m_strFileName = strPath;
    return true;
}
