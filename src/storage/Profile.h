// CProfile: named values in one INI file, addressed by section and key.
#pragma once

#include "platform/ProfileApi.h"

#include <memory>
#include <string>

// A local object for the length of one save or one load. Each read goes to the file as it is at
// that moment (through the parse cache of the profile functions, which the destructor releases).
// Writes go straight to the file, or, after StartNewFile, build a new file in memory that
// CommitNewFile puts in the old one's place in one step.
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

    bool HasSection(const std::string& strSection);
    // Whether the file can be read at all; Missing is fine for a reader, since every value
    // then takes its default.
    EFileState Probe(std::string* pError);

    // From now on writes build a new file in memory, starting empty; nothing of the old file
    // is kept. CommitNewFile replaces the file with it safely (see ReplaceFileContents).
    void StartNewFile();
    bool CommitNewFile(std::string* pError);
    std::string NewFileBytes() const;

    // The "%d" rules on a text; false when it holds no number.
    static bool ParseInt(const std::string& strText, int* pValue);

private:
    std::string m_strPath;
    std::unique_ptr<CProfileText> m_pNewFile; // set between StartNewFile and CommitNewFile
};
