// Whole-file I/O for the profile functions: a file read in one go, a file replaced in one step.
#pragma once

#include <cstdint>
#include <string>

// Profile files are small (a puzzle file is about 4.4 KB); anything much larger is no profile
// file, and reading it would only cost time and memory. Larger files are refused unread.
constexpr std::uint64_t kMaxProfileFileSize = 16u * 1024 * 1024;

enum class EFileState
{
    Missing,  // no file at the path (or a path component is not a folder)
    Readable, // a regular file that was read in full
    Unreadable,
    TooLarge, // a regular file larger than the limit, not read
};

// Reads the whole regular file at path into *pBytes, with one open and one read of it (and one
// more read that finds its end). On Unreadable or TooLarge, *pError (if given) holds a sentence
// such as "Could not read /x/y.SUD: Permission denied".
EFileState ReadWholeFile(const std::string& strPath, std::string* pBytes, std::string* pError,
                         std::uint64_t nMaxSize = kMaxProfileFileSize);

// What ReadWholeFile would find at path, without reading the file: opened without waiting (a
// FIFO or a device would make a plain open wait for ever) and examined, then closed.
EFileState ProbeFile(const std::string& strPath, std::uint64_t nMaxSize, std::string* pError);

// How often ReadWholeFile has opened a file and called read on one, in this process: a load
// that reads its file more than once shows here. For tests and benchmarks.
struct CFileReadCounts
{
    std::uint64_t nOpens = 0;
    std::uint64_t nReads = 0;
};
CFileReadCounts FileReadCounts();

// How old a leftover temporary file of a killed save must be before a later save removes it.
constexpr int kLeftoverAgeSeconds = 60;

// Replaces the file at path by bytes without ever leaving a partial file. The new content goes
// into an unnamed file in the target's folder, is flushed to disk, then gets a hidden name
// (".<name>.cellwick-" and six letters or digits) and is renamed over the old file, so that only
// a process killed between those two steps leaves a hidden file behind; each successful save
// removes the hidden files of its name that such kills left, once they are kLeftoverAgeSeconds
// old. The old file's owner, permissions and extended attributes (its access control list among
// them) are kept; a file system without extended attributes is no failure.
// - A symbolic link is followed, also one whose file does not exist yet: the file it names is
//   written and the link stays.
// - A file that nobody may write (no write bit in its mode) is not replaced: the save fails with
//   "<path> is read-only", whoever runs it.
// - Anything but a regular file at the path (a folder, a device) is not replaced either.
// On failure the old file is untouched, nothing new stays in the folder and *pError says why.
bool ReplaceFileContents(const std::string& strPath, const std::string& bytes, std::string* pError);

// The same through a named temporary file from the start, as ReplaceFileContents does where the
// file system has no unnamed files; a process killed after the temporary file is made leaves it,
// for a later save to remove.
bool ReplaceFileContentsThroughNamedFile(const std::string& strPath, const std::string& bytes,
                                         std::string* pError);

// What a file held at one moment, to tell later whether another program has written it since:
// whether it was there, its size and a hash of its bytes. The time of its last change is left
// out on purpose: the same bytes written anew lose nothing, and a rewrite within one tick of the
// file system's clock would keep the time.
struct CFileStamp
{
    bool bExists = false;
    std::uint64_t nSize = 0;
    std::uint64_t nHash = 0;
};

// The 64-bit FNV-1a hash of bytes.
std::uint64_t HashBytes(const std::string& bytes);

// The stamp of a file that holds bytes.
CFileStamp StampOf(const std::string& bytes);

// Whether the file at path now holds other bytes than stamp records, or is there where it was
// not. A file that has gone, or that cannot be read, counts as unchanged: there is nothing of
// another program's to lose, or nothing that can be told, and the save says what it finds. A
// file too large to read is another program's.
bool FileChangedSince(const std::string& strPath, const CFileStamp& stamp);
