// CRecoveryStore: the recovery folder. Each running Cellwick keeps there, under an id of its own,
// the copy of its board while the board has unsaved changes, and beside it a lock that says the
// run is alive; a copy whose lock no live run holds was left by a run that did not close
// properly, and the next start offers it back.
#pragma once

#include <QDateTime>
#include <QLoggingCategory>
#include <QString>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class QLockFile;

// Failures are warnings, on by default, each said once until a write succeeds again; every write
// and removal with its time is a debug message: QT_LOGGING_RULES="cellwick.recovery.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcRecovery)

class CRecoveryStore
{
public:
    // A copy left by a run that has ended. While this object lives, this run holds the copy's
    // lock, so that no other run starting meanwhile offers it too.
    struct CLeftCopy
    {
        CLeftCopy();
        ~CLeftCopy();
        CLeftCopy(CLeftCopy&&) noexcept;
        CLeftCopy& operator=(CLeftCopy&&) noexcept;

        std::string strPath; // the copy, as the system's bytes
        QDateTime written;   // its last write (of a symbolic link, the link's own)
        bool bLink = false;  // a symbolic link in the copy's place
        std::unique_ptr<QLockFile> pLock;
    };

    // Keeps the copies in strFolder, which the first write makes. Nothing is read or written yet.
    explicit CRecoveryStore(const QString& strFolder);
    // Finishes what is queued, then releases this run's lock. A copy that is still there stays,
    // and the next start offers it.
    ~CRecoveryStore();
    CRecoveryStore(const CRecoveryStore&) = delete;
    CRecoveryStore& operator=(const CRecoveryStore&) = delete;

    // The folder "recovery" in the user's data folder for the program (QStandardPaths'
    // AppDataLocation), e.g. ~/.local/share/Cellwick/recovery.
    static QString DefaultFolder();
    const QString& Folder() const { return m_strFolder; }
    // This run's copy: <folder>/<id>.SUD, its lock <folder>/<id>.lock.
    std::string OwnPath() const;

    // This run's copy is replaced by bytes through the safe replace of a save, or removed. Both
    // are done in order on a thread of their own, so that a slow disk never holds up the window;
    // one that has not started yet is dropped when a later one is queued behind it. The first
    // write takes this run's lock, and without the lock nothing is written: another run would
    // take the copy for one left behind.
    void Write(std::string bytes);
    void Remove();
    // Returns once everything queued has been done.
    void Flush();

    // Claims the copies left by runs that have ended, newest first. At most five are kept: older
    // ones are removed, and so are locks and half-written files such runs left without a copy.
    // A symbolic link in a copy's place is never removed here: it is ranked by its own date and
    // offered in its turn, to be refused and set aside as the copies that cannot be read are.
    std::vector<CLeftCopy> ClaimLeftCopies();
    // Removes a left copy.
    void Discard(CLeftCopy& copy);
    // Renames a copy that cannot be read to unreadable-<id>.SUD, where it stays for the player to
    // look at and no start offers it again. Returns its new path, or the old one when it could
    // not be renamed.
    std::string MoveAside(CLeftCopy& copy);
    // Makes a left copy this run's own, as if this run had written it; false when that failed
    // and the copy stays where it was.
    bool Adopt(CLeftCopy& copy);

    // What the thread has done so far.
    struct CCounts
    {
        int nWrites = 0;
        int nFailures = 0;
        int nRemovals = 0;
        double dLastWriteMs = 0; // the time of the last write, in milliseconds
    };
    CCounts Counts() const;

private:
    struct CJob
    {
        enum class EKind
        {
            Write,
            Remove,
            Adopt,
        };
        EKind eKind;
        std::string strData; // Write: the bytes; Adopt: the left copy's path
    };

    void Queue(CJob job);
    void Run();
    void Do(const CJob& job);
    // On the thread: makes the folder and takes this run's lock, once.
    bool TakeLock(std::string* pError);
    void Failed(const std::string& strWhat);
    std::string PathOf(const QString& strName) const;

    const QString m_strFolder;
    const QString m_strId;

    mutable std::mutex m_mutex;
    std::condition_variable m_wake; // a job queued, or the end
    std::condition_variable m_idle; // the queue ran dry
    std::deque<CJob> m_jobs;
    bool m_bBusy = false;
    bool m_bStop = false;
    bool m_bAdopted = false;
    CCounts m_counts;

    // Touched only by the thread while it runs, and by the destructor after it has ended.
    std::unique_ptr<QLockFile> m_pOwnLock;
    bool m_bFailing = false; // the last job failed, and the failure has been logged

    std::thread m_thread; // last: it starts once everything above is made
};
