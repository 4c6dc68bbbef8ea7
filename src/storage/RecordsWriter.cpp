// The records' thread: one queue of jobs, the games waiting to be written, and the faults said
// once.
#include "storage/RecordsWriter.h"

#include <algorithm>

CRecordsWriter::CRecordsWriter(std::string strPath, CNotify notify,
                               const std::vector<CRecordsMigration>* pMigrations)
    : m_db(std::move(strPath), pMigrations), m_notify(std::move(notify)),
      m_thread(&CRecordsWriter::Run, this)
{
}

CRecordsWriter::~CRecordsWriter()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_bStop = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void CRecordsWriter::Queue(CJob job)
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_jobs.push_back(std::move(job));
    }
    m_wake.notify_all();
}

void CRecordsWriter::Run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;)
    {
        m_wake.wait(lock, [this]() { return m_bStop || !m_jobs.empty(); });
        if (m_jobs.empty())
        {
            break; // stopping, with nothing left to do
        }
        CJob job = std::move(m_jobs.front());
        m_jobs.pop_front();
        m_bBusy = true;
        lock.unlock();
        job();
        lock.lock();
        m_bBusy = false;
        if (m_jobs.empty())
        {
            m_idle.notify_all();
        }
    }
    // The last chance for games that waited for a full disk or a busy database.
    const bool bWaiting = !m_waiting.empty();
    lock.unlock();
    if (bWaiting)
    {
        WriteWaiting();
    }
    lock.lock();
    m_idle.notify_all();
}

void CRecordsWriter::Flush()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_idle.wait(lock, [this]() { return m_jobs.empty() && !m_bBusy; });
}

std::size_t CRecordsWriter::WaitingCount() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_waiting.size();
}

void CRecordsWriter::Failed(const std::string& strDetail)
{
    if (!m_bFailing)
    {
        m_bFailing = true;
        if (m_notify)
        {
            m_notify({CRecordsNotice::EKind::CannotWrite, m_db.Path(), strDetail});
        }
    }
}

bool CRecordsWriter::EnsureOpen()
{
    if (m_db.IsOpen())
    {
        return true;
    }
    std::string strError;
    std::string strAside;
    const ERecordsResult eResult = m_db.Open(&strError, &strAside);
    if (!strAside.empty() && m_notify)
    {
        m_notify({CRecordsNotice::EKind::SetAside, strAside, strError});
    }
    if (eResult != ERecordsResult::Ok)
    {
        Failed(strError);
        return false;
    }
    return true;
}

void CRecordsWriter::WriteWaiting()
{
    CGames games;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        games = m_waiting;
    }
    const bool bWasOpen = m_db.IsOpen();
    if (games.empty() || !EnsureOpen())
    {
        return;
    }
    std::string strError;
    ERecordsResult eResult = m_db.Insert(games, &strError);
    if (eResult == ERecordsResult::Damaged || (eResult == ERecordsResult::CannotWrite && bWasOpen))
    {
        // Damaged since it was opened: aside with it, and the games go into the new one. Not
        // writable: the connection may be one that SQLite opened for reading only while the file
        // was read-only (for Statistics), which stays so when the file is writable again; a new
        // one says how the file is now.
        m_db.Close();
        if (EnsureOpen())
        {
            eResult = m_db.Insert(games, &strError);
        }
    }
    if (eResult != ERecordsResult::Ok)
    {
        // Busy, a full disk, a read-only file: the games wait for the next job. A file that
        // failed may work again once reopened (another copy put it aside meanwhile).
        if (eResult != ERecordsResult::Busy)
        {
            m_db.Close();
        }
        Failed(strError);
        return;
    }
    m_bFailing = false;
    const std::lock_guard<std::mutex> lock(m_mutex);
    // Only the thread adds to the front of the list; games queued meanwhile stay behind them.
    m_waiting.erase(m_waiting.begin(),
                    m_waiting.begin() + static_cast<std::ptrdiff_t>(games.size()));
}

void CRecordsWriter::Record(CGameRecord game)
{
    Queue(
        [this, game = std::move(game)]()
        {
            {
                const std::lock_guard<std::mutex> lock(m_mutex);
                m_waiting.push_back(game);
            }
            WriteWaiting();
        });
}

void CRecordsWriter::LoadAll(std::function<void(CGames)> done)
{
    Queue(
        [this, done = std::move(done)]()
        {
            WriteWaiting();
            CGames games;
            std::string strError;
            if (EnsureOpen())
            {
                if (m_db.LoadAll(&games, &strError) != ERecordsResult::Ok)
                {
                    Failed(strError);
                }
            }
            else if (m_db.LoadAllReadOnly(&games, &strError) != ERecordsResult::Ok)
            {
                // Nothing to read but the waiting games (no file yet, or one in use); the
                // fault was said when it could not be opened.
                games.clear();
            }
            CGames waiting;
            {
                const std::lock_guard<std::mutex> lock(m_mutex);
                waiting = m_waiting;
            }
            if (!waiting.empty())
            {
                games.insert(games.end(), waiting.begin(), waiting.end());
                std::stable_sort(games.begin(), games.end(),
                                 [](const CGameRecord& a, const CGameRecord& b)
                                 { return a.m_nEndedAt < b.m_nEndedAt; });
            }
            done(std::move(games));
        });
}

void CRecordsWriter::LoadBestTimes(std::function<void(std::map<std::string, std::uint32_t>)> done)
{
    LoadAll(
        [done = std::move(done)](CGames games)
        {
            std::map<std::string, std::uint32_t> bests;
            for (const CGameRecord& game : games)
            {
                if (!game.IsSolved())
                {
                    continue;
                }
                const auto it = bests.find(game.m_strLevel);
                if (it == bests.end() || game.m_nTimeMs < it->second)
                {
                    bests[game.m_strLevel] = game.m_nTimeMs;
                }
            }
            done(std::move(bests));
        });
}

void CRecordsWriter::Clear(std::function<void(bool)> done)
{
    Queue(
        [this, done = std::move(done)]()
        {
            {
                const std::lock_guard<std::mutex> lock(m_mutex);
                m_waiting.clear();
            }
            std::string strError;
            bool bCleared = EnsureOpen();
            if (bCleared && m_db.Clear(&strError) != ERecordsResult::Ok)
            {
                Failed(strError);
                bCleared = false;
            }
            done(bCleared);
        });
}
