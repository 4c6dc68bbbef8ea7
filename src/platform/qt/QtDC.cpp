// CQtDC: GDI-like drawing over QPainter: point fonts, top-left text, pixel-exact rectangles.
#include "platform/qt/QtDC.h"

#include <QFontMetrics>
#include <QPen>
#include <QPainter>
#include <QRect>
#include <QString>

#include <algorithm>
#include <cstdlib>

// A font of one CQtDC: the QFont and the metrics that text measurement needs, made once.
class CQtFont : public CFont
{
public:
    CQtFont(const QFont& font, QPaintDevice* pDevice)
        : m_font(font),
          m_metrics(pDevice != nullptr ? QFontMetrics(font, pDevice) : QFontMetrics(font)),
          m_nAscent(m_metrics.ascent())
    {
    }

    QFont m_font;
    QFontMetrics m_metrics;
    int m_nAscent;
};

namespace
{
QColor ToQColor(COLORREF cr)
{
    return QColor(GetRValue(cr), GetGValue(cr), GetBValue(cr));
}

// First pixel of a pen of width w centred on the leading (left or top) edge e of a rectangle:
// width 1 covers pixel e, width 2 the pixels e - 1 and e.
int LeadingBand(int e, int w)
{
    return e - w / 2;
}

// First pixel of a pen of width w centred on the trailing edge e (exclusive) of a rectangle:
// width 1 covers pixel e - 1, width 2 the pixels e - 1 and e.
int TrailingBand(int e, int w)
{
    return e - (w + 1) / 2;
}
} // namespace

CQtDC::CQtDC(QPainter& painter, int nLogPixelsY) : m_painter(painter), m_nLogPixelsY(nLogPixelsY)
{
    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setBackgroundMode(Qt::OpaqueMode);
}

CQtDC::~CQtDC()
{
    m_painter.restore();
}

int CQtDC::GetLogPixelsY() const
{
    return m_nLogPixelsY;
}

std::unique_ptr<CFont> CQtDC::CreatePointFont(int nPointSize, const std::string& strFace,
                                              bool bBold)
{
    QFont font(QString::fromStdString(strFace));
    // Where the face is missing, fontconfig's sans-serif stands in (Liberation Sans for Arial).
    font.setStyleHint(QFont::SansSerif);
    // Qt refuses a pixel size of 0; fonts of tiny boards get the smallest one instead.
    font.setPixelSize(std::max(1, nPointSize * m_nLogPixelsY / 720));
    font.setWeight(bBold ? QFont::Bold : QFont::Normal);
    font.setKerning(false);
    return std::make_unique<CQtFont>(font, m_painter.device());
}

QFont CQtDC::QFontOf(const CFont& font)
{
    const auto* pFont = dynamic_cast<const CQtFont*>(&font);
    return pFont != nullptr ? pFont->m_font : QFont();
}

const CFont* CQtDC::SelectFont(const CFont* pFont)
{
    const CFont* pPrevious = m_pSelected;
    m_pSelected = pFont;
    // A font of another kind of context means nothing here: text falls back to the painter's.
    m_pFont = dynamic_cast<const CQtFont*>(pFont);
    return pPrevious;
}

void CQtDC::ApplyFont()
{
    if (m_pFont != nullptr && m_pFont != m_pPainterFont)
    {
        m_painter.setFont(m_pFont->m_font);
        m_pPainterFont = m_pFont;
    }
}

void CQtDC::SetTextColor(COLORREF cr)
{
    m_textColor = ToQColor(cr);
}

void CQtDC::SetBkModeTransparent()
{
    m_painter.setBackgroundMode(Qt::TransparentMode);
}

CSize CQtDC::GetTextExtent(const std::string& str)
{
    const QString text = QString::fromStdString(str);
    if (m_pFont != nullptr)
    {
        return CSize{m_pFont->m_metrics.horizontalAdvance(text), m_pFont->m_metrics.height()};
    }
    const QFontMetrics metrics = m_painter.fontMetrics();
    return CSize{metrics.horizontalAdvance(text), metrics.height()};
}

void CQtDC::TextOut(int x, int y, const std::string& str)
{
    ApplyFont();
    const int nAscent =
        m_pFont != nullptr ? m_pFont->m_nAscent : m_painter.fontMetrics().ascent();
    m_painter.setPen(m_textColor);
    // QPainter places text on its baseline; the context's y is the top of the text.
    m_painter.drawText(QPoint(x, y + nAscent), QString::fromStdString(str));
}

void CQtDC::Rectangle(int left, int top, int right, int bottom, COLORREF crFill, COLORREF crPen,
                      int nPenWidth)
{
    if (right <= left || bottom <= top)
    {
        return;
    }
    m_painter.fillRect(QRect(left, top, right - left, bottom - top), ToQColor(crFill));
    if (nPenWidth <= 0)
    {
        return;
    }
    // The outline is centred on the rectangle's edges, so half a wide pen lies outside it; the
    // neighbour drawn next covers that half with its own fill and outline, and two cells share
    // one line of the pen's width.
    const QColor pen = ToQColor(crPen);
    const int w = nPenWidth;
    const int x0 = LeadingBand(left, w);
    const int x1 = TrailingBand(right, w);
    const int y0 = LeadingBand(top, w);
    const int y1 = TrailingBand(bottom, w);
    const int nOuterWidth = x1 + w - x0;
    m_painter.fillRect(QRect(x0, y0, nOuterWidth, w), pen);      // top
    m_painter.fillRect(QRect(x0, y1, nOuterWidth, w), pen);      // bottom
    m_painter.fillRect(QRect(x0, y0, w, y1 + w - y0), pen);      // left
    m_painter.fillRect(QRect(x1, y0, w, y1 + w - y0), pen);      // right
}

void CQtDC::Line(int x1, int y1, int x2, int y2, COLORREF crPen, int nPenWidth)
{
    const int w = std::max(1, nPenWidth);
    const QColor pen = ToQColor(crPen);
    if (x1 == x2 || y1 == y2)
    {
        // Axis-parallel: the pixels from the start up to, not including, the end point.
        if (x1 == x2 && y1 == y2)
        {
            return;
        }
        if (x1 == x2)
        {
            const int yTop = y1 < y2 ? y1 : y2 + 1;
            m_painter.fillRect(QRect(LeadingBand(x1, w), yTop, w, std::abs(y2 - y1)), pen);
        }
        else
        {
            const int xLeft = x1 < x2 ? x1 : x2 + 1;
            m_painter.fillRect(QRect(xLeft, LeadingBand(y1, w), std::abs(x2 - x1), w), pen);
        }
        return;
    }
    m_painter.setPen(QPen(pen, w, Qt::SolidLine, Qt::FlatCap));
    m_painter.drawLine(x1, y1, x2, y2);
}
