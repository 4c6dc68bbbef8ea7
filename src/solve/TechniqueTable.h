// The technique table: a row per technique, simplest first, with its finder, level, rating, names
// and the place its texts name. The order the finders are tried in, the levels, the ratings and
// the lists of the help and the guide all come from it: a new technique is one row.
#pragma once

#include "solve/Step.h"

#include <array>
#include <optional>
#include <string>

namespace solve
{
struct CView;

// The levels of puzzles, by the hardest technique a person needs for them.
enum class ELevel
{
    Easy,       // singles only
    Medium,     // also pointing, claiming, naked and hidden pairs
    Hard,       // also triples, quads and X-wings
    Fiendish,   // also swordfish and jellyfish, finned fish, the wings, simple colouring,
                // uniqueness, X- and XY-chains
    Diabolical, // also what Fiendish does not have: multi-colouring, 3D Medusa, Sue de Coq...
    Beyond      // the techniques cannot finish it
};
constexpr int kLevelCount = static_cast<int>(ELevel::Beyond) + 1;

// What the first two rungs of a step's text name as the place to look: the step's units, its
// cells (the wings and chains), or every place of its digit (colouring, "Look at the 5s.").
enum class EStepPlace
{
    Units,
    Cells,
    Digit
};

// What a technique's steps rest on: the rules alone, or also the puzzle having exactly one
// solution (such a technique is offered only on a puzzle whose givens are known to have one).
enum class EBasis
{
    Rules,
    Uniqueness
};

// A finder: fills step (pattern and result) and returns true when the technique applies.
using TFinder = bool (*)(const CView& view, CStep& step);

// The rating scale. A rating is in tenths (26 stands for 2.6) on the range of the players'
// forum's rating program, 1.0 to 11.9, and a puzzle's is that of its hardest step. Where that
// program rates a technique and our order allows, a row carries its value (pointing 2.6,
// claiming 2.8, naked pair 3.0, naked triple 3.6, hidden triple 4.0, naked quad 5.0, hidden quad
// 5.4, X-chain 6.6). Since a rating never falls along our simplest-first order, a technique that
// our order puts after one the forum rates higher carries that one's value or a little more:
// X-wing 4.0 (the forum's 3.2), swordfish 5.5 (3.8), XY-wing 5.6 (4.2), the unique rectangles
// 6.1 to 6.3 (4.5 to 4.9), BUG+1 6.4 (5.6). Ours is lower for the singles (naked single 1.0,
// the forum's 2.3, since we take naked singles first and the forum's program hidden ones), for
// the skyscraper, the two-string kite and the empty rectangle (5.5, which that program finds
// as chains of 6.6 and more), and at the top: the forcing chain 8.5, the net 9.0 and the nested
// net 10.0 whatever their length, where the forum's program adds to a chain's value as it
// grows, up to 11.9. So a puzzle that needs a nested net rates 10.0 here and 9.5 to 11.9 there
// (the hardest published, about 10.5 to 11.9); below the nets our rating is mostly the forum's
// or up to two points more.
constexpr int kRatingScale = 10;

struct CTechnique
{
    ETechnique m_eTechnique;
    ELevel m_eLevel;
    int m_nRating; // in tenths: see kRatingScale
    EStepPlace m_ePlace;
    EBasis m_eBasis;
    TFinder m_pFind;
    // The name a list or a menu shows (translation group "Technique"): "Hidden single in a box".
    const char* m_pszName;
    // The names a step's text begins with (group "Hint"): the first for most steps, the second
    // for the technique's variant (CStep::m_nVariant 1: "Pointing triple"). Null: the name a
    // list shows.
    std::array<const char*, 2> m_stepNames;
};

// The table, in the simplest-first order: row k is the technique k.
const std::array<CTechnique, kTechniqueCount>& GetTechniques();
const CTechnique& TechniqueOf(ETechnique eTechnique);

// The level a technique belongs to, and the hardest technique of a level below Beyond (each
// level takes in the techniques of the easier ones; Beyond takes in every technique).
ELevel LevelOf(ETechnique eTechnique);
ETechnique HardestOf(ELevel eLevel);
// The technique's rating, in tenths.
int RatingOf(ETechnique eTechnique);
// "2.6" for the rating 26.
std::string RatingText(int nRating);

// The level's name as the user sees it: "Easy", "Medium", "Hard", "Fiendish", "Diabolical",
// "Beyond".
std::string LevelName(ELevel eLevel);
// The level's name in English, never translated, for what is kept on disk (the records of
// games): a key that stays the same when levels are added between others.
const char* LevelKey(ELevel eLevel);
// The technique's name as a list or a menu shows it: "Hidden single in a box", "X-wing".
std::string TechniqueName(ETechnique eTechnique);
// The technique's name in English, never translated, for what is kept on disk (the techniques
// a game's hints taught), and the technique of such a key; nothing for a key this build does not
// know.
const char* TechniqueKey(ETechnique eTechnique);
std::optional<ETechnique> TechniqueOfKey(const std::string& strKey);
} // namespace solve
