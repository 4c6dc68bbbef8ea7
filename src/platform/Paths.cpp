// File paths as bytes, over POSIX calls.
#include "platform/Paths.h"

#include <climits>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

std::string FolderOfPath(const std::string& strPath)
{
    const std::size_t n = strPath.rfind('/');
    if (n == std::string::npos)
    {
        return ".";
    }
    return n == 0 ? "/" : strPath.substr(0, n);
}

std::string NameOfPath(const std::string& strPath)
{
    return strPath.substr(strPath.rfind('/') + 1);
}

std::string AbsolutePath(const std::string& strPath)
{
    std::string strWhole = strPath;
    if (strPath.empty() || strPath[0] != '/')
    {
        std::vector<char> folder(PATH_MAX);
        if (::getcwd(folder.data(), folder.size()) == nullptr)
        {
            return std::string();
        }
        strWhole = std::string(folder.data()) + "/" + strPath;
    }
    // Lexically, as a shell's cd does: "a//b" and "a/./b" are "a/b", "a/c/../b" is "a/b", and
    // nothing goes above the root.
    std::vector<std::string> parts;
    std::size_t nStart = 0;
    while (nStart <= strWhole.size())
    {
        std::size_t nEnd = strWhole.find('/', nStart);
        if (nEnd == std::string::npos)
        {
            nEnd = strWhole.size();
        }
        const std::string strPart = strWhole.substr(nStart, nEnd - nStart);
        if (strPart == "..")
        {
            if (!parts.empty())
            {
                parts.pop_back();
            }
        }
        else if (!strPart.empty() && strPart != ".")
        {
            parts.push_back(strPart);
        }
        nStart = nEnd + 1;
    }
    std::string strClean;
    for (const std::string& strPart : parts)
    {
        strClean += "/" + strPart;
    }
    return strClean.empty() ? "/" : strClean;
}

bool IsFolderPath(const std::string& strPath)
{
    struct stat st = {};
    return !strPath.empty() && ::stat(strPath.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsLinkPath(const std::string& strPath)
{
    struct stat st = {};
    return ::lstat(strPath.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}
