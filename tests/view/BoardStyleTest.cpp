// The four looks' palette, measured from the style itself: the WCAG contrast of every ink
// against every background it may sit on (both box tints, the mark tints and the player's
// colours), so that a
// colour change that breaks a figure fails here, before any pixel is painted.
#include "view/BoardStyle.h"
#include "model/BoardColours.h"
#include "support/Contrast.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace
{
struct CLook
{
    const char* pszName;
    EBoardShade eShade;
    bool bHighContrast;
};

const CLook kLooks[] = {
    {"light", EBoardShade::Light, false},
    {"light, high contrast", EBoardShade::Light, true},
    {"dark", EBoardShade::Dark, false},
    {"dark, high contrast", EBoardShade::Dark, true},
};

// Every background a text or line may sit on: the boxes, the marks' tints and the player's
// colours (of a cell, and behind a candidate).
std::vector<COLORREF> Backgrounds(const CBoardStyle& style)
{
    std::vector<COLORREF> backgrounds = {style.crTint, style.crPlain, style.crHintTint,
                                         style.crHighlightTint, style.crDeadEndTint};
    for (int nColour = 1; nColour <= kColourCount; ++nColour)
    {
        backgrounds.push_back(style.ColourTint(nColour));
    }
    return backgrounds;
}

// The lowest contrast of cr against any of the backgrounds.
double Worst(COLORREF cr, const std::vector<COLORREF>& backgrounds)
{
    double dWorst = 21;
    for (COLORREF crBackground : backgrounds)
    {
        dWorst = std::min(dWorst, contrast::Ratio(cr, crBackground));
    }
    return dWorst;
}

// HSL lightness (the mean of the largest and the smallest channel) on a 0-1 scale, the measure
// by which the desktop's window colour counts as dark below one half.
double Lightness(COLORREF cr)
{
    const int r = GetRValue(cr), g = GetGValue(cr), b = GetBValue(cr);
    return (std::max({r, g, b}) + std::min({r, g, b})) / 510.0;
}
} // namespace

// The figures each look keeps on all four backgrounds: candidates 4.5:1, digits and stars 7:1,
// outlines, grid and box lines 3:1 (the level for lines that carry meaning), the cursor frame
// 7:1, the error outline and a hint's chain 3:1. The light look is the one exception: its grey
// candidates and givens are its own design, below the guideline; a mark must not take them below
// 3:1.
TEST(BoardStyle, EveryInkKeepsItsContrastOnEveryBackground)
{
    for (const CLook& look : kLooks)
    {
        const CBoardStyle& style = CBoardStyle::Get(look.eShade, look.bHighContrast);
        const std::vector<COLORREF> backgrounds = Backgrounds(style);
        const bool bGuideline = look.eShade == EBoardShade::Dark || look.bHighContrast;
        const struct
        {
            const char* pszRole;
            COLORREF cr;
            double dMinimum;
        } inks[] = {
            {"candidate", style.crCandidate, bGuideline ? 4.5 : 3.0},
            {"given", style.crGiven, bGuideline ? 7.0 : 3.0},
            {"placed digit", style.crPlaced, 7.0},
            {"pause star", style.crStar, 7.0},
            {"cell outline", style.crOutline, 3.0},
            {"candidate grid", style.crGrid, 3.0},
            {"cursor frame", style.crCursor, 7.0},
            {"error outline", style.crErrorOutline, 3.0},
            {"box line", style.crBoxLine, 3.0},
            {"chain", style.crChain, 3.0},
        };
        for (const auto& ink : inks)
        {
            const double dWorst = Worst(ink.cr, backgrounds);
            std::printf("palette contrast, %s, %s: %.2f (%.2f on the boxes)\n", look.pszName,
                        ink.pszRole, dWorst, Worst(ink.cr, {style.crTint, style.crPlain}));
            EXPECT_GE(dWorst, ink.dMinimum) << look.pszName << ", " << ink.pszRole;
        }
    }
}

// The high-contrast looks keep their outlines at 5:1 on the box backgrounds, a step above the
// 3:1 they keep on the marks' tints.
TEST(BoardStyle, HighContrastOutlinesOnTheBoxes)
{
    for (EBoardShade eShade : {EBoardShade::Light, EBoardShade::Dark})
    {
        const CBoardStyle& style = CBoardStyle::Get(eShade, true);
        EXPECT_GE(Worst(style.crOutline, {style.crTint, style.crPlain}), 5.0);
    }
}

// A dark look is light ink on dark cells, and a light look the other way round: every
// background on its side of one half in lightness, every ink on the other (the light look's
// grey is the one ink of middle lightness, and stays darker than its cells). Switching high
// contrast changes inks and lines, never the backgrounds.
TEST(BoardStyle, DarkLooksAreLightInkOnDarkCells)
{
    for (const CLook& look : kLooks)
    {
        const CBoardStyle& style = CBoardStyle::Get(look.eShade, look.bHighContrast);
        const bool bDark = look.eShade == EBoardShade::Dark;
        for (COLORREF crBackground : Backgrounds(style))
        {
            EXPECT_EQ(Lightness(crBackground) < 0.5, bDark) << look.pszName;
            for (COLORREF crInk : {style.crCandidate, style.crGiven, style.crPlaced, style.crStar})
            {
                EXPECT_EQ(contrast::Luminance(crInk) > contrast::Luminance(crBackground), bDark)
                    << look.pszName;
                if (look.bHighContrast || bDark)
                {
                    EXPECT_EQ(Lightness(crInk) > 0.5, bDark) << look.pszName;
                }
            }
        }
        const CBoardStyle& other = CBoardStyle::Get(look.eShade, !look.bHighContrast);
        EXPECT_EQ(Backgrounds(style), Backgrounds(other)) << look.pszName;
    }
}

// The backgrounds of a look are colours of their own, so that a marked cell shows as marked on
// either box, a hint's cells apart from a picked digit's, and each of the player's colours as
// itself.
TEST(BoardStyle, MarksHaveTintsOfTheirOwn)
{
    for (const CLook& look : kLooks)
    {
        std::vector<COLORREF> backgrounds =
            Backgrounds(CBoardStyle::Get(look.eShade, look.bHighContrast));
        std::sort(backgrounds.begin(), backgrounds.end());
        EXPECT_EQ(std::adjacent_find(backgrounds.begin(), backgrounds.end()), backgrounds.end())
            << look.pszName;
    }
}

// Givens and placed digits differ by more than colour wherever the figures hold: givens bold,
// placed digits in the normal weight. The light look keeps both bold, told apart by its grey.
// The dark looks mark the boxes with lines, as the light high-contrast look does.
TEST(BoardStyle, WeightsAndLines)
{
    for (const CLook& look : kLooks)
    {
        const CBoardStyle& style = CBoardStyle::Get(look.eShade, look.bHighContrast);
        const bool bLightStandard = look.eShade == EBoardShade::Light && !look.bHighContrast;
        EXPECT_EQ(style.bPlacedBold, bLightStandard) << look.pszName;
        EXPECT_EQ(style.nBoxLineWidth >= 3, !bLightStandard) << look.pszName;
        EXPECT_EQ(style.bWidthsFollowResolution, !bLightStandard) << look.pszName;
    }
    EXPECT_EQ(&CBoardStyle::Standard(), &CBoardStyle::Get(EBoardShade::Light, false));
}
