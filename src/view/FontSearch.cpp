// The font-size search, by its rule and from a few passes measured near the answer.
#include "view/FontSearch.h"

#include "platform/DC.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>

namespace
{
// Pass m tries the size kFirstSize + kStep * m: a pass in which all nine digits fit raises the
// size by nine.
constexpr int kFirstSize = 10;
constexpr int kStep = 9;

// After this many probes placed by prediction, the near-answer search halves its interval, so
// that a context whose text does not grow in proportion still costs a logarithmic number.
constexpr int kPredictedProbes = 4;

// The proportions of a digit of a common sans-serif face, in ems: where the first probe goes
// before anything is measured.
constexpr double kNominalWidth = 0.556;
constexpr double kNominalHeight = 1.117;

long long SizeOfPass(long long m)
{
    return kFirstSize + kStep * m;
}

// What every pass compares against, and where a search gives up.
struct CLimits
{
    CLimits(const CDC& dc, int cx, int cy)
        : nWidth(static_cast<int>(static_cast<std::int64_t>(cx) * 95 / 100)),
          nHeight(static_cast<int>(static_cast<std::int64_t>(cy) * 95 / 100)),
          nCapPixels(2LL * std::max(cx, cy) + 16), nDpi(std::max(1, dc.GetLogPixelsY()))
    {
    }

    // A context whose text never reaches the limits would raise the size for ever; no real
    // font fits once its em height is twice the slot, so a pass whose size gets there ends the
    // search even when every digit fits.
    bool Capped(long long nSize) const { return nSize * nDpi / 720 > nCapPixels; }

    long long Pixels(long long nSize) const { return nSize * nDpi / 720; }

    int nWidth;
    int nHeight;
    long long nCapPixels;
    long long nDpi;
};

// One pass: how many digits, counted from 1, fit before the first that does not (9 when all
// do), and the extents of all nine.
struct CPass
{
    int nFits = 0;
    std::array<CSize, 9> extents{};
};

CPass MeasurePass(CDC& dc, const std::string& strFace, int nSize, const CLimits& limits)
{
    CPass pass;
    const std::unique_ptr<CFont> pProbe = dc.CreatePointFont(nSize, strFace, false);
    const CFontSelection selection(dc, pProbe.get());
    bool bStop = false;
    for (int d = 1; d <= 9; ++d)
    {
        const CSize extent = dc.GetTextExtent(std::to_string(d));
        pass.extents[d - 1] = extent;
        if (extent.cx >= limits.nWidth || extent.cy >= limits.nHeight)
        {
            bStop = true;
        }
        else if (!bStop)
        {
            ++pass.nFits;
        }
    }
    return pass;
}

// The first pass at or past which the cap ends the search, kept where a size and what a pass
// adds to it still fit in an int.
long long FirstCappedPass(const CLimits& limits)
{
    // Capped(s) holds from s * dpi >= (cap + 1) * 720 on.
    const long long nSize = ((limits.nCapPixels + 1) * 720 + limits.nDpi - 1) / limits.nDpi;
    const long long m = nSize <= kFirstSize ? 0 : (nSize - kFirstSize + kStep - 1) / kStep;
    const long long nLastInInt = (INT_MAX - kStep - kFirstSize) / kStep;
    return std::clamp(m, 0LL, nLastInInt);
}

// The first pass, from 0 to mCap, whose font is at least fPixels high.
long long PassAtPixels(double fPixels, const CLimits& limits, long long mCap)
{
    const double fSize = std::ceil(std::ceil(fPixels) * 720.0 / static_cast<double>(limits.nDpi));
    const double fPass = std::ceil((fSize - kFirstSize) / kStep);
    return static_cast<long long>(std::clamp(fPass, 0.0, static_cast<double>(mCap)));
}

// The first pass that ends the search if every extent grows in proportion to the size from
// those measured in pass m; nullopt when they tell nothing.
std::optional<long long> PredictFirstEnd(const CPass& pass, long long m, const CLimits& limits,
                                         long long mCap)
{
    const double fPixels = static_cast<double>(limits.Pixels(SizeOfPass(m)));
    double fFail = std::numeric_limits<double>::infinity();
    for (const CSize& extent : pass.extents)
    {
        if (extent.cx > 0)
        {
            fFail = std::min(fFail, limits.nWidth * fPixels / extent.cx);
        }
        if (extent.cy > 0)
        {
            fFail = std::min(fFail, limits.nHeight * fPixels / extent.cy);
        }
    }
    if (fPixels <= 0 || !std::isfinite(fFail))
    {
        return std::nullopt;
    }
    return PassAtPixels(std::max(0.0, fFail), limits, mCap);
}
} // namespace

int SearchFontSizeByPasses(CDC& dc, const std::string& strFace, int cx, int cy)
{
    const CLimits limits(dc, cx, cy);
    for (int nSize = kFirstSize;; nSize += kStep)
    {
        const CPass pass = MeasurePass(dc, strFace, nSize, limits);
        if (pass.nFits < 9 || limits.Capped(nSize))
        {
            return nSize + pass.nFits - 1;
        }
    }
}

int SearchFontSizeNearAnswer(CDC& dc, const std::string& strFace, int cx, int cy)
{
    const CLimits limits(dc, cx, cy);
    const long long mCap = FirstCappedPass(limits);
    // Pass lo lets the search go on and pass hi ends it; with extents that never shrink, so do
    // every pass below lo and every pass above hi. Once hi is lo + 1 it is the first pass to end
    // the search, and the answer follows from what it measures.
    long long lo = -1;
    long long hi = mCap;
    std::optional<CPass> endPass; // the measurement of pass hi, once made
    const double fNominal =
        std::min(limits.nWidth / kNominalWidth, limits.nHeight / kNominalHeight);
    long long next = std::max(0LL, PassAtPixels(std::max(0.0, fNominal), limits, mCap) - 1);
    for (int nProbes = 1;; ++nProbes)
    {
        const CPass pass = MeasurePass(dc, strFace, static_cast<int>(SizeOfPass(next)), limits);
        if (pass.nFits == 9 && next < mCap)
        {
            lo = next;
        }
        else
        {
            hi = next;
            endPass = pass;
        }
        if (hi == lo + 1)
        {
            if (!endPass)
            {
                endPass = MeasurePass(dc, strFace, static_cast<int>(SizeOfPass(hi)), limits);
            }
            return static_cast<int>(SizeOfPass(hi)) + endPass->nFits - 1;
        }
        const std::optional<long long> predicted =
            nProbes < kPredictedProbes ? PredictFirstEnd(pass, next, limits, mCap) : std::nullopt;
        if (!predicted)
        {
            next = lo + (hi - lo) / 2;
            continue;
        }
        // Confirm the prediction from below first: the pass before it must let the search go
        // on. Either probe lies strictly between lo and hi, so every probe narrows them.
        const long long t = std::clamp(*predicted, lo + 1, hi);
        next = t - 1 > lo ? t - 1 : t;
    }
}

int SearchFontSize(CDC& dc, const std::string& strFace, int cx, int cy)
{
    return dc.HasMonotonicTextExtents() ? SearchFontSizeNearAnswer(dc, strFace, cx, cy)
                                        : SearchFontSizeByPasses(dc, strFace, cx, cy);
}
