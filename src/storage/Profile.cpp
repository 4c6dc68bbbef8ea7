// CProfile over the private-profile functions, and the "%d" reading of integers.
#include "storage/Profile.h"

#include <cstdint>
#include <cstdio>
#include <utility>

namespace
{
constexpr std::uint32_t kBufferSize = 128;

bool IsSpace(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\v' || ch == '\f' || ch == '\r';
}

struct CNumber
{
    bool bFound = false;
    bool bNegative = false;
    std::uint32_t nLow = 0;     // the magnitude modulo 2^32
    bool bBeyond32Bits = false; // the magnitude is 2^32 or more
};

CNumber ParseNumber(const std::string& strText)
{
    CNumber number;
    std::size_t i = 0;
    while (i < strText.size() && IsSpace(strText[i]))
    {
        ++i;
    }
    if (i < strText.size() && (strText[i] == '+' || strText[i] == '-'))
    {
        number.bNegative = strText[i] == '-';
        ++i;
    }
    if (i == strText.size() || strText[i] < '0' || strText[i] > '9')
    {
        return number;
    }
    number.bFound = true;
    std::uint64_t nExact = 0; // exact until it passes 2^32
    for (; i < strText.size() && strText[i] >= '0' && strText[i] <= '9'; ++i)
    {
        const auto nDigit = static_cast<std::uint32_t>(strText[i] - '0');
        number.nLow = number.nLow * 10u + nDigit;
        if (!number.bBeyond32Bits)
        {
            nExact = nExact * 10u + nDigit;
            number.bBeyond32Bits = nExact > 0xFFFFFFFFull;
        }
    }
    return number;
}
} // namespace

CProfile::CProfile(const std::string& strPath) : m_strPath(strPath)
{
}

CProfile::~CProfile() = default;

bool CProfile::WriteString(const std::string& strSection, const std::string& strKey,
                           const std::string& strValue)
{
    if (m_pNewFile)
    {
        m_pNewFile->SetValue(strSection, strKey, strValue);
        return true;
    }
    m_pRead.reset(); // the file changes under the copy
    return WritePrivateProfileString(strSection.c_str(), strKey.c_str(), strValue.c_str(),
                                     m_strPath.c_str());
}

void CProfile::ReadString(const std::string& strSection, const std::string& strKey,
                          std::string& strValue, const std::string& strDefault)
{
    char szBuffer[kBufferSize];
    const std::uint32_t n =
        m_pRead ? GetProfileStringFromText(*m_pRead, strSection.c_str(), strKey.c_str(),
                                           strDefault.c_str(), szBuffer, kBufferSize)
                : GetPrivateProfileString(strSection.c_str(), strKey.c_str(), strDefault.c_str(),
                                          szBuffer, kBufferSize, m_strPath.c_str());
    if (n < kBufferSize)
    {
        szBuffer[n] = '\0';
    }
    strValue = szBuffer;
}

bool CProfile::WriteInt(const std::string& strSection, const std::string& strKey, int nValue)
{
    char szText[16];
    std::snprintf(szText, sizeof szText, "%d", nValue);
    return WriteString(strSection, strKey, szText);
}

void CProfile::ReadInt(const std::string& strSection, const std::string& strKey, int& nValue,
                       int nDefault)
{
    ReadNumber(strSection, strKey, nValue, nDefault, &CProfile::ParseInt);
}

void CProfile::ReadIntInRange(const std::string& strSection, const std::string& strKey, int& nValue,
                              int nDefault)
{
    ReadNumber(strSection, strKey, nValue, nDefault, &CProfile::ParseIntInRange);
}

void CProfile::ReadNumber(const std::string& strSection, const std::string& strKey, int& nValue,
                          int nDefault, bool (*pParse)(const std::string&, int*))
{
    // The default goes through the text, as the old program's reader did: a missing key and a
    // key that holds no number both give it.
    char szDefault[16];
    std::snprintf(szDefault, sizeof szDefault, "%d", nDefault);
    std::string strText;
    ReadString(strSection, strKey, strText, szDefault);
    if (!pParse(strText, &nValue))
    {
        nValue = nDefault;
    }
}

bool CProfile::ParseInt(const std::string& strText, int* pValue)
{
    const CNumber number = ParseNumber(strText);
    if (!number.bFound)
    {
        return false;
    }
    const std::uint32_t nBits = number.bNegative ? 0u - number.nLow : number.nLow;
    *pValue = static_cast<int>(static_cast<std::int32_t>(nBits));
    return true;
}

bool CProfile::ParseIntInRange(const std::string& strText, int* pValue)
{
    const CNumber number = ParseNumber(strText);
    const std::uint32_t nLimit = number.bNegative ? 0x80000000u : 0x7FFFFFFFu;
    if (!number.bFound || number.bBeyond32Bits || number.nLow > nLimit)
    {
        return false;
    }
    return ParseInt(strText, pValue);
}

bool CProfile::HasSection(const std::string& strSection)
{
    return m_pRead ? m_pRead->HasSection(strSection)
                   : PrivateProfileHasSection(strSection.c_str(), m_strPath.c_str());
}

EFileState CProfile::Probe(std::string* pError, CFileStamp* pStamp)
{
    std::string bytes;
    const EFileState state = ReadWholeFile(m_strPath, &bytes, pError);
    if (state != EFileState::Readable)
    {
        bytes.clear(); // what reads find in a file that is not there or not read
    }
    if (pStamp != nullptr)
    {
        *pStamp = state == EFileState::Readable ? StampOf(bytes) : CFileStamp();
    }
    m_pRead = std::make_unique<CProfileIndex>(std::move(bytes));
    return state;
}

void CProfile::StartNewFile()
{
    m_pNewFile = std::make_unique<CProfileText>();
}

bool CProfile::CommitNewFile(std::string* pError, CFileStamp* pStamp)
{
    if (!m_pNewFile)
    {
        return true;
    }
    const std::string bytes = m_pNewFile->ToBytes();
    const bool bOk = ReplaceFileContents(m_strPath, bytes, pError);
    if (bOk && pStamp != nullptr)
    {
        *pStamp = StampOf(bytes);
    }
    m_pNewFile.reset();
    m_pRead.reset();
    return bOk;
}

std::string CProfile::NewFileBytes() const
{
    return m_pNewFile ? m_pNewFile->ToBytes() : std::string();
}
