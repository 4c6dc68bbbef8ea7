// Whole-file I/O over POSIX calls: one read of a file, and replacement through an unnamed file.
#include "platform/WholeFile.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace
{
std::atomic<std::uint64_t> g_nOpens{0};
std::atomic<std::uint64_t> g_nReads{0};

std::string Reason(const std::string& strVerb, const std::string& strPath, int nErr)
{
    return "Could not " + strVerb + " " + strPath + ": " + std::strerror(nErr);
}

bool Fail(std::string* pError, const std::string& str)
{
    if (pError != nullptr)
    {
        *pError = str;
    }
    return false;
}

// A file descriptor that is closed when it goes out of scope, unless Close took it first.
class CFileDescriptor
{
public:
    explicit CFileDescriptor(int fd) : m_fd(fd) {}
    ~CFileDescriptor()
    {
        if (m_fd >= 0)
        {
            ::close(m_fd);
        }
    }
    CFileDescriptor(const CFileDescriptor&) = delete;
    CFileDescriptor& operator=(const CFileDescriptor&) = delete;

    int Get() const { return m_fd; }
    bool Close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

std::string FolderOf(const std::string& strPath)
{
    const std::size_t n = strPath.rfind('/');
    if (n == std::string::npos)
    {
        return ".";
    }
    return n == 0 ? "/" : strPath.substr(0, n);
}

std::string NameOf(const std::string& strPath)
{
    return strPath.substr(strPath.rfind('/') + 1);
}

// The path of the file that strPath names once every symbolic link on the way is followed; the
// file itself need not exist. False with *pErr when a link cannot be read or links loop.
bool FollowLinks(const std::string& strPath, std::string* pTarget, int* pErr)
{
    std::string str = strPath;
    for (int nHops = 0; nHops < 40; ++nHops)
    {
        struct stat st = {};
        if (::lstat(str.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        {
            *pTarget = str;
            return true;
        }
        char szLink[PATH_MAX];
        const ssize_t n = ::readlink(str.c_str(), szLink, sizeof szLink);
        if (n < 0 || static_cast<std::size_t>(n) >= sizeof szLink)
        {
            *pErr = n < 0 ? errno : ENAMETOOLONG;
            return false;
        }
        const std::string strLink(szLink, static_cast<std::size_t>(n));
        str = (!strLink.empty() && strLink[0] == '/') ? strLink : FolderOf(str) + "/" + strLink;
    }
    *pErr = ELOOP;
    return false;
}

bool WriteAll(int fd, const std::string& bytes)
{
    std::size_t nDone = 0;
    while (nDone < bytes.size())
    {
        const ssize_t n = ::write(fd, bytes.data() + nDone, bytes.size() - nDone);
        if (n < 0)
        {
            if (errno == EINTR)
            {
                continue;
            }
            return false;
        }
        nDone += static_cast<std::size_t>(n);
    }
    return true;
}

mode_t CurrentUmask()
{
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

// Where a save goes, and what stood there before.
struct CTarget
{
    std::string strPath;   // as the caller named it, for messages
    std::string strFile;   // with links followed
    std::string strFolder; // the folder of strFile
    bool bExists = false;
    struct stat st = {};
};

// Finds the file to write and refuses what must not be replaced.
bool CheckTarget(const std::string& strPath, CTarget* pTarget, std::string* pError)
{
    pTarget->strPath = strPath;
    int nErr = 0;
    if (!FollowLinks(strPath, &pTarget->strFile, &nErr))
    {
        return Fail(pError, Reason("write", strPath, nErr));
    }
    pTarget->strFolder = FolderOf(pTarget->strFile);
    if (::stat(pTarget->strFile.c_str(), &pTarget->st) != 0)
    {
        if (errno == ENOENT)
        {
            return true; // a new file; a missing folder shows when the file is made
        }
        return Fail(pError, Reason("write", strPath, errno));
    }
    if (S_ISDIR(pTarget->st.st_mode))
    {
        return Fail(pError, Reason("write", strPath, EISDIR));
    }
    if (!S_ISREG(pTarget->st.st_mode))
    {
        return Fail(pError, "Could not write " + strPath + ": it is not a regular file");
    }
    // Root may write anything, so access() would let a save through; the mode is what the
    // owner said.
    if ((pTarget->st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
    {
        return Fail(pError, strPath + " is read-only");
    }
    pTarget->bExists = true;
    return true;
}

// Gives the new file the old one's owner and mode, writes the bytes and flushes them to disk.
// Returns 0 or the errno of the step that failed.
int FillFile(int fd, const CTarget& target, const std::string& bytes, bool bSetMode)
{
    if (target.bExists)
    {
        // Best effort: an owner that cannot be kept is no reason to refuse the save.
        if (::fchown(fd, target.st.st_uid, target.st.st_gid) != 0)
        {
            errno = 0;
        }
    }
    const mode_t mode = target.bExists ? (target.st.st_mode & 07777) : (0666 & ~CurrentUmask());
    if (((target.bExists || bSetMode) && ::fchmod(fd, mode) != 0) || !WriteAll(fd, bytes) ||
        ::fsync(fd) != 0)
    {
        return errno;
    }
    return 0;
}

// Makes the rename durable; a folder that cannot be flushed still holds the file.
void FlushFolder(const std::string& strFolder)
{
    const CFileDescriptor folder(::open(strFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.Get() >= 0)
    {
        ::fsync(folder.Get());
    }
}

// A hidden name beside the target that nothing has yet: ".<name>.XXXXXX".
std::string TempName(const CTarget& target)
{
    static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937 rng(std::random_device{}() ^ static_cast<unsigned>(::getpid()));
    const std::string strBase = NameOf(target.strFile);
    std::string str =
        target.strFolder + "/." + (strBase.size() <= 200 ? strBase : "cellwick") + ".";
    for (int i = 0; i < 6; ++i)
    {
        str += kChars[rng() % (sizeof kChars - 1)];
    }
    return str;
}

// Gives the unnamed file fd the name strName. Returns 0 or an errno (EEXIST when taken).
int LinkUnnamedFile(int fd, const std::string& strName)
{
    // The direct way needs a privilege that root has; it is also the quicker one, and the time
    // a name takes is the time in which a killed save leaves a hidden file behind.
    if (::linkat(fd, "", AT_FDCWD, strName.c_str(), AT_EMPTY_PATH) == 0)
    {
        return 0;
    }
    if (errno != EPERM && errno != ENOENT)
    {
        return errno;
    }
    const std::string strProc = "/proc/self/fd/" + std::to_string(fd);
    return ::linkat(AT_FDCWD, strProc.c_str(), AT_FDCWD, strName.c_str(), AT_SYMLINK_FOLLOW) == 0
               ? 0
               : errno;
}

enum class EUnnamed
{
    Done,
    Failed,
    Unsupported, // the file system makes no unnamed files
};

EUnnamed ReplaceThroughUnnamedFile(const CTarget& target, const std::string& bytes,
                                   std::string* pError)
{
    CFileDescriptor file(::open(target.strFolder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    if (file.Get() < 0)
    {
        // Kernels and file systems without unnamed files say so in one of these ways.
        if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)
        {
            return EUnnamed::Unsupported;
        }
        Fail(pError, Reason("write", target.strPath, errno));
        return EUnnamed::Failed;
    }
    if (const int nErr = FillFile(file.Get(), target, bytes, false))
    {
        Fail(pError, Reason("write", target.strPath, nErr));
        return EUnnamed::Failed;
    }

    // A new file can take its name at once, leaving nothing to clean up at any moment.
    int nErr = target.bExists ? EEXIST : LinkUnnamedFile(file.Get(), target.strFile);
    if (nErr == EEXIST)
    {
        std::string strTemp;
        for (int nTry = 0; nTry < 100 && nErr == EEXIST; ++nTry)
        {
            strTemp = TempName(target);
            nErr = LinkUnnamedFile(file.Get(), strTemp);
        }
        if (nErr == 0 && ::rename(strTemp.c_str(), target.strFile.c_str()) != 0)
        {
            nErr = errno;
            ::unlink(strTemp.c_str());
        }
    }
    if (!file.Close() && nErr == 0)
    {
        nErr = errno;
    }
    if (nErr != 0)
    {
        Fail(pError, Reason("write", target.strPath, nErr));
        return EUnnamed::Failed;
    }
    FlushFolder(target.strFolder);
    return EUnnamed::Done;
}

bool ReplaceThroughNamedFile(const CTarget& target, const std::string& bytes, std::string* pError)
{
    std::string strTemp = TempName(target);
    strTemp.replace(strTemp.size() - 6, 6, "XXXXXX");
    CFileDescriptor file(::mkostemp(&strTemp[0], O_CLOEXEC));
    if (file.Get() < 0)
    {
        return Fail(pError, Reason("write", target.strPath, errno));
    }
    int nErr = FillFile(file.Get(), target, bytes, true);
    if (!file.Close() && nErr == 0)
    {
        nErr = errno;
    }
    if (nErr == 0 && ::rename(strTemp.c_str(), target.strFile.c_str()) != 0)
    {
        nErr = errno;
    }
    if (nErr != 0)
    {
        ::unlink(strTemp.c_str());
        return Fail(pError, Reason("write", target.strPath, nErr));
    }
    FlushFolder(target.strFolder);
    return true;
}
} // namespace

EFileState ReadWholeFile(const std::string& strPath, std::string* pBytes, std::string* pError,
                         std::uint64_t nMaxSize)
{
    ++g_nOpens;
    const CFileDescriptor file(
        ::open(strPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (file.Get() < 0)
    {
        const int nErr = errno;
        if (nErr == ENOENT || nErr == ENOTDIR)
        {
            return EFileState::Missing;
        }
        Fail(pError, Reason("read", strPath, nErr));
        return EFileState::Unreadable;
    }
    struct stat st = {};
    if (::fstat(file.Get(), &st) != 0)
    {
        Fail(pError, Reason("read", strPath, errno));
        return EFileState::Unreadable;
    }
    if (S_ISDIR(st.st_mode))
    {
        Fail(pError, Reason("read", strPath, EISDIR));
        return EFileState::Unreadable;
    }
    if (!S_ISREG(st.st_mode))
    {
        Fail(pError, "Could not read " + strPath + ": it is not a regular file");
        return EFileState::Unreadable;
    }
    const auto tooLarge = [&]
    {
        Fail(pError, strPath + " is too large: more than " + std::to_string(nMaxSize) + " bytes");
        return EFileState::TooLarge;
    };
    if (static_cast<std::uint64_t>(st.st_size) > nMaxSize)
    {
        return tooLarge();
    }
    std::string bytes;
    bytes.resize(static_cast<std::size_t>(st.st_size));
    std::size_t nHave = 0;
    for (;;)
    {
        // Read into the room fstat promised, then in small steps in case the file has grown.
        char chunk[4096];
        const bool bInPlace = nHave < bytes.size();
        char* pTo = bInPlace ? &bytes[nHave] : chunk;
        const std::size_t nRoom = bInPlace ? bytes.size() - nHave : sizeof chunk;
        ++g_nReads;
        const ssize_t n = ::read(file.Get(), pTo, nRoom);
        if (n < 0)
        {
            if (errno == EINTR)
            {
                continue;
            }
            Fail(pError, Reason("read", strPath, errno));
            return EFileState::Unreadable;
        }
        if (n == 0)
        {
            break;
        }
        if (!bInPlace)
        {
            if (bytes.size() + static_cast<std::size_t>(n) > nMaxSize)
            {
                return tooLarge();
            }
            bytes.append(chunk, static_cast<std::size_t>(n));
        }
        nHave += static_cast<std::size_t>(n);
    }
    bytes.resize(nHave);
    *pBytes = std::move(bytes);
    return EFileState::Readable;
}

CFileReadCounts FileReadCounts()
{
    CFileReadCounts counts;
    counts.nOpens = g_nOpens.load();
    counts.nReads = g_nReads.load();
    return counts;
}

bool ReplaceFileContents(const std::string& strPath, const std::string& bytes, std::string* pError)
{
    CTarget target;
    if (!CheckTarget(strPath, &target, pError))
    {
        return false;
    }
    const EUnnamed result = ReplaceThroughUnnamedFile(target, bytes, pError);
    if (result == EUnnamed::Unsupported)
    {
        return ReplaceThroughNamedFile(target, bytes, pError);
    }
    return result == EUnnamed::Done;
}

bool ReplaceFileContentsThroughNamedFile(const std::string& strPath, const std::string& bytes,
                                         std::string* pError)
{
    CTarget target;
    return CheckTarget(strPath, &target, pError) && ReplaceThroughNamedFile(target, bytes, pError);
}
