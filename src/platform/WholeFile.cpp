// Whole-file I/O over POSIX calls: one read of a file, and replacement through an unnamed file.
#include "platform/WholeFile.h"

#include "platform/Paths.h"
#include "platform/Text.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <random>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace
{
std::atomic<std::uint64_t> g_nOpens{0};
std::atomic<std::uint64_t> g_nReads{0};

// The system's own text says why (strerror, in the user's language where the system has it).
std::string ReadReason(const std::string& strPath, int nErr)
{
    return FormatText(Tr("Files", "Could not read %1: %2"), {strPath, std::strerror(nErr)});
}

std::string WriteReason(const std::string& strPath, int nErr)
{
    return FormatText(Tr("Files", "Could not write %1: %2"), {strPath, std::strerror(nErr)});
}

std::string TooLargeReason(const std::string& strPath, std::uint64_t nMaxSize)
{
    return FormatText(Tr("Files", "%1 is too large: more than %2 bytes"),
                      {strPath, std::to_string(nMaxSize)});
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
    // Hands the descriptor to an owner that closes it.
    void Release() { m_fd = -1; }
    bool Close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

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
        str = (!strLink.empty() && strLink[0] == '/') ? strLink : FolderOfPath(str) + "/" + strLink;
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
        return Fail(pError, WriteReason(strPath, nErr));
    }
    pTarget->strFolder = FolderOfPath(pTarget->strFile);
    if (::stat(pTarget->strFile.c_str(), &pTarget->st) != 0)
    {
        if (errno == ENOENT)
        {
            return true; // a new file; a missing folder shows when the file is made
        }
        return Fail(pError, WriteReason(strPath, errno));
    }
    if (S_ISDIR(pTarget->st.st_mode))
    {
        return Fail(pError, WriteReason(strPath, EISDIR));
    }
    if (!S_ISREG(pTarget->st.st_mode))
    {
        return Fail(pError, FormatText(Tr("Files", "Could not write %1: it is not a regular file"),
                                       {strPath}));
    }
    // Root may write anything, so access() would let a save through; the mode is what the
    // owner said.
    if ((pTarget->st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
    {
        return Fail(pError, FormatText(Tr("Files", "%1 is read-only"), {strPath}));
    }
    pTarget->bExists = true;
    return true;
}

bool IsUnsupported(int nErr)
{
    return nErr == ENOTSUP || nErr == EOPNOTSUPP;
}

// The names of the extended attributes of the file at strPath, or false with *pErr. A file
// system without them has none.
bool ListAttributes(const std::string& strPath, std::vector<std::string>* pNames, int* pErr)
{
    std::vector<char> list;
    for (;;)
    {
        const ssize_t nNeed = ::listxattr(strPath.c_str(), nullptr, 0);
        if (nNeed < 0)
        {
            *pErr = errno;
            return IsUnsupported(errno);
        }
        list.resize(static_cast<std::size_t>(nNeed));
        const ssize_t n = ::listxattr(strPath.c_str(), list.data(), list.size());
        if (n >= 0)
        {
            list.resize(static_cast<std::size_t>(n));
            break;
        }
        if (errno != ERANGE) // ERANGE: the list grew between the two calls
        {
            *pErr = errno;
            return false;
        }
    }
    for (std::size_t i = 0; i < list.size();)
    {
        const std::string strName(&list[i]);
        pNames->push_back(strName);
        i += strName.size() + 1;
    }
    return true;
}

// Gives the new file fd the extended attributes of the old file, its access control list
// (system.posix_acl_access) among them, so that a board shared with others stays shared after a
// save. A file system without extended attributes is no failure. The security and trusted
// attributes belong to the system; where it does not let them be set, the new file keeps the
// ones it was given. Returns 0 or the errno of the attribute that could not be copied.
int CopyAttributes(int fd, const std::string& strFrom)
{
    std::vector<std::string> names;
    int nErr = 0;
    if (!ListAttributes(strFrom, &names, &nErr))
    {
        return nErr;
    }
    bool bHasAcl = false;
    for (const std::string& strName : names)
    {
        std::vector<char> value;
        ssize_t n = 0;
        do
        {
            n = ::getxattr(strFrom.c_str(), strName.c_str(), nullptr, 0);
            if (n >= 0)
            {
                value.resize(static_cast<std::size_t>(n));
                n = ::getxattr(strFrom.c_str(), strName.c_str(), value.data(), value.size());
            }
        } while (n < 0 && errno == ERANGE);
        if (n < 0)
        {
            if (errno == ENODATA) // removed since it was listed
            {
                continue;
            }
            return errno;
        }
        bHasAcl = bHasAcl || strName == "system.posix_acl_access";
        if (::fsetxattr(fd, strName.c_str(), value.data(), static_cast<std::size_t>(n), 0) != 0)
        {
            const bool bSystems =
                strName.rfind("security.", 0) == 0 || strName.rfind("trusted.", 0) == 0;
            if (!IsUnsupported(errno) && !(bSystems && (errno == EPERM || errno == EACCES)))
            {
                return errno;
            }
        }
    }
    // A folder's default list gives a new file one; the old file had none, and so has its
    // replacement.
    if (!bHasAcl && ::fremovexattr(fd, "system.posix_acl_access") != 0 && errno != ENODATA &&
        !IsUnsupported(errno))
    {
        return errno;
    }
    return 0;
}

// Gives the new file the old one's owner, mode and extended attributes, writes the bytes and
// flushes them to disk. Returns 0 or the errno of the step that failed.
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
    if ((target.bExists || bSetMode) && ::fchmod(fd, mode) != 0)
    {
        return errno;
    }
    // After the mode, which would otherwise change the access list's mask.
    if (target.bExists)
    {
        if (const int nErr = CopyAttributes(fd, target.strFile))
        {
            return nErr;
        }
    }
    if (!WriteAll(fd, bytes) || ::fsync(fd) != 0)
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

const char kTempChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kTempRandomLength = 6;

// What the temporary files of a target's name begin with: ".<name>.cellwick-", the name cut to
// 200 bytes so that the whole stays within a file name's 255. Six random letters and digits
// follow. The word keeps the pattern apart from other programs' hidden files (".<name>.XXXXXX"
// alone is, for one, what rsync leaves).
std::string TempPrefix(const CTarget& target)
{
    return "." + NameOfPath(target.strFile).substr(0, 200) + ".cellwick-";
}

// A hidden name beside the target that nothing has yet.
std::string TempName(const CTarget& target)
{
    thread_local std::mt19937 rng(std::random_device{}() ^ static_cast<unsigned>(::getpid()));
    std::string str = target.strFolder + "/" + TempPrefix(target);
    for (std::size_t i = 0; i < kTempRandomLength; ++i)
    {
        str += kTempChars[rng() % (sizeof kTempChars - 1)];
    }
    return str;
}

bool IsTempNameOf(const std::string& strName, const std::string& strPrefix)
{
    if (strName.size() != strPrefix.size() + kTempRandomLength ||
        strName.compare(0, strPrefix.size(), strPrefix) != 0)
    {
        return false;
    }
    return strName.find_first_not_of(kTempChars, strPrefix.size()) == std::string::npos;
}

// A save killed while its file had a temporary name leaves that file behind, a whole board that
// nothing else would remove. The next save of the same name removes such files once they are a
// minute old: a younger one may belong to a save still under way in another process. Only
// regular files of exactly the pattern TempName makes go, never a link, a folder or another
// name; what cannot be removed stays, and the save succeeds all the same.
void RemoveLeftovers(const CTarget& target)
{
    const CFileDescriptor folder(
        ::open(target.strFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.Get() < 0)
    {
        return;
    }
    // The listing takes a descriptor of its own and closes it.
    CFileDescriptor listed(::dup(folder.Get()));
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(
        listed.Get() < 0 ? nullptr : ::fdopendir(listed.Get()), &::closedir);
    if (!dir)
    {
        return;
    }
    listed.Release();
    const std::string strPrefix = TempPrefix(target);
    const std::time_t nOld = std::time(nullptr) - kLeftoverAgeSeconds;
    std::vector<std::string> old;
    while (const dirent* pEntry = ::readdir(dir.get()))
    {
        struct stat st = {};
        if (IsTempNameOf(pEntry->d_name, strPrefix) &&
            ::fstatat(folder.Get(), pEntry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(st.st_mode) && st.st_mtime < nOld)
        {
            old.emplace_back(pEntry->d_name);
        }
    }
    for (const std::string& strName : old)
    {
        ::unlinkat(folder.Get(), strName.c_str(), 0);
    }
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
        Fail(pError, WriteReason(target.strPath, errno));
        return EUnnamed::Failed;
    }
    if (const int nErr = FillFile(file.Get(), target, bytes, false))
    {
        Fail(pError, WriteReason(target.strPath, nErr));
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
        Fail(pError, WriteReason(target.strPath, nErr));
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
        return Fail(pError, WriteReason(target.strPath, errno));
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
        return Fail(pError, WriteReason(target.strPath, nErr));
    }
    FlushFolder(target.strFolder);
    return true;
}
} // namespace

namespace
{
// Opens the file at path for reading without waiting (a FIFO or a device would block a plain
// open) and checks that it is a regular file within the limit. On Readable, *pFile holds it and
// *pSt its status.
EFileState OpenRegularFile(const std::string& strPath, std::uint64_t nMaxSize, std::string* pError,
                           std::unique_ptr<CFileDescriptor>* pFile, struct stat* pSt)
{
    auto pOpened = std::make_unique<CFileDescriptor>(
        ::open(strPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (pOpened->Get() < 0)
    {
        const int nErr = errno;
        if (nErr == ENOENT || nErr == ENOTDIR)
        {
            return EFileState::Missing;
        }
        Fail(pError, ReadReason(strPath, nErr));
        return EFileState::Unreadable;
    }
    if (::fstat(pOpened->Get(), pSt) != 0)
    {
        Fail(pError, ReadReason(strPath, errno));
        return EFileState::Unreadable;
    }
    if (S_ISDIR(pSt->st_mode))
    {
        Fail(pError, ReadReason(strPath, EISDIR));
        return EFileState::Unreadable;
    }
    if (!S_ISREG(pSt->st_mode))
    {
        Fail(pError,
             FormatText(Tr("Files", "Could not read %1: it is not a regular file"), {strPath}));
        return EFileState::Unreadable;
    }
    if (static_cast<std::uint64_t>(pSt->st_size) > nMaxSize)
    {
        Fail(pError, TooLargeReason(strPath, nMaxSize));
        return EFileState::TooLarge;
    }
    *pFile = std::move(pOpened);
    return EFileState::Readable;
}
} // namespace

EFileState ProbeFile(const std::string& strPath, std::uint64_t nMaxSize, std::string* pError)
{
    std::unique_ptr<CFileDescriptor> pFile;
    struct stat st = {};
    return OpenRegularFile(strPath, nMaxSize, pError, &pFile, &st);
}

EFileState ReadWholeFile(const std::string& strPath, std::string* pBytes, std::string* pError,
                         std::uint64_t nMaxSize)
{
    ++g_nOpens;
    std::unique_ptr<CFileDescriptor> pFile;
    struct stat st = {};
    const EFileState state = OpenRegularFile(strPath, nMaxSize, pError, &pFile, &st);
    if (state != EFileState::Readable)
    {
        return state;
    }
    const CFileDescriptor& file = *pFile;
    const auto tooLarge = [&]
    {
        Fail(pError, TooLargeReason(strPath, nMaxSize));
        return EFileState::TooLarge;
    };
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
            Fail(pError, ReadReason(strPath, errno));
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
    const bool bDone = result == EUnnamed::Unsupported
                           ? ReplaceThroughNamedFile(target, bytes, pError)
                           : result == EUnnamed::Done;
    if (bDone)
    {
        RemoveLeftovers(target);
    }
    return bDone;
}

bool ReplaceFileContentsThroughNamedFile(const std::string& strPath, const std::string& bytes,
                                         std::string* pError)
{
    CTarget target;
    if (!CheckTarget(strPath, &target, pError) || !ReplaceThroughNamedFile(target, bytes, pError))
    {
        return false;
    }
    RemoveLeftovers(target);
    return true;
}

std::uint64_t HashBytes(const std::string& bytes)
{
    // 64-bit FNV-1a.
    std::uint64_t nHash = 14695981039346656037ull;
    for (const char ch : bytes)
    {
        nHash = (nHash ^ static_cast<unsigned char>(ch)) * 1099511628211ull;
    }
    return nHash;
}

CFileStamp StampOf(const std::string& bytes)
{
    CFileStamp stamp;
    stamp.bExists = true;
    stamp.nSize = bytes.size();
    stamp.nHash = HashBytes(bytes);
    return stamp;
}

bool FileChangedSince(const std::string& strPath, const CFileStamp& stamp)
{
    std::string bytes;
    switch (ReadWholeFile(strPath, &bytes, nullptr))
    {
    case EFileState::Missing:
    case EFileState::Unreadable:
        return false;
    case EFileState::TooLarge:
        return true;
    case EFileState::Readable:
        break;
    }
    return !stamp.bExists || stamp.nSize != bytes.size() || stamp.nHash != HashBytes(bytes);
}
