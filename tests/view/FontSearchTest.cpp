// The near-answer font-size search against the search by passes, through recording contexts of
// many proportions, sizes and resolutions; and which of the two the board uses where.
#include "view/FontSearch.h"
#include "model/BoardWnd.h"
#include "support/RecordingDC.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace
{
// Metrics a recording context is given: each fills in its tables.
struct CMetrics
{
    const char* name;
    std::function<void(CRecordingDC&)> apply;
    bool bProportional; // extents grow in proportion to the em, so predictions hit
};

const std::vector<CMetrics>& Metrics()
{
    static const std::vector<CMetrics> metrics = {
        {"default", [](CRecordingDC&) {}, true},
        {"wide digits",
         [](CRecordingDC& dc)
         {
             for (char ch = '1'; ch <= '9'; ++ch)
             {
                 dc.m_widthPct[ch] = 200;
             }
             dc.m_nHeightPct = 90;
         },
         true},
        {"digits of their own widths",
         [](CRecordingDC& dc)
         {
             const int pct[] = {31, 55, 57, 60, 54, 56, 48, 58, 55};
             for (int d = 0; d < 9; ++d)
             {
                 dc.m_widthPct[static_cast<char>('1' + d)] = pct[d];
             }
             dc.m_nHeightPct = 112;
         },
         true},
        // Fixed extra widths: the extents do not grow in proportion, so predictions miss.
        {"widths with offsets",
         [](CRecordingDC& dc)
         {
             dc.m_widthPct['5'] = 100;
             dc.m_widthAdd['5'] = 20;
             dc.m_widthAdd['9'] = 3;
             dc.m_widthAdd['2'] = -2;
         },
         false},
        {"widths that never grow",
         [](CRecordingDC& dc)
         {
             for (char ch = '1'; ch <= '9'; ++ch)
             {
                 dc.m_widthPct[ch] = 0;
                 dc.m_widthAdd[ch] = 7;
             }
         },
         false},
        // Nothing ever reaches a limit: only the cap ends either search.
        {"measures nothing",
         [](CRecordingDC& dc)
         {
             dc.m_nHeightPct = 0;
             for (char ch = '1'; ch <= '9'; ++ch)
             {
                 dc.m_widthPct[ch] = 0;
             }
         },
         false},
    };
    return metrics;
}

struct CSearched
{
    int nSize;
    int nFonts; // probe fonts the search made
};

CSearched Search(int (*pSearch)(CDC&, const std::string&, int, int), const CMetrics& metrics,
                 int nDpi, int cx, int cy)
{
    CRecordingDC dc(std::make_shared<CRecording>(), nDpi);
    metrics.apply(dc);
    const int nSize = pSearch(dc, "Arial", cx, cy);
    EXPECT_EQ(dc.Selected(), nullptr);
    return CSearched{nSize, dc.Recording().Count(CRecordedOp::CreateFont)};
}

// Checks one case and returns the fonts the near-answer search made.
int ExpectSameSize(const CMetrics& metrics, int nDpi, int cx, int cy)
{
    const CSearched reference = Search(&SearchFontSizeByPasses, metrics, nDpi, cx, cy);
    const CSearched near = Search(&SearchFontSizeNearAnswer, metrics, nDpi, cx, cy);
    EXPECT_EQ(near.nSize, reference.nSize)
        << metrics.name << ", " << nDpi << " dpi, slot " << cx << " x " << cy;
    return near.nFonts;
}

// A recording context that vouches for growing extents, as its metrics do.
class CMonotonicDC : public CRecordingDC
{
public:
    explicit CMonotonicDC(int nDpi) : CRecordingDC(std::make_shared<CRecording>(), nDpi) {}
    bool HasMonotonicTextExtents() const override { return true; }
};

// A context whose "1" is too wide at exactly one size, 19 tenths at 720 dpi: its extents
// shrink again above it, which only the search by passes notices.
class CBlipDC : public CRecordingDC
{
public:
    CBlipDC() : CRecordingDC(std::make_shared<CRecording>(), 720) {}
    CSize GetTextExtent(const std::string& str) override
    {
        CSize extent = CRecordingDC::GetTextExtent(str);
        const auto* pFont = static_cast<const CRecFont*>(Selected());
        if (pFont != nullptr && pFont->m_nSize == 19 && str == "1")
        {
            extent.cx = 100000;
        }
        return extent;
    }
};
} // namespace

TEST(FontSearch, NearAnswerGivesTheSizeOfTheSearchByPasses)
{
    const int dpis[] = {72, 96, 120, 144, 192, 300, 600};
    const int squares[] = {0,  1,  2,  3,  4,  5,  7,  9,   10,  13,  14,  17,
                           20, 26, 27, 42, 51, 53, 81, 100, 150, 243, 500, 1000};
    const std::pair<int, int> oblongs[] = {{17, 14}, {51, 42}, {14, 17}, {200, 20}, {20, 200},
                                           {0, 50},  {50, 0},  {1, 900}, {-5, 30},  {30, -5}};
    for (const CMetrics& metrics : Metrics())
    {
        int nMostFonts = 0;
        for (int nDpi : dpis)
        {
            for (int n : squares)
            {
                nMostFonts = std::max(nMostFonts, ExpectSameSize(metrics, nDpi, n, n));
            }
            for (const auto& [cx, cy] : oblongs)
            {
                nMostFonts = std::max(nMostFonts, ExpectSameSize(metrics, nDpi, cx, cy));
            }
        }
        // Where text grows in proportion, the first measurement places the answer and two or
        // three more confirm it; elsewhere halving keeps the count logarithmic.
        EXPECT_LE(nMostFonts, metrics.bProportional ? 4 : 24) << metrics.name;
    }
    // Resolutions where a point size of ten is no pixel at all, or hardly one.
    for (const CMetrics& metrics : Metrics())
    {
        for (int nDpi : {0, 1, 7, 36})
        {
            for (int n : {0, 1, 5, 14, 42})
            {
                ExpectSameSize(metrics, nDpi, n, n + 3);
            }
        }
    }
}

TEST(FontSearch, NearAnswerMatchesOnRandomProportions)
{
    const unsigned nSeed = std::random_device{}();
    std::printf("FontSearch random seed: %u\n", nSeed);
    SCOPED_TRACE("seed " + std::to_string(nSeed));
    std::mt19937 random(nSeed);
    auto draw = [&random](int lo, int hi) { return std::uniform_int_distribution(lo, hi)(random); };
    for (int n = 0; n < 300; ++n)
    {
        std::vector<int> pct(9), add(9);
        for (int d = 0; d < 9; ++d)
        {
            pct[static_cast<std::size_t>(d)] = draw(0, 220);
            add[static_cast<std::size_t>(d)] = draw(0, 3) == 0 ? draw(-3, 12) : 0;
        }
        const int nHeightPct = draw(0, 200);
        const CMetrics metrics{"random",
                               [&](CRecordingDC& dc)
                               {
                                   for (int d = 0; d < 9; ++d)
                                   {
                                       const char ch = static_cast<char>('1' + d);
                                       dc.m_widthPct[ch] = pct[static_cast<std::size_t>(d)];
                                       dc.m_widthAdd[ch] = add[static_cast<std::size_t>(d)];
                                   }
                                   dc.m_nHeightPct = nHeightPct;
                               },
                               false};
        ExpectSameSize(metrics, draw(48, 1200), draw(0, 400), draw(0, 400));
    }
}

TEST(FontSearch, BoardSearchesNearTheAnswerOnlyWhereTheContextVouches)
{
    // A context that vouches for growing extents: a few probe fonts, the same size.
    for (int nDpi : {96, 600})
    {
        CBoardWnd board;
        CMonotonicDC dc(nDpi);
        const int nSize = board.FitFontSize(&dc, "Arial", 150, 150);
        CRecordingDC plain(std::make_shared<CRecording>(), nDpi);
        EXPECT_EQ(nSize, SearchFontSizeByPasses(plain, "Arial", 150, 150)) << nDpi;
        EXPECT_LE(dc.Recording().Count(CRecordedOp::CreateFont), 4) << nDpi;
        EXPECT_GT(plain.Recording().Count(CRecordedOp::CreateFont), 10) << nDpi;
    }

    // A context that does not: the board gets the size of the rule even where a digit fails
    // at one size only, which the near-answer search steps over.
    CBlipDC blip;
    EXPECT_EQ(SearchFontSizeByPasses(blip, "Arial", 1000, 1000), 18);
    CBlipDC blip2;
    EXPECT_NE(SearchFontSizeNearAnswer(blip2, "Arial", 1000, 1000), 18);
    CBoardWnd board;
    CBlipDC blip3;
    EXPECT_EQ(board.FitFontSize(&blip3, "Arial", 1000, 1000), 18);
}
