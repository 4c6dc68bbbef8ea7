// The board's four looks: the palette, one row per colour role with its value in each look, and
// the widths and weights of each look. The figures are WCAG contrast ratios; the tests compute
// them from this palette and from painted pixels.
#include "view/BoardStyle.h"

#include "model/BoardColours.h"

#include <algorithm>
#include <array>

namespace
{
using S = CBoardStyle;

// The looks in the palette's column order.
enum ELook
{
    kLight,
    kLightHigh,
    kDark,
    kDarkHigh,
    kLooks
};

struct CRole
{
    COLORREF CBoardStyle::*pColour;
    std::array<COLORREF, kLooks> colours;
};

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kGrey = RGB(128, 128, 128);
// Both light looks share their backgrounds, and so do both dark ones, so that switching high
// contrast on changes the inks and lines and leaves the board's colours as they were.
constexpr COLORREF kTint = RGB(204, 255, 255);  // 1.09:1 against white
constexpr COLORREF kDarkTint = RGB(18, 52, 60); // a deep teal, 1.26:1 against the dark plain
constexpr COLORREF kDarkPlain = RGB(30, 30, 30);
// The marks' tints: amber for a hint, violet for a picked digit, rose for a dead end, apart in
// hue from the box tint and from each other in both shades; the dark ones no lighter than the
// digits' 7:1 allows.
constexpr COLORREF kHintTint = RGB(255, 236, 153);
constexpr COLORREF kHighlightTint = RGB(240, 226, 255);
constexpr COLORREF kDeadEndTint = RGB(255, 224, 224);
constexpr COLORREF kDarkHintTint = RGB(70, 54, 0);
constexpr COLORREF kDarkHighlightTint = RGB(80, 40, 104);
constexpr COLORREF kDarkDeadEndTint = RGB(96, 32, 32);
// The player's colours: pale in the light looks, where the grey ink keeps 3:1 and the others
// 4.5:1 or 7:1, and deep in the dark ones, where every ink keeps the guideline's figures. Green
// and blue, the pair for chains, lie furthest apart.
constexpr COLORREF kGreen = RGB(188, 242, 188);
constexpr COLORREF kBlue = RGB(204, 230, 255);
constexpr COLORREF kOrange = RGB(255, 222, 176);
constexpr COLORREF kGreyColour = RGB(228, 228, 228);
constexpr COLORREF kPink = RGB(255, 216, 236);
constexpr COLORREF kYellow = RGB(244, 248, 160);
constexpr COLORREF kDarkGreen = RGB(14, 66, 22);
constexpr COLORREF kDarkBlue = RGB(16, 44, 96);
constexpr COLORREF kDarkOrange = RGB(86, 44, 0);
constexpr COLORREF kDarkGrey = RGB(54, 54, 54);
constexpr COLORREF kDarkPink = RGB(86, 20, 60);
constexpr COLORREF kDarkYellow = RGB(60, 58, 0);
// The light looks' cursor frame: a dark blue that stands out from the grey lines and digits.
// The dark looks' is a warm yellow, lighter than any of their inks but white.
constexpr COLORREF kCursor = RGB(0, 0, 160);
constexpr COLORREF kDarkCursor = RGB(255, 214, 64);

// Worst figures over the five backgrounds (both box tints and the three mark tints), from the
// lightest to the darkest background; "boxes" for the two box backgrounds alone. The rose of a
// dead end is the darkest light background but for the violet (grey candidates 3.20, the
// error outline 4.76); in the dark looks it takes 4.52 for the error outline, 5.24 and 7.58
// for the candidates, 7.84 and 8.30 for the placed digits.
// clang-format off
const CRole kPalette[] = {
    //                         light                light, high contrast  dark                dark, high contrast
    {&S::crTint,              {kTint,               kTint,                kDarkTint,          kDarkTint}},
    {&S::crPlain,             {kWhite,              kWhite,               kDarkPlain,         kDarkPlain}},
    {&S::crHintTint,          {kHintTint,           kHintTint,            kDarkHintTint,      kDarkHintTint}},
    {&S::crHighlightTint,     {kHighlightTint,      kHighlightTint,       kDarkHighlightTint, kDarkHighlightTint}},
    {&S::crDeadEndTint,       {kDeadEndTint,        kDeadEndTint,         kDarkDeadEndTint,   kDarkDeadEndTint}},
    {&S::crGreen,             {kGreen,              kGreen,               kDarkGreen,         kDarkGreen}},
    {&S::crBlue,              {kBlue,               kBlue,                kDarkBlue,          kDarkBlue}},
    {&S::crOrange,            {kOrange,             kOrange,              kDarkOrange,        kDarkOrange}},
    {&S::crGrey,              {kGreyColour,         kGreyColour,          kDarkGrey,          kDarkGrey}},
    {&S::crPink,              {kPink,               kPink,                kDarkPink,          kDarkPink}},
    {&S::crYellow,            {kYellow,             kYellow,              kDarkYellow,        kDarkYellow}},
    // Outlines: 3.20, 5.09 (5.78 on the boxes), 3.21, 4.90 (5.71 on the boxes). The grid has
    // the outline's colour, so that the grid's outer lines do not lighten the outline below.
    {&S::crOutline,           {kGrey,               RGB(96, 96, 96),      RGB(136, 136, 136), RGB(170, 170, 170)}},
    {&S::crGrid,              {kGrey,               RGB(96, 96, 96),      RGB(136, 136, 136), RGB(170, 170, 170)}},
    // Candidates: 3.20 (the light look's grey, 3.63 on the boxes), 8.39, 4.90, 7.09.
    {&S::crCandidate,         {kGrey,               RGB(64, 64, 64),      RGB(170, 170, 170), RGB(204, 204, 204)}},
    // Givens: 3.20 (grey, as the light look has them), 17.0, 9.55, 11.4; bold in every look.
    {&S::crGiven,             {kGrey,               kBlack,               RGB(235, 235, 235), kWhite}},
    // Placed digits: 17.0, 8.79, 7.33, 7.76; bold in the light look, else in the normal weight.
    {&S::crPlaced,            {kBlack,              RGB(0, 51, 153),      RGB(168, 212, 255), RGB(176, 218, 255)}},
    {&S::crStar,              {kBlack,              kBlack,               RGB(235, 235, 235), kWhite}},
    // Lines between boxes, which the light look has none of: 17.0, 5.74, 11.4.
    {&S::crBoxLine,           {kBlack,              kBlack,               RGB(184, 184, 184), kWhite}},
    // Cursor frame: 11.3 in both light looks, 8.10 in both dark ones.
    {&S::crCursor,            {kCursor,             kCursor,              kDarkCursor,        kDarkCursor}},
    // Error outline: 4.76 in both light looks, 4.23 in both dark ones.
    {&S::crErrorOutline,      {RGB(204, 0, 0),      RGB(204, 0, 0),       RGB(255, 112, 112), RGB(255, 112, 112)}},
    // A hint's chain, green beside the black or blue frames of the step's result, the red of an
    // error and the blue or yellow of the cursor: 3.91, 5.77, 6.66, 8.18 (on the light looks' pink
    // colour the lowest).
    {&S::crChain,             {RGB(0, 128, 64),     RGB(0, 100, 0),       RGB(110, 220, 140), RGB(140, 240, 160)}},
};
// clang-format on

// What is not a colour: widths at 96 dpi, the placed digits' weight, and whether the widths grow
// with the target's resolution. The light look keeps its pixel widths on any target; the dark
// looks mark the boxes with lines as well, since a dark tint tells them apart no better.
struct CShape
{
    int nOutlineWidth;
    int nGridWidth;
    bool bPlacedBold;
    int nBoxLineWidth;
    int nRimWidth;
    int nChainWidth;
    bool bWidthsFollowResolution;
};

constexpr std::array<CShape, kLooks> kShapes = {{
    {2, 1, true, 0, 0, 2, false}, // light
    {2, 1, false, 4, 3, 2, true}, // light, high contrast
    {2, 1, false, 3, 0, 2, true}, // dark
    {2, 1, false, 4, 3, 2, true}, // dark, high contrast
}};

std::array<CBoardStyle, kLooks> MakeLooks()
{
    std::array<CBoardStyle, kLooks> looks{};
    for (int look = 0; look < kLooks; ++look)
    {
        CBoardStyle& style = looks[look];
        for (const CRole& role : kPalette)
        {
            style.*role.pColour = role.colours[look];
        }
        const CShape& shape = kShapes[look];
        style.nOutlineWidth = shape.nOutlineWidth;
        style.nGridWidth = shape.nGridWidth;
        style.bPlacedBold = shape.bPlacedBold;
        style.nBoxLineWidth = shape.nBoxLineWidth;
        style.nRimWidth = shape.nRimWidth;
        style.nChainWidth = shape.nChainWidth;
        style.bWidthsFollowResolution = shape.bWidthsFollowResolution;
    }
    return looks;
}

// A width for 96 dpi at nDpi, to the nearest pixel; it grows with the resolution but never
// shrinks below its 96 dpi figure, so that no target gets thinner lines than the screen.
int Scaled(int nWidth, int nDpi)
{
    return std::max(nWidth, (nWidth * nDpi + 48) / 96);
}
} // namespace

const CBoardStyle& CBoardStyle::Get(EBoardShade eShade, bool bHighContrast)
{
    static const std::array<CBoardStyle, kLooks> looks = MakeLooks();
    const int look = (eShade == EBoardShade::Dark ? kDark : kLight) + (bHighContrast ? 1 : 0);
    return looks[look];
}

const CBoardStyle& CBoardStyle::Standard()
{
    return Get(EBoardShade::Light, false);
}

COLORREF CBoardStyle::ColourTint(int nColour) const
{
    switch (nColour)
    {
    case COLOUR_GREEN:
        return crGreen;
    case COLOUR_BLUE:
        return crBlue;
    case COLOUR_ORANGE:
        return crOrange;
    case COLOUR_GREY:
        return crGrey;
    case COLOUR_PINK:
        return crPink;
    default:
        return crYellow;
    }
}

CBoardStyle CBoardStyle::AtResolution(int nDpi) const
{
    CBoardStyle style = *this;
    if (bWidthsFollowResolution)
    {
        style.nOutlineWidth = Scaled(nOutlineWidth, nDpi);
        style.nGridWidth = Scaled(nGridWidth, nDpi);
        style.nBoxLineWidth = Scaled(nBoxLineWidth, nDpi);
        style.nRimWidth = Scaled(nRimWidth, nDpi);
        style.nChainWidth = Scaled(nChainWidth, nDpi);
    }
    return style;
}
