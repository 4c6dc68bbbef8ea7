// The human solving techniques and the steps they find on a player's candidates, and the next
// step for a hint: the simplest step there is, unless the board holds a mistake.
#pragma once

#include "solve/Check.h"
#include "solve/Count.h"
#include "solve/Grid.h"

#include <optional>
#include <vector>

namespace solve
{
// The techniques, simplest first: the order in which they are tried.
enum class ETechnique
{
    NakedSingle,        // a cell with one candidate left
    HiddenSingleBox,    // a digit with one place left in a box
    HiddenSingleRow,    // ... in a row
    HiddenSingleColumn, // ... in a column
    Pointing,           // a box's candidates of a digit on one line: the rest of the line loses it
    Claiming,           // a line's candidates of a digit in one box: the rest of the box loses it
    NakedPair,          // two cells of a unit with the same two candidates
    HiddenPair,         // two digits with the same two places in a unit
    NakedTriple,
    HiddenTriple,
    XWing, // a digit in two rows on the same two columns (or the other way round)
    NakedQuad,
    HiddenQuad,
    Skyscraper,         // a digit twice in each of two parallel lines, one end of each aligned
    TwoStringKite,      // a digit twice in a row and twice in a column, joined in a box
    EmptyRectangle,     // a box's places of a digit on a cross, and a line's two places of it
    Swordfish,          // the X-wing of three lines
    FinnedXWing,        // an X-wing but for places in one box (finned, or sashimi)
    XYWing,             // a two-candidate pivot and two pincers that share its digits
    XYZWing,            // the same with a three-candidate pivot
    WWing,              // two equal two-candidate cells joined by a digit's strong link
    RemotePairs,        // a chain of cells showing the same two digits
    SimpleColouring,    // the two colours of a digit's chain of strong links
    Jellyfish,          // the X-wing of four lines
    FinnedSwordfish,    // a swordfish but for places in one box
    FinnedJellyfish,    // a jellyfish but for places in one box
    UniqueRectangle1,   // four cells that must not end as a, b, a, b: three show only a and b
    UniqueRectangle2,   // two show only a and b, the two across one more digit, the same
    UniqueRectangle3,   // ... the two across more digits, a subset with cells of their unit
    UniqueRectangle4,   // ... the two across the only places of a in a unit
    UniqueRectangle5,   // two opposite or three show the same one more digit
    UniqueRectangle6,   // two opposite show only a and b, a on the rectangle in both rows
    HiddenRectangle,    // one shows only a and b, a on the rectangle in the opposite's lines
    AvoidableRectangle, // the same with digits the player filled in
    BugPlusOne,         // every empty cell shows two digits but one
    XChain,             // a digit's alternating chain of strong and weak links
    XYChain,            // a chain of two-candidate cells
    MultiColouring,     // two chains of a digit's strong links, joined
    Medusa,             // the colours of a chain of strong links over every digit (3D Medusa)
    SueDeCoq,           // where a box and a line meet, sharing digits with cells of each
    // Chains of candidates with strong and weak links in turn: a loop strikes at each weak
    // link, a loop broken at one candidate places it, a chain strikes what sees both its ends.
    ContinuousNiceLoop,
    DiscontinuousNiceLoop,
    Aic,
    // The same with groups of a box's candidates of a digit on one line among the nodes.
    GroupedContinuousNiceLoop,
    GroupedDiscontinuousNiceLoop,
    GroupedAic,
    // Almost locked sets (n cells holding n + 1 digits) joined by digits that cannot be in two
    // of them at once: two (ALS-XZ), three (ALS-XY-wing), more (ALS chain); chains of
    // candidates, groups and sets together; a cell whose every digit is joined to a set.
    AlsXz,
    AlsXyWing,
    AlsChain,
    AlsAic,
    DeathBlossom,
    // The last resort: every way a cell, a unit's places of a digit or a candidate can go leads
    // to the same, or one way to a contradiction; through single links (chains), through
    // singles that may rest on several facts (nets), and nets that try nets of their own.
    ForcingChain,
    ForcingNet,
    NestedForcingNet,
};
// The technique tried last, and so the number of techniques. The order and every fact of each
// technique are in the technique table (solve/TechniqueTable.h).
constexpr ETechnique kLastTechnique = ETechnique::NestedForcingNet;
constexpr int kTechniqueCount = static_cast<int>(kLastTechnique) + 1;

// One candidate: the digit nDigit (1-9) in cell n (0-80).
struct CCandidate
{
    int m_nCell = 0;
    int m_nDigit = 0;

    bool operator==(const CCandidate& other) const
    {
        return m_nCell == other.m_nCell && m_nDigit == other.m_nDigit;
    }
};

// A node of a chain: a statement about one digit that is either true or false.
enum class ENode
{
    Candidate, // the digit in one cell
    Group,     // the digit somewhere in two or three cells of one box on one line
    Set        // the digit somewhere in an almost locked set (n cells holding n + 1 digits)
};

struct CNode
{
    ENode m_eKind = ENode::Candidate;
    int m_nDigit = 0;
    // Where the digit stands: the one cell of a candidate, a group's cells, the cells of an
    // almost locked set that show the digit; in increasing order.
    std::vector<int> m_cells;
    // The whole almost locked set of a Set node: its cells (in increasing order) and digits.
    std::vector<int> m_setCells;
    CMask m_setDigits = 0;

    bool operator==(const CNode& other) const
    {
        return m_eKind == other.m_eKind && m_nDigit == other.m_nDigit && m_cells == other.m_cells &&
               m_setCells == other.m_setCells && m_setDigits == other.m_setDigits;
    }
};

// An inference between two nodes of a step: strong (at least one of the two is true: if the
// first is false the second is true) or weak (at most one is true: if the first is true the
// second is false).
enum class ELink
{
    Strong,
    Weak
};

struct CLink
{
    int m_nFrom = 0; // indices into CStep::m_nodes
    int m_nTo = 0;
    ELink m_eKind = ELink::Strong;

    bool operator==(const CLink& other) const
    {
        return m_nFrom == other.m_nFrom && m_nTo == other.m_nTo && m_eKind == other.m_eKind;
    }
};

// How a fact of a forcing chain or net follows from the facts before it.
enum class EFactRule
{
    Premise,   // the branch's assumption
    SameCell,  // a digit placed strikes the cell's other digits
    SameUnit,  // ... and itself from the cell's row, column and box (m_nUnit: the one shared)
    LastDigit, // a cell's one digit left is its digit
    LastPlace, // a unit's one place left of a digit (m_nUnit) holds it
    Nested     // the candidate, taken as true, leads to a contradiction (m_nested)
};

// How a branch of a forcing chain or net ends: at the step's conclusion, or in a contradiction.
enum class EBranchEnd
{
    Conclusion, // m_candidate is as the step concludes
    BothWays,   // m_candidate would be both true and false
    EmptyCell,  // cell m_nCell would have no digit left
    EmptyUnit   // unit m_nUnit would have no place left for m_nDigit
};

struct CBranchEndInfo
{
    EBranchEnd m_eKind = EBranchEnd::Conclusion;
    CCandidate m_candidate;
    int m_nCell = -1;
    int m_nUnit = -1;
    int m_nDigit = 0;
    // The facts of the branch it rests on (indices into the branch's facts).
    std::vector<int> m_reasons;
};

// A fact of a forcing chain or net: a candidate true or false under its branch's premise.
struct CFact
{
    CCandidate m_candidate;
    bool m_bTrue = false;
    EFactRule m_eRule = EFactRule::Premise;
    int m_nUnit = -1;
    // The facts of its branch it follows from (indices, each before it).
    std::vector<int> m_reasons;
    // For a Nested fact: the net that the candidate taken as true leads to, its premise first,
    // and how it ends; it rests on the facts of the branch as well.
    std::vector<CFact> m_nested;
    CBranchEndInfo m_nestedEnd;
};

// A branch of a forcing chain or net: from its premise (the first fact), each fact after those
// it follows from, to its end.
struct CBranch
{
    std::vector<CFact> m_facts;
    CBranchEndInfo m_end;
};

// What a technique found: the pattern and its result, which is either one placement or the
// candidates it strikes (each one still shown; never none).
struct CStep
{
    ETechnique m_eTechnique = ETechnique::NakedSingle;
    // The second name of the technique's row, for a step that is its variant (a pointing
    // triple rather than a pair); 0 for the first.
    int m_nVariant = 0;
    // The units the pattern rests on (numbered as in solve/Units.h): where to look. Empty for
    // the XY-wing, the XYZ-wing and the XY-chain, patterns of cells that share no unit as a
    // whole. The texts of these, the kite, the W-wing and the X-chain name the cells instead.
    std::vector<int> m_units;
    // The cells and digits that form the pattern; a chain's cells in the chain's order.
    std::vector<int> m_cells;
    CMask m_digits = 0;
    // A chain's nodes and the links between them, in the chain's order (a link's m_nTo is the
    // next link's m_nFrom; a loop's last link ends at its first node). Empty for a step that
    // is no chain.
    std::vector<CNode> m_nodes;
    std::vector<CLink> m_links;
    // A forcing chain's or net's branches: one premise leading to a contradiction, or every
    // premise of a cell's digits, a unit's places of a digit, or a candidate true and false,
    // leading to the conclusion. Its nodes are the same facts, branch by branch, and its links
    // join each fact to the one fact it follows from where that is a link (strong where a
    // false one makes one true, weak where a true one makes one false); a net's fact that
    // rests on several facts has none. Empty for other steps.
    std::vector<CBranch> m_branches;
    // Whether the step rests on the puzzle having exactly one solution: true only of steps
    // offered on a puzzle whose givens are known to have one.
    bool m_bUniqueness = false;
    // The placement: nDigit in cell m_nPlaceCell; m_nPlaceDigit is 0 for a step that strikes.
    int m_nPlaceCell = -1;
    int m_nPlaceDigit = 0;
    // The candidates struck, by cell, then digit.
    std::vector<CCandidate> m_strikes;

    bool IsPlacement() const { return m_nPlaceDigit != 0; }
};

// The simplest step of the techniques up to eHardest, on the candidates shown in grid (a
// candidate that a digit in its row, column or box forbids counts as struck). It assumes the
// shown candidates hold the solution: on a board with a mistake a step can be false. eCount is
// what the caller knows of the solutions of the puzzle's givens: only a puzzle counted Unique
// gets the steps that rest on there being exactly one (solve/Count.h), and their given flags
// are read as the puzzle's givens.
std::optional<CStep> FindTechniqueStep(const CGrid& grid, ETechnique eHardest = kLastTechnique,
                                       ECount eCount = ECount::Unknown);
// A step of technique eTechnique alone, if it applies anywhere (eCount as above).
std::optional<CStep> FindStepOf(const CGrid& grid, ETechnique eTechnique,
                                ECount eCount = ECount::Unknown);

// Applies a step to grid: places its digit (striking it from the peers) or strikes its
// candidates.
void ApplyStep(CGrid& grid, const CStep& step);

enum class EHint
{
    Step,    // m_step is the simplest step and true for the solution
    Mistake, // the board holds mistakes (m_mistakes): no step is offered
    NoStep,  // no technique the engine knows applies
    Solved   // every cell is filled with the solution's digit
};

struct CHint
{
    EHint m_eResult = EHint::NoStep;
    CStep m_step;
    std::vector<CMistake> m_mistakes;
};

// The next step for a player on grid, whose puzzle has the solution given: the mistakes when
// there are any, else the simplest step. eCount is the count of the puzzle's solutions
// (CountSolutions of its givens): the steps that rest on one solution need it to be Unique.
CHint FindStep(const CGrid& grid, const CDigits& solution, ECount eCount = ECount::Unknown);
} // namespace solve
