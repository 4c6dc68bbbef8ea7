// The INI text grammar shared by the profile reader and editor: lines, names and values.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// INI files as the old Windows program reads and writes them, so that files move both ways:
// - a section starts at a line whose first non-blank character is "[" and that holds a "]"; its
//   name is the text between them, trimmed;
// - a key line holds "=", its name is the trimmed text before the first "=", its value the
//   trimmed text after it, less one pair of matching surrounding quotes (" or ');
// - lines whose first non-blank character is ";" are comments; other lines without "=" are
//   neither keys nor sections;
// - lines end at CR LF, LF or CR; a UTF-8 byte order mark before the first line is ignored;
// - section and key names match without regard to ASCII case;
// - of several sections with the same name only the first counts, and in it the first key.
namespace ini
{
// A piece of a text that someone else owns.
struct CSpan
{
    const char* p = nullptr;
    std::size_t n = 0;
};

bool IsBlank(char ch);
CSpan Trim(const char* p, const char* e);
// A name as the caller asks for it, trimmed and lower-cased: the form lookups compare with.
std::string LowerName(const std::string& strName);
std::string TrimmedName(const std::string& strName);
bool NameEquals(CSpan name, const std::string& strLowerName);
// A hash of a name that does not depend on its case. Tables keyed by it take a seed chosen at
// random per process, so that nobody can prepare a file whose names all share one hash.
std::uint32_t HashName(CSpan name, std::uint32_t nSeed);
std::uint32_t ProcessHashSeed();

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

// What the line [p, e) is, without its line end. The one place that decides it.
CLineInfo ClassifyLine(const char* p, const char* e);

// The end of the line's text that starts at p, and the start of the line after it.
const char* LineEnd(const char* p, const char* e);
const char* NextLine(const char* pEnd, const char* e);

// How many bytes of a byte order mark begin the text: 0 or 3.
std::size_t BomLength(const char* p, const char* e);

// A key's value as the caller sees it: one pair of matching surrounding quotes removed.
CSpan Unquote(CSpan value);
} // namespace ini
