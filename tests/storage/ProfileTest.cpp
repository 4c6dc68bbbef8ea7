// CProfile: strings through the 128-character buffer and integers in the "%d" encoding.
#include "StorageTestUtil.h"

#include "storage/Profile.h"

#include <gtest/gtest.h>

#include <climits>

TEST(Profile, ReadIntParsesLikePercentD)
{
    struct CCase
    {
        const char* pszStored; // the whole value as it stands after "="
        int nExpected;
    };
    const CCase kCases[] = {
        {"7", 7},
        {"\" 7\"", 7}, // blanks kept inside quotes are skipped by the conversion
        {"-3", -3},
        {"+4", 4},
        {"12abc", 12},
        {"0012", 12},
        {"abc", 99},
        {"", 99},
        {"-", 99},
        {"- 5", 99},
        {"\"\"", 99},
        {"2147483647", 2147483647},
        {"-2147483648", INT_MIN},
        // Beyond 32 bits the text wraps, as the old conversion did.
        {"4294967295", -1},
        {"2147483648", INT_MIN},
        {"4294967296", 0},
        {"99999999999999999999", 1661992959},
    };
    CScratchDir dir;
    const std::string strPath = dir.Path("int.ini");
    std::string bytes = "[S]\r\n";
    for (std::size_t i = 0; i < std::size(kCases); ++i)
    {
        bytes += "K" + std::to_string(i) + "=" + kCases[i].pszStored + "\r\n";
    }
    WriteBytes(strPath, bytes);
    CProfile profile(strPath);
    for (std::size_t i = 0; i < std::size(kCases); ++i)
    {
        int nValue = -12345;
        profile.ReadInt("S", "K" + std::to_string(i), nValue, 99);
        EXPECT_EQ(nValue, kCases[i].nExpected) << kCases[i].pszStored;
    }
    int nMissing = 0;
    profile.ReadInt("S", "none", nMissing, -77);
    EXPECT_EQ(nMissing, -77);
}

TEST(Profile, IntegersRoundTripAtTheLimits)
{
    CScratchDir dir;
    const std::string strPath = dir.Path("limits.ini");
    CProfile profile(strPath);
    for (int nValue : {INT_MIN, -1, 0, 1, INT_MAX})
    {
        ASSERT_TRUE(profile.WriteInt("S", "K", nValue));
        int nRead = 0;
        profile.ReadInt("S", "K", nRead, 5);
        EXPECT_EQ(nRead, nValue);
    }
    EXPECT_EQ(ReadBytes(strPath), "[S]\r\nK=2147483647\r\n");
}

TEST(Profile, StringsThroughTheBuffer)
{
    CScratchDir dir;
    const std::string strPath = dir.Path("s.ini");
    CProfile profile(strPath);
    const std::string strLong(200, 'v');
    ASSERT_TRUE(profile.WriteString("Sec", "Long", strLong));
    ASSERT_TRUE(profile.WriteString("Sec", "Empty", ""));

    std::string strValue;
    profile.ReadString("SEC", "LONG", strValue, "d");
    EXPECT_EQ(strValue, strLong.substr(0, 127));
    profile.ReadString("sec", "empty", strValue, "d");
    EXPECT_EQ(strValue, "");
    int nValue = 0;
    profile.ReadInt("sec", "empty", nValue, 42);
    EXPECT_EQ(nValue, 42);
    profile.ReadString("sec", "none", strValue, strLong);
    EXPECT_EQ(strValue, strLong.substr(0, 127));
}

TEST(Profile, ReadingCreatesNothing)
{
    CScratchDir dir;
    const std::string strPath = dir.Path("none.SUD");
    {
        CProfile profile(strPath);
        std::string strValue;
        profile.ReadString("GENERAL", "MODE", strValue, "x");
        EXPECT_EQ(strValue, "x");
        EXPECT_FALSE(profile.HasSection("GENERAL"));
        EXPECT_EQ(profile.Probe(nullptr), EFileState::Missing);
    }
    EXPECT_FALSE(Exists(strPath));
}

TEST(Profile, NewFileReplacesTheOldInOneStep)
{
    CScratchDir dir;
    const std::string strPath = dir.Path("n.ini");
    WriteBytes(strPath, "[Old]\r\nK=1\r\n");
    CProfile profile(strPath);
    profile.StartNewFile();
    profile.WriteString("New", "K", "2");
    profile.WriteString("New", "K", "3");
    // Nothing reaches the file before the commit.
    EXPECT_EQ(ReadBytes(strPath), "[Old]\r\nK=1\r\n");
    EXPECT_EQ(profile.NewFileBytes(), "[New]\r\nK=3\r\n");
    std::string strError;
    ASSERT_TRUE(profile.CommitNewFile(&strError)) << strError;
    EXPECT_EQ(ReadBytes(strPath), "[New]\r\nK=3\r\n");
    // After the commit, writes go to the file again.
    ASSERT_TRUE(profile.WriteString("New", "L", "4"));
    EXPECT_EQ(ReadBytes(strPath), "[New]\r\nK=3\r\nL=4\r\n");
}
