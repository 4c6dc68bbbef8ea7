// The board's two looks. Contrasts below are WCAG ratios against white and against the tint.
#include "view/BoardStyle.h"

#include <algorithm>

namespace
{
constexpr COLORREF kTint = RGB(204, 255, 255); // 1.09:1 against white
constexpr COLORREF kWhite = RGB(255, 255, 255);
// The marks, the same in both looks. The tints are apart in hue from the box tint and from each
// other: amber for a hint, violet for a picked digit, rose for a dead end. On every one of them
// the grey of the standard look keeps at least 3.20:1 (3.63 on the box tint), the high-contrast
// candidates 8.39:1, its placed digits 8.79:1 and givens 17.0:1; the error outline has at least
// 4.76:1 against every tint and 5.89:1 against white.
constexpr COLORREF kErrorOutline = RGB(204, 0, 0);
constexpr COLORREF kHintTint = RGB(255, 236, 153);
constexpr COLORREF kHighlightTint = RGB(240, 226, 255);
constexpr COLORREF kDeadEndTint = RGB(255, 224, 224);

const CBoardStyle kStandard{
    kTint,
    kWhite,
    RGB(128, 128, 128), // outline
    2,
    RGB(128, 128, 128), // grid
    1,
    RGB(128, 128, 128), // candidates: 3.95 and 3.63
    RGB(128, 128, 128), // givens
    RGB(0, 0, 0),       // placed digits: 21 and 19.3
    true,
    RGB(0, 0, 0), // star
    RGB(0, 0, 0),
    0, // no lines between boxes
    0,
    kErrorOutline,
    kHintTint,
    kHighlightTint,
    kDeadEndTint,
    false,
};

// The tints stay: every text and line below keeps its contrast on both, and the box lines, not
// the tints, now carry the boxes.
const CBoardStyle kHighContrast{
    kTint,
    kWhite,
    RGB(96, 96, 96), // outline: 6.29 and 5.78
    2,
    RGB(96, 96, 96), // grid, the same, so that its outer lines do not lighten the outline
    1,
    RGB(64, 64, 64), // candidates: 10.4 and 9.54, a step lighter than the digits
    RGB(0, 0, 0),    // givens: 21 and 19.3
    RGB(0, 51, 153), // placed digits: 10.9 and 9.99
    false,
    RGB(0, 0, 0), // star
    RGB(0, 0, 0), // box lines
    4,
    3,
    kErrorOutline,
    kHintTint,
    kHighlightTint,
    kDeadEndTint,
    true,
};

// A width for 96 dpi at nDpi, to the nearest pixel; it grows with the resolution but never
// shrinks below its 96 dpi figure, so that no target gets thinner lines than the screen.
int Scaled(int nWidth, int nDpi)
{
    return std::max(nWidth, (nWidth * nDpi + 48) / 96);
}
} // namespace

const CBoardStyle& CBoardStyle::Standard()
{
    return kStandard;
}

const CBoardStyle& CBoardStyle::HighContrast()
{
    return kHighContrast;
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
    }
    return style;
}
