// Recovery copies: a puzzle file of the board, followed by what a puzzle file does not keep (the
// board's own file name) in a section of its own.
//
// The section comes after the 82 sections of a puzzle file, which stand exactly as a save writes
// them, so the copy stays a puzzle file: Open reads it, and so does any older program, since
// readers look up the sections they know by name and pass over the others. A side file would
// need a second write, and a crash between the two would leave a copy and a file name that
// belong to different moments.
#include "model/BoardWnd.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "storage/Profile.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace
{
const char* const kRecovery = "RECOVERY";
const char* const kParts = "FILEPARTS";
// What the board's file held at the last open or save, so that Save still notices another
// program's writes to it after a restore: "<there 0 or 1>,<size>,<hash in 16 hex digits>".
const char* const kStamp = "STAMP";
// The section's last value, so that a copy cut short anywhere lacks it (or holds it empty).
const char* const kEnd = "END";

// A file name is the system's bytes, which may hold anything but NUL, while a profile value is
// trimmed, loses surrounding quotes, ends at a line break and comes back at most 127 characters
// long. So the name is percent-encoded and cut into parts of this many characters: FILEPARTS
// says how many, and FILE1, FILE2, ... hold them.
constexpr std::size_t kPartLength = 100;
// 12,800 encoded characters: more than the longest path the system takes (4096 bytes, each
// encoded as three characters at most).
constexpr int kMaxParts = 128;

bool IsPlain(unsigned char ch)
{
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') ||
           ch == '/' || ch == '.' || ch == '_' || ch == '-';
}

std::string Encode(const std::string& strBytes)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string str;
    for (const char ch : strBytes)
    {
        const auto uch = static_cast<unsigned char>(ch);
        if (IsPlain(uch))
        {
            str += ch;
        }
        else
        {
            str += '%';
            str += kHex[uch >> 4];
            str += kHex[uch & 15];
        }
    }
    return str;
}

int HexValue(char ch)
{
    if (ch >= '0' && ch <= '9')
    {
        return ch - '0';
    }
    if (ch >= 'A' && ch <= 'F')
    {
        return ch - 'A' + 10;
    }
    return -1;
}

// False for anything Encode does not write, a NUL byte included.
bool Decode(const std::string& strText, std::string* pBytes)
{
    std::string bytes;
    for (std::size_t k = 0; k < strText.size(); ++k)
    {
        const auto uch = static_cast<unsigned char>(strText[k]);
        if (IsPlain(uch))
        {
            bytes += strText[k];
            continue;
        }
        if (uch != '%' || k + 2 >= strText.size())
        {
            return false;
        }
        const int nHigh = HexValue(strText[k + 1]);
        const int nLow = HexValue(strText[k + 2]);
        if (nHigh < 0 || nLow < 0 || (nHigh == 0 && nLow == 0))
        {
            return false;
        }
        bytes += static_cast<char>(16 * nHigh + nLow);
        k += 2;
    }
    *pBytes = bytes;
    return true;
}

std::string PartKey(int n)
{
    return "FILE" + std::to_string(n);
}

std::string FormatStamp(const CFileStamp& stamp)
{
    char szHash[17];
    std::snprintf(szHash, sizeof szHash, "%016llx", static_cast<unsigned long long>(stamp.nHash));
    return std::string(stamp.bExists ? "1," : "0,") + std::to_string(stamp.nSize) + "," + szHash;
}

bool ParseStamp(const std::string& strText, CFileStamp* pStamp)
{
    // Exactly as FormatStamp writes it: "0," or "1,", decimal digits, ",", 16 hex digits.
    const std::size_t nComma = strText.find(',', 2);
    if (strText.size() < 20 ||
        (strText.compare(0, 2, "0,") != 0 && strText.compare(0, 2, "1,") != 0) ||
        nComma == std::string::npos || nComma == 2 || nComma > 22 || strText.size() != nComma + 17)
    {
        return false;
    }
    std::uint64_t nSize = 0;
    for (std::size_t k = 2; k < nComma; ++k)
    {
        const char ch = strText[k];
        if (ch < '0' || ch > '9' || nSize > (UINT64_MAX - 9) / 10)
        {
            return false;
        }
        nSize = 10 * nSize + static_cast<std::uint64_t>(ch - '0');
    }
    std::uint64_t nHash = 0;
    for (std::size_t k = nComma + 1; k < strText.size(); ++k)
    {
        const char ch = strText[k];
        int nDigit = -1;
        if (ch >= '0' && ch <= '9')
        {
            nDigit = ch - '0';
        }
        else if (ch >= 'a' && ch <= 'f')
        {
            nDigit = ch - 'a' + 10;
        }
        if (nDigit < 0)
        {
            return false;
        }
        nHash = 16 * nHash + static_cast<std::uint64_t>(nDigit);
    }
    pStamp->bExists = strText[0] == '1';
    pStamp->nSize = nSize;
    pStamp->nHash = nHash;
    return true;
}

// The file name and its file's stamp kept in the copy's own section; false when the section is
// missing, cut short or holds what no copy holds.
bool ReadFileName(CProfile& profile, std::string* pFileName, CFileStamp* pStamp)
{
    std::string strEnd;
    profile.ReadString(kRecovery, kEnd, strEnd, "");
    if (strEnd != "1")
    {
        return false;
    }
    // No number at all gives the default, which no copy writes.
    int nParts = -1;
    profile.ReadIntInRange(kRecovery, kParts, nParts, -1);
    if (nParts < 0 || nParts > kMaxParts)
    {
        return false;
    }
    std::string strEncoded;
    for (int n = 1; n <= nParts; ++n)
    {
        // "%" decodes to nothing, so a missing part is refused.
        std::string strPart;
        profile.ReadString(kRecovery, PartKey(n), strPart, "%");
        const bool bLast = n == nParts;
        if (strPart.empty() || strPart.size() > kPartLength ||
            (!bLast && strPart.size() != kPartLength))
        {
            return false;
        }
        strEncoded += strPart;
    }
    std::string strStamp;
    profile.ReadString(kRecovery, kStamp, strStamp, "");
    return ParseStamp(strStamp, pStamp) && Decode(strEncoded, pFileName);
}
} // namespace

std::string CBoardWnd::RecoveryCopyBytes() const
{
    // Built in memory only; the path is never used.
    CProfile profile(std::string{});
    profile.StartNewFile();
    SaveToProfile(profile);
    const std::string strEncoded = Encode(m_strFileName);
    const std::size_t nParts = (strEncoded.size() + kPartLength - 1) / kPartLength;
    profile.WriteInt(kRecovery, kParts, static_cast<int>(nParts));
    for (std::size_t n = 0; n < nParts; ++n)
    {
        profile.WriteString(kRecovery, PartKey(static_cast<int>(n) + 1),
                            strEncoded.substr(n * kPartLength, kPartLength));
    }
    profile.WriteString(kRecovery, kStamp, FormatStamp(m_fileStamp));
    profile.WriteString(kRecovery, kEnd, "1");
    return profile.NewFileBytes();
}

bool CBoardWnd::LoadRecoveryCopy(const std::string& strPath, std::string* pError)
{
    // A copy is a file written in place, never a link: the run that takes a copy over writes its
    // later copies where the copy stands, and through a link they would replace a file elsewhere.
    if (IsLinkPath(strPath))
    {
        if (pError != nullptr)
        {
            *pError = FormatText(
                Tr("CBoardWnd", "The file %1 is a symbolic link, which no recovery copy is."),
                {strPath});
        }
        return false;
    }
    // The copy's own section is read first, so that a copy that lacks it leaves the board as it
    // was; a file that is missing, unreadable or too large is left to LoadFromFile to explain.
    std::string strFileName;
    CFileStamp stamp;
    {
        CProfile profile(strPath);
        if (profile.Probe(nullptr) == EFileState::Readable &&
            !ReadFileName(profile, &strFileName, &stamp))
        {
            if (pError != nullptr)
            {
                *pError = FormatText(Tr("CBoardWnd", "The file %1 is not a whole recovery copy."),
                                     {strPath});
            }
            return false;
        }
    }
    if (!LoadFromFile(strPath, pError, true))
    {
        return false;
    }
    // The board as the run that kept it left it: its file, and unsaved, with no state of it
    // the one last saved.
    m_strFileName = strFileName;
    m_fileStamp = stamp;
    m_bModified = 1;
    m_nSavedState = 0;
    return true;
}
