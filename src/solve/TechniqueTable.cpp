// The technique table's rows, and the levels, ratings and names read from them.
#include "solve/TechniqueTable.h"

#include "platform/Text.h"
#include "solve/Techniques.h"

namespace solve
{
namespace
{
using E = ETechnique;
using L = ELevel;
using P = EStepPlace;
using B = EBasis;

// The finders of the techniques that share one.
bool FindHiddenSingleInBox(const CView& view, CStep& step)
{
    return FindHiddenSingle(view, BoxUnit(0), step);
}
bool FindHiddenSingleInRow(const CView& view, CStep& step)
{
    return FindHiddenSingle(view, RowUnit(0), step);
}
bool FindHiddenSingleInColumn(const CView& view, CStep& step)
{
    return FindHiddenSingle(view, ColumnUnit(0), step);
}
bool FindNakedPair(const CView& view, CStep& step)
{
    return FindNakedSubset(view, 2, step);
}
bool FindNakedTriple(const CView& view, CStep& step)
{
    return FindNakedSubset(view, 3, step);
}
bool FindNakedQuad(const CView& view, CStep& step)
{
    return FindNakedSubset(view, 4, step);
}
bool FindHiddenPair(const CView& view, CStep& step)
{
    return FindHiddenSubset(view, 2, step);
}
bool FindHiddenTriple(const CView& view, CStep& step)
{
    return FindHiddenSubset(view, 3, step);
}
bool FindHiddenQuad(const CView& view, CStep& step)
{
    return FindHiddenSubset(view, 4, step);
}
bool FindXWing(const CView& view, CStep& step)
{
    return FindFish(view, 2, step);
}
bool FindSwordfish(const CView& view, CStep& step)
{
    return FindFish(view, 3, step);
}
bool FindJellyfish(const CView& view, CStep& step)
{
    return FindFish(view, 4, step);
}
bool FindFinnedXWing(const CView& view, CStep& step)
{
    return FindFinnedFish(view, 2, step);
}
bool FindFinnedSwordfish(const CView& view, CStep& step)
{
    return FindFinnedFish(view, 3, step);
}
bool FindFinnedJellyfish(const CView& view, CStep& step)
{
    return FindFinnedFish(view, 4, step);
}

// A row per technique, simplest first. Its first line: the technique, its level, its rating in
// tenths, the place its texts name, what it rests on and its finder; its second: its name in
// lists and the names its steps begin with ({}: its name in lists; a second for the variant).
// clang-format off
constexpr std::array<CTechnique, kTechniqueCount> kTechniques = {{
    // technique             level      rating  place     basis          finder
    {E::NakedSingle,        L::Easy,       10, P::Units, B::Rules,      &FindNakedSingle,
     TrNoop("Technique", "Naked single"), {TrNoop("Hint", "Naked single"), nullptr}},
    {E::HiddenSingleBox,    L::Easy,       12, P::Units, B::Rules,      &FindHiddenSingleInBox,
     TrNoop("Technique", "Hidden single in a box"), {TrNoop("Hint", "Hidden single"), nullptr}},
    {E::HiddenSingleRow,    L::Easy,       15, P::Units, B::Rules,      &FindHiddenSingleInRow,
     TrNoop("Technique", "Hidden single in a row"), {TrNoop("Hint", "Hidden single"), nullptr}},
    {E::HiddenSingleColumn, L::Easy,       15, P::Units, B::Rules,      &FindHiddenSingleInColumn,
     TrNoop("Technique", "Hidden single in a column"), {TrNoop("Hint", "Hidden single"), nullptr}},
    {E::Pointing,           L::Medium,     26, P::Units, B::Rules,      &FindPointing,
     TrNoop("Technique", "Pointing"),
     {TrNoop("Hint", "Pointing pair"), TrNoop("Hint", "Pointing triple")}},
    {E::Claiming,           L::Medium,     28, P::Units, B::Rules,      &FindClaiming,
     TrNoop("Technique", "Claiming"),
     {TrNoop("Hint", "Claiming pair"), TrNoop("Hint", "Claiming triple")}},
    {E::NakedPair,          L::Medium,     30, P::Units, B::Rules,      &FindNakedPair,
     TrNoop("Technique", "Naked pair"), {}},
    {E::HiddenPair,         L::Medium,     34, P::Units, B::Rules,      &FindHiddenPair,
     TrNoop("Technique", "Hidden pair"), {}},
    {E::NakedTriple,        L::Hard,       36, P::Units, B::Rules,      &FindNakedTriple,
     TrNoop("Technique", "Naked triple"), {}},
    {E::HiddenTriple,       L::Hard,       40, P::Units, B::Rules,      &FindHiddenTriple,
     TrNoop("Technique", "Hidden triple"), {}},
    {E::XWing,              L::Hard,       40, P::Units, B::Rules,      &FindXWing,
     TrNoop("Technique", "X-wing"), {}},
    {E::NakedQuad,          L::Hard,       50, P::Units, B::Rules,      &FindNakedQuad,
     TrNoop("Technique", "Naked quad"), {}},
    {E::HiddenQuad,         L::Hard,       54, P::Units, B::Rules,      &FindHiddenQuad,
     TrNoop("Technique", "Hidden quad"), {}},
    {E::Skyscraper,         L::Fiendish,   55, P::Units, B::Rules,      &FindSkyscraper,
     TrNoop("Technique", "Skyscraper"), {}},
    {E::TwoStringKite,      L::Fiendish,   55, P::Units, B::Rules,      &FindTwoStringKite,
     TrNoop("Technique", "Two-string kite"), {}},
    {E::EmptyRectangle,     L::Fiendish,   55, P::Units, B::Rules,      &FindEmptyRectangle,
     TrNoop("Technique", "Empty rectangle"), {}},
    {E::Swordfish,          L::Fiendish,   55, P::Units, B::Rules,      &FindSwordfish,
     TrNoop("Technique", "Swordfish"), {}},
    {E::FinnedXWing,        L::Fiendish,   56, P::Units, B::Rules,      &FindFinnedXWing,
     TrNoop("Technique", "Finned X-wing"),
     {TrNoop("Hint", "Finned X-wing"), TrNoop("Hint", "Sashimi X-wing")}},
    {E::XYWing,             L::Fiendish,   56, P::Cells, B::Rules,      &FindXYWing,
     TrNoop("Technique", "XY-wing"), {}},
    {E::XYZWing,            L::Fiendish,   57, P::Cells, B::Rules,      &FindXYZWing,
     TrNoop("Technique", "XYZ-wing"), {}},
    {E::WWing,              L::Fiendish,   57, P::Cells, B::Rules,      &FindWWing,
     TrNoop("Technique", "W-wing"), {}},
    {E::RemotePairs,        L::Fiendish,   57, P::Cells, B::Rules,      &FindRemotePairs,
     TrNoop("Technique", "Remote pairs"), {}},
    {E::SimpleColouring,    L::Fiendish,   58, P::Digit, B::Rules,      &FindSimpleColouring,
     TrNoop("Technique", "Simple colouring"), {}},
    {E::Jellyfish,          L::Fiendish,   59, P::Units, B::Rules,      &FindJellyfish,
     TrNoop("Technique", "Jellyfish"), {}},
    {E::FinnedSwordfish,    L::Fiendish,   60, P::Units, B::Rules,      &FindFinnedSwordfish,
     TrNoop("Technique", "Finned swordfish"),
     {TrNoop("Hint", "Finned swordfish"), TrNoop("Hint", "Sashimi swordfish")}},
    {E::FinnedJellyfish,    L::Fiendish,   61, P::Units, B::Rules,      &FindFinnedJellyfish,
     TrNoop("Technique", "Finned jellyfish"),
     {TrNoop("Hint", "Finned jellyfish"), TrNoop("Hint", "Sashimi jellyfish")}},
    {E::UniqueRectangle1,   L::Fiendish,   61, P::Units, B::Uniqueness, &FindUniqueRectangle1,
     TrNoop("Technique", "Unique rectangle type 1"), {}},
    {E::UniqueRectangle2,   L::Fiendish,   62, P::Units, B::Uniqueness, &FindUniqueRectangle2,
     TrNoop("Technique", "Unique rectangle type 2"), {}},
    {E::UniqueRectangle3,   L::Fiendish,   62, P::Units, B::Uniqueness, &FindUniqueRectangle3,
     TrNoop("Technique", "Unique rectangle type 3"), {}},
    {E::UniqueRectangle4,   L::Fiendish,   62, P::Units, B::Uniqueness, &FindUniqueRectangle4,
     TrNoop("Technique", "Unique rectangle type 4"), {}},
    {E::UniqueRectangle5,   L::Fiendish,   62, P::Units, B::Uniqueness, &FindUniqueRectangle5,
     TrNoop("Technique", "Unique rectangle type 5"), {}},
    {E::UniqueRectangle6,   L::Fiendish,   63, P::Units, B::Uniqueness, &FindUniqueRectangle6,
     TrNoop("Technique", "Unique rectangle type 6"), {}},
    {E::HiddenRectangle,    L::Fiendish,   63, P::Units, B::Uniqueness, &FindHiddenRectangle,
     TrNoop("Technique", "Hidden rectangle"), {}},
    {E::AvoidableRectangle, L::Fiendish,   63, P::Units, B::Uniqueness, &FindAvoidableRectangle,
     TrNoop("Technique", "Avoidable rectangle"), {}},
    {E::BugPlusOne,         L::Fiendish,   64, P::Units, B::Uniqueness, &FindBugPlusOne,
     TrNoop("Technique", "BUG+1"), {}},
    {E::XChain,             L::Fiendish,   66, P::Cells, B::Rules,      &FindXChain,
     TrNoop("Technique", "X-chain"), {}},
    {E::XYChain,            L::Fiendish,   66, P::Cells, B::Rules,      &FindXYChain,
     TrNoop("Technique", "XY-chain"), {}},
    {E::MultiColouring,     L::Diabolical, 67, P::Digit, B::Rules,      &FindMultiColouring,
     TrNoop("Technique", "Multi-colouring"), {}},
    {E::Medusa,             L::Diabolical, 68, P::Cells, B::Rules,      &FindMedusa,
     TrNoop("Technique", "3D Medusa"), {}},
    {E::SueDeCoq,           L::Diabolical, 69, P::Units, B::Rules,      &FindSueDeCoq,
     TrNoop("Technique", "Sue de Coq"), {}},
    {E::ContinuousNiceLoop, L::Diabolical, 70, P::Cells, B::Rules,      &FindContinuousNiceLoop,
     TrNoop("Technique", "Continuous nice loop"), {}},
    {E::DiscontinuousNiceLoop, L::Diabolical, 70, P::Cells, B::Rules,   &FindDiscontinuousNiceLoop,
     TrNoop("Technique", "Discontinuous nice loop"), {}},
    {E::Aic,                L::Diabolical, 70, P::Cells, B::Rules,      &FindAic,
     TrNoop("Technique", "Alternating inference chain"), {}},
    {E::GroupedContinuousNiceLoop, L::Diabolical, 72, P::Cells, B::Rules, &FindGroupedContinuousNiceLoop,
     TrNoop("Technique", "Grouped continuous nice loop"), {}},
    {E::GroupedDiscontinuousNiceLoop, L::Diabolical, 72, P::Cells, B::Rules, &FindGroupedDiscontinuousNiceLoop,
     TrNoop("Technique", "Grouped discontinuous nice loop"), {}},
    {E::GroupedAic,         L::Diabolical, 72, P::Cells, B::Rules,      &FindGroupedAic,
     TrNoop("Technique", "Grouped alternating inference chain"), {}},
    {E::AlsXz,              L::Diabolical, 75, P::Cells, B::Rules,      &FindAlsXz,
     TrNoop("Technique", "ALS-XZ"), {nullptr, TrNoop("Hint", "Doubly linked ALS-XZ")}},
    {E::AlsXyWing,          L::Diabolical, 77, P::Cells, B::Rules,      &FindAlsXyWing,
     TrNoop("Technique", "ALS-XY-wing"), {}},
    {E::AlsChain,           L::Diabolical, 78, P::Cells, B::Rules,      &FindAlsChain,
     TrNoop("Technique", "ALS chain"), {}},
    {E::AlsAic,             L::Diabolical, 80, P::Cells, B::Rules,      &FindAlsAic,
     TrNoop("Technique", "Alternating inference chain with almost locked sets"), {}},
    {E::DeathBlossom,       L::Diabolical, 82, P::Cells, B::Rules,      &FindDeathBlossom,
     TrNoop("Technique", "Death blossom"), {}},
    {E::ForcingChain,       L::Diabolical, 85, P::Cells, B::Rules,      &FindForcingChain,
     TrNoop("Technique", "Forcing chain"), {}},
    {E::ForcingNet,         L::Diabolical, 90, P::Cells, B::Rules,      &FindForcingNet,
     TrNoop("Technique", "Forcing net"), {}},
    {E::NestedForcingNet,   L::Diabolical, 100, P::Cells, B::Rules,     &FindNestedForcingNet,
     TrNoop("Technique", "Nested forcing net"), {}},
}};
// clang-format on

// The order of the rows is the order of the techniques, and neither the level nor the rating
// ever falls along it: the level of a puzzle is then that of its hardest step, and a level's
// techniques are those up to its hardest.
constexpr bool InOrder()
{
    for (int k = 0; k < kTechniqueCount; ++k)
    {
        const CTechnique& row = kTechniques[k];
        // (Whether a finder is there is no constant under the sanitizers; the tests call every
        // finder.)
        if (static_cast<int>(row.m_eTechnique) != k || row.m_eLevel == ELevel::Beyond ||
            row.m_nRating < 10 || row.m_nRating > 119)
        {
            return false;
        }
        if (k > 0 && (row.m_eLevel < kTechniques[k - 1].m_eLevel ||
                      row.m_nRating < kTechniques[k - 1].m_nRating))
        {
            return false;
        }
    }
    return true;
}
static_assert(InOrder(), "the rows must be in the order of ETechnique, levels and ratings rising");
} // namespace

const std::array<CTechnique, kTechniqueCount>& GetTechniques()
{
    return kTechniques;
}

const CTechnique& TechniqueOf(ETechnique eTechnique)
{
    return kTechniques[static_cast<int>(eTechnique)];
}

ELevel LevelOf(ETechnique eTechnique)
{
    return TechniqueOf(eTechnique).m_eLevel;
}

ETechnique HardestOf(ELevel eLevel)
{
    ETechnique eHardest = kTechniques[0].m_eTechnique;
    for (const CTechnique& row : kTechniques)
    {
        if (row.m_eLevel <= eLevel)
        {
            eHardest = row.m_eTechnique;
        }
    }
    return eHardest;
}

int RatingOf(ETechnique eTechnique)
{
    return TechniqueOf(eTechnique).m_nRating;
}

std::string RatingText(int nRating)
{
    return std::to_string(nRating / kRatingScale) + "." + std::to_string(nRating % kRatingScale);
}

std::string LevelName(ELevel eLevel)
{
    switch (eLevel)
    {
    case ELevel::Easy:
        return Tr("Level", "Easy");
    case ELevel::Medium:
        return Tr("Level", "Medium");
    case ELevel::Hard:
        return Tr("Level", "Hard");
    case ELevel::Fiendish:
        return Tr("Level", "Fiendish");
    case ELevel::Diabolical:
        return Tr("Level", "Diabolical");
    case ELevel::Beyond:
        break;
    }
    return Tr("Level", "Beyond");
}

const char* LevelKey(ELevel eLevel)
{
    switch (eLevel)
    {
    case ELevel::Easy:
        return "Easy";
    case ELevel::Medium:
        return "Medium";
    case ELevel::Hard:
        return "Hard";
    case ELevel::Fiendish:
        return "Fiendish";
    case ELevel::Diabolical:
        return "Diabolical";
    case ELevel::Beyond:
        break;
    }
    return "Beyond";
}

std::string TechniqueName(ETechnique eTechnique)
{
    return Tr("Technique", TechniqueOf(eTechnique).m_pszName);
}

const char* TechniqueKey(ETechnique eTechnique)
{
    return TechniqueOf(eTechnique).m_pszName;
}

std::optional<ETechnique> TechniqueOfKey(const std::string& strKey)
{
    for (const CTechnique& row : kTechniques)
    {
        if (strKey == row.m_pszName)
        {
            return row.m_eTechnique;
        }
    }
    return std::nullopt;
}
} // namespace solve
