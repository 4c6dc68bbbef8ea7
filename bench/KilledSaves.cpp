// Saves killed at random moments: how many stray files they leave in the board's folder, on the
// unnamed-file path or the named-file path, and whether the board file survives each kill whole.
//
//   killed_saves [--named] [--kills N] [--then-wait SECONDS] FOLDER
//
// A child process saves the same board over FOLDER/board.SUD again and again; the parent kills
// it with SIGKILL after a random time of up to three saves, N times (2500 by default). Then it
// counts what is in the folder besides the board. With --then-wait it waits that long and saves
// once more, as the next save of the board would, and counts again.
#include "model/BoardWnd.h"
#include "platform/WholeFile.h"
#include "support/SolvedBoard.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace
{
using Clock = std::chrono::steady_clock;

bool Save(bool bNamed, const std::string& strPath, const std::string& bytes)
{
    std::string strError;
    const bool bOk = bNamed ? ReplaceFileContentsThroughNamedFile(strPath, bytes, &strError)
                            : ReplaceFileContents(strPath, bytes, &strError);
    if (!bOk)
    {
        std::fprintf(stderr, "save failed: %s\n", strError.c_str());
    }
    return bOk;
}

// The names in the folder other than the board's own.
int CountStrays(const std::string& strFolder, const std::string& strBoard, bool bList)
{
    int n = 0;
    DIR* pDir = ::opendir(strFolder.c_str());
    if (pDir == nullptr)
    {
        return -1;
    }
    while (const dirent* pEntry = ::readdir(pDir))
    {
        const std::string strName = pEntry->d_name;
        if (strName != "." && strName != ".." && strName != strBoard)
        {
            ++n;
            if (bList)
            {
                std::printf("  stray: %s\n", strName.c_str());
            }
        }
    }
    ::closedir(pDir);
    return n;
}
} // namespace

int main(int argc, char** argv)
{
    bool bNamed = false;
    int nKills = 2500;
    int nWait = -1;
    std::string strFolder;
    for (int i = 1; i < argc; ++i)
    {
        const std::string strArg = argv[i];
        if (strArg == "--named")
        {
            bNamed = true;
        }
        else if (strArg == "--kills" && i + 1 < argc)
        {
            nKills = std::atoi(argv[++i]);
        }
        else if (strArg == "--then-wait" && i + 1 < argc)
        {
            nWait = std::atoi(argv[++i]);
        }
        else
        {
            strFolder = strArg;
        }
    }
    if (strFolder.empty())
    {
        std::fprintf(stderr,
                     "usage: killed_saves [--named] [--kills N] [--then-wait SECONDS] FOLDER\n");
        return 2;
    }

    // The bytes of a board in play, as a save writes them.
    CBoardWnd board;
    board.SetMode(MODE_PLAY);
    solved_grid::PlaceAll(board);
    const std::string strPath = strFolder + "/board.SUD";
    if (!board.SaveToFile(strPath))
    {
        std::fprintf(stderr, "cannot save into %s\n", strFolder.c_str());
        return 1;
    }
    std::string bytes;
    ReadWholeFile(strPath, &bytes, nullptr);

    // How long one save takes here, so that the kills fall anywhere within a save.
    const int nTimed = 50;
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < nTimed; ++i)
    {
        Save(bNamed, strPath, bytes);
    }
    const auto nSaveUs =
        std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count() /
        nTimed;

    const unsigned nSeed = std::random_device{}();
    std::mt19937 rng(nSeed);
    std::uniform_int_distribution<long> delay(0, 3 * nSaveUs + 100);
    int nDamaged = 0;
    for (int nKill = 0; nKill < nKills; ++nKill)
    {
        const pid_t pid = ::fork();
        if (pid < 0)
        {
            std::perror("fork");
            return 1;
        }
        if (pid == 0)
        {
            for (;;)
            {
                Save(bNamed, strPath, bytes);
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delay(rng)));
        ::kill(pid, SIGKILL);
        int nStatus = 0;
        ::waitpid(pid, &nStatus, 0);
        std::string now;
        if (ReadWholeFile(strPath, &now, nullptr) != EFileState::Readable || now != bytes)
        {
            ++nDamaged;
        }
    }
    const std::string strBoard = "board.SUD";
    std::printf("%s path: %d kills (seed %u), one save %lld us: %d stray files, %d times the "
                "board was not whole\n",
                bNamed ? "named-file" : "unnamed-file", nKills, nSeed,
                static_cast<long long>(nSaveUs), CountStrays(strFolder, strBoard, false), nDamaged);
    if (nWait >= 0)
    {
        std::this_thread::sleep_for(std::chrono::seconds(nWait));
        Save(bNamed, strPath, bytes);
        std::printf("after %d s and one more save: %d stray files\n", nWait,
                    CountStrays(strFolder, strBoard, true));
    }
    return 0;
}
