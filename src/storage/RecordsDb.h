// CRecordsDb: the database of games played (SQLite, one file): its schema and the migrations
// from older ones, writing a game, reading them all, and a damaged file put aside for a new one.
#pragma once

#include "storage/GameRecord.h"

#include <memory>
#include <string>
#include <vector>

struct sqlite3;

// The schema this build writes (PRAGMA user_version). A database of an older version is brought
// up to it when opened; one of a newer version is used as it is, every statement naming its
// columns, so that what a later Cellwick adds beside them does not stop this one.
constexpr int kRecordsSchemaVersion = 2;

// A step of the schema: takes a database at version n to n + 1, inside the transaction that
// then records n + 1. False, with the reason in *pError, undoes the whole step.
using CRecordsMigration = bool (*)(sqlite3* pDb, std::string* pError);
// The steps of this build: the step at index n takes version n to n + 1.
const std::vector<CRecordsMigration>& RecordsMigrations();

// What became of a request to the database.
enum class ERecordsResult
{
    Ok,
    // Another copy of Cellwick holds the database longer than the busy timeout: try later.
    Busy,
    // The folder or the file cannot be written (a full disk, a read-only folder or file, an
    // error of the disk): nothing is lost yet, the caller keeps what it wanted written.
    CannotWrite,
    // The file is no database of ours or is damaged; Open puts it aside and begins a new one.
    Damaged,
};

class CRecordsDb
{
public:
    // The database at strPath, not opened yet. pMigrations replaces the steps of this build (for
    // tests of a later version); it must outlive the object.
    explicit CRecordsDb(std::string strPath,
                        const std::vector<CRecordsMigration>* pMigrations = nullptr);
    ~CRecordsDb();
    CRecordsDb(const CRecordsDb&) = delete;
    CRecordsDb& operator=(const CRecordsDb&) = delete;

    // Opens the database, making its folder and the file as needed, in WAL mode with a busy
    // timeout, checks it and brings its schema up to date. A file that is damaged, is no
    // database, holds a table of games of another shape, or is no regular file at all is
    // renamed records-damaged-<local date>.sqlite beside it (-2, -3 ... when that name is taken;
    // its WAL goes with it), *pAside says the new name, and a new database is begun in its
    // place. Ok once open; otherwise the database stays closed and *pError says why.
    ERecordsResult Open(std::string* pError, std::string* pAside = nullptr);
    bool IsOpen() const { return m_pDb != nullptr; }
    void Close();
    const std::string& Path() const { return m_strPath; }

    // Writes the games in one transaction, all or none, and gives each its row's number.
    ERecordsResult Insert(std::vector<CGameRecord>& games, std::string* pError);
    // Every game, oldest first (by the time it ended, then by row).
    ERecordsResult LoadAll(std::vector<CGameRecord>* pGames, std::string* pError);
    // Every game, as LoadAll gives them, read from the file as it stands and without opening
    // it: for a database in a folder that cannot be written, which SQLite cannot open in WAL
    // mode (it makes its index files beside it). Only when the folder is read-only and no WAL
    // is there, so that no other copy can be writing it meanwhile; CannotWrite otherwise.
    ERecordsResult LoadAllReadOnly(std::vector<CGameRecord>* pGames, std::string* pError) const;
    // The game with the row number nId, as LoadAll gives it; false when there is none.
    bool Load(std::int64_t nId, CGameRecord* pGame);
    // Removes every game.
    ERecordsResult Clear(std::string* pError);

    // PRAGMA integrity_check's answer, "ok" for a sound database; for tests and for a check at
    // the start.
    std::string IntegrityCheck();
    // The schema version the file holds.
    int SchemaVersion();

    // How long a write waits for another copy of Cellwick that holds the database; a test may
    // wait less, before Open.
    static constexpr int kBusyTimeoutMs = 5000;
    void SetBusyTimeout(int nMs) { m_nBusyTimeoutMs = nMs; }

private:
    ERecordsResult OpenOnce(std::string* pError);
    // Renames the file (and its WAL) aside; false, with *pError, when it cannot be.
    bool MoveAside(std::string* pAside, std::string* pError);

    struct CCloser
    {
        void operator()(sqlite3* pDb) const;
    };

    const std::string m_strPath;
    const std::vector<CRecordsMigration>& m_migrations;
    std::unique_ptr<sqlite3, CCloser> m_pDb;
    int m_nBusyTimeoutMs = kBusyTimeoutMs;
};

// The name a damaged database is given beside strPath on the local date strDate ("YYYY-MM-DD"):
// records-damaged-<date>.sqlite, or with -2, -3 ... before ".sqlite" while a file of that name
// is there.
std::string DamagedRecordsPath(const std::string& strPath, const std::string& strDate);
