// The private-profile functions: read the file, look up or edit its text, write it back.
#include "platform/ProfileApi.h"

#include "platform/IniGrammar.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace
{
// The file's text, or an empty one when it is missing or cannot be read.
CProfileIndex ReadProfile(const char* pszPath)
{
    std::string bytes;
    if (ReadWholeFile(pszPath, &bytes, nullptr) != EFileState::Readable)
    {
        bytes.clear();
    }
    return CProfileIndex(std::move(bytes));
}
} // namespace

std::uint32_t GetProfileStringFromText(const CProfileIndex& text, const char* pszSection,
                                       const char* pszKey, const char* pszDefault, char* pszBuffer,
                                       std::uint32_t nSize)
{
    if (pszBuffer == nullptr || nSize == 0)
    {
        return 0;
    }
    std::string strValue;
    bool bFound =
        pszSection != nullptr && pszKey != nullptr && text.Find(pszSection, pszKey, &strValue);
    if (bFound)
    {
        // A value is a C string to the caller: it ends at a NUL byte.
        strValue.resize(std::strlen(strValue.c_str()));
    }
    else
    {
        strValue = pszDefault != nullptr ? pszDefault : "";
        while (!strValue.empty() && ini::IsBlank(strValue.back()))
        {
            strValue.pop_back();
        }
    }
    const std::size_t n = std::min<std::size_t>(strValue.size(), nSize - 1);
    std::memcpy(pszBuffer, strValue.data(), n);
    pszBuffer[n] = '\0';
    return static_cast<std::uint32_t>(n);
}

std::uint32_t GetPrivateProfileString(const char* pszSection, const char* pszKey,
                                      const char* pszDefault, char* pszBuffer, std::uint32_t nSize,
                                      const char* pszPath)
{
    if (pszBuffer == nullptr || nSize == 0)
    {
        return 0;
    }
    const CProfileIndex text = pszPath != nullptr && pszSection != nullptr && pszKey != nullptr
                                   ? ReadProfile(pszPath)
                                   : CProfileIndex();
    return GetProfileStringFromText(text, pszSection, pszKey, pszDefault, pszBuffer, nSize);
}

bool WritePrivateProfileString(const char* pszSection, const char* pszKey, const char* pszValue,
                               const char* pszPath)
{
    if (pszSection == nullptr || pszPath == nullptr)
    {
        return false;
    }
    std::string bytes;
    const EFileState state = ReadWholeFile(pszPath, &bytes, nullptr);
    if (state == EFileState::Unreadable || state == EFileState::TooLarge)
    {
        return false;
    }
    const bool bDelete = pszKey == nullptr || pszValue == nullptr;
    if (bDelete && state == EFileState::Missing)
    {
        return true; // nothing to delete, and a deletion creates no file
    }
    CProfileText text(bytes);
    if (pszKey == nullptr)
    {
        text.DeleteSection(pszSection);
    }
    else if (pszValue == nullptr)
    {
        text.DeleteKey(pszSection, pszKey);
    }
    else
    {
        text.SetValue(pszSection, pszKey, pszValue);
    }
    return ReplaceFileContents(pszPath, text.ToBytes(), nullptr);
}

bool PrivateProfileHasSection(const char* pszSection, const char* pszPath)
{
    return pszSection != nullptr && pszPath != nullptr &&
           ReadProfile(pszPath).HasSection(pszSection);
}

EFileState ProbePrivateProfile(const std::string& strPath, std::string* pError)
{
    std::string bytes;
    return ReadWholeFile(strPath, &bytes, pError);
}
