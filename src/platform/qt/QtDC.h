// CQtDC: the drawing-context interface over a QPainter (screen, image or printer page).
#pragma once

#include "platform/DC.h"

#include <QColor>
#include <QFont>

#include <cstdint>

class QPainter;
class CQtFont;

// Rectangles and axis-parallel lines are filled as whole integer pixels, never antialiased, so
// the grid stays crisp at any device pixel ratio; text keeps the painter's antialiasing, and the
// round shapes and free lines of the marks are antialiased.
class CQtDC : public CDC
{
public:
    // Paints with painter, which must outlive this object. nLogPixelsY is the target's vertical
    // resolution in dots per inch (logical dpi for the screen, the printer's for a page). The
    // painter's state is saved here and restored when this object goes.
    CQtDC(QPainter& painter, int nLogPixelsY);
    ~CQtDC() override;
    CQtDC(const CQtDC&) = delete;
    CQtDC& operator=(const CQtDC&) = delete;

    int GetLogPixelsY() const override;
    std::unique_ptr<CFont> CreatePointFont(int nPointSize, const std::string& strFace,
                                           bool bBold) override;
    bool HasMonotonicTextExtents() const override;
    const CFont* SelectFont(const CFont* pFont) override;
    void SetTextColor(COLORREF cr) override;
    void SetBkModeTransparent() override;
    CSize GetTextExtent(const std::string& str) override;
    void TextOut(int x, int y, const std::string& str) override;
    void Rectangle(int left, int top, int right, int bottom, COLORREF crFill, COLORREF crPen,
                   int nPenWidth) override;
    void Line(int x1, int y1, int x2, int y2, COLORREF crPen, int nPenWidth) override;
    void RoundRect(int left, int top, int right, int bottom, int nRadiusX, int nRadiusY,
                   COLORREF crPen, int nPenWidth) override;
    void Polyline(const std::vector<POINT>& points, COLORREF crPen, int nPenWidth,
                  bool bDashed) override;

    // The QFont a font of this context stands for (for tests and diagnostics); a default QFont
    // for a font of another kind of context.
    static QFont QFontOf(const CFont& font);

private:
    // Makes the painter's font the selected one; deferred to the first text output so that
    // selecting fonts back and forth costs nothing.
    void ApplyFont();

    QPainter& m_painter;
    int m_nLogPixelsY;
    const CFont* m_pSelected = nullptr; // what SelectFont last got, handed back by the next call
    const CQtFont* m_pFont = nullptr;   // the selected font when it is one of ours
    // The identity of the font last given to the painter, 0 for none. Identities go by the
    // font's definition, so a font freed and a new one made at the same address are told apart.
    std::uint64_t m_nPainterFontId = 0;
    QColor m_textColor = Qt::black;
};
