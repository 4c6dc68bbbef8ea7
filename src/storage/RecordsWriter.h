// CRecordsWriter: the records database on a thread of its own. Games are queued and written in
// order, reads answer after the writes queued before them, and a game that cannot be written yet
// (a full disk, a read-only folder, another copy holding the file) waits for the next chance
// instead of being lost.
#pragma once

#include "storage/GameRecord.h"
#include "storage/RecordsDb.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// What the writer has to tell the player. Each is said once: a fault again only after a write
// has succeeded in between.
struct CRecordsNotice
{
    enum class EKind
    {
        // The database was damaged or unreadable: it is now at strPath, and a new one is begun.
        SetAside,
        // Games cannot be written (strDetail says why); they are kept until they can.
        CannotWrite,
    };
    EKind eKind;
    std::string strPath;
    std::string strDetail;
};

class CRecordsWriter
{
public:
    // Called on the writer's thread; it must not block for long.
    using CNotify = std::function<void(const CRecordsNotice&)>;
    using CGames = std::vector<CGameRecord>;

    // The database at strPath, opened by the first job. pMigrations as for CRecordsDb.
    CRecordsWriter(std::string strPath, CNotify notify,
                   const std::vector<CRecordsMigration>* pMigrations = nullptr);
    // Finishes every queued job, makes one more try at the games still waiting, then ends the
    // thread: a normal exit loses no game that could be written.
    ~CRecordsWriter();
    CRecordsWriter(const CRecordsWriter&) = delete;
    CRecordsWriter& operator=(const CRecordsWriter&) = delete;

    // Queues a game to be written.
    void Record(CGameRecord game);
    // Every game, oldest first, the ones still waiting to be written included; done is called on
    // the writer's thread.
    void LoadAll(std::function<void(CGames)> done);
    // The best time of each level's solved games (by level key), waiting ones included.
    void LoadBestTimes(std::function<void(std::map<std::string, std::uint32_t>)> done);
    // Removes every game, the waiting ones too; done(true) once they are gone.
    void Clear(std::function<void(bool)> done);
    // Returns when every job queued so far has been done.
    void Flush();

    // The games not written yet.
    std::size_t WaitingCount() const;
    const std::string& Path() const { return m_db.Path(); }

private:
    using CJob = std::function<void()>;
    void Queue(CJob job);
    void Run();
    // On the thread: opens the database if it is not, and writes the waiting games.
    bool EnsureOpen();
    void WriteWaiting();
    void Failed(const std::string& strDetail);

    CRecordsDb m_db; // touched only by the thread
    const CNotify m_notify;

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<CJob> m_jobs;
    bool m_bBusy = false;
    bool m_bStop = false;
    CGames m_waiting;        // guarded by m_mutex: written by the thread, counted by anyone
    bool m_bFailing = false; // the thread's: a fault has been said and no write succeeded since

    std::thread m_thread; // last: it starts once everything above is made
};
