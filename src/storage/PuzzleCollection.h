// Collections: files and texts of many puzzles (.sdm and other text files of one puzzle a line,
// HoDoKu's library, OpenSudoku's XML), read in one pass and each puzzle read only when asked
// for; and what a text or a file of puzzles holds, one puzzle or many.
#pragma once

#include "solve/Grade.h"
#include "storage/PositionText.h"

#include <cstdint>
#include <string>
#include <vector>

// The puzzles of a collection in the order of the text; a puzzle is read (and checked) only when
// asked for, so that opening a file of 50,000 costs a pass over its bytes and no more.
class CPuzzleCollection
{
public:
    int GetCount() const { return static_cast<int>(m_entries.size()); }
    // The line of the text where puzzle n (0 to GetCount() - 1) stands.
    int GetLine(int n) const { return m_entries[static_cast<std::size_t>(n)].nLine; }
    // Puzzle n read as ParsePosition reads it, its messages naming the lines of the whole text.
    CPositionText GetPuzzle(int n) const;
    // The collection's own name, where its file gives one (OpenSudoku's); empty otherwise.
    const std::string& GetName() const { return m_strName; }

    // Adds the puzzle text of length nLength at nOffset of the collection's own text, which
    // stands on line nLine (for the readers).
    void Add(std::size_t nOffset, std::size_t nLength, int nLine);
    std::string& Text() { return m_text; }
    void SetName(std::string strName) { m_strName = std::move(strName); }

private:
    struct CEntry
    {
        std::size_t nOffset;
        std::uint32_t nLength;
        int nLine;
    };
    std::string m_text; // the puzzles' texts, which the entries point into
    std::vector<CEntry> m_entries;
    std::string m_strName;
};

// What a text of puzzles holds.
struct CPuzzleSource
{
    enum class EKind
    {
        Puzzle,     // one puzzle or position, in m_puzzle
        Collection, // two or more, in m_collection
        Refused,    // none: m_puzzle says why (m_nResult and m_strReason)
    };
    EKind m_eKind = EKind::Refused;
    CPositionText m_puzzle;
    CPuzzleCollection m_collection;
};

// Reads a text that may hold one puzzle or many:
// - OpenSudoku's XML (the text's first character that is not blank is '<'): an <opensudoku>
//   element whose <game> elements (at any depth) hold each puzzle in their data attribute, and
//   whose <name> (or its first <folder>'s name attribute) names the collection;
// - otherwise lines of one puzzle each: a line whose first word is 81 cells ('1'-'9', '0', '.',
//   HoDoKu's '+' before a placed digit, with what follows a ':' right after them), or a line of
//   HoDoKu's library (it starts with ':'); other lines (comments, titles, blank lines) are passed
//   over, and so is whatever follows the first word of a puzzle's line (a rating, a name). A
//   first word of givens and empty cells up to nine cells short of 81 or beyond it is a damaged
//   puzzle's line: listed in its place, and refused with its count when asked for.
// Two such lines or more make a collection, one a puzzle; a text of none is read whole by
// ParsePosition, as one puzzle in any of its forms, and so is a text of two or nine lines that
// ParsePosition reads as the 162 or the 729 characters.
CPuzzleSource ReadPuzzles(std::string text);

// What Open finds in a file.
enum class EPuzzleFile
{
    Board,   // a board file (.SUD: INI text with a GENERAL or a DIGIT section), which
             // CBoardWnd::LoadFromFile reads
    Puzzles, // a puzzle or a collection, in *pSource
    Failed,  // *pError says why: "Could not read ...", "... is too large to be a puzzle file",
             // "The file ... holds no puzzle: it has 80 cells, ...", "The puzzle breaks the rules:
             // ..."
};

// A collection of 50,000 puzzles is about 4 MB; files up to this size are read.
constexpr std::uint64_t kMaxPuzzlesFileSize = 64u * 1024 * 1024;

// Reads the file at strPath once and tells what it holds.
EPuzzleFile ReadPuzzleFile(const std::string& strPath, CPuzzleSource* pSource, std::string* pError);

// The level of a collection's puzzle as the list shows it.
struct CPuzzleGrade
{
    enum class EKind
    {
        Level,      // m_eLevel: graded by the engine's techniques
        NoSolution, // the givens have none
        Several,    // the givens have two solutions or more
        Refused,    // the puzzle breaks the rules or is none at all: m_strReason
    };
    EKind m_eKind = EKind::Level;
    solve::ELevel m_eLevel = solve::ELevel::Beyond;
    int m_nResult = PUZZLE_TEXT_OK; // for Refused, how the puzzle read
    std::string m_strReason;
};

// Grades puzzle n of collection from its givens; a few milliseconds for the hardest, so callers
// with many puzzles to grade do it off the window's thread.
CPuzzleGrade GradePuzzle(const CPuzzleCollection& collection, int n);
// "Easy" to "Beyond", "No solution", "Several solutions", "Breaks the rules", "No puzzle".
std::string GradeText(const CPuzzleGrade& grade);
