// The step texts: the names of cells, units and lists, and templates that a translation can
// reorder.
#include "solve/StepText.h"
#include "Fixture.h"
#include "platform/Text.h"
#include "solve/Grade.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cstring>
#include <map>

using namespace solve;
using fixture::Cell;

TEST(StepText, NamesCellsAndUnitsFromOne)
{
    EXPECT_EQ(CellName(0), "row 1, column 1");
    EXPECT_EQ(CellName(Cell(5, 4)), "row 5, column 4");
    EXPECT_EQ(CellName(80), "row 9, column 9");
    EXPECT_EQ(UnitName(RowUnit(0)), "row 1");
    EXPECT_EQ(UnitName(ColumnUnit(8)), "column 9");
    EXPECT_EQ(UnitName(BoxUnit(2)), "box 3");
    EXPECT_EQ(UnitName(BoxUnit(6)), "box 7");
}

TEST(StepText, EveryTechniqueAndLevelHasAName)
{
    std::vector<std::string> names;
    for (int k = 0; k < kTechniqueCount; ++k)
    {
        const std::string strName = TechniqueName(static_cast<ETechnique>(k));
        EXPECT_FALSE(strName.empty()) << k;
        EXPECT_EQ(std::count(names.begin(), names.end(), strName), 0) << strName;
        names.push_back(strName);
    }
    EXPECT_EQ(LevelName(ELevel::Fiendish), "Fiendish");
}

// Mixed units: rows, then columns, then boxes; lists of three and more.
TEST(StepText, ListsUnitsByKind)
{
    CStep step;
    step.m_eTechnique = ETechnique::HiddenPair;
    step.m_units = {BoxUnit(4), RowUnit(6), RowUnit(1), ColumnUnit(2)};
    EXPECT_EQ(StepText(step, ERung::Where), "Look at rows 2 and 7, column 3 and box 5.");
    step.m_units = {ColumnUnit(0), ColumnUnit(3), ColumnUnit(6)};
    EXPECT_EQ(StepText(step, ERung::Where), "Look at columns 1, 4 and 7.");
}

namespace
{
// A made-up language that turns every template round: arguments in the other order, other
// joiners, so that every piece of a text shows whether it went through its template.
std::string Reversed(const char* pszContext, const char* pszSource)
{
    static const std::map<std::string, std::string> texts = {
        {"Hint|%1 in %2. %3.", "[%3] <- %2 / %1"},
        {"Hint|%1 is struck from %2", "%2 loses %1"},
        {"Hint|%1 are struck from %2", "%2 lose %1"},
        {"Hint|row %1, column %2", "C%2R%1"},
        {"Hint|row %1, columns %2", "C{%2}R%1"},
        {"Hint|rows %1, column %2", "C%2R{%1}"},
        {"Hint|%1 and %2", "%2 & %1"},
        {"Hint|%1, %2", "%2 + %1"},
        {"Hint|%1. %2", "%2 | %1"},
        {"Hint|box %1", "B%1"},
        {"Hint|Pointing pair", "PP"},
    };
    const auto it = texts.find(std::string(pszContext) + "|" + pszSource);
    return it == texts.end() ? std::string() : it->second;
}
} // namespace

TEST(StepText, TranslationsReorderEveryPart)
{
    CStep step;
    step.m_eTechnique = ETechnique::Pointing;
    step.m_units = {BoxUnit(1)};
    step.m_cells = {Cell(1, 4), Cell(1, 5)};
    step.m_digits = DigitBit(3);
    step.m_strikes = {
        {Cell(1, 7), 3}, {Cell(1, 7), 4}, {Cell(1, 8), 3}, {Cell(1, 9), 3}, {Cell(2, 7), 4}};
    SetTextTranslator(Reversed);
    const std::string strText = StepText(step, ERung::Step);
    SetTextTranslator(nullptr);
    EXPECT_EQ(strText, "[C7R{2 & 1} loses 4 | C{9 & 8 + 7}R1 loses 3] <- B2 / PP");
    EXPECT_EQ(StepText(step, ERung::Step),
              "Pointing pair in box 2. 3 is struck from row 1, columns 7, 8 and 9. 4 is struck "
              "from rows 1 and 2, column 7.");
}
