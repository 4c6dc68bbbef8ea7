// CProfile over the private-profile functions, and the "%d" reading of integers.
#include "storage/Profile.h"

#include <cstdint>
#include <cstdio>

namespace
{
constexpr std::uint32_t kBufferSize = 128;

bool IsSpace(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\v' || ch == '\f' || ch == '\r';
}
} // namespace

CProfile::CProfile(const std::string& strPath) : m_strPath(strPath)
{
}

CProfile::~CProfile()
{
    ReleasePrivateProfileCache(m_strPath.c_str());
}

bool CProfile::WriteString(const std::string& strSection, const std::string& strKey,
                           const std::string& strValue)
{
    if (m_pNewFile)
    {
        m_pNewFile->SetValue(strSection, strKey, strValue);
        return true;
    }
    return WritePrivateProfileString(strSection.c_str(), strKey.c_str(), strValue.c_str(),
                                     m_strPath.c_str());
}

void CProfile::ReadString(const std::string& strSection, const std::string& strKey,
                          std::string& strValue, const std::string& strDefault)
{
    char szBuffer[kBufferSize];
    const std::uint32_t n =
        GetPrivateProfileString(strSection.c_str(), strKey.c_str(), strDefault.c_str(), szBuffer,
                                kBufferSize, m_strPath.c_str());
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
    char szDefault[16];
    std::snprintf(szDefault, sizeof szDefault, "%d", nDefault);
    std::string strText;
    ReadString(strSection, strKey, strText, szDefault);
    if (!ParseInt(strText, &nValue))
    {
        nValue = nDefault;
    }
}

bool CProfile::ParseInt(const std::string& strText, int* pValue)
{
    std::size_t i = 0;
    while (i < strText.size() && IsSpace(strText[i]))
    {
        ++i;
    }
    bool bNegative = false;
    if (i < strText.size() && (strText[i] == '+' || strText[i] == '-'))
    {
        bNegative = strText[i] == '-';
        ++i;
    }
    if (i == strText.size() || strText[i] < '0' || strText[i] > '9')
    {
        return false;
    }
    std::uint32_t nMagnitude = 0;
    for (; i < strText.size() && strText[i] >= '0' && strText[i] <= '9'; ++i)
    {
        nMagnitude = nMagnitude * 10u + static_cast<std::uint32_t>(strText[i] - '0');
    }
    const std::uint32_t nBits = bNegative ? 0u - nMagnitude : nMagnitude;
    *pValue = static_cast<int>(static_cast<std::int32_t>(nBits));
    return true;
}

bool CProfile::HasSection(const std::string& strSection)
{
    return PrivateProfileHasSection(strSection.c_str(), m_strPath.c_str());
}

EFileState CProfile::Probe(std::string* pError)
{
    return ProbePrivateProfile(m_strPath, pError);
}

void CProfile::StartNewFile()
{
    m_pNewFile = std::make_unique<CProfileText>();
}

bool CProfile::CommitNewFile(std::string* pError)
{
    if (!m_pNewFile)
    {
        return true;
    }
    const bool bOk = ReplaceFileContents(m_strPath, m_pNewFile->ToBytes(), pError);
    m_pNewFile.reset();
    return bOk;
}

std::string CProfile::NewFileBytes() const
{
    return m_pNewFile ? m_pNewFile->ToBytes() : std::string();
}
