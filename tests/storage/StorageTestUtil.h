// Whole-file helpers for the storage tests, and the shared scratch folder.
#pragma once

#include "platform/ProfileApi.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>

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
