// The chart of Statistics as drawn: its scale, a line through each level's days at their times,
// a marker and a legend entry per level, and the sentence in place of an empty chart.
#include "view/RecordsChart.h"

#include "support/RecordingDC.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(RecordsChart, TheScaleRoundsUpToAReadableTime)
{
    struct CCase
    {
        std::uint32_t nMax;
        std::uint32_t nCeiling;
    };
    const CCase kCases[] = {
        {0, 60'000},
        {60'000, 60'000},
        {60'001, 120'000},
        {462'000, 600'000},
        {1'300'000, 1'800'000},
        {3'600'001, 7'200'000},
        // A slowest time of 36 minutes fills most of the chart, not half of an hour's.
        {2'160'000, 2'400'000},
        {2'400'001, 3'600'000},
        // The clock's longest time: the last whole hour it holds, with no wrap to nothing.
        {0xffffffffu, 1193u * 3'600'000u},
    };
    for (const CCase& test : kCases)
    {
        EXPECT_EQ(ChartTimeCeiling(test.nMax), test.nCeiling) << test.nMax;
    }
    const CRect plot{10, 20, 111, 221};
    // The first day at the left edge and no time on the bottom line; the last day and the
    // ceiling at the other corner.
    EXPECT_EQ(ChartPoint(plot, 100, 110, 60'000, 100, 0).x, 10);
    EXPECT_EQ(ChartPoint(plot, 100, 110, 60'000, 100, 0).y, 220);
    EXPECT_EQ(ChartPoint(plot, 100, 110, 60'000, 110, 60'000).x, 110);
    EXPECT_EQ(ChartPoint(plot, 100, 110, 60'000, 110, 60'000).y, 20);
    EXPECT_EQ(ChartPoint(plot, 100, 110, 60'000, 105, 30'000).x, 60);
    EXPECT_EQ(ChartPoint(plot, 100, 110, 60'000, 105, 30'000).y, 120);
}

TEST(RecordsChart, DrawsEachLevelsLineThroughItsDaysAndAnEmptyChartSaysSo)
{
    const CChartStyle style = CChartStyle::ForBackground(RGB(255, 255, 255), RGB(0, 0, 0), false);
    const std::vector<CDayTimes> lines = {
        {"Easy", {{100, 120'000}, {102, 60'000}, {109, 90'000}}},
        {"Hard", {{101, 480'000}}},
    };
    CRecordingDC dc;
    const CRect area{0, 0, 600, 300};
    DrawRecordsChart(dc, area, 100, 109, lines, {"Easy", "Hard"}, style);
    const CRecording& rec = dc.Recording();

    // Easy's two segments, in its colour, joining its points in day order.
    std::vector<CRecordedOp> easy;
    for (const CRecordedOp& op : rec.Of(CRecordedOp::Line))
    {
        if (op.crColour == style.lineColours[0] && op.nPenWidth == 2)
        {
            easy.push_back(op);
        }
    }
    ASSERT_GE(easy.size(), 2u);
    EXPECT_LT(easy[0].x1, easy[0].x2);
    EXPECT_EQ(easy[0].x2, easy[1].x1);
    EXPECT_EQ(easy[0].y2, easy[1].y1);
    // 1:00 is drawn lower than 2:00 (the ceiling is 10:00 for Hard's 8:00).
    EXPECT_GT(easy[0].y2, easy[0].y1);
    // Hard has a single day: a marker, no segment, in its own colour.
    const auto hardRects = std::count_if(rec.ops.begin(), rec.ops.end(),
                                         [&](const CRecordedOp& op) {
                                             return op.eKind == CRecordedOp::Rect &&
                                                    op.crColour == style.lineColours[1];
                                         });
    EXPECT_EQ(hardRects, 2); // the point and its legend entry
    std::vector<std::string> texts;
    for (const CRecordedOp& op : rec.Of(CRecordedOp::Text))
    {
        texts.push_back(op.str);
    }
    for (const char* pszText :
         {"0:00", "5:00", "10:00", "Easy", "Hard", "1970-04-11", "1970-04-20"})
    {
        EXPECT_NE(std::find(texts.begin(), texts.end(), pszText), texts.end()) << pszText;
    }

    CRecordingDC empty;
    DrawRecordsChart(empty, area, 100, 109, {}, {}, style);
    ASSERT_EQ(empty.Recording().Count(CRecordedOp::Text), 1);
    EXPECT_EQ(empty.Recording().Of(CRecordedOp::Text)[0].str,
              "No puzzle was solved in these days.");
    EXPECT_EQ(empty.Recording().Count(CRecordedOp::Line), 0);
}
