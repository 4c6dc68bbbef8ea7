// The recovery folder: this run's copy written on a thread of its own, and the copies that runs
// which have ended left behind, told from live ones by their locks.
#include "app/RecoveryStore.h"

#include "app/UserData.h"

#include "platform/WholeFile.h"
#include "platform/qt/FilePath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <QUuid>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcRecovery, "cellwick.recovery", QtWarningMsg)

namespace
{
constexpr std::size_t kKeptCopies = 5;
const QString kCopySuffix = QStringLiteral(".SUD");
const QString kLockSuffix = QStringLiteral(".lock");

// The id of a run's copy or lock named strName, or an empty text for any other name.
QString IdOf(const QString& strName)
{
    for (const QString& strSuffix : {kCopySuffix, kLockSuffix})
    {
        if (strName.endsWith(strSuffix))
        {
            const QString strId = strName.chopped(strSuffix.size());
            if (strId.size() == 36 && !QUuid::fromString(strId).isNull())
            {
                return strId;
            }
        }
    }
    return QString();
}

// A lock that only a live process keeps: the PID in a lock file decides, never its age, since a
// run holds its lock for as long as it runs.
std::unique_ptr<QLockFile> MakeLock(const QString& strPath)
{
    auto pLock = std::make_unique<QLockFile>(strPath);
    pLock->setStaleLockTime(0);
    return pLock;
}

// Whether the lock file strPath, and the file QLockFile makes beside it while it removes a stale
// lock, are absent or small plain files, as a run leaves them. QLockFile reads a lock that it
// cannot take, with a blocking open: a FIFO in a lock's place would hold up the start for good,
// and a huge file would be read whole.
bool LockCanBeRead(const QString& strPath)
{
    constexpr off_t kMaxLockSize = 4096;
    for (const QString& strFile : {strPath, strPath + QStringLiteral(".rmlock")})
    {
        struct stat st = {};
        if (::lstat(PathFromQString(strFile).c_str(), &st) != 0)
        {
            if (errno == ENOENT)
            {
                continue;
            }
            return false;
        }
        if (!S_ISREG(st.st_mode) || st.st_size > kMaxLockSize)
        {
            return false;
        }
    }
    return true;
}

// QLockFile takes a lock that names a live process of the program's name for a live run's. One
// that names this very process was left by an earlier one that had the same number: in a new
// process namespace (a sandbox, a container) every start may get the same one. Such a lock is
// removed as a stale one is, which a run that still holds it (from another namespace) prevents,
// and then taken.
bool TakeOverOwnPidLock(QLockFile& lock)
{
    qint64 nPid = 0;
    QString strHost;
    QString strApp;
    if (lock.error() != QLockFile::LockFailedError || !lock.getLockInfo(&nPid, &strHost, &strApp) ||
        nPid != QCoreApplication::applicationPid() || strHost != QSysInfo::machineHostName())
    {
        return false;
    }
    return lock.removeStaleLockFile() && lock.tryLock(0);
}

const char* LockError(const QLockFile& lock)
{
    switch (lock.error())
    {
    case QLockFile::LockFailedError:
        return "another process holds it";
    case QLockFile::PermissionError:
        return "permission denied";
    default:
        return "it could not be written";
    }
}
} // namespace

CRecoveryStore::CLeftCopy::CLeftCopy() = default;
CRecoveryStore::CLeftCopy::~CLeftCopy() = default;
CRecoveryStore::CLeftCopy::CLeftCopy(CLeftCopy&&) noexcept = default;
CRecoveryStore::CLeftCopy& CRecoveryStore::CLeftCopy::operator=(CLeftCopy&&) noexcept = default;

CRecoveryStore::CRecoveryStore(const QString& strFolder)
    : m_strFolder(strFolder), m_strId(QUuid::createUuid().toString(QUuid::WithoutBraces)),
      m_thread(&CRecoveryStore::Run, this)
{
}

CRecoveryStore::~CRecoveryStore()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_bStop = true;
    }
    m_wake.notify_all();
    m_thread.join();
    // Unlocking removes the lock file: a copy that is still there is one left behind now.
    m_pOwnLock.reset();
}

QString CRecoveryStore::DefaultFolder()
{
    return UserDataFolder() + QStringLiteral("/recovery");
}

std::string CRecoveryStore::PathOf(const QString& strName) const
{
    return PathFromQString(m_strFolder + QLatin1Char('/') + strName);
}

std::string CRecoveryStore::OwnPath() const
{
    return PathOf(m_strId + kCopySuffix);
}

void CRecoveryStore::Write(std::string bytes)
{
    Queue(CJob{CJob::EKind::Write, std::move(bytes)});
}

void CRecoveryStore::Remove()
{
    Queue(CJob{CJob::EKind::Remove, std::string()});
}

void CRecoveryStore::Queue(CJob job)
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        // Only the last of a run of writes and removals matters; an adoption stays where it is.
        while (!m_jobs.empty() && m_jobs.back().eKind != CJob::EKind::Adopt)
        {
            m_jobs.pop_back();
        }
        m_jobs.push_back(std::move(job));
    }
    m_wake.notify_one();
}

void CRecoveryStore::Flush()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_idle.wait(lock, [this] { return m_jobs.empty() && !m_bBusy; });
}

CRecoveryStore::CCounts CRecoveryStore::Counts() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_counts;
}

void CRecoveryStore::Run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;)
    {
        m_wake.wait(lock, [this] { return m_bStop || !m_jobs.empty(); });
        if (m_jobs.empty())
        {
            return; // asked to stop, with nothing left to do
        }
        const CJob job = std::move(m_jobs.front());
        m_jobs.pop_front();
        m_bBusy = true;
        lock.unlock();
        Do(job);
        lock.lock();
        m_bBusy = false;
        if (m_jobs.empty())
        {
            m_idle.notify_all();
        }
    }
}

void CRecoveryStore::Do(const CJob& job)
{
    const std::string strOwn = OwnPath();
    std::string strError;
    switch (job.eKind)
    {
    case CJob::EKind::Write:
    {
        const auto start = std::chrono::steady_clock::now();
        if (!TakeLock(&strError) || !ReplaceFileContents(strOwn, job.strData, &strError))
        {
            Failed(strError);
            return;
        }
        const double dMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            ++m_counts.nWrites;
            m_counts.dLastWriteMs = dMs;
        }
        qCDebug(lcRecovery, "recovery copy %s written in %.2f ms (%zu bytes)", strOwn.c_str(), dMs,
                job.strData.size());
        break;
    }
    case CJob::EKind::Remove:
        if (::unlink(strOwn.c_str()) == 0)
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            ++m_counts.nRemovals;
            qCDebug(lcRecovery, "recovery copy %s removed", strOwn.c_str());
        }
        else if (errno != ENOENT)
        {
            Failed("Could not remove " + strOwn + ": " + std::strerror(errno));
            return;
        }
        break;
    case CJob::EKind::Adopt:
    {
        // The lock first: the copy must never stand under this run's name unlocked.
        const bool bAdopted =
            TakeLock(&strError) && ::rename(job.strData.c_str(), strOwn.c_str()) == 0;
        if (!bAdopted)
        {
            Failed(strError.empty() ? "Could not rename " + job.strData + " to " + strOwn + ": " +
                                          std::strerror(errno)
                                    : strError);
        }
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_bAdopted = bAdopted;
        }
        if (!bAdopted)
        {
            return;
        }
        qCDebug(lcRecovery, "recovery copy %s taken over as %s", job.strData.c_str(),
                strOwn.c_str());
        break;
    }
    }
    if (m_bFailing)
    {
        qCInfo(lcRecovery, "Cellwick keeps its recovery copy %s again", strOwn.c_str());
        m_bFailing = false;
    }
}

bool CRecoveryStore::TakeLock(std::string* pError)
{
    if (m_pOwnLock)
    {
        return true;
    }
    if (!QDir().mkpath(m_strFolder))
    {
        *pError = "Could not make the folder " + PathFromQString(m_strFolder);
        return false;
    }
    std::unique_ptr<QLockFile> pLock =
        MakeLock(m_strFolder + QLatin1Char('/') + m_strId + kLockSuffix);
    if (!pLock->tryLock(0))
    {
        *pError = "Could not lock " + PathFromQString(pLock->fileName()) + ": " + LockError(*pLock);
        return false;
    }
    m_pOwnLock = std::move(pLock);
    return true;
}

void CRecoveryStore::Failed(const std::string& strWhat)
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        ++m_counts.nFailures;
    }
    // A disk that stays full would otherwise say so every two seconds of play.
    if (!m_bFailing)
    {
        qCWarning(lcRecovery, "Cellwick could not keep its recovery copy: %s", strWhat.c_str());
        m_bFailing = true;
    }
}

std::vector<CRecoveryStore::CLeftCopy> CRecoveryStore::ClaimLeftCopies()
{
    std::vector<CLeftCopy> copies;
    const QDir folder(m_strFolder);
    if (!folder.exists())
    {
        return copies;
    }
    const QStringList names =
        folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    std::set<QString> ids;
    for (const QString& strName : names)
    {
        const QString strId = IdOf(strName);
        if (!strId.isEmpty() && strId != m_strId)
        {
            ids.insert(strId);
        }
    }
    for (const QString& strId : ids)
    {
        const QString strLock = folder.filePath(strId + kLockSuffix);
        if (!LockCanBeRead(strLock))
        {
            qCWarning(lcRecovery,
                      "The recovery copy %s is not offered: its lock is not a lock file a run "
                      "leaves",
                      PathFromQString(folder.filePath(strId + kCopySuffix)).c_str());
            continue;
        }
        std::unique_ptr<QLockFile> pLock = MakeLock(strLock);
        if (!pLock->tryLock(0) && !TakeOverOwnPidLock(*pLock))
        {
            continue; // a live run's, or one that cannot be told
        }
        // The hidden file of a save cut short between its two last steps (see WholeFile.h).
        const QString strHalfWritten = QLatin1Char('.') + strId + kCopySuffix + QLatin1Char('.');
        for (const QString& strName : names)
        {
            if (strName.startsWith(strHalfWritten))
            {
                QFile::remove(folder.filePath(strName));
            }
        }
        const QFileInfo info(folder.filePath(strId + kCopySuffix));
        if (!info.exists() && !info.isSymLink())
        {
            continue; // a lock alone: the lock goes with pLock
        }
        CLeftCopy copy;
        copy.strPath = PathFromQString(info.filePath());
        copy.pLock = std::move(pLock);
        // QFileInfo's date of a link is its target's: a link to an old file would rank as the
        // oldest copy and be removed, instead of being refused and set aside.
        struct stat st = {};
        copy.bLink = ::lstat(copy.strPath.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
        copy.written =
            copy.bLink
                ? QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(st.st_mtim.tv_sec) * 1000 +
                                                 st.st_mtim.tv_nsec / 1000000)
                : info.lastModified();
        copies.push_back(std::move(copy));
    }
    std::stable_sort(copies.begin(), copies.end(),
                     [](const CLeftCopy& a, const CLeftCopy& b) { return a.written > b.written; });
    // The oldest copies beyond five go; links stay for their offer, whatever their date.
    for (std::size_t nCount = copies.size(); nCount > kKeptCopies;)
    {
        const auto it = std::find_if(copies.rbegin(), copies.rend(),
                                     [](const CLeftCopy& copy) { return !copy.bLink; });
        if (it == copies.rend())
        {
            break;
        }
        qCDebug(lcRecovery, "recovery copy %s removed: five newer ones are kept",
                it->strPath.c_str());
        Discard(*it);
        copies.erase(std::next(it).base());
        --nCount;
    }
    return copies;
}

void CRecoveryStore::Discard(CLeftCopy& copy)
{
    if (::unlink(copy.strPath.c_str()) != 0 && errno != ENOENT)
    {
        qCWarning(lcRecovery, "Could not remove the recovery copy %s: %s", copy.strPath.c_str(),
                  std::strerror(errno));
    }
    copy.pLock.reset();
}

std::string CRecoveryStore::MoveAside(CLeftCopy& copy)
{
    const QFileInfo info(PathToQString(copy.strPath));
    const QString strStem = QStringLiteral("unreadable-") + info.completeBaseName();
    QString strName = strStem + kCopySuffix;
    for (int n = 2; QFileInfo::exists(info.dir().filePath(strName)) ||
                    QFileInfo(info.dir().filePath(strName)).isSymLink();
         ++n)
    {
        strName = strStem + QLatin1Char('-') + QString::number(n) + kCopySuffix;
    }
    const std::string strAside = PathFromQString(info.dir().filePath(strName));
    if (::rename(copy.strPath.c_str(), strAside.c_str()) != 0)
    {
        qCWarning(lcRecovery, "Could not move the unreadable recovery copy %s aside: %s",
                  copy.strPath.c_str(), std::strerror(errno));
        return copy.strPath;
    }
    copy.pLock.reset();
    return strAside;
}

bool CRecoveryStore::Adopt(CLeftCopy& copy)
{
    Queue(CJob{CJob::EKind::Adopt, copy.strPath});
    Flush();
    bool bAdopted = false;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        bAdopted = m_bAdopted;
    }
    if (bAdopted)
    {
        copy.strPath = OwnPath();
        copy.pLock.reset();
    }
    return bAdopted;
}
