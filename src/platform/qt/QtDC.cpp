// CQtDC: GDI-like drawing over QPainter: point fonts, top-left text, pixel-exact rectangles.
#include "platform/qt/QtDC.h"

#include <QFontMetrics>
#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QRect>
#include <QString>
#include <QtMath>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

namespace
{
// The kind tag of this context's fonts: only its address matters.
const char kQtFontKind = 0;
} // namespace

// A font of one CQtDC: the QFont, its identity in the text cache, and its metrics, made on the
// first measurement or drawing, so that a font never used loads no font engine.
class CQtFont : public CFont
{
public:
    CQtFont(const QFont& font, QPaintDevice* pDevice, std::uint64_t nId)
        : CFont(&kQtFontKind), m_font(font), m_nId(nId), m_pDevice(pDevice)
    {
    }

    const QFontMetrics& Metrics() const
    {
        if (!m_metrics)
        {
            m_metrics.emplace(m_pDevice != nullptr ? QFontMetrics(m_font, m_pDevice)
                                                   : QFontMetrics(m_font));
            m_nAscent = m_metrics->ascent();
        }
        return *m_metrics;
    }

    int Ascent() const
    {
        Metrics();
        return m_nAscent;
    }

    const QFont m_font;
    // Equal for fonts of one definition at one resolution, different otherwise.
    const std::uint64_t m_nId;

private:
    QPaintDevice* m_pDevice; // the target of the context that made the font, which outlives it
    mutable std::optional<QFontMetrics> m_metrics;
    mutable int m_nAscent = 0;
};

namespace
{
// Rendered texts and measured extents, shared by every context of a thread. Qt draws glyphs
// above a modest pixel size as outlines, hinting and rasterising them on every call, and
// measuring shapes the text each time; a board repaints the same few digits in the same few
// fonts, so both are kept. Lookups go by integers and the caller's own string: nothing is built
// for a text found. The images are bounded by their bytes and the extents by their number:
// past the bound each starts afresh.
class CTextCache
{
public:
    static CTextCache& Instance()
    {
        thread_local CTextCache cache;
        return cache;
    }

    // A rendered text: the image to put with its top left at the text's origin plus offset,
    // in logical pixels.
    struct CRendered
    {
        QImage image;
        QPoint offset;
    };

    // The identity of a font: the same for the same definition at the same resolution.
    // Identities are never handed out again, so forgetting old ones only costs a new entry.
    std::uint64_t FontId(const QFont& font, int nDpi)
    {
        const QString key = font.key() + QLatin1Char('/') + QString::number(nDpi);
        const auto it = m_fontIds.constFind(key);
        if (it != m_fontIds.constEnd())
        {
            return it.value();
        }
        if (m_fontIds.size() >= kMaxFontIds)
        {
            m_fontIds.clear();
        }
        return m_fontIds.insert(key, ++m_nLastFontId).value();
    }

    // The text in the font and colour at the device pixel ratio, cut down to its ink, so that
    // putting it in place blends no more pixels than the glyphs cover.
    const CRendered& Rendered(const CQtFont& font, const std::string& str, QRgb colour, qreal ratio)
    {
        const CStyle style{font.m_nId, colour, ratio};
        CImages* pImages = &Images(style);
        const auto it = pImages->find(str);
        if (it != pImages->end())
        {
            return it->second;
        }
        const QString text = QString::fromStdString(str);
        const QFontMetrics& metrics = font.Metrics();
        const int nHeight = metrics.height();
        // Room for glyphs that reach beyond their advance or their line.
        const int nMargin = nHeight / 4 + 1;
        const int nWidth = metrics.horizontalAdvance(text) + 2 * nMargin;
        QImage image(qCeil(nWidth * ratio), qCeil((nHeight + 2 * nMargin) * ratio),
                     QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setFont(font.m_font);
            painter.setPen(QColor::fromRgba(colour));
            painter.drawText(QPoint(nMargin, nMargin + font.Ascent()), text);
        }
        CRendered rendered = Crop(image, ratio, QPoint(-nMargin, -nMargin));
        m_nBytes += rendered.image.sizeInBytes();
        if (m_nBytes > kMaxBytes)
        {
            m_images.clear();
            m_pLastImages = nullptr;
            m_nBytes = rendered.image.sizeInBytes();
            pImages = &Images(style);
        }
        return pImages->emplace(str, std::move(rendered)).first->second;
    }

    CSize Extent(const CQtFont& font, const std::string& str)
    {
        CExtents* pExtents = &Extents(font.m_nId);
        const auto it = pExtents->find(str);
        if (it != pExtents->end())
        {
            return it->second;
        }
        if (m_nExtents >= kMaxExtents)
        {
            m_extents.clear();
            m_pLastExtents = nullptr;
            m_nExtents = 0;
            pExtents = &Extents(font.m_nId);
        }
        const QFontMetrics& metrics = font.Metrics();
        const CSize extent{metrics.horizontalAdvance(QString::fromStdString(str)),
                           metrics.height()};
        pExtents->emplace(str, extent);
        ++m_nExtents;
        return extent;
    }

private:
    // What the pixels of a rendered text depend on besides the text.
    struct CStyle
    {
        std::uint64_t nFontId;
        QRgb colour;
        qreal ratio;
        bool operator==(const CStyle& other) const
        {
            return nFontId == other.nFontId && colour == other.colour && ratio == other.ratio;
        }
    };
    struct CStyleHash
    {
        std::size_t operator()(const CStyle& style) const
        {
            return qHashMulti(0, style.nFontId, style.colour, style.ratio);
        }
    };
    using CImages = std::unordered_map<std::string, CRendered>;
    using CExtents = std::unordered_map<std::string, CSize>;

    // The texts of one style, found again at once when the last lookup had the same: a paint
    // draws runs of texts in one font and colour.
    CImages& Images(const CStyle& style)
    {
        if (m_pLastImages == nullptr || !(m_lastStyle == style))
        {
            m_pLastImages = &m_images[style];
            m_lastStyle = style;
        }
        return *m_pLastImages;
    }

    CExtents& Extents(std::uint64_t nFontId)
    {
        if (m_pLastExtents == nullptr || m_nLastExtentsFont != nFontId)
        {
            m_pLastExtents = &m_extents[nFontId];
            m_nLastExtentsFont = nFontId;
        }
        return *m_pLastExtents;
    }

    // The smallest part of image that holds every inked pixel, on whole logical pixels so that
    // it lands on the same device pixels as the full image would. offset is where the full
    // image's top left goes relative to the text's origin.
    static CRendered Crop(const QImage& image, qreal ratio, QPoint offset)
    {
        const int nStep = qRound(ratio);
        if (nStep < 1 || !qFuzzyCompare(ratio, static_cast<qreal>(nStep)))
        {
            return CRendered{image, offset};
        }
        int left = image.width(), top = image.height(), right = -1, bottom = -1;
        for (int y = 0; y < image.height(); ++y)
        {
            const auto* pLine = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
            {
                if (qAlpha(pLine[x]) != 0)
                {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        if (right < 0)
        {
            QImage empty;
            return CRendered{empty, offset};
        }
        left = left / nStep * nStep;
        top = top / nStep * nStep;
        right = std::min(image.width(), (right / nStep + 1) * nStep);
        bottom = std::min(image.height(), (bottom / nStep + 1) * nStep);
        QImage cropped = image.copy(left, top, right - left, bottom - top);
        cropped.setDevicePixelRatio(ratio);
        return CRendered{cropped, offset + QPoint(left / nStep, top / nStep)};
    }

    static constexpr qsizetype kMaxBytes = 16 * 1024 * 1024;
    static constexpr std::size_t kMaxExtents = 4096;
    static constexpr qsizetype kMaxFontIds = 4096;
    std::unordered_map<CStyle, CImages, CStyleHash> m_images;
    CImages* m_pLastImages = nullptr;
    CStyle m_lastStyle{};
    qsizetype m_nBytes = 0;
    std::unordered_map<std::uint64_t, CExtents> m_extents;
    CExtents* m_pLastExtents = nullptr;
    std::uint64_t m_nLastExtentsFont = 0;
    std::size_t m_nExtents = 0;
    QHash<QString, std::uint64_t> m_fontIds;
    std::uint64_t m_nLastFontId = 0;
};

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
    QPaintDevice* pDevice = m_painter.device();
    const int nDeviceDpi = pDevice != nullptr ? pDevice->logicalDpiY() : 0;
    return std::make_unique<CQtFont>(font, pDevice,
                                     CTextCache::Instance().FontId(font, nDeviceDpi));
}

// Qt measures the scalable faces that fontconfig gives (Liberation Sans for Arial) by their
// advances and line metrics scaled to the pixel size and rounded, which never shrink as the size
// grows; the font-search tests hold this against the search by passes.
bool CQtDC::HasMonotonicTextExtents() const
{
    return true;
}

QFont CQtDC::QFontOf(const CFont& font)
{
    return font.GetKind() == &kQtFontKind ? static_cast<const CQtFont&>(font).m_font : QFont();
}

const CFont* CQtDC::SelectFont(const CFont* pFont)
{
    const CFont* pPrevious = m_pSelected;
    m_pSelected = pFont;
    // A font of another kind of context means nothing here: text falls back to the painter's.
    m_pFont = pFont != nullptr && pFont->GetKind() == &kQtFontKind
                  ? static_cast<const CQtFont*>(pFont)
                  : nullptr;
    return pPrevious;
}

void CQtDC::ApplyFont()
{
    if (m_pFont != nullptr && m_nPainterFontId != m_pFont->m_nId)
    {
        m_painter.setFont(m_pFont->m_font);
        m_nPainterFontId = m_pFont->m_nId;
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
    if (m_pFont != nullptr)
    {
        return CTextCache::Instance().Extent(*m_pFont, str);
    }
    const QFontMetrics metrics = m_painter.fontMetrics();
    return CSize{metrics.horizontalAdvance(QString::fromStdString(str)), metrics.height()};
}

void CQtDC::TextOut(int x, int y, const std::string& str)
{
    // On raster targets without scaling, a rendered copy of the text is put in place; vector
    // targets (printer, PDF) get real text.
    QPaintEngine* pEngine = m_painter.paintEngine();
    if (m_pFont != nullptr && pEngine != nullptr && pEngine->type() == QPaintEngine::Raster &&
        m_painter.worldTransform().type() <= QTransform::TxTranslate)
    {
        const auto& rendered = CTextCache::Instance().Rendered(
            *m_pFont, str, m_textColor.rgba(), m_painter.device()->devicePixelRatio());
        if (!rendered.image.isNull())
        {
            m_painter.drawImage(QPoint(x, y) + rendered.offset, rendered.image);
        }
        return;
    }
    ApplyFont();
    const int nAscent = m_pFont != nullptr ? m_pFont->Ascent() : m_painter.fontMetrics().ascent();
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
    m_painter.fillRect(QRect(x0, y0, nOuterWidth, w), pen); // top
    m_painter.fillRect(QRect(x0, y1, nOuterWidth, w), pen); // bottom
    m_painter.fillRect(QRect(x0, y0, w, y1 + w - y0), pen); // left
    m_painter.fillRect(QRect(x1, y0, w, y1 + w - y0), pen); // right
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

void CQtDC::RoundRect(int left, int top, int right, int bottom, int nRadiusX, int nRadiusY,
                      COLORREF crPen, int nPenWidth)
{
    const int w = std::max(1, nPenWidth);
    if (right - left < w || bottom - top < w)
    {
        return;
    }
    // The pen's path half a pen in from the edges, so that the whole stroke lies inside.
    const double dInset = w / 2.0;
    const QRectF rect(left + dInset, top + dInset, right - left - w, bottom - top - w);
    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing, true);
    m_painter.setPen(QPen(ToQColor(crPen), w, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawRoundedRect(rect, std::max(0.0, nRadiusX - dInset),
                              std::max(0.0, nRadiusY - dInset));
    m_painter.restore();
}

void CQtDC::Polyline(const std::vector<POINT>& points, COLORREF crPen, int nPenWidth, bool bDashed)
{
    if (points.size() < 2)
    {
        return;
    }
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const POINT& point : points)
    {
        polygon << QPointF(point.x, point.y);
    }
    QPen pen(ToQColor(crPen), std::max(1, nPenWidth), Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
    if (bDashed)
    {
        // In pen widths, as Qt counts a dash pattern.
        pen.setDashPattern({3, 2});
    }
    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing, true);
    m_painter.setPen(pen);
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawPolyline(polygon);
    m_painter.restore();
}
