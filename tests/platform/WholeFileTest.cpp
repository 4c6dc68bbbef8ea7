// Whole-file I/O: one read per file and a size limit; replacement that follows links and
// respects read-only files. (Saves killed half-way are a test of the puzzle files, in storage.)
#include "platform/WholeFile.h"
#include "support/FileBytes.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Gives the permission bits with setuid, setgid and sticky but without the file type. It follows
// links, and if stat fails the test is marked failed and the result is 0.
mode_t ModeOf(const std::string& strPath)
{
    struct stat st = {};
    EXPECT_EQ(::stat(strPath.c_str(), &st), 0) << strPath;
    return st.st_mode & 07777;
}

bool IsLink(const std::string& strPath)
{
    // lstat looks at the link itself, where stat would describe the file it leads to. A missing
    // path gives false.
    struct stat st = {};
    return ::lstat(strPath.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

std::size_t CountEntries(const std::string& strFolder)
{
    // The iterator leaves out "." and ".." but yields names that start with a dot, so a hidden
    // temporary file would be counted.
    const std::filesystem::directory_iterator entries(strFolder);
    return static_cast<std::size_t>(std::distance(begin(entries), end(entries)));
}

mode_t NewFileMode()
{
    // The mask can only be read by setting another, so it is put back at once. With a mask of 022
    // the result is 0666 & ~022 = 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

using FReplace = std::function<bool(const std::string&, const std::string&, std::string*)>;

// Both ways of replacing a file must behave alike; the named one is what file systems without
// unnamed files get.
const std::pair<const char*, FReplace> kReplacers[] = {
    {"unnamed file", ReplaceFileContents},
    {"named file", ReplaceFileContentsThroughNamedFile},
};
} // namespace

TEST(WholeFileRead, OneOpenAndOneReadOfTheData)
{
    CScratchDir dir;
    const std::string strPath = dir.Path("a.ini");
    const std::string bytes(5000, 'x');
    WriteBytes(strPath, bytes);
    // The counts are running totals, so only the difference between two snapshots belongs to this
    // read.
    const CFileReadCounts before = FileReadCounts();
    std::string read;
    ASSERT_EQ(ReadWholeFile(strPath, &read, nullptr), EFileState::Readable);
    const CFileReadCounts after = FileReadCounts();
    EXPECT_EQ(read, bytes);
    EXPECT_EQ(after.nOpens - before.nOpens, 1u);
    EXPECT_LE(after.nReads - before.nReads, 2u); // the data, then the end
}

TEST(WholeFileRead, LargerThanTheLimitIsRefusedUnread)
{
    CScratchDir dir;
    const std::string strPath = dir.Path("big.ini");
    // At 1001 bytes the file is one over the first limit and exactly at the second, which shows
    // that a file as large as the limit is still read.
    WriteBytes(strPath, std::string(1001, 'x'));
    for (std::uint64_t nLimit : {std::uint64_t{1000}, std::uint64_t{1001}})
    {
        const CFileReadCounts before = FileReadCounts();
        std::string bytes = "untouched";
        std::string strError;
        const EFileState state = ReadWholeFile(strPath, &bytes, &strError, nLimit);
        if (nLimit == 1000)
        {
            EXPECT_EQ(state, EFileState::TooLarge);
            // A refusal must leave the caller's buffer as it was.
            EXPECT_EQ(bytes, "untouched");
            // Searching backwards from position 0 can only match at the start, so this checks that
            // the message begins with the path.
            EXPECT_EQ(strError.rfind(strPath + " is too large", 0), 0u) << strError;
            EXPECT_EQ(FileReadCounts().nReads, before.nReads);
        }
        else
        {
            EXPECT_EQ(state, EFileState::Readable);
            EXPECT_EQ(bytes.size(), 1001u);
        }
    }
}

TEST(WholeFileReplace, FollowsLinksEvenToFilesNotThereYet)
{
    for (const auto& replacer : kReplacers)
    {
        SCOPED_TRACE(replacer.first);
        CScratchDir dir;
        ASSERT_EQ(::mkdir(dir.Path("sub").c_str(), 0755), 0);
        // A dangling link, a relative link to it from another folder, and an absolute one.
        ASSERT_EQ(::symlink("real.SUD", dir.Path("sub/dangling.SUD").c_str()), 0);
        // A relative link is resolved from its own folder: chain.SUD leads to sub/dangling.SUD,
        // and from there to sub/real.SUD, not to a real.SUD beside chain.SUD.
        ASSERT_EQ(::symlink("sub/dangling.SUD", dir.Path("chain.SUD").c_str()), 0);
        ASSERT_EQ(::symlink(dir.Path("sub/real.SUD").c_str(), dir.Path("absolute.SUD").c_str()), 0);

        std::string strError;
        ASSERT_TRUE(replacer.second(dir.Path("chain.SUD"), "one", &strError)) << strError;
        EXPECT_EQ(ReadBytes(dir.Path("sub/real.SUD")), "one");
        EXPECT_TRUE(IsLink(dir.Path("chain.SUD")));
        EXPECT_TRUE(IsLink(dir.Path("sub/dangling.SUD")));
        // With no old file to take a mode from, the result must look like any newly created file;
        // a private 0600 temporary file moved into place would fail here.
        EXPECT_EQ(ModeOf(dir.Path("sub/real.SUD")), NewFileMode());

        // 0640 differs from the usual 0644 of a new file, so the check below shows that the mode
        // came from the old file.
        ASSERT_EQ(::chmod(dir.Path("sub/real.SUD").c_str(), 0640), 0);
        ASSERT_TRUE(replacer.second(dir.Path("absolute.SUD"), "two", &strError)) << strError;
        EXPECT_EQ(ReadBytes(dir.Path("sub/real.SUD")), "two");
        EXPECT_EQ(ModeOf(dir.Path("sub/real.SUD")), 0640u);
        EXPECT_TRUE(IsLink(dir.Path("absolute.SUD")));
        EXPECT_EQ(dir.List().size(), 3u); // sub and two links: no temporary file
        // These are dangling.SUD and real.SUD; a temporary file left beside the real file would
        // make three.
        EXPECT_EQ(CountEntries(dir.Path("sub")), 2u);
    }
}

TEST(WholeFileReplace, RefusesWhatMustNotBeReplaced)
{
    struct CCase
    {
        const char* pszName;
        std::function<void(const CScratchDir&)> make; // makes "target" in the folder
        const char* pszPath;                          // what the save is given
        const char* pszReason;
    };
    const auto readOnly = [](mode_t mode)
    {
        // The mode is captured by value because the outer call has returned by the time the case
        // runs this function.
        return [mode](const CScratchDir& dir)
        {
            WriteBytes(dir.Path("target"), "old");
            ASSERT_EQ(::chmod(dir.Path("target").c_str(), mode), 0);
        };
    };
    const CCase kCases[] = {
        {"read-only for everyone", readOnly(0444), "target", " is read-only"},
        {"readable by its owner only", readOnly(0400), "target", " is read-only"},
        {"through a link",
         [&](const CScratchDir& dir)
         {
             readOnly(0444)(dir);
             ASSERT_EQ(::symlink("target", dir.Path("link").c_str()), 0);
         },
         "link", " is read-only"},
        {"a named pipe",
         [](const CScratchDir& dir) { ASSERT_EQ(::mkfifo(dir.Path("target").c_str(), 0644), 0); },
         "target", "not a regular file"},
        {"links in a loop",
         [](const CScratchDir& dir)
         {
             // The two links name each other, so following either one never reaches a file.
             ASSERT_EQ(::symlink("target", dir.Path("link").c_str()), 0);
             ASSERT_EQ(::symlink("link", dir.Path("target").c_str()), 0);
         },
         "link", "Too many levels of symbolic links"},
    };
    for (const auto& replacer : kReplacers)
    {
        for (const CCase& test : kCases)
        {
            SCOPED_TRACE(std::string(replacer.first) + ", " + test.pszName);
            CScratchDir dir;
            test.make(dir);
            struct stat before = {};
            // An ASSERT that fails inside make leaves only that function, so this one stops the
            // test if target was not made. It has to be lstat, since stat would fail on the loop.
            ASSERT_EQ(::lstat(dir.Path("target").c_str(), &before), 0);
            const auto namesBefore = dir.List();

            const std::string strPath = dir.Path(test.pszPath);
            std::string strError;
            EXPECT_FALSE(replacer.second(strPath, "new", &strError));
            // The message must name the path the caller gave, which in the link cases is the link
            // and not its target.
            EXPECT_NE(strError.find(strPath), std::string::npos) << strError;
            EXPECT_NE(strError.find(test.pszReason), std::string::npos) << strError;

            struct stat after = {};
            ASSERT_EQ(::lstat(dir.Path("target").c_str(), &after), 0);
            // A replacement would be a new file with another inode number, even if its mode were
            // the same.
            EXPECT_EQ(after.st_ino, before.st_ino);
            EXPECT_EQ(after.st_mode, before.st_mode);
            // Only regular files are read back: opening a pipe that has no writer would block, and
            // the loop cannot be opened at all.
            if (S_ISREG(after.st_mode))
            {
                EXPECT_EQ(ReadBytes(dir.Path("target")), "old");
            }
            // The same names as before also means that the failed save left no temporary file.
            EXPECT_EQ(dir.List(), namesBefore);
        }
    }
    // A write bit for anyone is enough: the owner may have left it to the group.
    CScratchDir dir;
    WriteBytes(dir.Path("group"), "old");
    // In 0464 only the group may write. The save must still succeed and keep these bits, so the
    // rule goes by the mode and not by whether the owner could open the file for writing.
    ASSERT_EQ(::chmod(dir.Path("group").c_str(), 0464), 0);
    EXPECT_TRUE(ReplaceFileContents(dir.Path("group"), "new", nullptr));
    EXPECT_EQ(ReadBytes(dir.Path("group")), "new");
    EXPECT_EQ(ModeOf(dir.Path("group")), 0464u);
}
