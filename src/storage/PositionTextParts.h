// The pieces that the readers of storage/PositionText.h share: the text's lines, a reading on its
// way to a position, and the rule checks every reading ends with.
#pragma once

#include "storage/PositionText.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace position_text
{
// One line of a text: where it starts and ends (its line break left out), and its number.
struct CLine
{
    std::size_t nStart;
    std::size_t nEnd;
    int nNumber;
};

// A text read as far as its cells: the position, where each cell stood, and what the rule
// checks still have to fill in.
struct CRead
{
    int nResult = PUZZLE_TEXT_OK;
    std::string strReason;
    EPositionForm eForm = EPositionForm::Givens;
    CPosition position;
    std::array<int, 81> lines{}; // the line each cell was read from
    // The candidates follow from the digits (every form that gives no candidates), less the
    // struck ones: a digit and a cell each.
    bool bRuleCandidates = false;
    std::vector<std::pair<int, int>> struck;

    static CRead Refused(int nResult, std::string strReason);
};

bool IsBlank(char ch);

// The text with each no-break space (U+00A0, which a grid copied from a web page holds between
// its cells) made two plain blanks, its two bytes' worth: every line and column stays where it
// was.
std::string WithPlainSpaces(std::string strText);

// The lines of strText, numbered from nFirstLine; a line ends at CR LF, LF or CR. A UTF-8 byte
// order mark before the first line is left out.
std::vector<CLine> SplitLines(const std::string& strText, int nFirstLine);
// Leaves the lines that may hold cells: no blank or comment ('#') line, and of an .sdk file's
// sections only the puzzle's.
void KeepPuzzleLines(const std::string& strText, std::vector<CLine>* pLines);

// "row 3, column 5" of cell n.
std::string CellName(int n);
// "line 4 has 8 cells, a row has 9".
std::string RowLineCount(int nLine, int nCells);
// Cell n from the candidates a grid shows for it: a single one is a filled cell, a given.
void SetCell(CPosition& position, int n, std::uint16_t mask);

// The pencil-mark grid (storage/PencilMarks.cpp): whether the lines look like one, and reading
// them as one.
bool LooksLikePencilMarks(const std::string& strText, const std::vector<CLine>& lines);
CRead ReadPencilMarks(const std::string& strText, const std::vector<CLine>& lines);

// Fills in what a form leaves to the rules and checks them: a digit twice in a unit, or a
// candidate a digit forbids, refuses the reading.
void Complete(CRead* pRead);
} // namespace position_text
