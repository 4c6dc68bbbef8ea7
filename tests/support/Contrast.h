// WCAG 2 relative luminance and contrast ratio of sRGB colours, for the tests of the board's
// looks (core and Qt alike; no Qt here).
#pragma once

#include "platform/Types.h"

#include <algorithm>
#include <cmath>

namespace contrast
{
// Relative luminance of an 8-bit sRGB colour: 0 for black, 1 for white.
inline double Luminance(int r, int g, int b)
{
    auto linear = [](int channel)
    {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

inline double Luminance(COLORREF cr)
{
    return Luminance(GetRValue(cr), GetGValue(cr), GetBValue(cr));
}

// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on white.
inline double Ratio(double dLuminance1, double dLuminance2)
{
    return (std::max(dLuminance1, dLuminance2) + 0.05) /
           (std::min(dLuminance1, dLuminance2) + 0.05);
}

inline double Ratio(COLORREF cr1, COLORREF cr2)
{
    return Ratio(Luminance(cr1), Luminance(cr2));
}
} // namespace contrast
