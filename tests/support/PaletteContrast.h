// The board's four looks and the backgrounds each ink may sit on, shared by the palette's tests
// and the guide's contrast tables (tests/docs/PaletteTable.cpp): one definition of a look's
// worst contrast, so that the figures the guide shows are those the tests hold the palette to.
#pragma once

#include "support/Contrast.h"
#include "view/BoardStyle.h"

#include <algorithm>
#include <vector>

namespace palette
{
struct CLook
{
    const char* pszName;
    EBoardShade eShade;
    bool bHighContrast;

    const CBoardStyle& Style() const { return CBoardStyle::Get(eShade, bHighContrast); }
};

// In the palette's column order.
inline constexpr CLook kLooks[] = {
    {"light", EBoardShade::Light, false},
    {"light, high contrast", EBoardShade::Light, true},
    {"dark", EBoardShade::Dark, false},
    {"dark, high contrast", EBoardShade::Dark, true},
};

// An ink and the contrast the tests hold it to on every background: the guideline's figure in
// the dark and high-contrast looks, and the light look's own below it (its grey candidates and
// givens are its design; a mark or a colour must not take them below 3:1).
struct CInk
{
    const char* pszRole; // as the guide's table names it
    COLORREF CBoardStyle::*pColour;
    double dGuideline;
    double dLight;

    double Minimum(const CLook& look) const
    {
        return look.eShade == EBoardShade::Dark || look.bHighContrast ? dGuideline : dLight;
    }
};

// Every ink of the palette, in the guide's order: candidates 4.5:1, digits and stars 7:1,
// outlines, grid and box lines 3:1 (the level for lines that carry meaning), the cursor frame
// 7:1, the error outline and a hint's chain 3:1.
inline constexpr CInk kInks[] = {
    {"candidates", &CBoardStyle::crCandidate, 4.5, 3.0},
    {"givens (bold)", &CBoardStyle::crGiven, 7.0, 3.0},
    {"your digits", &CBoardStyle::crPlaced, 7.0, 7.0},
    {"pause star", &CBoardStyle::crStar, 7.0, 7.0},
    {"cell outlines", &CBoardStyle::crOutline, 3.0, 3.0},
    {"candidate grid", &CBoardStyle::crGrid, 3.0, 3.0},
    {"lines between boxes", &CBoardStyle::crBoxLine, 3.0, 3.0},
    {"keyboard cursor frame", &CBoardStyle::crCursor, 7.0, 7.0},
    {"error outline (marks)", &CBoardStyle::crErrorOutline, 3.0, 3.0},
    {"a hint's chain (marks)", &CBoardStyle::crChain, 3.0, 3.0},
};

// A background by the guide's name for it.
struct CBackground
{
    const char* pszName;
    COLORREF CBoardStyle::*pColour;
};

// Every background a text or line may sit on, by the guide's name for it.
inline constexpr CBackground kBackgrounds[] = {
    {"tinted box", &CBoardStyle::crTint},
    {"plain box", &CBoardStyle::crPlain},
    {"a hint's cells", &CBoardStyle::crHintTint},
    {"a digit picked out", &CBoardStyle::crHighlightTint},
    {"a dead end", &CBoardStyle::crDeadEndTint},
    {"green", &CBoardStyle::crGreen},
    {"blue", &CBoardStyle::crBlue},
    {"orange", &CBoardStyle::crOrange},
    {"grey", &CBoardStyle::crGrey},
    {"pink", &CBoardStyle::crPink},
    {"yellow", &CBoardStyle::crYellow},
};

// Every background a text or line may sit on: both box colours, the three marks' tints and the
// player's colours (of a cell, and behind a candidate).
inline std::vector<COLORREF> Backgrounds(const CBoardStyle& style)
{
    std::vector<COLORREF> backgrounds;
    for (const CBackground& background : kBackgrounds)
    {
        backgrounds.push_back(style.*background.pColour);
    }
    return backgrounds;
}

// The two box colours alone.
inline std::vector<COLORREF> Boxes(const CBoardStyle& style)
{
    return {style.crTint, style.crPlain};
}

// The lowest contrast of cr against any of the backgrounds.
inline double Worst(COLORREF cr, const std::vector<COLORREF>& backgrounds)
{
    double dWorst = 21;
    for (COLORREF crBackground : backgrounds)
    {
        dWorst = std::min(dWorst, contrast::Ratio(cr, crBackground));
    }
    return dWorst;
}
} // namespace palette
