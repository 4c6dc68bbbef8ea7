// The texts of a step, in the three rungs a hint climbs: where to look, the technique, and the
// step itself. Every text is made here, through translatable templates.
#pragma once

#include "solve/Grid.h"
#include "solve/Step.h"
#include "solve/TechniqueTable.h"

#include <string>
#include <vector>

namespace solve
{
enum class ERung
{
    Where = 1,     // "Look at box 5."; a chain's two ends, a loop's first cell, a few cells
    Technique = 2, // "Hidden single in box 5.", "X-chain from row 1, column 1 to row 7, column 2."
    Step = 3       // "Hidden single in box 5. 7 goes in row 5, column 4."; a chain's, a
                   // set's or a forcing's sentence of why it holds and its chain or net in the
                   // forum's notation; and for a step that rests on the puzzle having one
                   // solution, that it does
};

std::string StepText(const CStep& step, ERung eRung);

// What the first two rungs name as the place to look (the technique table's column).
EStepPlace StepPlaceOf(ETechnique eTechnique);

// A chain's nodes and links in the notation players write on the forum: "(5)r1c2=r1c7-(5=3)r3c8"
// ("=" a strong link, "-" a weak one; a node's digit in brackets where it changes; a cell's two
// digits joined by a strong link as "(5=3)"; a group as "r1c23"); empty for a step that is no
// chain.
std::string ChainNotation(const CStep& step);

// Pieces of the texts for the texts of chains (solve/ChainText.cpp): a step's result ("7 goes in
// row 5, column 4"), cells named ("row 1, column 2 and row 3, column 8", "row 1, columns 7 and
// 8").
std::string StepResultText(const CStep& step);
std::string CellListText(const std::vector<int>& cells);

// "row 5, column 4" for cell n; "row 2", "column 7", "box 5" for unit u (rows, columns and
// boxes numbered 1-9, boxes from the top left row by row).
std::string CellName(int n);
std::string UnitName(int u);
} // namespace solve
