// Puzzle saves killed at random moments: the file is always one whole board or the other, hardly
// any temporary file is left behind, and the next save a minute later removes what was.
#include "StorageTestUtil.h"

#include "model/BoardWnd.h"
#include "support/SolvedBoard.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
// Fills every cell and sets the mode.
void FillBoard(CBoardWnd& board, int nMode)
{
    board.SetMode(MODE_SETUP);
    solved_grid::PlaceAll(board);
    board.SetMode(nMode);
}
} // namespace

TEST(PuzzleSave, KilledSavesLeaveNoTemporaryFilesAndNoPartialFile)
{
    const unsigned nSeed = std::random_device{}();
    std::printf("KilledSaves seed %u\n", nSeed);
    std::mt19937 rng(nSeed);

    CScratchDir dir;
    const std::string strPath = dir.Path("board.SUD");
    CBoardWnd boards[2];
    std::string files[2];
    for (int i = 0; i < 2; ++i)
    {
        FillBoard(boards[i], i == 0 ? MODE_SETUP : MODE_PAUSED);
        ASSERT_TRUE(boards[i].SaveToFile(strPath));
        files[i] = ReadBytes(strPath);
    }
    ASSERT_NE(files[0], files[1]);

    constexpr int kKills = 400;
    int nPartial = 0;
    for (int nKill = 0; nKill < kKills; ++nKill)
    {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0)
        {
            // The child saves the two boards in turn until it is killed.
            for (unsigned n = 0;; ++n)
            {
                boards[n % 2].SaveToFile(strPath);
            }
        }
        ::usleep(static_cast<useconds_t>(rng() % 3000));
        ASSERT_EQ(::kill(pid, SIGKILL), 0);
        int nStatus = 0;
        ASSERT_EQ(::waitpid(pid, &nStatus, 0), pid);
        const std::string bytes = ReadBytes(strPath);
        nPartial += bytes != files[0] && bytes != files[1];
    }
    // Only a kill between naming the new file and renaming it leaves a hidden file: that is a
    // few microseconds of a save, a few kills in a hundred where saves are quickest (a folder
    // in memory, where flushing costs nothing) and fewer on a disk. A temporary file made with
    // its name from the start stays after about every second kill.
    const std::size_t nLeft = dir.List().size() - 1;
    std::printf("%d kills left %zu temporary files\n", kKills, nLeft);
    EXPECT_EQ(nPartial, 0);
    EXPECT_LE(nLeft, static_cast<std::size_t>(kKills / 10)) << "seed " << nSeed;

    // A minute on (the files' times set back), the next save removes every one of them.
    for (const std::string& strName : dir.List())
    {
        const timespec old[2] = {{std::time(nullptr) - 61, 0}, {std::time(nullptr) - 61, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, dir.Path(strName).c_str(), old, 0), 0);
    }
    ASSERT_TRUE(boards[0].SaveToFile(strPath));
    EXPECT_EQ(dir.List(), std::vector<std::string>{"board.SUD"});
}
