// CProfile: named values in one INI file, addressed by section and key.
#pragma once

#include "platform/ProfileApi.h"

#include <memory>
#include <string>

// A local object for the length of one save or one load.
// - Reads go to the file as it is at that moment, one read of it per value, until Probe: Probe
//   reads the file once, and every later read is answered from that copy, which goes when the
//   profile does (or with the next write through it).
// - Writes go straight to the file, or, after StartNewFile, build a new file in memory that
//   CommitNewFile puts in the old one's place in one step.
class CProfile
{
public:
    explicit CProfile(const std::string& strPath);
    ~CProfile();
    CProfile(const CProfile&) = delete;
    CProfile& operator=(const CProfile&) = delete;

    bool WriteString(const std::string& strSection, const std::string& strKey,
                     const std::string& strValue);
    // At most 127 characters come back, of the value or of the default.
    void ReadString(const std::string& strSection, const std::string& strKey, std::string& strValue,
                    const std::string& strDefault);
    bool WriteInt(const std::string& strSection, const std::string& strKey, int nValue);
    // Parses like "%d": blanks, an optional sign, then digits up to the first other character.
    // No number gives the default. Decimal text beyond 32 bits wraps modulo 2^32, as the old
    // program's conversion did, so an unsigned 32-bit value written as either signed or
    // unsigned text reads back as the same 32 bits.
    void ReadInt(const std::string& strSection, const std::string& strKey, int& nValue,
                 int nDefault);
    // The same, except that a number outside the signed 32-bit range counts as no number and
    // gives the default: for values where a wrapped number would be a wrong one.
    void ReadIntInRange(const std::string& strSection, const std::string& strKey, int& nValue,
                        int nDefault);

    bool HasSection(const std::string& strSection);
    // Reads the file once for all the reads that follow; Missing is fine for a reader, since
    // every value then takes its default. *pError says why for Unreadable and TooLarge; *pStamp
    // (if given) records what the file held, for Readable and Missing.
    EFileState Probe(std::string* pError, CFileStamp* pStamp = nullptr);

    // From now on writes build a new file in memory, starting empty; nothing of the old file
    // is kept. CommitNewFile replaces the file with it safely (see ReplaceFileContents).
    void StartNewFile();
    // *pStamp (if given) records what the file holds after a successful commit.
    bool CommitNewFile(std::string* pError, CFileStamp* pStamp = nullptr);
    std::string NewFileBytes() const;

    // The "%d" rules on a text; false when it holds no number. ParseInt wraps beyond 32 bits,
    // ParseIntInRange counts such a number as none.
    static bool ParseInt(const std::string& strText, int* pValue);
    static bool ParseIntInRange(const std::string& strText, int* pValue);

private:
    void ReadNumber(const std::string& strSection, const std::string& strKey, int& nValue,
                    int nDefault, bool (*pParse)(const std::string&, int*));
    std::string m_strPath;
    std::unique_ptr<CProfileText> m_pNewFile; // set between StartNewFile and CommitNewFile
    std::unique_ptr<CProfileIndex> m_pRead;   // the file as Probe read it
};
