// The four looks' palette, measured from the style itself: the WCAG contrast of every ink
// against every background it may sit on (both box colours, the three marks' tints and the
// player's colours), so that a colour change that breaks a figure fails here, before any pixel
// is painted. The guide's tables of these figures are made from the same definitions
// (tests/docs).
#include "view/BoardStyle.h"
#include "model/BoardColours.h"
#include "support/Contrast.h"
#include "support/PaletteContrast.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace
{
using palette::Backgrounds;
using palette::Boxes;
using palette::CInk;
using palette::CLook;
using palette::kInks;
using palette::kLooks;
using palette::Worst;

// HSL lightness (the mean of the largest and the smallest channel) on a 0-1 scale, the measure
// by which the desktop's window colour counts as dark below one half.
double Lightness(COLORREF cr)
{
    const int r = GetRValue(cr), g = GetGValue(cr), b = GetBValue(cr);
    return (std::max({r, g, b}) + std::min({r, g, b})) / 510.0;
}
} // namespace

// Each ink keeps its figure (palette::kInks) on every background of its look.
TEST(BoardStyle, EveryInkKeepsItsContrastOnEveryBackground)
{
    for (const CLook& look : kLooks)
    {
        const CBoardStyle& style = look.Style();
        const std::vector<COLORREF> backgrounds = Backgrounds(style);
        for (const CInk& ink : kInks)
        {
            const double dWorst = Worst(style.*ink.pColour, backgrounds);
            std::printf("palette contrast, %s, %s: %.2f (%.2f on the boxes)\n", look.pszName,
                        ink.pszRole, dWorst, Worst(style.*ink.pColour, Boxes(style)));
            EXPECT_GE(dWorst, ink.Minimum(look)) << look.pszName << ", " << ink.pszRole;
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
        EXPECT_GE(Worst(style.crOutline, Boxes(style)), 5.0);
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
        const CBoardStyle& style = look.Style();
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
        for (int nColour = 1; nColour <= kColourCount; ++nColour)
        {
            const COLORREF cr =
                CBoardStyle::Get(look.eShade, look.bHighContrast).ColourTint(nColour);
            EXPECT_NE(std::find(backgrounds.begin(), backgrounds.end(), cr), backgrounds.end())
                << look.pszName << ", colour " << nColour;
        }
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
        const CBoardStyle& style = look.Style();
        const bool bLightStandard = look.eShade == EBoardShade::Light && !look.bHighContrast;
        EXPECT_EQ(style.bPlacedBold, bLightStandard) << look.pszName;
        EXPECT_EQ(style.nBoxLineWidth >= 3, !bLightStandard) << look.pszName;
        EXPECT_EQ(style.bWidthsFollowResolution, !bLightStandard) << look.pszName;
    }
    EXPECT_EQ(&CBoardStyle::Standard(), &CBoardStyle::Get(EBoardShade::Light, false));
}
