// Paths as bytes: folder and name, absolute and cleaned, whatever the bytes are.
#include "platform/Paths.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

TEST(Paths, FolderAndNameAndTheCleanAbsolutePath)
{
    struct CCase
    {
        const char* pszPath;
        const char* pszFolder;
        const char* pszName;
        const char* pszAbsolute; // "~" stands for the working folder
    };
    const CCase kCases[] = {
        {"/a/b.SUD", "/a", "b.SUD", "/a/b.SUD"},
        {"/b.SUD", "/", "b.SUD", "/b.SUD"},
        {"b.SUD", ".", "b.SUD", "~/b.SUD"},
        {"x/\xff\xfe-caf\xe9.SUD", "x", "\xff\xfe-caf\xe9.SUD", "~/x/\xff\xfe-caf\xe9.SUD"},
        {"/a//b/./c/../d.SUD", "/a//b/./c/..", "d.SUD", "/a/b/d.SUD"},
        {"/../../d.SUD", "/../..", "d.SUD", "/d.SUD"},
        {"/a/b/", "/a/b", "", "/a/b"},
        {"/", "/", "", "/"},
        {"./", ".", "", "~"},
    };
    const CScratchDir dir;
    char szOld[4096] = {};
    ASSERT_NE(::getcwd(szOld, sizeof szOld), nullptr);
    ASSERT_EQ(::chdir(dir.Root().c_str()), 0);
    for (const CCase& test : kCases)
    {
        SCOPED_TRACE(test.pszPath);
        EXPECT_EQ(FolderOfPath(test.pszPath), test.pszFolder);
        EXPECT_EQ(NameOfPath(test.pszPath), test.pszName);
        std::string strAbsolute = test.pszAbsolute;
        if (strAbsolute[0] == '~')
        {
            strAbsolute = dir.Root() + strAbsolute.substr(1);
        }
        EXPECT_EQ(AbsolutePath(test.pszPath), strAbsolute);
    }
    const std::string strOdd = dir.Path("\xe9t\xe9");
    ASSERT_EQ(::mkdir(strOdd.c_str(), 0755), 0);
    EXPECT_TRUE(IsFolderPath(strOdd));
    EXPECT_TRUE(IsFolderPath("\xe9t\xe9"));
    EXPECT_FALSE(IsFolderPath(strOdd + "/none"));
    EXPECT_FALSE(IsFolderPath(""));
    ASSERT_EQ(::chdir(szOld), 0);
}
