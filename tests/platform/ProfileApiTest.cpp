// The private-profile functions: reading files the Windows way, line-preserving writes, the
// parse cache, and the in-memory text that the puzzle save builds.
#include "platform/ProfileApi.h"
#include "platform/IniGrammar.h"
#include "support/FileBytes.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unordered_map>
#include <vector>

namespace
{
// Reads through the profile function with a roomy buffer.
std::string GetValue(const std::string& strPath, const std::string& strSection,
                     const std::string& strKey, const std::string& strDefault = "<none>")
{
    char szBuffer[1024];
    const std::uint32_t n =
        GetPrivateProfileString(strSection.c_str(), strKey.c_str(), strDefault.c_str(), szBuffer,
                                sizeof szBuffer, strPath.c_str());
    EXPECT_EQ(n, std::string(szBuffer).size());
    return szBuffer;
}

struct CLookup
{
    const char* pszSection;
    const char* pszKey;
    const char* pszExpected;
};

// A file as someone might write it by hand for the old program, in lines without their ends.
const std::vector<std::string> kHandWritten = {
    "; a puzzle typed in by hand",
    "",
    "  [ General ]  ",
    "Mode = 2",
    "  time=\t5000  ",
    "name = \"quoted value\"",
    "other='single'",
    "mixed=\"not closed'",
    "lone=\"",
    "spaced=\"  kept inside  \"",
    "eq=a=b",
    "empty=",
    "this line has no equals sign",
    ";MODE=9",
    "MODE=3",
    "",
    "[digit(0,0)]",
    "selected=7",
    "[GENERAL]",
    "Extra=later section of the same name",
    "[broken",
    "visible=011111111",
};

const CLookup kHandWrittenLookups[] = {
    {"GENERAL", "MODE", "2"},            // spaces around "=", first of two keys
    {"general", "time", "5000"},         // case and blanks
    {" GENERAL ", " TIME ", "5000"},     // requested names are trimmed too
    {"GENERAL", "NAME", "quoted value"}, // one pair of quotes removed
    {"GENERAL", "OTHER", "single"},
    {"GENERAL", "MIXED", "\"not closed'"},
    {"GENERAL", "LONE", "\""},
    {"GENERAL", "SPACED", "  kept inside  "},
    {"GENERAL", "EQ", "a=b"},
    {"GENERAL", "EMPTY", ""}, // exists, empty: not the default
    {"GENERAL", "this line has no equals sign", "<none>"},
    {"GENERAL", ";MODE", "<none>"}, // a comment is no key
    {"GENERAL", "EXTRA", "<none>"}, // only the first [GENERAL] counts
    {"DIGIT(0,0)", "SELECTED", "7"},
    {"DIGIT(0,0)", "MODE", "<none>"},
    {"GENERAL", "VISIBLE", "<none>"}, // "[broken" holds no "=" so is just text
    {"missing", "MODE", "<none>"},
};

std::string Join(const std::vector<std::string>& lines, const std::string& strEnd)
{
    std::string bytes;
    for (const std::string& strLine : lines)
    {
        bytes += strLine + strEnd;
    }
    return bytes;
}
} // namespace

TEST(ProfileRead, HandWrittenFileWithEveryLineEnd)
{
    for (const char* pszEnd : {"\r\n", "\n", "\r", "\r\r\n"})
    {
        CScratchDir dir;
        const std::string strPath = dir.Path("hand.SUD");
        WriteBytes(strPath, Join(kHandWritten, pszEnd));
        for (const CLookup& lookup : kHandWrittenLookups)
        {
            EXPECT_EQ(GetValue(strPath, lookup.pszSection, lookup.pszKey), lookup.pszExpected)
                << "[" << lookup.pszSection << "] " << lookup.pszKey << " with line end "
                << testing::PrintToString(std::string(pszEnd));
        }
    }
}

TEST(ProfileRead, LastLineWithoutEndAndByteOrderMark)
{
    CScratchDir dir;
    const std::string strPath = dir.Path("a.ini");
    WriteBytes(strPath, "\xEF\xBB\xBF[S]\r\nK=last");
    EXPECT_EQ(GetValue(strPath, "S", "K"), "last");
}

TEST(ProfileRead, MissingFileGivesDefaultAndIsNotCreated)
{
    CScratchDir dir;
    const std::string strPath = dir.Path("none.SUD");
    EXPECT_EQ(GetValue(strPath, "GENERAL", "MODE", "dflt"), "dflt");
    EXPECT_EQ(GetValue(strPath, "GENERAL", "MODE", "dflt  "), "dflt"); // trailing blanks go
    EXPECT_FALSE(Exists(strPath));
    EXPECT_TRUE(dir.List().empty());
}

TEST(ProfileRead, FolderReadsAsMissing)
{
    CScratchDir dir;
    EXPECT_EQ(GetValue(dir.Root(), "GENERAL", "MODE", "d"), "d");
    std::string strError;
    EXPECT_EQ(ProbePrivateProfile(dir.Root(), &strError), EFileState::Unreadable);
    EXPECT_NE(strError.find("Is a directory"), std::string::npos) << strError;
    EXPECT_EQ(ProbePrivateProfile(dir.Path("x/y"), &strError), EFileState::Missing);
}

TEST(ProfileRead, ValueIsCutToTheBuffer)
{
    CScratchDir dir;
    const std::string strPath = dir.Path("long.ini");
    const std::string strLong(200, 'x');
    WriteBytes(strPath, "[S]\r\nK=" + strLong + "\r\n");
    char szBuffer[128];
    EXPECT_EQ(GetPrivateProfileString("S", "K", "", szBuffer, 128, strPath.c_str()), 127u);
    EXPECT_EQ(std::string(szBuffer), strLong.substr(0, 127));
    EXPECT_EQ(GetPrivateProfileString("S", "none", strLong.c_str(), szBuffer, 128, strPath.c_str()),
              127u);
    EXPECT_EQ(GetPrivateProfileString("S", "K", "", szBuffer, 1, strPath.c_str()), 0u);
    EXPECT_EQ(szBuffer[0], '\0');
}

TEST(ProfileRead, ValueEndsAtNulByte)
{
    CScratchDir dir;
    const std::string strPath = dir.Path("nul.ini");
    WriteBytes(strPath, std::string("[S]\nK=ab\0cd\n", 12));
    EXPECT_EQ(GetValue(strPath, "S", "K"), "ab");
}

TEST(ProfileWrite, FirstWriteCreatesTwoLines)
{
    CScratchDir dir;
    const std::string strPath = dir.Path("new.SUD");
    ASSERT_TRUE(WritePrivateProfileString(" GENERAL ", "MODE ", "1", strPath.c_str()));
    EXPECT_EQ(ReadBytes(strPath), "[GENERAL]\r\nMODE=1\r\n");
    EXPECT_EQ(dir.List().size(), 1u); // no temporary file left behind
}

struct CWriteCase
{
    const char* pszName;
    std::string strBefore;
    const char* pszSection;
    const char* pszKey;
    const char* pszValue;
    std::string strAfter;
};

TEST(ProfileWrite, EditsLeaveOtherLinesAlone)
{
    const CWriteCase kCases[] = {
        {"replace where it stands, keep spelling and line end", "; c\n[Gen]\n  Mode = 1 \nTIME=5\n",
         "GEN", "mode", "2", "; c\n[Gen]\nMode=2\nTIME=5\n"},
        {"rewrite leaves a single line", "[S]\r\nK=1\r\n", "S", "K", "1", "[S]\r\nK=1\r\n"},
        {"new key after the section's last key, not at the end of the file",
         "[A]\nx=1\n; note\n\n[B]\ny=2\n", "a", "z", "3", "[A]\nx=1\nz=3\r\n; note\n\n[B]\ny=2\n"},
        {"new key in a section without keys goes under its header", "[A]\n\n[B]\n", "A", "k", "v",
         "[A]\nk=v\r\n\n[B]\n"},
        {"new section at the end", "[A]\nx=1\n", "B", "y", "2", "[A]\nx=1\n[B]\r\ny=2\r\n"},
        {"no line end at the end of the file: a new section", "[A]\nx=1", "B", "y", "2",
         "[A]\nx=1\r\n[B]\r\ny=2\r\n"},
        {"no line end at the end of the file: a new key", "[A]\nx=1", "A", "y", "2",
         "[A]\nx=1\r\ny=2\r\n"},
        {"no line end after a bare header", "[A]", "A", "y", "2", "[A]\r\ny=2\r\n"},
        {"duplicate section: the first gets the key", "[A]\nx=1\n[a]\nx=2\n", "A", "x", "9",
         "[A]\nx=9\n[a]\nx=2\n"},
        {"lines before the first section stay and are no keys", "k=0\n", "S", "k", "1",
         "k=0\n[S]\r\nk=1\r\n"},
        {"comment that looks like a key is kept", "[S]\n;K=1\n", "S", "K", "2",
         "[S]\nK=2\r\n;K=1\n"},
        {"CR-only file keeps its CR ends", "[S]\rK=1\rL=2\r", "S", "L", "3", "[S]\rK=1\rL=3\r"},
    };
    for (const CWriteCase& test : kCases)
    {
        CScratchDir dir;
        const std::string strPath = dir.Path("f.ini");
        WriteBytes(strPath, test.strBefore);
        ASSERT_TRUE(
            WritePrivateProfileString(test.pszSection, test.pszKey, test.pszValue, strPath.c_str()))
            << test.pszName;
        EXPECT_EQ(ReadBytes(strPath), test.strAfter) << test.pszName;
        EXPECT_EQ(GetValue(strPath, test.pszSection, test.pszKey), test.pszValue) << test.pszName;
    }
}

TEST(ProfileWrite, UnwritablePlacesFailAndKeepTheFile)
{
    CScratchDir dir;
    const std::string strFile = dir.Path("plain");
    WriteBytes(strFile, "[S]\nK=1\n");
    // A folder in place of the file, and a file in place of the folder.
    EXPECT_FALSE(WritePrivateProfileString("S", "K", "2", dir.Root().c_str()));
    EXPECT_FALSE(WritePrivateProfileString("S", "K", "2", (strFile + "/x.ini").c_str()));
    EXPECT_EQ(ReadBytes(strFile), "[S]\nK=1\n");
    EXPECT_EQ(dir.List().size(), 1u);
}

TEST(ProfileWrite, ReplacingKeepsPermissionsAndFollowsLinks)
{
    CScratchDir dir;
    const std::string strFile = dir.Path("real.ini");
    const std::string strLink = dir.Path("link.ini");
    WriteBytes(strFile, "[S]\nK=1\n");
    ASSERT_EQ(::chmod(strFile.c_str(), 0640), 0);
    ASSERT_EQ(::symlink("real.ini", strLink.c_str()), 0);

    ASSERT_TRUE(WritePrivateProfileString("S", "K", "2", strLink.c_str()));
    struct stat st = {};
    ASSERT_EQ(::lstat(strLink.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    ASSERT_EQ(::stat(strFile.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(ReadBytes(strFile), "[S]\nK=2\n");
}

TEST(ProfileCache, ChangesBetweenCallsAreSeen)
{
    CScratchDir dir;
    const std::string strPath = dir.Path("c.ini");
    WriteBytes(strPath, "[S]\nK=1\n");
    EXPECT_EQ(GetValue(strPath, "S", "K"), "1");
    // Same size, rewritten in place at once: identity and size do not change.
    WriteBytes(strPath, "[S]\nK=2\n");
    EXPECT_EQ(GetValue(strPath, "S", "K"), "2");
    WriteBytes(strPath, "[S]\nK=three\n");
    EXPECT_EQ(GetValue(strPath, "S", "K"), "three");
    ASSERT_TRUE(WritePrivateProfileString("S", "K", "4", strPath.c_str()));
    EXPECT_EQ(GetValue(strPath, "S", "K"), "4");
    ASSERT_EQ(::unlink(strPath.c_str()), 0);
    EXPECT_EQ(GetValue(strPath, "S", "K"), "<none>");
    EXPECT_FALSE(PrivateProfileHasSection("S", strPath.c_str()));
}

TEST(ProfileCache, OldFileIsParsedOnceAndStillChecked)
{
    CScratchDir dir;
    const std::string strPath = dir.Path("old.ini");
    WriteBytes(strPath, "[S]\nK=1\n");
    // Timestamps well in the past make the parse trustworthy, so the cache is really used.
    const struct timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, strPath.c_str(), times, 0), 0);
    EXPECT_EQ(GetValue(strPath, "S", "K"), "1");
    EXPECT_EQ(GetValue(strPath, "S", "K"), "1");
    WriteBytes(strPath, "[S]\nK=2\n");
    EXPECT_EQ(GetValue(strPath, "S", "K"), "2");
    // Even when the change puts the old timestamps back, the change time gives it away.
    WriteBytes(strPath, "[S]\nK=3\n");
    ASSERT_EQ(::utimensat(AT_FDCWD, strPath.c_str(), times, 0), 0);
    EXPECT_EQ(GetValue(strPath, "S", "K"), "3");
}

TEST(ProfileText, SameBytesAsWritesThroughTheFile)
{
    // Random runs of writes, from random starting files, through both paths.
    const unsigned nSeed = std::random_device{}();
    std::printf("ProfileText seed %u\n", nSeed);
    std::mt19937 rng(nSeed);
    const char* const kSections[] = {"A", "a", " B", "c", "DIGIT(0,0)"};
    const char* const kKeys[] = {"k", "K ", "x", "long key", "MODE"};
    const char* const kStarts[] = {"", "[A]\nk=0", "; top\r\n[B]\r\n\r\nx=1\r\n;c\r\n",
                                   "[c]\r[A]\rK=2\r", "junk\n[a]\n[A]\nx=\n"};
    CScratchDir dir;
    for (int nRun = 0; nRun < 20; ++nRun)
    {
        const std::string strPath = dir.Path("run" + std::to_string(nRun) + ".ini");
        const std::string strStart = kStarts[rng() % 5];
        WriteBytes(strPath, strStart);
        CProfileText text(strStart);
        for (int nWrite = 0; nWrite < 15; ++nWrite)
        {
            const char* pszSection = kSections[rng() % 5];
            const char* pszKey = kKeys[rng() % 5];
            const std::string strValue = std::to_string(rng() % 100);
            text.SetValue(pszSection, pszKey, strValue);
            ASSERT_TRUE(
                WritePrivateProfileString(pszSection, pszKey, strValue.c_str(), strPath.c_str()));
        }
        ASSERT_EQ(text.ToBytes(), ReadBytes(strPath)) << "seed " << nSeed << " run " << nRun;
    }
}

TEST(ProfileWrite, NullValueDeletesTheKeyAndNullKeyTheSection)
{
    struct CCase
    {
        const char* pszName;
        std::string strBefore;
        const char* pszSection;
        const char* pszKey; // null: the section goes
        std::string strAfter;
    };
    const CCase kCases[] = {
        {"every line of the key in the first section, in any case",
         "[A]\r\nk=1\r\nx=3\r\n K =2\r\n[B]\r\nk=4\r\n", "a", "k", "[A]\r\nx=3\r\n[B]\r\nk=4\r\n"},
        {"a key the section does not have: nothing changes", "[A]\nx=1\n[a]\nk=2\n", "A", "k",
         "[A]\nx=1\n[a]\nk=2\n"},
        {"a comment that looks like the key stays", "[A]\n;k=1\nk=2\n", "A", "k", "[A]\n;k=1\n"},
        {"the last line, without a line end", "[A]\r\nx=1\r\nk=2", "A", "k", "[A]\r\nx=1\r\n"},
        {"every section of the name, with comments and blank lines in it",
         "; top\n[A]\nk=1\n; c\n\n[B]\ny=2\n[ a ]\nz=3", "A", nullptr, "; top\n[B]\ny=2\n"},
        {"the first section, byte order mark and all", "\xEF\xBB\xBF[A]\r\nk=1\r\n[B]\r\n", "A",
         nullptr, "[B]\r\n"},
        {"a section that is not there: nothing changes", "[A]\nk=1\n", "B", nullptr, "[A]\nk=1\n"},
    };
    for (const CCase& test : kCases)
    {
        SCOPED_TRACE(test.pszName);
        CScratchDir dir;
        const std::string strPath = dir.Path("d.ini");
        WriteBytes(strPath, test.strBefore);
        ASSERT_TRUE(
            WritePrivateProfileString(test.pszSection, test.pszKey, nullptr, strPath.c_str()));
        EXPECT_EQ(ReadBytes(strPath), test.strAfter);
        if (test.pszKey != nullptr)
        {
            EXPECT_EQ(GetValue(strPath, test.pszSection, test.pszKey), "<none>");
        }
        else
        {
            EXPECT_FALSE(PrivateProfileHasSection(test.pszSection, strPath.c_str()));
        }
        EXPECT_EQ(dir.List().size(), 1u);
    }
    // Deleting from a file that is not there creates none.
    CScratchDir dir;
    EXPECT_TRUE(WritePrivateProfileString("A", "k", nullptr, dir.Path("none.ini").c_str()));
    EXPECT_TRUE(WritePrivateProfileString("A", nullptr, nullptr, dir.Path("none.ini").c_str()));
    EXPECT_TRUE(dir.List().empty());
}

TEST(ProfileText, EditsAfterADeletionSeeTheLinesAReaderSees)
{
    // Without "k=1", the CR of "[A]" and the LF of the blank line are one CR LF: the text holds
    // a bare header, under which a new key goes.
    const std::string strStart = "[A]\rk=1\n\n";
    CProfileText text(strStart);
    text.DeleteKey("A", "k");
    EXPECT_EQ(text.ToBytes(), "[A]\r\n");
    text.SetValue("A", "y", "2");
    CProfileText reread(std::string("[A]\r\n"));
    reread.SetValue("A", "y", "2");
    EXPECT_EQ(text.ToBytes(), reread.ToBytes());
    EXPECT_EQ(text.ToBytes(), "[A]\r\ny=2\r\n");
}

TEST(ProfileIndex, NamesWithTheSameHashAreToldApart)
{
    // Find two section names that share a hash under this process's seed; among half a million
    // random names two almost surely do (the chance that none do is below 1e-12).
    const unsigned nSeed = std::random_device{}();
    std::printf("ProfileIndex seed %u\n", nSeed);
    std::mt19937 rng(nSeed);
    std::unordered_map<std::uint32_t, std::string> seen;
    std::string strFirst;
    std::string strSecond;
    for (int i = 0; i < 500000 && strSecond.empty(); ++i)
    {
        std::string strName(10, 'a');
        for (char& ch : strName)
        {
            ch = static_cast<char>('a' + rng() % 26);
        }
        const std::uint32_t h =
            ini::HashName(ini::CSpan{strName.data(), strName.size()}, ini::ProcessHashSeed());
        const auto result = seen.emplace(h, strName);
        if (!result.second && result.first->second != strName)
        {
            strFirst = result.first->second;
            strSecond = strName;
        }
    }
    ASSERT_FALSE(strSecond.empty());

    const CProfileIndex both("[" + strFirst + "]\nk=first\n[" + strSecond + "]\nk=second\n[" +
                             strFirst + "]\nk=later\n");
    std::string strValue;
    ASSERT_TRUE(both.Find(strFirst, "k", &strValue));
    EXPECT_EQ(strValue, "first");
    ASSERT_TRUE(both.Find(strSecond, "K", &strValue));
    EXPECT_EQ(strValue, "second");

    const CProfileIndex onlyFirst("[" + strFirst + "]\nk=first\n");
    EXPECT_TRUE(onlyFirst.HasSection(strFirst));
    EXPECT_FALSE(onlyFirst.HasSection(strSecond));
    EXPECT_FALSE(onlyFirst.Find(strSecond, "k", &strValue));
}
