// Small value types shared by the core and the window layer: points, sizes, rectangles, colours.
#pragma once

#include <cstdint>

using UINT = std::uint32_t;
using BOOL = std::int32_t; // a flag that holds 0 or 1
using COLORREF = std::uint32_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

// Red takes the lowest byte: RGB(1, 2, 3) is 0x030201. Each part is cut to its low 8 bits, so 256
// becomes 0 and cannot spill into the next colour.
constexpr COLORREF RGB(int r, int g, int b)
{
    return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(COLORREF cr)
{
    return static_cast<int>(cr & 0xFF);
}
constexpr int GetGValue(COLORREF cr)
{
    return static_cast<int>((cr >> 8) & 0xFF);
}
constexpr int GetBValue(COLORREF cr)
{
    return static_cast<int>((cr >> 16) & 0xFF);
}

struct POINT
{
    int x = 0;
    int y = 0;
};

struct CSize
{
    int cx = 0;
    int cy = 0;
};

struct CRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    // The right edge is not counted: left 2 and right 5 give 3. Nothing orders the edges, so the
    // result is negative when right is less than left.
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

inline bool operator==(const CSize& a, const CSize& b)
{
    return a.cx == b.cx && a.cy == b.cy;
}
// Compares the edges, so two rectangles of equal size at different places are not equal.
inline bool operator==(const CRect& a, const CRect& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
