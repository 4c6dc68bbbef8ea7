// The records database through SQLite's C API: the schema's steps, the checks at the open, the
// damaged file put aside, and the statements that write and read games.
#include "storage/RecordsDb.h"

#include "platform/Paths.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// The columns this build reads and writes, in the order of its statements: those of version 1,
// which a file of any version has before its update, then those the later versions added.
constexpr const char* kColumns[] = {
    "id",         "puzzle",  "level",       "rating",          "ended_at",
    "utc_offset", "time_ms", "hints_place", "hints_technique", "hints_step",
    "checks",     "undos",   "outcome",     "daily",           "techniques",
};
constexpr std::size_t kFirstColumns = 14;
constexpr const char* kSelect =
    "SELECT id, puzzle, level, rating, ended_at, utc_offset, time_ms, hints_place, "
    "hints_technique, hints_step, checks, undos, outcome, daily, techniques FROM games";

// The techniques of a game as the column keeps them: their keys, each on a line of its own.
std::string JoinTechniques(const std::vector<std::string>& techniques)
{
    std::string str;
    for (const std::string& strKey : techniques)
    {
        str += (str.empty() ? "" : "\n") + strKey;
    }
    return str;
}

std::vector<std::string> SplitTechniques(const std::string& str)
{
    std::vector<std::string> techniques;
    for (std::size_t nStart = 0; nStart < str.size();)
    {
        const std::size_t nEnd = std::min(str.find('\n', nStart), str.size());
        if (nEnd > nStart)
        {
            techniques.push_back(str.substr(nStart, nEnd - nStart));
        }
        nStart = nEnd + 1;
    }
    return techniques;
}

const char* EndWord(EGameEnd eEnd)
{
    switch (eEnd)
    {
    case EGameEnd::GaveUp:
        return "gave-up";
    case EGameEnd::Solved:
        return "solved";
    case EGameEnd::SolvedWithoutHelp:
        break;
    }
    return "solved-without-help";
}

EGameEnd EndOfWord(const std::string& strWord)
{
    if (strWord == "solved")
    {
        return EGameEnd::Solved;
    }
    return strWord == "solved-without-help" ? EGameEnd::SolvedWithoutHelp : EGameEnd::GaveUp;
}

// Version 1, the first: one table of games, with an index for reading them in order.
bool CreateGames(sqlite3* pDb, std::string* pError)
{
    char* pszError = nullptr;
    const int rc = sqlite3_exec(pDb,
                                "CREATE TABLE IF NOT EXISTS games ("
                                " id INTEGER PRIMARY KEY,"
                                " puzzle TEXT NOT NULL,"
                                " level TEXT NOT NULL,"
                                " rating INTEGER,"
                                " ended_at INTEGER NOT NULL,"
                                " utc_offset INTEGER NOT NULL DEFAULT 0,"
                                " time_ms INTEGER NOT NULL,"
                                " hints_place INTEGER NOT NULL DEFAULT 0,"
                                " hints_technique INTEGER NOT NULL DEFAULT 0,"
                                " hints_step INTEGER NOT NULL DEFAULT 0,"
                                " checks INTEGER NOT NULL DEFAULT 0,"
                                " undos INTEGER NOT NULL DEFAULT 0,"
                                " outcome TEXT NOT NULL,"
                                " daily TEXT);"
                                "CREATE INDEX IF NOT EXISTS games_by_end ON games (ended_at, id);",
                                nullptr, nullptr, &pszError);
    if (rc != SQLITE_OK && pError != nullptr)
    {
        *pError = pszError != nullptr ? pszError : sqlite3_errstr(rc);
    }
    sqlite3_free(pszError);
    return rc == SQLITE_OK;
}

// Version 2: the techniques for which a hint of the game reached its second rung (what the
// player is learning), their keys on lines of their own; none for the games before.
bool AddTechniques(sqlite3* pDb, std::string* pError)
{
    char* pszError = nullptr;
    const int rc = sqlite3_exec(pDb,
                                "ALTER TABLE games ADD COLUMN techniques TEXT NOT NULL "
                                "DEFAULT ''",
                                nullptr, nullptr, &pszError);
    if (rc != SQLITE_OK && pError != nullptr)
    {
        *pError = pszError != nullptr ? pszError : sqlite3_errstr(rc);
    }
    sqlite3_free(pszError);
    return rc == SQLITE_OK;
}

const std::vector<CRecordsMigration> kMigrations = {CreateGames, AddTechniques};

struct CStatementCloser
{
    void operator()(sqlite3_stmt* pStatement) const { sqlite3_finalize(pStatement); }
};
using CStatement = std::unique_ptr<sqlite3_stmt, CStatementCloser>;

CStatement Prepare(sqlite3* pDb, const char* pszSql, int* pRc)
{
    sqlite3_stmt* pStatement = nullptr;
    *pRc = sqlite3_prepare_v2(pDb, pszSql, -1, &pStatement, nullptr);
    return CStatement(pStatement);
}

ERecordsResult Classify(int rc)
{
    switch (rc & 0xff)
    {
    case SQLITE_OK:
    case SQLITE_DONE:
    case SQLITE_ROW:
        return ERecordsResult::Ok;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return ERecordsResult::Busy;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return ERecordsResult::Damaged;
    default:
        // A full disk, a read-only file or folder, an error of the disk: nothing says the file
        // is damaged, so it is never put aside for these.
        return ERecordsResult::CannotWrite;
    }
}

// The reason of a failure, with what was being done.
std::string Reason(sqlite3* pDb, int rc, const std::string& strDoing)
{
    const char* pszMessage = pDb != nullptr ? sqlite3_errmsg(pDb) : sqlite3_errstr(rc);
    return strDoing + ": " + (pszMessage != nullptr ? pszMessage : sqlite3_errstr(rc));
}

// Runs sql, which returns no rows; the SQLite result code.
int Exec(sqlite3* pDb, const char* pszSql)
{
    return sqlite3_exec(pDb, pszSql, nullptr, nullptr, nullptr);
}

// The first column of the first row of sql as text, or as an integer.
int QueryText(sqlite3* pDb, const char* pszSql, std::string* pText)
{
    int rc = SQLITE_OK;
    const CStatement statement = Prepare(pDb, pszSql, &rc);
    if (rc != SQLITE_OK)
    {
        return rc;
    }
    rc = sqlite3_step(statement.get());
    if (rc == SQLITE_ROW)
    {
        const unsigned char* pszText = sqlite3_column_text(statement.get(), 0);
        *pText = pszText != nullptr ? reinterpret_cast<const char*>(pszText) : "";
        return SQLITE_OK;
    }
    pText->clear();
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int QueryInt(sqlite3* pDb, const char* pszSql, int* pValue)
{
    std::string strText;
    const int rc = QueryText(pDb, pszSql, &strText);
    *pValue = rc == SQLITE_OK ? std::atoi(strText.c_str()) : 0;
    return rc;
}

// Whether a table of games is there, and whether it has the first nColumns columns this build
// uses (every one: after the update).
int InspectGames(sqlite3* pDb, bool* pThere, bool* pOurs,
                 std::size_t nColumns = std::size(kColumns))
{
    int rc = SQLITE_OK;
    const CStatement statement = Prepare(pDb, "PRAGMA table_info(games)", &rc);
    if (rc != SQLITE_OK)
    {
        return rc;
    }
    std::vector<std::string> names;
    while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW)
    {
        names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 1)));
    }
    if (rc != SQLITE_DONE)
    {
        return rc;
    }
    *pThere = !names.empty();
    *pOurs = true;
    for (std::size_t k = 0; k < nColumns; ++k)
    {
        const char* pszColumn = kColumns[k];
        bool bFound = false;
        for (const std::string& strName : names)
        {
            bFound = bFound || strName == pszColumn;
        }
        *pOurs = *pOurs && bFound;
    }
    return SQLITE_OK;
}

std::string LocalDate()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char sz[32];
    std::strftime(sz, sizeof sz, "%Y-%m-%d", &local);
    return sz;
}

bool Exists(const std::string& strPath)
{
    struct stat st
    {
    };
    return ::lstat(strPath.c_str(), &st) == 0;
}
} // namespace

const std::vector<CRecordsMigration>& RecordsMigrations()
{
    return kMigrations;
}

std::string DamagedRecordsPath(const std::string& strPath, const std::string& strDate)
{
    const std::string strStem = FolderOfPath(strPath) + "/records-damaged-" + strDate;
    std::string strAside = strStem + ".sqlite";
    for (int n = 2; Exists(strAside) || Exists(strAside + "-wal"); ++n)
    {
        strAside = strStem + "-" + std::to_string(n) + ".sqlite";
    }
    return strAside;
}

void CRecordsDb::CCloser::operator()(sqlite3* pDb) const
{
    sqlite3_close_v2(pDb);
}

CRecordsDb::CRecordsDb(std::string strPath, const std::vector<CRecordsMigration>* pMigrations)
    : m_strPath(std::move(strPath)),
      m_migrations(pMigrations != nullptr ? *pMigrations : kMigrations)
{
}

CRecordsDb::~CRecordsDb() = default;

void CRecordsDb::Close()
{
    m_pDb.reset();
}

ERecordsResult CRecordsDb::Open(std::string* pError, std::string* pAside)
{
    if (IsOpen())
    {
        return ERecordsResult::Ok;
    }
    std::string strError;
    ERecordsResult eResult = OpenOnce(&strError);
    if (eResult == ERecordsResult::Damaged)
    {
        Close();
        std::string strAside;
        if (!MoveAside(&strAside, &strError))
        {
            if (pError != nullptr)
            {
                *pError = strError;
            }
            return ERecordsResult::CannotWrite;
        }
        if (pAside != nullptr)
        {
            *pAside = strAside;
        }
        eResult = OpenOnce(&strError);
        // A new file that is damaged at once says the fault lies elsewhere: no second rename.
        if (eResult == ERecordsResult::Damaged)
        {
            eResult = ERecordsResult::CannotWrite;
        }
    }
    if (eResult != ERecordsResult::Ok)
    {
        Close();
        if (pError != nullptr)
        {
            *pError = strError;
        }
    }
    return eResult;
}

ERecordsResult CRecordsDb::OpenOnce(std::string* pError)
{
    const std::string strFolder = FolderOfPath(m_strPath);
    std::error_code error;
    std::filesystem::create_directories(strFolder, error);
    if (error)
    {
        *pError = "Could not make the folder " + strFolder + ": " + error.message();
        return ERecordsResult::CannotWrite;
    }
    struct stat st
    {
    };
    const bool bThere = ::stat(m_strPath.c_str(), &st) == 0;
    if (bThere && !S_ISREG(st.st_mode))
    {
        // A folder, a FIFO or a device in the file's place: SQLite would fail or wait on it.
        *pError = m_strPath + " is not a regular file";
        return ERecordsResult::Damaged;
    }
    sqlite3* pDb = nullptr;
    int rc = sqlite3_open_v2(m_strPath.c_str(), &pDb, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             nullptr);
    m_pDb.reset(pDb);
    if (rc != SQLITE_OK)
    {
        *pError = Reason(pDb, rc, "Could not open " + m_strPath);
        // A file that is there but cannot be opened at all is unreadable: it goes aside where
        // the folder lets it. Without the file the folder itself is at fault.
        return bThere && ::access(strFolder.c_str(), W_OK | X_OK) == 0 ? ERecordsResult::Damaged
                                                                       : Classify(rc);
    }
    sqlite3_extended_result_codes(pDb, 1);
    sqlite3_busy_timeout(pDb, m_nBusyTimeoutMs);
    // The checks first, reading only: a file that is not ours goes aside as it was found.
    std::string strCheck;
    rc = QueryText(pDb, "PRAGMA quick_check", &strCheck);
    if (rc != SQLITE_OK)
    {
        *pError = Reason(pDb, rc, "Could not read " + m_strPath);
        return Classify(rc);
    }
    if (strCheck != "ok")
    {
        *pError = m_strPath + " is damaged: " + strCheck;
        return ERecordsResult::Damaged;
    }
    int nVersion = 0;
    bool bGames = false;
    bool bOurs = false;
    rc = QueryInt(pDb, "PRAGMA user_version", &nVersion);
    if (rc == SQLITE_OK)
    {
        // A file of an older version lacks the columns its update adds.
        rc = InspectGames(pDb, &bGames, &bOurs, kFirstColumns);
    }
    if (rc != SQLITE_OK)
    {
        *pError = Reason(pDb, rc, "Could not read " + m_strPath);
        return Classify(rc);
    }
    if (bGames && !bOurs)
    {
        *pError = m_strPath + " holds a table of games that Cellwick did not make";
        return ERecordsResult::Damaged;
    }
    // WAL: a reader never waits for a writer, and a write killed half-way is rolled back by the
    // next open. FULL: each game is on the disk when its transaction ends, also across a power
    // cut; a game is a few writes an hour.
    std::string strMode;
    rc = QueryText(pDb, "PRAGMA journal_mode=WAL", &strMode);
    if (rc == SQLITE_OK)
    {
        rc = Exec(pDb, "PRAGMA synchronous=FULL");
    }
    if (rc != SQLITE_OK)
    {
        *pError = Reason(pDb, rc, "Could not open " + m_strPath + " for writing");
        return Classify(rc);
    }
    if (nVersion < static_cast<int>(m_migrations.size()))
    {
        // IMMEDIATE: the write lock at once, so that two copies starting together migrate one
        // after the other; the second then finds the version up to date.
        rc = Exec(pDb, "BEGIN IMMEDIATE");
        if (rc == SQLITE_OK)
        {
            rc = QueryInt(pDb, "PRAGMA user_version", &nVersion);
        }
        if (rc != SQLITE_OK)
        {
            *pError = Reason(pDb, rc, "Could not bring " + m_strPath + " up to date");
            Exec(pDb, "ROLLBACK");
            return Classify(rc);
        }
        for (int n = nVersion; n < static_cast<int>(m_migrations.size()); ++n)
        {
            std::string strStep;
            if (!m_migrations[static_cast<std::size_t>(n)](pDb, &strStep))
            {
                Exec(pDb, "ROLLBACK");
                // The file stays as it was, for a later build to try again: never put aside.
                *pError = "Could not bring " + m_strPath + " from version " + std::to_string(n) +
                          " to " + std::to_string(n + 1) + ": " + strStep;
                return ERecordsResult::CannotWrite;
            }
        }
        const std::string strVersion = "PRAGMA user_version=" + std::to_string(m_migrations.size());
        rc = Exec(pDb, strVersion.c_str());
        if (rc == SQLITE_OK)
        {
            rc = Exec(pDb, "COMMIT");
        }
        if (rc != SQLITE_OK)
        {
            *pError = Reason(pDb, rc, "Could not bring " + m_strPath + " up to date");
            Exec(pDb, "ROLLBACK");
            return Classify(rc);
        }
        rc = InspectGames(pDb, &bGames, &bOurs);
        if (rc != SQLITE_OK || !bOurs)
        {
            *pError = m_strPath + " holds no table of games after its update";
            return rc != SQLITE_OK ? Classify(rc) : ERecordsResult::Damaged;
        }
    }
    return ERecordsResult::Ok;
}

bool CRecordsDb::MoveAside(std::string* pAside, std::string* pError)
{
    const std::string strAside = DamagedRecordsPath(m_strPath, LocalDate());
    if (std::rename(m_strPath.c_str(), strAside.c_str()) != 0)
    {
        // Another copy of Cellwick put it aside a moment ago: there is nothing left to move.
        if (errno == ENOENT)
        {
            pAside->clear();
            return true;
        }
        *pError = "Could not rename the damaged " + m_strPath + " to " + strAside + ": " +
                  std::strerror(errno);
        return false;
    }
    // The WAL belongs to the file it was written for; the shared memory index is rebuilt.
    std::rename((m_strPath + "-wal").c_str(), (strAside + "-wal").c_str());
    ::unlink((m_strPath + "-shm").c_str());
    *pAside = strAside;
    return true;
}

ERecordsResult CRecordsDb::Insert(std::vector<CGameRecord>& games, std::string* pError)
{
    sqlite3* pDb = m_pDb.get();
    if (pDb == nullptr)
    {
        *pError = m_strPath + " is not open";
        return ERecordsResult::CannotWrite;
    }
    int rc = Exec(pDb, "BEGIN IMMEDIATE");
    CStatement statement;
    if (rc == SQLITE_OK)
    {
        statement = Prepare(pDb,
                            "INSERT INTO games (puzzle, level, rating, ended_at, utc_offset, "
                            "time_ms, hints_place, hints_technique, hints_step, checks, undos, "
                            "outcome, daily, techniques) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                            "?, ?, ?)",
                            &rc);
    }
    std::vector<std::int64_t> ids;
    for (std::size_t k = 0; rc == SQLITE_OK && k < games.size(); ++k)
    {
        const CGameRecord& game = games[k];
        sqlite3_stmt* p = statement.get();
        sqlite3_reset(p);
        sqlite3_bind_text(p, 1, game.m_strPuzzle.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(p, 2, game.m_strLevel.c_str(), -1, SQLITE_TRANSIENT);
        if (game.m_nRating >= 0)
        {
            sqlite3_bind_int(p, 3, game.m_nRating);
        }
        else
        {
            sqlite3_bind_null(p, 3);
        }
        sqlite3_bind_int64(p, 4, game.m_nEndedAt);
        sqlite3_bind_int(p, 5, game.m_nUtcOffset);
        sqlite3_bind_int64(p, 6, game.m_nTimeMs);
        for (int r = 0; r < 3; ++r)
        {
            sqlite3_bind_int(p, 7 + r, game.m_hints[static_cast<std::size_t>(r)]);
        }
        sqlite3_bind_int(p, 10, game.m_nChecks);
        sqlite3_bind_int(p, 11, game.m_nUndos);
        sqlite3_bind_text(p, 12, EndWord(game.m_eEnd), -1, SQLITE_STATIC);
        if (game.m_strDaily.empty())
        {
            sqlite3_bind_null(p, 13);
        }
        else
        {
            sqlite3_bind_text(p, 13, game.m_strDaily.c_str(), -1, SQLITE_TRANSIENT);
        }
        sqlite3_bind_text(p, 14, JoinTechniques(game.m_techniques).c_str(), -1, SQLITE_TRANSIENT);
        rc = sqlite3_step(p);
        if (rc == SQLITE_DONE)
        {
            ids.push_back(sqlite3_last_insert_rowid(pDb));
            rc = SQLITE_OK;
        }
    }
    statement.reset();
    if (rc == SQLITE_OK)
    {
        rc = Exec(pDb, "COMMIT");
    }
    if (rc != SQLITE_OK)
    {
        *pError = Reason(pDb, rc, "Could not write the games to " + m_strPath);
        Exec(pDb, "ROLLBACK");
        return Classify(rc);
    }
    for (std::size_t k = 0; k < games.size(); ++k)
    {
        games[k].m_nId = ids[k];
    }
    return ERecordsResult::Ok;
}

namespace
{
std::string ColumnText(sqlite3_stmt* p, int n)
{
    const unsigned char* psz = sqlite3_column_text(p, n);
    return psz != nullptr ? reinterpret_cast<const char*>(psz) : "";
}

CGameRecord RowOf(sqlite3_stmt* p)
{
    CGameRecord game;
    game.m_nId = sqlite3_column_int64(p, 0);
    game.m_strPuzzle = ColumnText(p, 1);
    game.m_strLevel = ColumnText(p, 2);
    game.m_nRating = sqlite3_column_type(p, 3) == SQLITE_NULL ? -1 : sqlite3_column_int(p, 3);
    game.m_nEndedAt = sqlite3_column_int64(p, 4);
    game.m_nUtcOffset = sqlite3_column_int(p, 5);
    game.m_nTimeMs = static_cast<std::uint32_t>(sqlite3_column_int64(p, 6));
    for (int r = 0; r < 3; ++r)
    {
        game.m_hints[static_cast<std::size_t>(r)] = sqlite3_column_int(p, 7 + r);
    }
    game.m_nChecks = sqlite3_column_int(p, 10);
    game.m_nUndos = sqlite3_column_int(p, 11);
    game.m_eEnd = EndOfWord(ColumnText(p, 12));
    game.m_strDaily = ColumnText(p, 13);
    game.m_techniques = SplitTechniques(ColumnText(p, 14));
    return game;
}
} // namespace

namespace
{
// Every game of the database pDb (at strPath), oldest first.
ERecordsResult LoadAllOf(sqlite3* pDb, const std::string& strPath, std::vector<CGameRecord>* pGames,
                         std::string* pError)
{
    int rc = SQLITE_OK;
    // In the table's own order, sorted here: a walk through the index would look up every row
    // apart, several times slower for a large file.
    int nCount = 0;
    if (QueryInt(pDb, "SELECT count(*) FROM games", &nCount) == SQLITE_OK && nCount > 0)
    {
        pGames->reserve(static_cast<std::size_t>(nCount));
    }
    const CStatement statement = Prepare(pDb, kSelect, &rc);
    while (rc == SQLITE_OK || rc == SQLITE_ROW)
    {
        rc = sqlite3_step(statement.get());
        if (rc == SQLITE_ROW)
        {
            pGames->push_back(RowOf(statement.get()));
        }
    }
    if (rc != SQLITE_DONE)
    {
        pGames->clear();
        *pError = Reason(pDb, rc, "Could not read the games of " + strPath);
        return Classify(rc);
    }
    std::stable_sort(pGames->begin(), pGames->end(),
                     [](const CGameRecord& a, const CGameRecord& b) {
                         return a.m_nEndedAt != b.m_nEndedAt ? a.m_nEndedAt < b.m_nEndedAt
                                                             : a.m_nId < b.m_nId;
                     });
    return ERecordsResult::Ok;
}

// strPath as an SQLite URI ("file:" and the path, its other characters escaped).
std::string FileUri(const std::string& strPath)
{
    std::string strUri = "file:";
    for (const unsigned char ch : strPath)
    {
        if (std::isalnum(ch) != 0 || std::strchr("/._-~", ch) != nullptr)
        {
            strUri += static_cast<char>(ch);
        }
        else
        {
            char sz[4];
            std::snprintf(sz, sizeof sz, "%%%02X", ch);
            strUri += sz;
        }
    }
    return strUri;
}
} // namespace

ERecordsResult CRecordsDb::LoadAll(std::vector<CGameRecord>* pGames, std::string* pError)
{
    pGames->clear();
    sqlite3* pDb = m_pDb.get();
    if (pDb == nullptr)
    {
        *pError = m_strPath + " is not open";
        return ERecordsResult::CannotWrite;
    }
    return LoadAllOf(pDb, m_strPath, pGames, pError);
}

ERecordsResult CRecordsDb::LoadAllReadOnly(std::vector<CGameRecord>* pGames,
                                           std::string* pError) const
{
    pGames->clear();
    struct stat st
    {
    };
    if (::stat(m_strPath.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
        ::access(FolderOfPath(m_strPath).c_str(), W_OK) == 0 || Exists(m_strPath + "-wal"))
    {
        *pError = m_strPath + " cannot be read as it stands";
        return ERecordsResult::CannotWrite;
    }
    // immutable: SQLite makes no index file beside it and takes no lock, which is sound here,
    // where nothing can be written.
    sqlite3* pOpened = nullptr;
    const int rc = sqlite3_open_v2((FileUri(m_strPath) + "?immutable=1").c_str(), &pOpened,
                                   SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    const std::unique_ptr<sqlite3, CCloser> pDb(pOpened);
    if (rc != SQLITE_OK)
    {
        *pError = Reason(pOpened, rc, "Could not read " + m_strPath);
        return Classify(rc);
    }
    return LoadAllOf(pDb.get(), m_strPath, pGames, pError);
}

bool CRecordsDb::Load(std::int64_t nId, CGameRecord* pGame)
{
    if (m_pDb == nullptr)
    {
        return false;
    }
    int rc = SQLITE_OK;
    const std::string strSql = std::string(kSelect) + " WHERE id = ?";
    const CStatement statement = Prepare(m_pDb.get(), strSql.c_str(), &rc);
    if (rc != SQLITE_OK)
    {
        return false;
    }
    sqlite3_bind_int64(statement.get(), 1, nId);
    if (sqlite3_step(statement.get()) != SQLITE_ROW)
    {
        return false;
    }
    *pGame = RowOf(statement.get());
    return true;
}

ERecordsResult CRecordsDb::Clear(std::string* pError)
{
    if (m_pDb == nullptr)
    {
        *pError = m_strPath + " is not open";
        return ERecordsResult::CannotWrite;
    }
    const int rc = Exec(m_pDb.get(), "DELETE FROM games");
    if (rc != SQLITE_OK)
    {
        *pError = Reason(m_pDb.get(), rc, "Could not remove the games of " + m_strPath);
        return Classify(rc);
    }
    return ERecordsResult::Ok;
}

std::string CRecordsDb::IntegrityCheck()
{
    std::string strAnswer;
    if (m_pDb == nullptr ||
        QueryText(m_pDb.get(), "PRAGMA integrity_check", &strAnswer) != SQLITE_OK)
    {
        return "not open";
    }
    return strAnswer;
}

int CRecordsDb::SchemaVersion()
{
    int nVersion = -1;
    if (m_pDb != nullptr)
    {
        QueryInt(m_pDb.get(), "PRAGMA user_version", &nVersion);
    }
    return nVersion;
}
