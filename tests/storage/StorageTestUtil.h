// Scratch folders and whole-file helpers for the storage tests.
#pragma once

#include "platform/ProfileApi.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// A fresh folder from mkdtemp, removed with everything in it at the end of the test.
class CScratchDir
{
public:
    CScratchDir()
    {
        const char* pszTmp = std::getenv("TMPDIR");
        std::string strTemplate = std::string(pszTmp ? pszTmp : "/tmp") + "/cellwick-st-XXXXXX";
        if (::mkdtemp(&strTemplate[0]) == nullptr)
        {
            ADD_FAILURE() << "mkdtemp failed";
        }
        m_strPath = strTemplate;
    }
    ~CScratchDir()
    {
        const std::string strCommand = "rm -rf '" + m_strPath + "'";
        if (std::system(strCommand.c_str()) != 0)
        {
            ADD_FAILURE() << "could not remove " << m_strPath;
        }
    }
    CScratchDir(const CScratchDir&) = delete;
    CScratchDir& operator=(const CScratchDir&) = delete;

    std::string Path(const std::string& strName) const { return m_strPath + "/" + strName; }
    const std::string& Root() const { return m_strPath; }

    // Names in the folder, without "." and "..".
    std::vector<std::string> List() const
    {
        std::vector<std::string> names;
        if (DIR* pDir = ::opendir(m_strPath.c_str()))
        {
            while (const dirent* pEntry = ::readdir(pDir))
            {
                const std::string strName = pEntry->d_name;
                if (strName != "." && strName != "..")
                {
                    names.push_back(strName);
                }
            }
            ::closedir(pDir);
        }
        return names;
    }

private:
    std::string m_strPath;
};

inline void WriteBytes(const std::string& strPath, const std::string& bytes)
{
    std::ofstream out(strPath, std::ios::binary | std::ios::trunc);
    out << bytes;
    ASSERT_TRUE(out.good()) << strPath;
}

inline std::string ReadBytes(const std::string& strPath)
{
    std::ifstream in(strPath, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline bool Exists(const std::string& strPath)
{
    struct stat st = {};
    return ::stat(strPath.c_str(), &st) == 0;
}

// Reads through the profile function with a roomy buffer.
inline std::string GetValue(const std::string& strPath, const std::string& strSection,
                            const std::string& strKey, const std::string& strDefault = "<none>")
{
    char szBuffer[1024];
    const std::uint32_t n =
        GetPrivateProfileString(strSection.c_str(), strKey.c_str(), strDefault.c_str(), szBuffer,
                                sizeof szBuffer, strPath.c_str());
    EXPECT_EQ(n, std::string(szBuffer).size());
    return szBuffer;
}
