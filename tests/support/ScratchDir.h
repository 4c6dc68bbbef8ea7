// CScratchDir: a fresh folder for one test, benchmark or fuzz run, removed with all it holds.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <ftw.h>
#include <stdexcept>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

// Made by mkdtemp under $TMPDIR (or /tmp), so that parallel runs never meet. The constructor
// throws when no folder can be made; the destructor removes the tree without following links
// and says on stderr what it could not remove.
class CScratchDir
{
public:
    explicit CScratchDir(const char* pszPrefix = "cellwick")
    {
        const char* pszTmp = std::getenv("TMPDIR");
        std::string strTemplate =
            std::string(pszTmp != nullptr && *pszTmp != '\0' ? pszTmp : "/tmp") + "/" + pszPrefix +
            "-XXXXXX";
        if (::mkdtemp(&strTemplate[0]) == nullptr)
        {
            throw std::runtime_error("mkdtemp failed for " + strTemplate);
        }
        m_strPath = strTemplate;
    }
    ~CScratchDir()
    {
        if (::nftw(m_strPath.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS) != 0)
        {
            std::fprintf(stderr, "could not remove all of %s\n", m_strPath.c_str());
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
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(m_strPath, error))
        {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

private:
    static int RemoveEntry(const char* pszPath, const struct stat*, int nType, struct FTW*)
    {
        const int nResult = nType == FTW_DP ? ::rmdir(pszPath) : ::unlink(pszPath);
        if (nResult != 0)
        {
            std::fprintf(stderr, "could not remove %s\n", pszPath);
        }
        return 0; // remove what can be removed
    }

    std::string m_strPath;
};
