// The drawing-context interface the board paints through: the screen, an image or a printer page.
#pragma once

#include "platform/Types.h"

#include <memory>
#include <string>
#include <vector>

// A font made by a drawing context. Its owner releases it by destroying the object; a font is
// only valid with the context that made it.
class CFont
{
public:
    virtual ~CFont() = default;

    // An address private to the kind of context that made the font, or null: a context tells
    // its own fonts from those of other kinds by it, without asking for the font's type.
    const void* GetKind() const { return m_pKind; }

protected:
    explicit CFont(const void* pKind = nullptr) : m_pKind(pKind) {}

private:
    const void* m_pKind;
};

class CDC
{
public:
    virtual ~CDC() = default;

    // Vertical resolution of the target in dots per inch.
    virtual int GetLogPixelsY() const = 0;

    // A font of nPointSize tenths of a point at this context's vertical resolution:
    // pixel height = nPointSize * GetLogPixelsY() / 720, as the em height; kerning off.
    virtual std::unique_ptr<CFont> CreatePointFont(int nPointSize, const std::string& strFace,
                                                   bool bBold) = 0;

    // True when no text measures narrower or lower in a larger font of the same face and
    // weight. A font-size search may then measure only a few sizes near its answer instead of
    // every size it passes; a context that cannot vouch for it keeps the default and gets the
    // search that measures every size.
    virtual bool HasMonotonicTextExtents() const { return false; }

    // Selects a font for text measurement and output; returns the font selected before
    // (null for the context's initial font).
    virtual const CFont* SelectFont(const CFont* pFont) = 0;

    virtual void SetTextColor(COLORREF cr) = 0;
    virtual void SetBkModeTransparent() = 0;

    // Width (advance) and height (ascent + descent) of a text in the selected font.
    virtual CSize GetTextExtent(const std::string& str) = 0;
    virtual void TextOut(int x, int y, const std::string& str) = 0;

    // Fills the rectangle [left, right) x [top, bottom) with crFill and outlines it with a solid
    // pen of nPenWidth pixels, the way a GDI Rectangle call draws with a pen and a brush.
    virtual void Rectangle(int left, int top, int right, int bottom, COLORREF crFill,
                           COLORREF crPen, int nPenWidth) = 0;

    // A solid line from (x1, y1) to (x2, y2), the end point excluded, as MoveTo/LineTo draws it.
    virtual void Line(int x1, int y1, int x2, int y2, COLORREF crPen, int nPenWidth) = 0;

    // The outline of a rounded rectangle, not filled: a pen of nPenWidth pixels just inside
    // [left, right) x [top, bottom), its corners quarter ellipses of radii nRadiusX and nRadiusY
    // (half the width and half the height make an ellipse); smoothed where the target can.
    virtual void RoundRect(int left, int top, int right, int bottom, int nRadiusX, int nRadiusY,
                           COLORREF crPen, int nPenWidth) = 0;

    // A line through the points in turn, of nPenWidth pixels centred on them, with flat ends and
    // round corners; smoothed where the target can. Dashed, it is dashes three pen widths long
    // with gaps of two, running on round the corners.
    virtual void Polyline(const std::vector<POINT>& points, COLORREF crPen, int nPenWidth,
                          bool bDashed) = 0;
};

// Selects a font for the lifetime of the guard and selects the previous one back afterwards.
class CFontSelection
{
public:
    CFontSelection(CDC& dc, const CFont* pFont) : m_dc(dc), m_pPrevious(dc.SelectFont(pFont)) {}
    ~CFontSelection() { m_dc.SelectFont(m_pPrevious); }
    CFontSelection(const CFontSelection&) = delete;
    CFontSelection& operator=(const CFontSelection&) = delete;

private:
    CDC& m_dc;
    const CFont* m_pPrevious;
};
