// What a save keeps and cleans up besides the bytes: the old file's access control list and
// extended attributes on both save paths; the leftovers of killed saves of the same name, and
// nothing else; and the stamp that tells whether another program has written the file since.
#include "platform/WholeFile.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <sstream>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace
{
using CReplace = bool (*)(const std::string&, const std::string&, std::string*);
const std::pair<const char*, CReplace> kReplacers[] = {
    {"unnamed file", ReplaceFileContents},
    {"named file", ReplaceFileContentsThroughNamedFile},
};

void Write(const std::string& strPath, const std::string& bytes)
{
    std::ofstream(strPath, std::ios::binary | std::ios::trunc) << bytes;
}

std::string Read(const std::string& strPath)
{
    std::ifstream in(strPath, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A command's standard output.
std::string Output(const std::string& strCommand)
{
    std::string str;
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(strCommand.c_str(), "r"), &::pclose);
    if (!pipe)
    {
        return str;
    }
    std::array<char, 256> buffer{};
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe.get()) != nullptr)
    {
        str += buffer.data();
    }
    return str;
}

std::string Quoted(const std::string& str)
{
    return "'" + str + "'";
}

// The file's access control list as getfacl prints it, without the line that names the file.
std::string AccessList(const std::string& strPath)
{
    return Output("getfacl --omit-header --absolute-names " + Quoted(strPath) + " 2>&1");
}

std::string Attribute(const std::string& strPath, const char* pszName)
{
    std::array<char, 256> value{};
    const ssize_t n = ::getxattr(strPath.c_str(), pszName, value.data(), value.size());
    return n < 0 ? "<none>" : std::string(value.data(), static_cast<std::size_t>(n));
}

// A scratch folder on a file system that keeps user attributes and access lists: the temporary
// folder where it does (ext4 does; tmpfs may not), else beside the test program in the build
// tree.
std::unique_ptr<CScratchDir> AttributeScratch()
{
    auto pDir = std::make_unique<CScratchDir>();
    const std::string strProbe = pDir->Path("probe");
    Write(strProbe, "x");
    if (::setxattr(strProbe.c_str(), "user.cellwick", "1", 1, 0) == 0)
    {
        return pDir;
    }
    char szExe[4096] = {};
    const ssize_t n = ::readlink("/proc/self/exe", szExe, sizeof szExe - 1);
    std::string strHere(szExe, n > 0 ? static_cast<std::size_t>(n) : 0);
    strHere = strHere.substr(0, strHere.rfind('/'));
    ::setenv("TMPDIR", strHere.c_str(), 1);
    return std::make_unique<CScratchDir>();
}

void SetAge(const std::string& strPath, int nSeconds)
{
    const timespec times[2] = {{std::time(nullptr) - nSeconds, 0},
                               {std::time(nullptr) - nSeconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, strPath.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << strPath;
}

bool Exists(const std::string& strPath)
{
    struct stat st = {};
    return ::lstat(strPath.c_str(), &st) == 0;
}
} // namespace

TEST(SaveAttributes, AccessListAndAttributesSurviveBothSavePaths)
{
    const auto pDir = AttributeScratch();
    ASSERT_FALSE(Output("command -v setfacl").empty()) << "setfacl is missing (package acl)";
    for (const auto& replacer : kReplacers)
    {
        SCOPED_TRACE(replacer.first);
        const std::string strPath = pDir->Path(std::string("shared-") + replacer.first + ".SUD");
        Write(strPath, "old");
        ASSERT_EQ(::chmod(strPath.c_str(), 0640), 0);
        // A board shared with another user and a group through the list, and attributes that
        // a file manager or a sync tool put there, one of them empty and one binary.
        ASSERT_EQ(std::system(("setfacl -m u:nobody:rw,g:nogroup:r " + Quoted(strPath)).c_str()),
                  0);
        const std::string strBinary("a\0b\xff", 4);
        ASSERT_EQ(
            ::setxattr(strPath.c_str(), "user.xdg.origin.url", "https://example.org/p", 21, 0), 0);
        ASSERT_EQ(::setxattr(strPath.c_str(), "user.empty", "", 0, 0), 0);
        ASSERT_EQ(::setxattr(strPath.c_str(), "user.binary", strBinary.data(), strBinary.size(), 0),
                  0);
        const std::string strList = AccessList(strPath);
        ASSERT_NE(strList.find("user:nobody:rw-"), std::string::npos) << strList;
        struct stat before = {};
        ASSERT_EQ(::stat(strPath.c_str(), &before), 0);

        std::string strError;
        ASSERT_TRUE(replacer.second(strPath, "new", &strError)) << strError;
        struct stat after = {};
        ASSERT_EQ(::stat(strPath.c_str(), &after), 0);
        EXPECT_NE(after.st_ino, before.st_ino); // a new file, not the old one rewritten
        EXPECT_EQ(Read(strPath), "new");
        EXPECT_EQ(AccessList(strPath), strList);
        EXPECT_EQ(after.st_mode & 07777, before.st_mode & 07777);
        EXPECT_EQ(Attribute(strPath, "user.xdg.origin.url"), "https://example.org/p");
        EXPECT_EQ(Attribute(strPath, "user.empty"), "");
        EXPECT_EQ(Attribute(strPath, "user.binary"), strBinary);
    }
}

// A new file takes the folder's default list, as any new file does; the replacement of a file
// that had no list of its own has none either.
TEST(SaveAttributes, AFileWithoutAListGetsNoneFromTheFolder)
{
    const auto pDir = AttributeScratch();
    const std::string strFolder = pDir->Path("shared");
    ASSERT_EQ(::mkdir(strFolder.c_str(), 0755), 0);
    for (const auto& replacer : kReplacers)
    {
        SCOPED_TRACE(replacer.first);
        const std::string strPath = strFolder + "/" + replacer.first + ".SUD";
        Write(strPath, "old");
        ASSERT_EQ(::chmod(strPath.c_str(), 0644), 0);
        const std::string strList = AccessList(strPath);
        ASSERT_EQ(std::system(("setfacl -d -m u:nobody:rwx " + Quoted(strFolder)).c_str()), 0);
        std::string strError;
        ASSERT_TRUE(replacer.second(strPath, "new", &strError)) << strError;
        EXPECT_EQ(AccessList(strPath), strList);
        EXPECT_EQ(Attribute(strPath, "system.posix_acl_access"), "<none>");
        ASSERT_EQ(std::system(("setfacl -k " + Quoted(strFolder)).c_str()), 0);
    }
}

TEST(SaveLeftovers, ASaveRemovesOnlyItsNamesOldLeftovers)
{
    struct CCase
    {
        const char* pszName;
        int nAge; // seconds
        bool bRemoved;
    };
    const CCase kCases[] = {
        {".b.SUD.cellwick-Ab3xYz", 120, true},
        {".b.SUD.cellwick-000000", 3600 * 24 * 400, true},
        {".b.SUD.cellwick-Ab3xYz", 10, false}, // perhaps a save under way elsewhere
        {".b.SUD.cellwick-Ab3xY", 120, false},
        {".b.SUD.cellwick-Ab3xYz7", 120, false},
        {".b.SUD.cellwick-Ab3_Yz", 120, false},
        {".b.SUD.cellwick-Ab3xY.", 120, false},
        {".b.SUD.Ab3xYz", 120, false}, // rsync's, or another program's
        {"b.SUD.cellwick-Ab3xYz", 120, false},
        {".c.SUD.cellwick-Ab3xYz", 120, false}, // another board's
        {".b.SUD.cellwick-Ab3xYz.bak", 120, false},
        {".B.SUD.cellwick-Ab3xYz", 120, false},
    };
    for (const auto& replacer : kReplacers)
    {
        SCOPED_TRACE(replacer.first);
        for (const CCase& test : kCases)
        {
            SCOPED_TRACE(std::string(test.pszName) + ", " + std::to_string(test.nAge) + " s");
            CScratchDir dir;
            const std::string strPath = dir.Path("b.SUD");
            Write(strPath, "old");
            const std::string strLeft = dir.Path(test.pszName);
            Write(strLeft, "[GENERAL]\r\nMODE=1\r\n");
            SetAge(strLeft, test.nAge);
            std::string strError;
            ASSERT_TRUE(replacer.second(strPath, "new", &strError)) << strError;
            EXPECT_EQ(Exists(strLeft), !test.bRemoved);
            EXPECT_EQ(dir.List().size(), test.bRemoved ? 1u : 2u);
        }
    }
}

// Only regular files go: a link of the pattern stays (and so does what it names), a folder
// stays; a failed save removes nothing; a name too long for the pattern is cut to 200 bytes.
TEST(SaveLeftovers, LinksFoldersFailuresAndLongNames)
{
    for (const auto& replacer : kReplacers)
    {
        SCOPED_TRACE(replacer.first);
        CScratchDir dir;
        const std::string strPath = dir.Path("b.SUD");
        Write(strPath, "old");
        const std::string strTarget = dir.Path("precious");
        Write(strTarget, "keep");
        const std::string strLink = dir.Path(".b.SUD.cellwick-LinkAb");
        ASSERT_EQ(::symlink(strTarget.c_str(), strLink.c_str()), 0);
        SetAge(strLink, 120);
        const std::string strFolder = dir.Path(".b.SUD.cellwick-Folder");
        ASSERT_EQ(::mkdir(strFolder.c_str(), 0755), 0);
        SetAge(strFolder, 120);
        const std::string strLeft = dir.Path(".b.SUD.cellwick-Left00");
        Write(strLeft, "left");
        SetAge(strLeft, 120);

        // Read-only: the save fails and the leftover stays for a save that succeeds.
        ASSERT_EQ(::chmod(strPath.c_str(), 0444), 0);
        std::string strError;
        EXPECT_FALSE(replacer.second(strPath, "new", &strError));
        EXPECT_TRUE(Exists(strLeft));
        ASSERT_EQ(::chmod(strPath.c_str(), 0644), 0);
        ASSERT_TRUE(replacer.second(strPath, "new", &strError)) << strError;
        EXPECT_FALSE(Exists(strLeft));
        EXPECT_TRUE(Exists(strLink));
        EXPECT_EQ(Read(strTarget), "keep");
        EXPECT_TRUE(Exists(strFolder));

        const std::string strLong(230, 'n');
        const std::string strLongLeft = dir.Path("." + strLong.substr(0, 200) + ".cellwick-Ab3xYz");
        Write(strLongLeft, "left");
        SetAge(strLongLeft, 120);
        ASSERT_TRUE(replacer.second(dir.Path(strLong), "new", &strError)) << strError;
        EXPECT_FALSE(Exists(strLongLeft));
    }
}

TEST(FileStamp, TellsAnotherProgramsWriteFromATouch)
{
    CScratchDir dir;
    const std::string strPath = dir.Path("b.SUD");
    Write(strPath, "[GENERAL]\r\nMODE=1\r\n");
    const CFileStamp stamp = StampOf(Read(strPath));
    EXPECT_FALSE(FileChangedSince(strPath, stamp));
    SetAge(strPath, 500); // touched: the same bytes
    EXPECT_FALSE(FileChangedSince(strPath, stamp));
    Write(strPath, "[GENERAL]\r\nMODE=2\r\n"); // the same size
    EXPECT_TRUE(FileChangedSince(strPath, stamp));
    Write(strPath, "[GENERAL]\r\nMODE=1\r\n; note\r\n");
    EXPECT_TRUE(FileChangedSince(strPath, stamp));
    Write(strPath, "");
    EXPECT_TRUE(FileChangedSince(strPath, stamp));
    ASSERT_EQ(::unlink(strPath.c_str()), 0);
    EXPECT_FALSE(FileChangedSince(strPath, stamp)); // gone: nothing to lose
    EXPECT_FALSE(FileChangedSince(strPath, CFileStamp()));
    Write(strPath, "");
    EXPECT_TRUE(FileChangedSince(strPath, CFileStamp())); // there where it was not
    // The hash is FNV-1a: its published values.
    EXPECT_EQ(HashBytes(""), 0xcbf29ce484222325ull);
    EXPECT_EQ(HashBytes("a"), 0xaf63dc4c8601ec8cull);
    EXPECT_EQ(HashBytes("foobar"), 0x85944171f73967e8ull);
}
