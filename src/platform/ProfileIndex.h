// CProfileIndex: an INI text read once and looked up many times, from memory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Holds the text and, for every distinct section name, where its first section starts; a key is
// then found by walking that one section's lines. The table takes 8 bytes for every five or more
// bytes of section lines, so text and index together stay below three times the text's size,
// however the text is made. Texts are limited to 4 GiB.
class CProfileIndex
{
public:
    CProfileIndex() = default; // an empty text
    explicit CProfileIndex(std::string bytes);

    bool HasSection(const std::string& strSection) const;
    // The first matching key of the first matching section: its value less one pair of
    // surrounding quotes. False when the section or the key is missing.
    bool Find(const std::string& strSection, const std::string& strKey, std::string* pValue) const;

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    // Offset of the body of the first section named strLower (lower-cased, trimmed), or kNone.
    std::size_t FindSectionBody(const std::string& strLower) const;
    std::size_t ScanForSection(const std::string& strLower, std::size_t nFrom) const;
    std::size_t FirstLine() const;

    std::string m_bytes;
    // For each distinct hash of a section name, the hash (high half) and the offset of the
    // first section line whose name has it (low half), in order. Two names with one hash are
    // told apart by reading the line; the later one is then found by a scan.
    std::vector<std::uint64_t> m_entries;
};
