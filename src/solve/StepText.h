// The texts of a step, in the three rungs a hint climbs: where to look, the technique, and the
// step itself. Every text is made here, through translatable templates.
#pragma once

#include "solve/Grid.h"
#include "solve/Step.h"

#include <string>

namespace solve
{
enum class ERung
{
    Where = 1,     // "Look at box 5."
    Technique = 2, // "Hidden single in box 5."
    Step = 3       // "Hidden single in box 5: 7 goes in row 5, column 4."
};

std::string StepText(const CStep& step, ERung eRung);

// What the first two rungs name as the place to look: the step's units, its cells (the wings
// and chains), or every place of its digit (colouring, "Look at the 5s.").
enum class EStepPlace
{
    Units,
    Cells,
    Digit
};
EStepPlace StepPlaceOf(ETechnique eTechnique);

// The technique's name as a list or a menu shows it: "Hidden single in a box", "X-wing".
std::string TechniqueName(ETechnique eTechnique);

// "row 5, column 4" for cell n; "row 2", "column 7", "box 5" for unit u (rows, columns and
// boxes numbered 1-9, boxes from the top left row by row).
std::string CellName(int n);
std::string UnitName(int u);
} // namespace solve
