// Painting the chart of solve times: its scale, its axes and labels, each level's line and
// markers, and the legend.
#include "view/RecordsChart.h"

#include "platform/Text.h"

#include <algorithm>

namespace
{
// The marker of line n: a filled square, an empty one, a plus, a cross, a bar, a triangle.
void DrawMarker(CDC& dc, int n, POINT pt, int r, COLORREF cr, COLORREF crBack)
{
    switch (n % 6)
    {
    case 0:
        dc.Rectangle(pt.x - r, pt.y - r, pt.x + r + 1, pt.y + r + 1, cr, cr, 1);
        break;
    case 1:
        dc.Rectangle(pt.x - r, pt.y - r, pt.x + r + 1, pt.y + r + 1, crBack, cr, 2);
        break;
    case 2:
        dc.Line(pt.x - r - 1, pt.y, pt.x + r + 2, pt.y, cr, 2);
        dc.Line(pt.x, pt.y - r - 1, pt.x, pt.y + r + 2, cr, 2);
        break;
    case 3:
        dc.Line(pt.x - r, pt.y - r, pt.x + r + 1, pt.y + r + 1, cr, 2);
        dc.Line(pt.x - r, pt.y + r, pt.x + r + 1, pt.y - r - 1, cr, 2);
        break;
    case 4:
        dc.Rectangle(pt.x - r - 1, pt.y - r / 2, pt.x + r + 2, pt.y + r / 2 + 1, cr, cr, 1);
        break;
    default:
        dc.Line(pt.x - r, pt.y + r, pt.x + r + 1, pt.y + r, cr, 2);
        dc.Line(pt.x - r, pt.y + r, pt.x, pt.y - r, cr, 2);
        dc.Line(pt.x, pt.y - r, pt.x + r + 1, pt.y + r + 1, cr, 2);
        break;
    }
}
} // namespace

CChartStyle CChartStyle::ForBackground(COLORREF crBack, COLORREF crInk, bool bDark)
{
    CChartStyle style;
    style.crBack = crBack;
    style.crInk = crInk;
    style.crGrid = bDark ? RGB(0x55, 0x55, 0x55) : RGB(0xD0, 0xD0, 0xD0);
    // The Okabe-Ito colours that keep 3:1 against the background, in an order where neighbours
    // differ most.
    style.lineColours = bDark ? std::vector<COLORREF>{RGB(0x56, 0xB4, 0xE9), RGB(0xE6, 0x9F, 0x00),
                                                      RGB(0x00, 0xC0, 0x8F), RGB(0xF0, 0xE4, 0x42),
                                                      RGB(0xCC, 0x79, 0xA7), RGB(0xFF, 0x80, 0x40)}
                              : std::vector<COLORREF>{RGB(0x00, 0x72, 0xB2), RGB(0xD5, 0x5E, 0x00),
                                                      RGB(0x00, 0x7A, 0x5A), RGB(0xA0, 0x40, 0x80),
                                                      RGB(0x80, 0x60, 0x00), RGB(0x30, 0x30, 0x30)};
    style.nFontSize = 90;
    style.strFace = "Arial";
    return style;
}

std::uint32_t ChartTimeCeiling(std::uint32_t nMaxMs)
{
    constexpr std::uint32_t kMinute = 60'000;
    for (const std::uint32_t nMinutes : {1u, 2u, 5u, 10u, 15u, 20u, 30u, 40u, 60u})
    {
        if (nMaxMs <= nMinutes * kMinute)
        {
            return nMinutes * kMinute;
        }
    }
    // In 64 bits: the clock's longest time (49 days) rounds up past 32; the last whole hour
    // below that is the top then, and a longer time is drawn at the top.
    constexpr std::uint64_t kHour = 60 * kMinute;
    const std::uint64_t nCeiling = (std::uint64_t{nMaxMs} + kHour - 1) / kHour * kHour;
    return static_cast<std::uint32_t>(
        std::min<std::uint64_t>(nCeiling, 0xffffffffu / kHour * kHour));
}

POINT ChartPoint(const CRect& plot, std::int64_t nFirstDay, std::int64_t nLastDay,
                 std::uint32_t nCeiling, std::int64_t nDay, std::uint32_t nMs)
{
    const std::int64_t nSpan = std::max<std::int64_t>(1, nLastDay - nFirstDay);
    const std::int64_t x = nLastDay == nFirstDay
                               ? (plot.left + plot.right) / 2
                               : plot.left + (nDay - nFirstDay) * (plot.Width() - 1) / nSpan;
    const std::int64_t y = plot.bottom - 1 -
                           static_cast<std::int64_t>(std::min(nMs, nCeiling)) *
                               (plot.Height() - 1) / std::max<std::uint32_t>(1, nCeiling);
    return POINT{static_cast<int>(x), static_cast<int>(y)};
}

void DrawRecordsChart(CDC& dc, const CRect& area, std::int64_t nFirstDay, std::int64_t nLastDay,
                      const std::vector<CDayTimes>& lines,
                      const std::vector<std::string>& levelNames, const CChartStyle& style)
{
    dc.Rectangle(area.left, area.top, area.right, area.bottom, style.crBack, style.crBack, 0);
    const std::unique_ptr<CFont> pFont = dc.CreatePointFont(style.nFontSize, style.strFace, false);
    const CFontSelection selection(dc, pFont.get());
    dc.SetBkModeTransparent();
    dc.SetTextColor(style.crInk);
    const int nTextHeight = dc.GetTextExtent("0:00").cy;
    if (lines.empty())
    {
        const std::string strText = Tr("Records", "No puzzle was solved in these days.");
        const CSize size = dc.GetTextExtent(strText);
        dc.TextOut((area.left + area.right - size.cx) / 2, (area.top + area.bottom - size.cy) / 2,
                   strText);
        return;
    }

    std::uint32_t nMax = 0;
    for (const CDayTimes& line : lines)
    {
        for (const auto& point : line.points)
        {
            nMax = std::max(nMax, point.second);
        }
    }
    const std::uint32_t nCeiling = ChartTimeCeiling(nMax);
    // The legend on the right, as wide as its longest name and a marker.
    int nLegendWidth = 0;
    for (const std::string& strName : levelNames)
    {
        nLegendWidth = std::max(nLegendWidth, dc.GetTextExtent(strName).cx);
    }
    const int nMarker = std::max(3, nTextHeight / 4);
    nLegendWidth += 4 * nMarker + 2 * nTextHeight / 2;
    const int nAxisWidth = dc.GetTextExtent(FormatPlayingTime(nCeiling)).cx + nTextHeight / 2;
    const int nPad = nTextHeight / 2;
    const CRect plot{area.left + nAxisWidth + nPad, area.top + nPad,
                     area.right - nLegendWidth - nPad, area.bottom - nTextHeight - 2 * nPad};
    if (plot.Width() < 10 || plot.Height() < 10)
    {
        return;
    }

    // A time line at each quarter of the ceiling, labelled on the left.
    for (int q = 0; q <= 4; ++q)
    {
        const std::uint32_t nMs = nCeiling / 4 * static_cast<std::uint32_t>(q);
        const POINT pt = ChartPoint(plot, nFirstDay, nLastDay, nCeiling, nFirstDay, nMs);
        dc.Line(plot.left, pt.y, plot.right, pt.y, q == 0 ? style.crInk : style.crGrid, 1);
        const std::string strLabel = FormatPlayingTime(nMs);
        const CSize size = dc.GetTextExtent(strLabel);
        dc.TextOut(plot.left - nPad / 2 - size.cx, pt.y - size.cy / 2, strLabel);
    }
    dc.Line(plot.left, plot.top, plot.left, plot.bottom, style.crInk, 1);
    // The first and the last day under the plot.
    const std::string strFirst = DayText(nFirstDay);
    const std::string strLast = DayText(nLastDay);
    dc.TextOut(plot.left, plot.bottom + nPad / 2, strFirst);
    dc.TextOut(plot.right - dc.GetTextExtent(strLast).cx, plot.bottom + nPad / 2, strLast);

    for (std::size_t n = 0; n < lines.size(); ++n)
    {
        const COLORREF cr = style.lineColours[n % style.lineColours.size()];
        POINT previous{};
        for (std::size_t k = 0; k < lines[n].points.size(); ++k)
        {
            const auto& [nDay, nMs] = lines[n].points[k];
            const POINT pt = ChartPoint(plot, nFirstDay, nLastDay, nCeiling, nDay, nMs);
            if (k > 0)
            {
                dc.Line(previous.x, previous.y, pt.x, pt.y, cr, 2);
            }
            previous = pt;
        }
        for (const auto& [nDay, nMs] : lines[n].points)
        {
            DrawMarker(dc, static_cast<int>(n),
                       ChartPoint(plot, nFirstDay, nLastDay, nCeiling, nDay, nMs), nMarker, cr,
                       style.crBack);
        }
        if (n < levelNames.size())
        {
            const int y = plot.top + static_cast<int>(n) * (nTextHeight + nPad / 2);
            const int x = plot.right + nPad + nMarker;
            DrawMarker(dc, static_cast<int>(n), POINT{x, y + nTextHeight / 2}, nMarker, cr,
                       style.crBack);
            dc.TextOut(x + 2 * nMarker + nPad / 2, y, levelNames[n]);
        }
    }
}
