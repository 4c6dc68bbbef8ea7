// The records database on real SQLite files in a scratch folder: games written and read back,
// the schema brought up from older versions, damaged, locked and unwritable files, two processes
// writing at once, and processes killed while they write.
#include "StorageTestUtil.h"

#include "storage/RecordsDb.h"
#include "storage/RecordsWriter.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <linux/fs.h>
#include <random>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace
{
const char kPuzzle[] =
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079";

CGameRecord Game(EGameEnd eEnd, std::uint32_t nTimeMs, std::int64_t nEndedAt,
                 const char* pszLevel = "Hard")
{
    CGameRecord game;
    game.m_strPuzzle = kPuzzle;
    game.m_strLevel = pszLevel;
    game.m_nEndedAt = nEndedAt;
    game.m_nUtcOffset = 3600;
    game.m_nTimeMs = nTimeMs;
    game.m_eEnd = eEnd;
    return game;
}

// A plain connection beside the one under test, as the sqlite3 shell or another copy would have.
class CRawDb
{
public:
    explicit CRawDb(const std::string& strPath)
    {
        EXPECT_EQ(sqlite3_open(strPath.c_str(), &m_pDb), SQLITE_OK);
    }
    ~CRawDb() { sqlite3_close(m_pDb); }
    CRawDb(const CRawDb&) = delete;
    CRawDb& operator=(const CRawDb&) = delete;

    int Exec(const std::string& strSql)
    {
        return sqlite3_exec(m_pDb, strSql.c_str(), nullptr, nullptr, nullptr);
    }
    std::string Text(const std::string& strSql)
    {
        sqlite3_stmt* p = nullptr;
        std::string strText = "(error)";
        if (sqlite3_prepare_v2(m_pDb, strSql.c_str(), -1, &p, nullptr) == SQLITE_OK)
        {
            strText = sqlite3_step(p) == SQLITE_ROW && sqlite3_column_text(p, 0) != nullptr
                          ? reinterpret_cast<const char*>(sqlite3_column_text(p, 0))
                          : "";
        }
        sqlite3_finalize(p);
        return strText;
    }

private:
    sqlite3* m_pDb = nullptr;
};

std::string Today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char sz[32];
    std::strftime(sz, sizeof sz, "%Y-%m-%d", &local);
    return sz;
}

std::vector<CGameRecord> LoadAll(CRecordsDb& db)
{
    std::vector<CGameRecord> games;
    std::string strError;
    EXPECT_EQ(db.LoadAll(&games, &strError), ERecordsResult::Ok) << strError;
    return games;
}

bool InsertOne(CRecordsDb& db, CGameRecord game, std::string* pError = nullptr)
{
    std::vector<CGameRecord> games{std::move(game)};
    std::string strError;
    const bool bOk = db.Insert(games, &strError) == ERecordsResult::Ok;
    if (pError != nullptr)
    {
        *pError = strError;
    }
    return bOk;
}
} // namespace

TEST(RecordsDb, WritesEveryKindOfGameAndReadsItBackInOrder)
{
    CScratchDir dir;
    // The folder is made on the way.
    const std::string strPath = dir.Path("data/Cellwick/records.sqlite");
    CRecordsDb db(strPath);
    std::string strError;
    ASSERT_EQ(db.Open(&strError), ERecordsResult::Ok) << strError;
    EXPECT_EQ(db.SchemaVersion(), kRecordsSchemaVersion);

    std::vector<CGameRecord> games = {
        Game(EGameEnd::SolvedWithoutHelp, 462900, 1'700'000'300),
        Game(EGameEnd::GaveUp, 61000, 1'700'000'100, "Easy"),
        Game(EGameEnd::Solved, 1000, 1'700'000'200, "Beyond"),
    };
    games[1].m_hints = {1, 2, 3};
    games[1].m_nChecks = 4;
    games[1].m_nUndos = 5;
    games[1].m_nUtcOffset = -5 * 3600;
    games[2].m_nRating = 1234;
    games[2].m_strDaily = "2023-11-14";
    games[2].m_techniques = {"X-wing", "Naked pair", "A technique of a later Cellwick"};
    ASSERT_EQ(db.Insert(games, &strError), ERecordsResult::Ok) << strError;
    for (const CGameRecord& game : games)
    {
        EXPECT_GT(game.m_nId, 0);
    }
    // Oldest first, however they were written; every field as it went in.
    std::vector<CGameRecord> expected = {games[1], games[2], games[0]};
    EXPECT_EQ(LoadAll(db), expected);
    CGameRecord one;
    ASSERT_TRUE(db.Load(games[2].m_nId, &one));
    EXPECT_EQ(one, games[2]);
    EXPECT_FALSE(db.Load(games[2].m_nId + 100, &one));

    db.Close();
    CRawDb raw(strPath);
    EXPECT_EQ(raw.Text("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(raw.Text("SELECT outcome FROM games WHERE time_ms = 61000"), "gave-up");
    EXPECT_EQ(raw.Text("SELECT count(*) FROM games WHERE rating IS NULL"), "2");

    CRecordsDb again(strPath);
    ASSERT_EQ(again.Open(&strError), ERecordsResult::Ok);
    EXPECT_EQ(LoadAll(again).size(), 3u);
    ASSERT_EQ(again.Clear(&strError), ERecordsResult::Ok);
    EXPECT_TRUE(LoadAll(again).empty());
}

// Older schemas: a hand-made version 0 with the table but no index (as a tool or an interrupted
// pre-release would leave it) and a version 1 file come up to this build's version with their
// rows; a later version's step runs on this build's file; a step that fails leaves the file as
// it was; a newer file is used as is.
namespace
{
bool AddColourColumn(sqlite3* pDb, std::string* pError)
{
    const int rc =
        sqlite3_exec(pDb, "ALTER TABLE games ADD COLUMN colour TEXT NOT NULL DEFAULT 'none'",
                     nullptr, nullptr, nullptr);
    *pError = sqlite3_errstr(rc);
    return rc == SQLITE_OK;
}

bool FailHalfWay(sqlite3* pDb, std::string* pError)
{
    sqlite3_exec(pDb, "DELETE FROM games", nullptr, nullptr, nullptr);
    *pError = "this step always fails";
    return false;
}

const char kVersion0[] =
    "CREATE TABLE games (id INTEGER PRIMARY KEY, puzzle TEXT NOT NULL, level TEXT NOT NULL,"
    " rating INTEGER, ended_at INTEGER NOT NULL, utc_offset INTEGER NOT NULL DEFAULT 0,"
    " time_ms INTEGER NOT NULL, hints_place INTEGER NOT NULL DEFAULT 0,"
    " hints_technique INTEGER NOT NULL DEFAULT 0, hints_step INTEGER NOT NULL DEFAULT 0,"
    " checks INTEGER NOT NULL DEFAULT 0, undos INTEGER NOT NULL DEFAULT 0,"
    " outcome TEXT NOT NULL, daily TEXT);"
    "INSERT INTO games (puzzle, level, ended_at, time_ms, outcome) VALUES"
    " ('530070000600195000098000060800060003400803001700020006060000280000419005000080079',"
    " 'Medium', 1700000000, 90000, 'solved');";
} // namespace

TEST(RecordsDb, BringsOlderSchemasUpToDateAndLeavesNewerOnesAlone)
{
    CScratchDir dir;
    const std::string strPath = dir.Path("records.sqlite");
    {
        CRawDb raw(strPath);
        ASSERT_EQ(raw.Exec(kVersion0), SQLITE_OK);
    }
    std::string strError;
    {
        CRecordsDb db(strPath);
        ASSERT_EQ(db.Open(&strError), ERecordsResult::Ok) << strError;
        EXPECT_EQ(db.SchemaVersion(), 2);
        const std::vector<CGameRecord> games = LoadAll(db);
        ASSERT_EQ(games.size(), 1u);
        EXPECT_EQ(games[0].m_strLevel, "Medium");
        EXPECT_EQ(games[0].m_eEnd, EGameEnd::Solved);
        EXPECT_EQ(games[0].m_nRating, -1);
        EXPECT_TRUE(games[0].m_techniques.empty());
        EXPECT_TRUE(InsertOne(db, Game(EGameEnd::Solved, 5000, 1'700'000'500)));
    }
    {
        CRawDb raw(strPath);
        EXPECT_EQ(raw.Text("SELECT name FROM sqlite_master WHERE type = 'index'"), "games_by_end");
    }

    // A failing step of version 3: the transaction is undone, rows and version as they were.
    const std::vector<CRecordsMigration> failing = {RecordsMigrations()[0], RecordsMigrations()[1],
                                                    FailHalfWay};
    {
        CRecordsDb db(strPath, &failing);
        EXPECT_EQ(db.Open(&strError), ERecordsResult::CannotWrite);
        EXPECT_NE(strError.find("from version 2 to 3: this step always fails"), std::string::npos)
            << strError;
        EXPECT_FALSE(db.IsOpen());
    }
    {
        CRawDb raw(strPath);
        EXPECT_EQ(raw.Text("PRAGMA user_version"), "2");
        EXPECT_EQ(raw.Text("SELECT count(*) FROM games"), "2");
    }

    // Version 3 as one more function: the rows stay, the new column has its default.
    const std::vector<CRecordsMigration> later = {RecordsMigrations()[0], RecordsMigrations()[1],
                                                  AddColourColumn};
    {
        CRecordsDb db(strPath, &later);
        ASSERT_EQ(db.Open(&strError), ERecordsResult::Ok) << strError;
        EXPECT_EQ(db.SchemaVersion(), 3);
        EXPECT_EQ(LoadAll(db).size(), 2u);
    }
    {
        CRawDb raw(strPath);
        EXPECT_EQ(raw.Text("SELECT group_concat(colour) FROM games"), "none,none");
    }

    // This build on the version 3 file: no step back, and it writes and reads beside the column
    // it does not know.
    CRecordsDb db(strPath);
    ASSERT_EQ(db.Open(&strError), ERecordsResult::Ok) << strError;
    EXPECT_EQ(db.SchemaVersion(), 3);
    EXPECT_TRUE(InsertOne(db, Game(EGameEnd::GaveUp, 7000, 1'700'000'600)));
    EXPECT_EQ(LoadAll(db).size(), 3u);
}

TEST(RecordsDb, AVersionOneFileGainsTheTechniquesOfItsGames)
{
    // The file the build before this one left: version 1 and a game.
    CScratchDir dir;
    const std::string strPath = dir.Path("records.sqlite");
    {
        CRawDb raw(strPath);
        ASSERT_EQ(raw.Exec(kVersion0), SQLITE_OK);
        ASSERT_EQ(raw.Exec("CREATE INDEX games_by_end ON games (ended_at, id);"
                           "PRAGMA user_version=1;"),
                  SQLITE_OK);
    }
    std::string strError;
    CRecordsDb db(strPath);
    ASSERT_EQ(db.Open(&strError), ERecordsResult::Ok) << strError;
    EXPECT_EQ(db.SchemaVersion(), 2);
    std::vector<CGameRecord> games = LoadAll(db);
    ASSERT_EQ(games.size(), 1u);
    EXPECT_TRUE(games[0].m_techniques.empty());
    CGameRecord game = Game(EGameEnd::Solved, 5000, 1'700'000'500);
    game.m_techniques = {"Skyscraper"};
    ASSERT_TRUE(InsertOne(db, game));
    games = LoadAll(db);
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[1].m_techniques, std::vector<std::string>{"Skyscraper"});
}

// Damaged and unreadable files: each is renamed aside (its bytes kept), once, and a new
// database takes the games.
TEST(RecordsDb, PutsADamagedOrForeignFileAsideAndBeginsANewOne)
{
    struct CCase
    {
        const char* pszName;
        std::function<void(const std::string&)> make;
    };
    const auto bytes = [](std::string strBytes)
    { return [strBytes](const std::string& strPath) { WriteBytes(strPath, strBytes); }; };
    const auto sqliteFile = [](const char* pszSql)
    {
        return [pszSql](const std::string& strPath)
        {
            CRawDb raw(strPath);
            ASSERT_EQ(raw.Exec(pszSql), SQLITE_OK);
        };
    };
    // A real database whose pages past the first are overwritten: SQLite's header is sound, its
    // tables are not.
    const auto scribbled = [](const std::string& strPath)
    {
        {
            CRecordsDb db(strPath);
            std::string strError;
            ASSERT_EQ(db.Open(&strError), ERecordsResult::Ok);
            std::vector<CGameRecord> games(300, Game(EGameEnd::Solved, 1000, 1'700'000'000));
            ASSERT_EQ(db.Insert(games, &strError), ERecordsResult::Ok);
        }
        std::string strBytes = ReadBytes(strPath);
        ASSERT_GT(strBytes.size(), 8192u);
        for (std::size_t k = 4096; k < strBytes.size(); k += 7)
        {
            strBytes[k] = static_cast<char>(k * 31);
        }
        WriteBytes(strPath, strBytes);
    };
    const CCase kCases[] = {
        {"text, no database", bytes("this is not a database\n")},
        {"SQLite's header, then nothing", bytes(std::string("SQLite format 3\0", 16) + "xx")},
        {"pages scribbled over", scribbled},
        {"a table of games of another shape", sqliteFile("CREATE TABLE games (name TEXT)")},
        {"a folder",
         [](const std::string& strPath) { ASSERT_EQ(::mkdir(strPath.c_str(), 0755), 0); }},
        {"a FIFO",
         [](const std::string& strPath) { ASSERT_EQ(::mkfifo(strPath.c_str(), 0644), 0); }},
    };
    for (const CCase& test : kCases)
    {
        SCOPED_TRACE(test.pszName);
        CScratchDir dir;
        const std::string strPath = dir.Path("records.sqlite");
        test.make(strPath);
        struct stat before
        {
        };
        ASSERT_EQ(::stat(strPath.c_str(), &before), 0);
        const std::string strBefore = S_ISREG(before.st_mode) ? ReadBytes(strPath) : "";

        CRecordsDb db(strPath);
        std::string strError;
        std::string strAside;
        ASSERT_EQ(db.Open(&strError, &strAside), ERecordsResult::Ok) << strError;
        EXPECT_EQ(strAside, dir.Path("records-damaged-" + Today() + ".sqlite"));
        struct stat after
        {
        };
        ASSERT_EQ(::stat(strAside.c_str(), &after), 0);
        EXPECT_EQ(after.st_mode & S_IFMT, before.st_mode & S_IFMT);
        if (S_ISREG(before.st_mode))
        {
            EXPECT_TRUE(ReadBytes(strAside) == strBefore) << "the file changed on its way aside";
        }
        EXPECT_TRUE(InsertOne(db, Game(EGameEnd::Solved, 1000, 1'700'000'000)));
        EXPECT_EQ(LoadAll(db).size(), 1u);
        EXPECT_EQ(db.IntegrityCheck(), "ok");
    }

    // Damaged twice on one day: the second goes beside the first.
    CScratchDir dir;
    const std::string strPath = dir.Path("records.sqlite");
    std::string strAside;
    std::string strError;
    for (const char* pszSuffix : {".sqlite", "-2.sqlite", "-3.sqlite"})
    {
        WriteBytes(strPath, "damaged");
        CRecordsDb db(strPath);
        ASSERT_EQ(db.Open(&strError, &strAside), ERecordsResult::Ok);
        EXPECT_EQ(strAside, dir.Path("records-damaged-" + Today() + pszSuffix));
    }
    // A sound file is never put aside.
    CRecordsDb db(strPath);
    strAside.clear();
    ASSERT_EQ(db.Open(&strError, &strAside), ERecordsResult::Ok);
    EXPECT_TRUE(strAside.empty());
}

namespace
{
// Runs f under a file-size limit of nBytes, as a full disk stops writes; root ignores
// permissions, but not this.
template <typename F> void UnderSizeLimit(rlim_t nBytes, F f)
{
    rlimit old = {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    small.rlim_cur = nBytes;
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    f();
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &old), 0);
    std::signal(SIGXFSZ, oldHandler);
}
} // namespace

TEST(RecordsDb, AFullDiskOrAnUnwritablePlaceLosesNothingAlreadyWritten)
{
    CScratchDir dir;
    std::string strError;
    // A plain file where the folder should be: as a read-only folder does, it refuses the file.
    WriteBytes(dir.Path("plain"), "x");
    CRecordsDb blocked(dir.Path("plain/Cellwick/records.sqlite"));
    EXPECT_EQ(blocked.Open(&strError), ERecordsResult::CannotWrite);
    EXPECT_NE(strError.find("Could not make the folder"), std::string::npos) << strError;
    EXPECT_EQ(ReadBytes(dir.Path("plain")), "x");

    // A full disk in the middle of a large write: the write fails whole, the earlier games stay,
    // and the file is sound and takes games again once there is room.
    const std::string strPath = dir.Path("records.sqlite");
    CRecordsDb db(strPath);
    ASSERT_EQ(db.Open(&strError), ERecordsResult::Ok);
    ASSERT_TRUE(InsertOne(db, Game(EGameEnd::Solved, 1000, 1'700'000'000)));
    std::vector<CGameRecord> many(5000, Game(EGameEnd::Solved, 2000, 1'700'000'100));
    ERecordsResult eResult = ERecordsResult::Ok;
    UnderSizeLimit(64 * 1024, [&]() { eResult = db.Insert(many, &strError); });
    EXPECT_EQ(eResult, ERecordsResult::CannotWrite) << strError;
    EXPECT_EQ(LoadAll(db).size(), 1u);
    EXPECT_EQ(db.IntegrityCheck(), "ok");
    ASSERT_EQ(db.Insert(many, &strError), ERecordsResult::Ok) << strError;
    EXPECT_EQ(LoadAll(db).size(), 5001u);
}

namespace
{
// Makes a file or folder read-only for as long as it lives, even for root: by permissions for a
// user, by the immutable flag (which root's writes obey too) for root. Works() is false where
// neither can be had (root on a file system without the flag).
class CReadOnly
{
public:
    explicit CReadOnly(std::string strPath) : m_strPath(std::move(strPath))
    {
        if (::geteuid() != 0)
        {
            m_bWorks = ::chmod(m_strPath.c_str(), 0555) == 0;
            return;
        }
        m_bWorks = SetImmutable(true);
    }
    ~CReadOnly()
    {
        if (m_bWorks)
        {
            Undo();
        }
    }
    CReadOnly(const CReadOnly&) = delete;
    CReadOnly& operator=(const CReadOnly&) = delete;

    bool Works() const { return m_bWorks; }
    // Writable again.
    void Undo()
    {
        if (::geteuid() != 0)
        {
            ::chmod(m_strPath.c_str(), 0755);
        }
        else
        {
            SetImmutable(false);
        }
        m_bWorks = false;
    }

private:
    bool SetImmutable(bool bOn)
    {
        const int fd = ::open(m_strPath.c_str(), O_RDONLY | O_NONBLOCK);
        if (fd < 0)
        {
            return false;
        }
        int nFlags = 0;
        bool bOk = ::ioctl(fd, FS_IOC_GETFLAGS, &nFlags) == 0;
        if (bOk)
        {
            nFlags = bOn ? (nFlags | FS_IMMUTABLE_FL) : (nFlags & ~FS_IMMUTABLE_FL);
            bOk = ::ioctl(fd, FS_IOC_SETFLAGS, &nFlags) == 0;
        }
        ::close(fd);
        return bOk;
    }

    const std::string m_strPath;
    bool m_bWorks = false;
};
} // namespace

// A folder or a database that cannot be written, for real: the games wait, the fault is said
// once over several games, nothing is put aside as damaged, and once it can be written again
// the next game takes the waiting ones along.
TEST(RecordsDb, AReadOnlyFolderOrFileIsSaidOnceAndNeverPutAside)
{
    struct CCase
    {
        const char* pszName;
        // Games written before it became read-only.
        bool bGamesBefore;
        // The folder read-only (else the file).
        bool bFolder;
    };
    const CCase kCases[] = {
        {"a read-only folder, no database yet", false, true},
        {"a read-only folder with a database in it", true, true},
        {"a read-only database in a writable folder", true, false},
    };
    for (const CCase& test : kCases)
    {
        SCOPED_TRACE(test.pszName);
        CScratchDir dir;
        const std::string strFolder = dir.Path("Cellwick");
        ASSERT_EQ(::mkdir(strFolder.c_str(), 0755), 0);
        const std::string strPath = strFolder + "/records.sqlite";
        if (test.bGamesBefore)
        {
            CRecordsDb db(strPath);
            std::string strError;
            ASSERT_EQ(db.Open(&strError), ERecordsResult::Ok) << strError;
            ASSERT_TRUE(InsertOne(db, Game(EGameEnd::Solved, 1000, 1'700'000'000)));
        }
        CReadOnly readOnly(test.bFolder ? strFolder : strPath);
        if (!readOnly.Works())
        {
            GTEST_SKIP() << "nothing here can be made read-only for this user";
        }
        std::mutex mutex;
        std::vector<CRecordsNotice> notices;
        {
            CRecordsWriter writer(strPath,
                                  [&](const CRecordsNotice& notice)
                                  {
                                      const std::lock_guard<std::mutex> lock(mutex);
                                      notices.push_back(notice);
                                  });
            for (int k = 0; k < 3; ++k)
            {
                writer.Record(Game(EGameEnd::SolvedWithoutHelp, 2000, 1'700'000'100 + k));
                writer.Flush();
            }
            EXPECT_EQ(writer.WaitingCount(), 3u);
            ASSERT_EQ(notices.size(), 1u);
            EXPECT_EQ(notices[0].eKind, CRecordsNotice::EKind::CannotWrite) << notices[0].strDetail;
            // Statistics still sees every game, the waiting ones too.
            std::vector<CGameRecord> loaded;
            writer.LoadAll([&](std::vector<CGameRecord> games) { loaded = std::move(games); });
            writer.Flush();
            EXPECT_EQ(loaded.size(), test.bGamesBefore ? 4u : 3u);

            readOnly.Undo();
            writer.Record(Game(EGameEnd::GaveUp, 3000, 1'700'000'200));
            writer.Flush();
            EXPECT_EQ(writer.WaitingCount(), 0u);
            EXPECT_EQ(notices.size(), 1u);
        }
        for (const std::string& strName : dir.List())
        {
            EXPECT_EQ(strName, "Cellwick");
        }
        for (const auto& entry : std::filesystem::directory_iterator(strFolder))
        {
            const std::string strName = entry.path().filename().string();
            EXPECT_EQ(strName.find("damaged"), std::string::npos) << strName << " put aside";
        }
        CRecordsDb db(strPath);
        std::string strError;
        ASSERT_EQ(db.Open(&strError), ERecordsResult::Ok) << strError;
        EXPECT_EQ(LoadAll(db).size(), test.bGamesBefore ? 5u : 4u);
        EXPECT_EQ(db.IntegrityCheck(), "ok");
    }
}

TEST(RecordsDb, WaitsForAnotherCopyThatHoldsTheDatabaseAndGivesUpOnlyAfterTheTimeout)
{
    CScratchDir dir;
    const std::string strPath = dir.Path("records.sqlite");
    std::string strError;
    CRecordsDb db(strPath);
    db.SetBusyTimeout(3000);
    ASSERT_EQ(db.Open(&strError), ERecordsResult::Ok);

    // Held for a moment: the write waits and goes through.
    std::atomic<bool> bHeld{false};
    std::thread other(
        [&]()
        {
            CRawDb raw(strPath);
            EXPECT_EQ(raw.Exec("BEGIN EXCLUSIVE"), SQLITE_OK);
            bHeld = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            raw.Exec("COMMIT");
        });
    while (!bHeld)
    {
        std::this_thread::yield();
    }
    EXPECT_TRUE(InsertOne(db, Game(EGameEnd::Solved, 1000, 1'700'000'000), &strError)) << strError;
    other.join();

    // Held past the timeout: Busy, which is no damage; the file stays and takes the game later.
    CRecordsDb impatient(strPath);
    impatient.SetBusyTimeout(100);
    ASSERT_EQ(impatient.Open(&strError), ERecordsResult::Ok);
    {
        CRawDb raw(strPath);
        ASSERT_EQ(raw.Exec("BEGIN EXCLUSIVE"), SQLITE_OK);
        std::vector<CGameRecord> games{Game(EGameEnd::Solved, 2000, 1'700'000'100)};
        EXPECT_EQ(impatient.Insert(games, &strError), ERecordsResult::Busy);
        raw.Exec("COMMIT");
    }
    EXPECT_TRUE(InsertOne(impatient, Game(EGameEnd::Solved, 2000, 1'700'000'100)));
    EXPECT_EQ(LoadAll(impatient).size(), 2u);
    EXPECT_TRUE(::access(dir.Path("records-damaged-" + Today() + ".sqlite").c_str(), F_OK) != 0);
}

// Two processes, each a copy of Cellwick with its own writer, write games at the same moments:
// every game of both is there.
TEST(RecordsDb, TwoProcessesWritingAtOnceBothCount)
{
    CScratchDir dir;
    const std::string strPath = dir.Path("records.sqlite");
    constexpr int kGames = 150;
    pid_t children[2] = {};
    for (int n = 0; n < 2; ++n)
    {
        children[n] = ::fork();
        ASSERT_GE(children[n], 0);
        if (children[n] == 0)
        {
            int nWritten = 0;
            {
                CRecordsWriter writer(strPath, nullptr);
                for (int k = 0; k < kGames; ++k)
                {
                    writer.Record(Game(EGameEnd::Solved, 1000u * static_cast<unsigned>(n + 1),
                                       1'700'000'000 + k));
                }
                writer.Flush();
                nWritten = kGames - static_cast<int>(writer.WaitingCount());
            }
            ::_exit(nWritten == kGames ? 0 : 1);
        }
    }
    for (const pid_t pid : children)
    {
        int nStatus = 0;
        ASSERT_EQ(::waitpid(pid, &nStatus, 0), pid);
        EXPECT_TRUE(WIFEXITED(nStatus) && WEXITSTATUS(nStatus) == 0) << "a game was left unwritten";
    }
    CRecordsDb db(strPath);
    std::string strError;
    ASSERT_EQ(db.Open(&strError), ERecordsResult::Ok);
    const std::vector<CGameRecord> games = LoadAll(db);
    ASSERT_EQ(games.size(), 2u * kGames);
    int nFirst = 0;
    for (const CGameRecord& game : games)
    {
        nFirst += game.m_nTimeMs == 1000;
    }
    EXPECT_EQ(nFirst, kGames);
    EXPECT_EQ(db.IntegrityCheck(), "ok");
}

// A process killed with SIGKILL at a random moment of its writes leaves a sound database whose
// every row is a whole game.
TEST(RecordsDb, KilledWritesLeaveASoundDatabase)
{
    const unsigned nSeed = std::random_device{}();
    std::printf("KilledWrites seed %u\n", nSeed);
    std::mt19937 rng(nSeed);
    CScratchDir dir;
    const std::string strPath = dir.Path("records.sqlite");
    std::size_t nBefore = 0;
    for (int nKill = 0; nKill < 30; ++nKill)
    {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0)
        {
            CRecordsDb db(strPath);
            std::string strError;
            if (db.Open(&strError) != ERecordsResult::Ok)
            {
                ::_exit(1);
            }
            for (int k = 0;; ++k)
            {
                std::vector<CGameRecord> games(
                    1 + k % 20, Game(EGameEnd::SolvedWithoutHelp, 4321, 1'700'000'000 + k));
                db.Insert(games, &strError);
            }
        }
        ::usleep(static_cast<useconds_t>(5000 + rng() % 40000));
        ASSERT_EQ(::kill(pid, SIGKILL), 0);
        int nStatus = 0;
        ASSERT_EQ(::waitpid(pid, &nStatus, 0), pid);
        EXPECT_TRUE(WIFSIGNALED(nStatus)) << "the writer ended before it was killed";

        CRecordsDb db(strPath);
        std::string strError;
        std::string strAside;
        ASSERT_EQ(db.Open(&strError, &strAside), ERecordsResult::Ok) << strError;
        ASSERT_TRUE(strAside.empty()) << "seed " << nSeed << ": put aside after kill " << nKill;
        ASSERT_EQ(db.IntegrityCheck(), "ok") << "seed " << nSeed;
        const std::vector<CGameRecord> games = LoadAll(db);
        EXPECT_GE(games.size(), nBefore);
        nBefore = games.size();
        for (const CGameRecord& game : games)
        {
            ASSERT_EQ(game.m_strPuzzle, kPuzzle);
            ASSERT_EQ(game.m_nTimeMs, 4321u);
            ASSERT_EQ(game.m_eEnd, EGameEnd::SolvedWithoutHelp);
        }
    }
    EXPECT_GT(nBefore, 0u);
}

// The writer's thread: games queued are written in order, the ones that cannot be written wait
// and are said once, a damaged file is said once, and the end writes what is left.
TEST(RecordsWriter, KeepsGamesThatCannotBeWrittenYetAndSaysEachFaultOnce)
{
    CScratchDir dir;
    const std::string strFolder = dir.Path("data");
    WriteBytes(strFolder, "in the folder's place");
    std::mutex mutex;
    std::vector<CRecordsNotice> notices;
    const auto notify = [&](const CRecordsNotice& notice)
    {
        const std::lock_guard<std::mutex> lock(mutex);
        notices.push_back(notice);
    };
    const std::string strPath = strFolder + "/records.sqlite";
    {
        CRecordsWriter writer(strPath, notify);
        for (int k = 0; k < 3; ++k)
        {
            writer.Record(
                Game(EGameEnd::Solved, 1000u + static_cast<unsigned>(k), 1'700'000'000 + k));
        }
        writer.Flush();
        EXPECT_EQ(writer.WaitingCount(), 3u);
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(notices[0].eKind, CRecordsNotice::EKind::CannotWrite);
        EXPECT_NE(notices[0].strDetail.find("Could not make the folder"), std::string::npos);

        // Statistics sees the waiting games all the same.
        std::vector<CGameRecord> loaded;
        writer.LoadAll([&](std::vector<CGameRecord> games) { loaded = std::move(games); });
        writer.Flush();
        EXPECT_EQ(loaded.size(), 3u);

        // Room again: the next game takes the waiting ones along, in order.
        ASSERT_EQ(::unlink(strFolder.c_str()), 0);
        writer.Record(Game(EGameEnd::GaveUp, 5000, 1'700'000'010));
        writer.Flush();
        EXPECT_EQ(writer.WaitingCount(), 0u);
        EXPECT_EQ(notices.size(), 1u);
        // And queued right before the end, still written.
        writer.Record(Game(EGameEnd::GaveUp, 6000, 1'700'000'020));
    }
    CRecordsDb db(strPath);
    std::string strError;
    ASSERT_EQ(db.Open(&strError), ERecordsResult::Ok);
    const std::vector<CGameRecord> games = LoadAll(db);
    ASSERT_EQ(games.size(), 5u);
    for (std::size_t k = 0; k < 3; ++k)
    {
        EXPECT_EQ(games[k].m_nTimeMs, 1000u + k);
    }
    db.Close();

    // A damaged file: said once, with where it went, and the game goes into a new one.
    notices.clear();
    WriteBytes(strPath, "damaged");
    ::unlink((strPath + "-wal").c_str());
    {
        CRecordsWriter writer(strPath, notify);
        std::map<std::string, std::uint32_t> bests;
        writer.Record(Game(EGameEnd::Solved, 9000, 1'700'000'030, "Easy"));
        writer.Record(Game(EGameEnd::GaveUp, 1000, 1'700'000'040, "Easy"));
        writer.Record(Game(EGameEnd::Solved, 8000, 1'700'000'050, "Easy"));
        writer.LoadBestTimes([&](std::map<std::string, std::uint32_t> b) { bests = std::move(b); });
        writer.Flush();
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(notices[0].eKind, CRecordsNotice::EKind::SetAside);
        EXPECT_EQ(notices[0].strPath, dir.Path("data/records-damaged-" + Today() + ".sqlite"));
        EXPECT_EQ(ReadBytes(notices[0].strPath), "damaged");
        EXPECT_EQ(bests, (std::map<std::string, std::uint32_t>{{"Easy", 8000}}));
    }
}
