// Prints the player's guide's tables of the board's contrast (the block "palette-contrast" of
// docs/guide.md) as Markdown, computed from the palette of view/BoardStyle.cpp with the
// definitions the palette's tests use. The test guide_palette_contrast fails when the guide's
// block differs; `cmake --build build --target update_docs` writes it anew.
#include "support/Contrast.h"
#include "support/PaletteContrast.h"
#include "view/BoardStyle.h"

#include <cstddef>
#include <cstdio>
#include <iterator>
#include <string>

namespace
{
// Three significant digits, trailing zeros kept: 21.0, 17.0, 3.20, 9.54.
std::string Figure(double d)
{
    char sz[32];
    std::snprintf(sz, sizeof sz, "%#.3g", d);
    return sz;
}

std::string ColourName(COLORREF cr)
{
    if (cr == RGB(0, 0, 0))
    {
        return "black";
    }
    if (cr == RGB(128, 128, 128))
    {
        return "grey";
    }
    return std::to_string(GetRValue(cr)) + ", " + std::to_string(GetGValue(cr)) + ", " +
           std::to_string(GetBValue(cr));
}

struct CLightInk
{
    const char* pszRole;
    COLORREF CBoardStyle::*pColour;
};

// The light looks on their two box colours, white and the tint, with each ink's colour.
void PrintLightTable()
{
    const CBoardStyle& standard = CBoardStyle::Get(EBoardShade::Light, false);
    const CBoardStyle& high = CBoardStyle::Get(EBoardShade::Light, true);
    std::printf("| WCAG contrast, on white / on a tinted box | standard | high contrast |\n");
    std::printf("|---|---|---|\n");
    const CLightInk inks[] = {
        {"candidates", &CBoardStyle::crCandidate},  {"givens (bold)", &CBoardStyle::crGiven},
        {"your digits", &CBoardStyle::crPlaced},    {"pause star", &CBoardStyle::crStar},
        {"cell outlines", &CBoardStyle::crOutline},
    };
    for (const CLightInk& ink : inks)
    {
        std::printf("| %s |", ink.pszRole);
        for (const CBoardStyle* pStyle : {&standard, &high})
        {
            const COLORREF cr = pStyle->*ink.pColour;
            std::string strWeight;
            if (ink.pColour == &CBoardStyle::crPlaced)
            {
                strWeight = pStyle->bPlacedBold ? ", bold" : ", normal weight";
            }
            std::printf(" %s / %s (%s)%s |", Figure(contrast::Ratio(cr, pStyle->crPlain)).c_str(),
                        Figure(contrast::Ratio(cr, pStyle->crTint)).c_str(), ColourName(cr).c_str(),
                        strWeight.c_str());
        }
        std::printf("\n");
    }
    std::printf("| the tinted box, against white | %s | %s |\n",
                Figure(contrast::Ratio(standard.crTint, standard.crPlain)).c_str(),
                Figure(contrast::Ratio(high.crTint, high.crPlain)).c_str());
}

// Prints a table's head: its first column, then one column a look and the last given.
void PrintHead(const char* pszFirst, const char* pszLast)
{
    std::printf("| %s |", pszFirst);
    for (const palette::CLook& look : palette::kLooks)
    {
        std::printf(" %s |", look.pszName);
    }
    std::printf(" %s |\n|---|", pszLast);
    for (std::size_t n = 0; n <= std::size(palette::kLooks); ++n)
    {
        std::printf("---|");
    }
    std::printf("\n");
}

// Every look and every ink the palette's test holds: the worst figure over every background an
// ink may sit on (both box colours, the three marks' tints and the player's colours), then over
// the two box colours alone, and the figure the test holds it to.
void PrintLooksTable()
{
    PrintHead("WCAG contrast, worst / on the boxes", "held to");
    for (const palette::CInk& ink : palette::kInks)
    {
        std::printf("| %s |", ink.pszRole);
        for (const palette::CLook& look : palette::kLooks)
        {
            const CBoardStyle& style = look.Style();
            const COLORREF cr = style.*ink.pColour;
            if (ink.pColour == &CBoardStyle::crBoxLine && style.nBoxLineWidth == 0)
            {
                std::printf(" none |");
                continue;
            }
            std::printf(" %s / %s |",
                        Figure(palette::Worst(cr, palette::Backgrounds(style))).c_str(),
                        Figure(palette::Worst(cr, palette::Boxes(style))).c_str());
        }
        if (ink.dLight == ink.dGuideline)
        {
            std::printf(" %g |\n", ink.dGuideline);
        }
        else
        {
            std::printf(" %g (light: %g) |\n", ink.dGuideline, ink.dLight);
        }
    }
}

// Every background, the marks' tints and the player's colours among them: the contrast of the
// candidates and of your digits on it in each look, and its colour in the light look.
void PrintBackgroundsTable()
{
    PrintHead("on each background, candidates / your digits",
              "light look's colour (red, green, blue)");
    for (const palette::CBackground& background : palette::kBackgrounds)
    {
        std::printf("| %s |", background.pszName);
        for (const palette::CLook& look : palette::kLooks)
        {
            const CBoardStyle& style = look.Style();
            const COLORREF cr = style.*background.pColour;
            std::printf(" %s / %s |", Figure(contrast::Ratio(style.crCandidate, cr)).c_str(),
                        Figure(contrast::Ratio(style.crPlaced, cr)).c_str());
        }
        std::printf(" %s |\n", ColourName(palette::kLooks[0].Style().*background.pColour).c_str());
    }
}
} // namespace

int main()
{
    PrintLightTable();
    std::printf("\n");
    PrintLooksTable();
    std::printf("\n");
    PrintBackgroundsTable();
    return 0;
}
