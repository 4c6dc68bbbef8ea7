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

// Every background a text or line may sit on: both box colours and the three marks' tints.
inline std::vector<COLORREF> Backgrounds(const CBoardStyle& style)
{
    return {style.crTint, style.crPlain, style.crHintTint, style.crHighlightTint,
            style.crDeadEndTint};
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
