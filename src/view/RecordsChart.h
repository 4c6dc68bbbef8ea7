// The chart of Statistics: each level's best solve time of each day, over a range of days, drawn
// through the drawing-context interface like the board, so that a test can read what it drew.
#pragma once

#include "model/Statistics.h"
#include "platform/DC.h"

#include <string>
#include <vector>

struct CChartStyle
{
    COLORREF crBack;
    COLORREF crInk;  // axes, labels, legend
    COLORREF crGrid; // the time lines across the chart
    // The lines' colours, taken in turn by the levels; each has its own marker too, so that no
    // line is told from another by its colour alone.
    std::vector<COLORREF> lineColours;
    int nFontSize; // tenths of a point
    std::string strFace;

    // Colours for a light background and for a dark one, each line at least 3:1 against it.
    static CChartStyle ForBackground(COLORREF crBack, COLORREF crInk, bool bDark);
};

// The top of the time axis for times up to nMaxMs: the first of 1, 2, 5, 10, 15, 20, 30, 40
// minutes and then whole hours that is not below it (a minute for no time at all).
std::uint32_t ChartTimeCeiling(std::uint32_t nMaxMs);

// Where a point of the chart lies in area: day nDay of nFirstDay..nLastDay across, nMs of the
// ceiling up.
POINT ChartPoint(const CRect& plot, std::int64_t nFirstDay, std::int64_t nLastDay,
                 std::uint32_t nCeiling, std::int64_t nDay, std::uint32_t nMs);

// Draws the chart of lines (SolveTimesByDay) for the days nFirstDay to nLastDay into area: the
// background, the time axis with a line at each quarter of the ceiling, the first and last day
// under the plot, a line and a marker per day for each level, and a legend of levelNames (one per
// line, in their order). With no line, a sentence says that no puzzle was solved in these days.
void DrawRecordsChart(CDC& dc, const CRect& area, std::int64_t nFirstDay, std::int64_t nLastDay,
                      const std::vector<CDayTimes>& lines,
                      const std::vector<std::string>& levelNames, const CChartStyle& style);
