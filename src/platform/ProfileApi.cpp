// The private-profile functions over POSIX files: a cached read index, line-preserving edits
// and whole-file replacement through a flushed temporary file.
#include "platform/ProfileApi.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <memory>
#include <mutex>
#include <utility>

#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace
{
bool IsBlank(char ch)
{
    // Ctrl-Z counts as a blank: old DOS editors ended text files with it.
    return ch == ' ' || ch == '\t' || ch == '\v' || ch == '\f' || ch == '\x1a';
}

char LowerAscii(char ch)
{
    return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch;
}

struct CSpan
{
    const char* p = nullptr;
    std::size_t n = 0;
};

CSpan Trim(const char* p, const char* e)
{
    while (p < e && IsBlank(*p))
    {
        ++p;
    }
    while (e > p && IsBlank(e[-1]))
    {
        --e;
    }
    return {p, static_cast<std::size_t>(e - p)};
}

std::string TrimName(const std::string& str)
{
    const CSpan span = Trim(str.data(), str.data() + str.size());
    return std::string(span.p, span.n);
}

std::string Lower(const char* p, std::size_t n)
{
    std::string str(p, n);
    std::transform(str.begin(), str.end(), str.begin(), LowerAscii);
    return str;
}

bool EqualNoCase(CSpan a, const std::string& strLower)
{
    if (a.n != strLower.size())
    {
        return false;
    }
    for (std::size_t i = 0; i < a.n; ++i)
    {
        if (LowerAscii(a.p[i]) != strLower[i])
        {
            return false;
        }
    }
    return true;
}

std::uint32_t HashLower(const char* p, std::size_t n)
{
    std::uint32_t h = 2166136261u; // FNV-1a
    for (std::size_t i = 0; i < n; ++i)
    {
        h ^= static_cast<unsigned char>(LowerAscii(p[i]));
        h *= 16777619u;
    }
    return h;
}

enum class ELineKind
{
    Other, // blank, comment, or text that is neither a section nor a key
    Section,
    Key,
};

struct CLineInfo
{
    ELineKind kind = ELineKind::Other;
    CSpan name;
    CSpan value; // keys only: trimmed, quotes still on
};

// The one place that decides what a line is, for reading and for editing alike.
CLineInfo ClassifyLine(const char* p, const char* e)
{
    CLineInfo info;
    while (p < e && IsBlank(*p))
    {
        ++p;
    }
    if (p == e || *p == ';')
    {
        return info;
    }
    if (*p == '[')
    {
        const char* pClose = static_cast<const char*>(std::memchr(p, ']', e - p));
        if (pClose != nullptr)
        {
            info.kind = ELineKind::Section;
            info.name = Trim(p + 1, pClose);
            return info;
        }
        // Without "]" the line may still be a key, as the Windows reader takes it.
    }
    const char* pEq = static_cast<const char*>(std::memchr(p, '=', e - p));
    if (pEq == nullptr)
    {
        return info;
    }
    info.kind = ELineKind::Key;
    info.name = Trim(p, pEq);
    info.value = Trim(pEq + 1, e);
    return info;
}

// Lines of a byte range: [p, pEnd) is the line's text, the return value starts the next line.
const char* LineEnd(const char* p, const char* e)
{
    while (p < e && *p != '\r' && *p != '\n')
    {
        ++p;
    }
    return p;
}

const char* NextLine(const char* pEnd, const char* e)
{
    if (pEnd < e && *pEnd == '\r')
    {
        ++pEnd;
        if (pEnd < e && *pEnd == '\n')
        {
            ++pEnd;
        }
    }
    else if (pEnd < e)
    {
        ++pEnd;
    }
    return pEnd;
}

std::size_t BomLength(const std::string& bytes)
{
    return bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
}

std::string Reason(const std::string& strVerb, const std::string& strPath, int nErr)
{
    return "Could not " + strVerb + " " + strPath + ": " + std::strerror(nErr);
}

void SetError(std::string* pError, const std::string& str)
{
    if (pError != nullptr)
    {
        *pError = str;
    }
}

// ---- Reading: one parse per version of the file -------------------------------------------

// The file's bytes and, for each section line, the hash of its lower-cased name and its
// offset, sorted by (hash, offset): 8 bytes per section, and a section line takes at least 3.
struct CParsedProfile
{
    std::string bytes;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> sections;
    struct stat st = {};
    bool bTrusted = false;

    void Index()
    {
        const char* const pBase = bytes.data();
        const char* const e = pBase + bytes.size();
        const char* p = pBase + BomLength(bytes);
        while (p < e)
        {
            const char* pEnd = LineEnd(p, e);
            const char* q = p;
            while (q < pEnd && IsBlank(*q))
            {
                ++q;
            }
            if (q < pEnd && *q == '[')
            {
                const CLineInfo info = ClassifyLine(q, pEnd);
                if (info.kind == ELineKind::Section)
                {
                    sections.emplace_back(HashLower(info.name.p, info.name.n),
                                          static_cast<std::uint32_t>(p - pBase));
                }
            }
            p = NextLine(pEnd, e);
        }
        std::sort(sections.begin(), sections.end());
        sections.shrink_to_fit();
    }

    // Start of the first section's body whose name matches, or npos.
    std::size_t FindSection(const std::string& strLowerName) const
    {
        const std::uint32_t h = HashLower(strLowerName.data(), strLowerName.size());
        auto it = std::lower_bound(sections.begin(), sections.end(), std::make_pair(h, 0u));
        const char* const pBase = bytes.data();
        const char* const e = pBase + bytes.size();
        for (; it != sections.end() && it->first == h; ++it)
        {
            const char* p = pBase + it->second;
            const char* pEnd = LineEnd(p, e);
            const CLineInfo info = ClassifyLine(p, pEnd);
            if (EqualNoCase(info.name, strLowerName))
            {
                return static_cast<std::size_t>(NextLine(pEnd, e) - pBase);
            }
        }
        return std::string::npos;
    }

    bool FindValue(const std::string& strLowerSection, const std::string& strLowerKey,
                   CSpan* pValue) const
    {
        const std::size_t nBody = FindSection(strLowerSection);
        if (nBody == std::string::npos)
        {
            return false;
        }
        const char* const e = bytes.data() + bytes.size();
        for (const char* p = bytes.data() + nBody; p < e;)
        {
            const char* pEnd = LineEnd(p, e);
            const CLineInfo info = ClassifyLine(p, pEnd);
            if (info.kind == ELineKind::Section)
            {
                return false;
            }
            if (info.kind == ELineKind::Key && EqualNoCase(info.name, strLowerKey))
            {
                *pValue = info.value;
                return true;
            }
            p = NextLine(pEnd, e);
        }
        return false;
    }
};

bool SameVersion(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
           a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

// File timestamps come from a clock that may lag by a scheduler tick, so a file changed within
// that long after it was read could keep its timestamps. A parse is trusted only when the file's
// content was last changed well before the read began; an untrusted one is read again next time.
// (A change that also sets the old modification time back shows in the change time.)
bool OlderThan(const struct timespec& t, const struct timespec& now)
{
    constexpr long kMarginNs = 100L * 1000 * 1000;
    const long long nDiff =
        (static_cast<long long>(now.tv_sec) - t.tv_sec) * 1000000000LL + (now.tv_nsec - t.tv_nsec);
    return nDiff > kMarginNs;
}

EFileState ReadFileImpl(const std::string& strPath, std::string* pBytes, struct stat* pSt,
                        std::string* pError)
{
    const int fd = ::open(strPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
    {
        const int nErr = errno;
        if (nErr == ENOENT || nErr == ENOTDIR)
        {
            return EFileState::Missing;
        }
        SetError(pError, Reason("read", strPath, nErr));
        return EFileState::Unreadable;
    }
    struct CCloser
    {
        int fd;
        ~CCloser() { ::close(fd); }
    } closer{fd};

    if (::fstat(fd, pSt) != 0)
    {
        SetError(pError, Reason("read", strPath, errno));
        return EFileState::Unreadable;
    }
    if (S_ISDIR(pSt->st_mode))
    {
        SetError(pError, Reason("read", strPath, EISDIR));
        return EFileState::Unreadable;
    }
    if (!S_ISREG(pSt->st_mode))
    {
        SetError(pError, "Could not read " + strPath + ": it is not a regular file");
        return EFileState::Unreadable;
    }
    const auto nSize = static_cast<std::uint64_t>(pSt->st_size);
    if (nSize > kMaxProfileFileSize)
    {
        SetError(pError, "Could not read " + strPath + ": the file is too large");
        return EFileState::Unreadable;
    }
    std::string bytes;
    bytes.resize(static_cast<std::size_t>(nSize));
    std::size_t nHave = 0;
    for (;;)
    {
        // Read into the room fstat promised, then in small steps in case the file has grown.
        char chunk[4096];
        const bool bInPlace = nHave < bytes.size();
        char* pTo = bInPlace ? &bytes[nHave] : chunk;
        const std::size_t nRoom = bInPlace ? bytes.size() - nHave : sizeof chunk;
        const ssize_t n = ::read(fd, pTo, nRoom);
        if (n < 0)
        {
            if (errno == EINTR)
            {
                continue;
            }
            SetError(pError, Reason("read", strPath, errno));
            return EFileState::Unreadable;
        }
        if (n == 0)
        {
            break;
        }
        if (!bInPlace)
        {
            if (bytes.size() + static_cast<std::size_t>(n) > kMaxProfileFileSize)
            {
                SetError(pError, "Could not read " + strPath + ": the file is too large");
                return EFileState::Unreadable;
            }
            bytes.append(chunk, static_cast<std::size_t>(n));
        }
        nHave += static_cast<std::size_t>(n);
    }
    bytes.resize(nHave);
    *pBytes = std::move(bytes);
    return EFileState::Readable;
}

struct CProfileCache
{
    std::mutex mutex;
    std::string strPath;
    std::shared_ptr<CParsedProfile> pParsed;
};

CProfileCache& Cache()
{
    static CProfileCache cache;
    return cache;
}

// The parse of the file as it is now, or null when it is missing or unreadable. One file is
// cached at a time: a load works through one file, and memory stays bounded by its size.
std::shared_ptr<const CParsedProfile> GetParsed(const std::string& strPath, EFileState* pState,
                                                std::string* pError)
{
    CProfileCache& cache = Cache();
    std::lock_guard<std::mutex> lock(cache.mutex);
    struct stat st = {};
    if (::stat(strPath.c_str(), &st) == 0 && cache.pParsed && cache.strPath == strPath &&
        cache.pParsed->bTrusted && SameVersion(st, cache.pParsed->st))
    {
        *pState = EFileState::Readable;
        return cache.pParsed;
    }
    struct timespec now = {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    auto pParsed = std::make_shared<CParsedProfile>();
    bool bRead = false;
    if (cache.pParsed && cache.strPath == strPath && SameVersion(st, cache.pParsed->st))
    {
        bRead = true;
        // A file changed just before it was read: read it again, but when the bytes are the
        // same the index still holds.
        *pState = ReadFileImpl(strPath, &pParsed->bytes, &pParsed->st, pError);
        if (*pState == EFileState::Readable && pParsed->bytes == cache.pParsed->bytes)
        {
            pParsed->bytes.clear();
            pParsed->bytes.shrink_to_fit();
            cache.pParsed->st = pParsed->st;
            cache.pParsed->bTrusted = OlderThan(pParsed->st.st_mtim, now);
            return cache.pParsed;
        }
    }
    // Let go of the old parse before reading, so that two big files are never held at once.
    cache.pParsed.reset();
    cache.strPath.clear();
    if (!bRead)
    {
        *pState = ReadFileImpl(strPath, &pParsed->bytes, &pParsed->st, pError);
    }
    if (*pState != EFileState::Readable)
    {
        return nullptr;
    }
    pParsed->bTrusted = OlderThan(pParsed->st.st_mtim, now);
    pParsed->Index();
    cache.strPath = strPath;
    cache.pParsed = pParsed;
    return pParsed;
}

void DropCache(const std::string& strPath)
{
    CProfileCache& cache = Cache();
    std::lock_guard<std::mutex> lock(cache.mutex);
    if (cache.strPath == strPath)
    {
        cache.pParsed.reset();
        cache.strPath.clear();
    }
}

// ---- Writing -----------------------------------------------------------------------------

std::string FolderOf(const std::string& strPath)
{
    const std::size_t n = strPath.rfind('/');
    if (n == std::string::npos)
    {
        return ".";
    }
    return n == 0 ? "/" : strPath.substr(0, n);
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
} // namespace

std::uint32_t GetPrivateProfileString(const char* pszSection, const char* pszKey,
                                      const char* pszDefault, char* pszBuffer, std::uint32_t nSize,
                                      const char* pszPath)
{
    if (pszBuffer == nullptr || nSize == 0)
    {
        return 0;
    }
    std::string strValue;
    bool bFound = false;
    if (pszSection != nullptr && pszKey != nullptr && pszPath != nullptr)
    {
        EFileState state = EFileState::Missing;
        const auto pParsed = GetParsed(pszPath, &state, nullptr);
        CSpan value;
        if (pParsed &&
            pParsed->FindValue(Lower(TrimName(pszSection).data(), TrimName(pszSection).size()),
                               Lower(TrimName(pszKey).data(), TrimName(pszKey).size()), &value))
        {
            // A value is a C string to the caller: it ends at a NUL byte.
            const void* pNul = std::memchr(value.p, '\0', value.n);
            if (pNul != nullptr)
            {
                value.n = static_cast<std::size_t>(static_cast<const char*>(pNul) - value.p);
            }
            if (value.n >= 2 && (value.p[0] == '"' || value.p[0] == '\'') &&
                value.p[value.n - 1] == value.p[0])
            {
                ++value.p;
                value.n -= 2;
            }
            strValue.assign(value.p, value.n);
            bFound = true;
        }
    }
    if (!bFound)
    {
        strValue = pszDefault != nullptr ? pszDefault : "";
        while (!strValue.empty() && IsBlank(strValue.back()))
        {
            strValue.pop_back();
        }
    }
    const std::size_t n = std::min<std::size_t>(strValue.size(), nSize - 1);
    std::memcpy(pszBuffer, strValue.data(), n);
    pszBuffer[n] = '\0';
    return static_cast<std::uint32_t>(n);
}

bool WritePrivateProfileString(const char* pszSection, const char* pszKey, const char* pszValue,
                               const char* pszPath)
{
    if (pszSection == nullptr || pszKey == nullptr || pszValue == nullptr || pszPath == nullptr)
    {
        return false;
    }
    std::string bytes;
    struct stat st = {};
    if (ReadFileImpl(pszPath, &bytes, &st, nullptr) == EFileState::Unreadable)
    {
        return false;
    }
    CProfileText text(bytes);
    text.SetValue(pszSection, pszKey, pszValue);
    DropCache(pszPath);
    return ReplaceFileContents(pszPath, text.ToBytes(), nullptr);
}

bool PrivateProfileHasSection(const char* pszSection, const char* pszPath)
{
    if (pszSection == nullptr || pszPath == nullptr)
    {
        return false;
    }
    EFileState state = EFileState::Missing;
    const auto pParsed = GetParsed(pszPath, &state, nullptr);
    const std::string strName = TrimName(pszSection);
    return pParsed &&
           pParsed->FindSection(Lower(strName.data(), strName.size())) != std::string::npos;
}

void ReleasePrivateProfileCache(const char* pszPath)
{
    if (pszPath != nullptr)
    {
        DropCache(pszPath);
    }
}

EFileState ReadWholeFile(const std::string& strPath, std::string* pBytes, std::string* pError)
{
    struct stat st = {};
    return ReadFileImpl(strPath, pBytes, &st, pError);
}

EFileState ProbePrivateProfile(const std::string& strPath, std::string* pError)
{
    EFileState state = EFileState::Missing;
    GetParsed(strPath, &state, pError);
    return state;
}

bool ReplaceFileContents(const std::string& strPath, const std::string& bytes, std::string* pError)
{
    // Replace the file a link names, not the link.
    std::string strTarget = strPath;
    struct stat lst = {};
    if (::lstat(strPath.c_str(), &lst) == 0 && S_ISLNK(lst.st_mode))
    {
        char szReal[PATH_MAX];
        if (::realpath(strPath.c_str(), szReal) != nullptr)
        {
            strTarget = szReal;
        }
    }
    const std::string strFolder = FolderOf(strTarget);
    const std::string strBase = strTarget.substr(strTarget.rfind('/') + 1);
    std::string strTemp =
        strFolder + "/." + (strBase.size() <= 200 ? strBase : "cellwick") + ".XXXXXX";
    const int fd = ::mkostemp(&strTemp[0], O_CLOEXEC);
    if (fd < 0)
    {
        SetError(pError, Reason("write", strPath, errno));
        return false;
    }

    struct stat st = {};
    const bool bExists = ::stat(strTarget.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    if (bExists)
    {
        // Best effort: an owner that cannot be kept is no reason to refuse the save.
        if (::fchown(fd, st.st_uid, st.st_gid) != 0)
        {
            errno = 0;
        }
    }
    const mode_t mode = bExists ? (st.st_mode & 07777) : (0666 & ~CurrentUmask());
    int nErr = 0;
    if (::fchmod(fd, mode) != 0 || !WriteAll(fd, bytes) || ::fsync(fd) != 0)
    {
        nErr = errno;
    }
    if (::close(fd) != 0 && nErr == 0)
    {
        nErr = errno;
    }
    if (nErr == 0 && ::rename(strTemp.c_str(), strTarget.c_str()) != 0)
    {
        nErr = errno;
    }
    if (nErr != 0)
    {
        ::unlink(strTemp.c_str());
        SetError(pError, Reason("write", strPath, nErr));
        return false;
    }
    // Make the rename itself durable; a folder that cannot be flushed still holds the file.
    const int fdDir = ::open(strFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fdDir >= 0)
    {
        ::fsync(fdDir);
        ::close(fdDir);
    }
    DropCache(strPath);
    return true;
}

// ---- CProfileText ------------------------------------------------------------------------

CProfileText::CProfileText(const std::string& bytes)
{
    const char* const pBase = bytes.data();
    const char* const e = pBase + bytes.size();
    const char* p = pBase;
    while (p < e)
    {
        const char* pEnd = LineEnd(p, e);
        const char* pNext = NextLine(pEnd, e);
        CLine line{std::string(p, pEnd), std::string(pEnd, pNext)};
        const char* pText = (p == pBase) ? p + BomLength(bytes) : p;
        const CLineInfo info = ClassifyLine(std::min(pText, pEnd), pEnd);
        if (info.kind == ELineKind::Section)
        {
            const std::string strName = Lower(info.name.p, info.name.n);
            m_sectionIndex.emplace(strName, m_sections.size());
            m_sections.push_back(CSection{std::move(line), {}, {}, 0});
        }
        else if (m_sections.empty())
        {
            m_preamble.push_back(std::move(line));
        }
        else
        {
            CSection& section = m_sections.back();
            if (info.kind == ELineKind::Key)
            {
                section.keyLines.emplace(Lower(info.name.p, info.name.n), section.lines.size());
                section.nAfterLastKey = section.lines.size() + 1;
            }
            section.lines.push_back(std::move(line));
        }
        p = pNext;
    }
}

CProfileText::CLine* CProfileText::LastLine()
{
    if (!m_sections.empty())
    {
        CSection& section = m_sections.back();
        return section.lines.empty() ? &section.header : &section.lines.back();
    }
    return m_preamble.empty() ? nullptr : &m_preamble.back();
}

void CProfileText::SetValue(const std::string& strSection, const std::string& strKey,
                            const std::string& strValue)
{
    const std::string strSectionName = TrimName(strSection);
    const std::string strKeyName = TrimName(strKey);
    const std::string strLowerSection = Lower(strSectionName.data(), strSectionName.size());
    const std::string strLowerKey = Lower(strKeyName.data(), strKeyName.size());

    auto itSection = m_sectionIndex.find(strLowerSection);
    if (itSection == m_sectionIndex.end())
    {
        CLine* pLast = LastLine();
        if (pLast != nullptr && pLast->strEnd.empty())
        {
            pLast->strEnd = "\r\n";
        }
        CSection section;
        section.header = CLine{"[" + strSectionName + "]", "\r\n"};
        section.lines.push_back(CLine{strKeyName + "=" + strValue, "\r\n"});
        section.keyLines.emplace(strLowerKey, 0);
        section.nAfterLastKey = 1;
        m_sectionIndex.emplace(strLowerSection, m_sections.size());
        m_sections.push_back(std::move(section));
        return;
    }

    CSection& section = m_sections[itSection->second];
    auto itKey = section.keyLines.find(strLowerKey);
    if (itKey != section.keyLines.end())
    {
        // The key keeps the spelling it has in the file, and its line its line end.
        CLine& line = section.lines[itKey->second];
        const CLineInfo info =
            ClassifyLine(line.strText.data(), line.strText.data() + line.strText.size());
        line.strText = std::string(info.name.p, info.name.n) + "=" + strValue;
        return;
    }
    const std::size_t nAt = section.nAfterLastKey;
    CLine& before = nAt == 0 ? section.header : section.lines[nAt - 1];
    if (before.strEnd.empty())
    {
        before.strEnd = "\r\n";
    }
    section.lines.insert(section.lines.begin() + static_cast<std::ptrdiff_t>(nAt),
                         CLine{strKeyName + "=" + strValue, "\r\n"});
    section.keyLines.emplace(strLowerKey, nAt);
    section.nAfterLastKey = nAt + 1;
}

std::string CProfileText::ToBytes() const
{
    std::string bytes;
    auto append = [&bytes](const CLine& line)
    {
        bytes += line.strText;
        bytes += line.strEnd;
    };
    std::for_each(m_preamble.begin(), m_preamble.end(), append);
    for (const CSection& section : m_sections)
    {
        append(section.header);
        std::for_each(section.lines.begin(), section.lines.end(), append);
    }
    return bytes;
}
