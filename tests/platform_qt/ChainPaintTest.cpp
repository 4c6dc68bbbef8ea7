// A hint's chain in real pixels, through the QPainter context at device pixel ratio 1 and 2, in
// the four looks and at the board's smallest size as well as its usual one: every digit the
// board shows keeps all of its ink (the rings and lines go round the digits, never over them),
// the chain's pixels are its colour with at least 3:1 against the cells they lie on, and a
// strong link's line runs on where a weak one's has gaps.
#include "model/Assistant.h"
#include "model/BoardWnd.h"
#include "platform/qt/QtDC.h"
#include "solve/StepText.h"
#include "support/BoardImage.h"
#include "support/ChainSample.h"
#include "support/Contrast.h"
#include "view/BoardStyle.h"
#include "view/ChainRoute.h"

#include <QImage>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <map>

namespace
{
struct CLook
{
    const char* pszName;
    bool bDark;
    bool bHighContrast;
};

const CLook kLooks[] = {
    {"light", false, false},
    {"light, high contrast", false, true},
    {"dark", true, false},
    {"dark, high contrast", true, true},
};

// The board's usual size in the window and the smallest the window allows (cells of 39).
constexpr int kSizes[] = {board_image::kBoard, 351};

QColor ToQColor(COLORREF cr)
{
    return QColor(GetRValue(cr), GetGValue(cr), GetBValue(cr));
}

// The boards with a chain: the hand-made sample, and the first chain the engine offers in a
// walk of hints.
enum class EChain
{
    Sample,
    Engine
};
constexpr EChain kChains[] = {EChain::Sample, EChain::Engine};

// The board of a chain, and its step.
solve::CStep Load(CBoardWnd& board, EChain eChain)
{
    if (eChain == EChain::Sample)
    {
        chain_sample::Load(board);
        return chain_sample::Step();
    }
    const std::optional<solve::CStep> step = chain_sample::WalkToChain(board);
    return step ? *step : solve::CStep{};
}

// The board with a chain's third rung shown, with or without its chain (the same marks
// otherwise), drawn into an image.
QImage Render(const CLook& look, int nRatio, int nSize, bool bChain, EChain eChain = EChain::Sample)
{
    CBoardWnd board;
    CBoardMarks marks = StepMarks(Load(board, eChain));
    board.SetDark(look.bDark);
    board.SetHighContrast(look.bHighContrast);
    if (!bChain)
    {
        marks.m_chainNodes.clear();
        marks.m_chainLinks.clear();
    }
    board.SetMarks(marks);
    return board_image::Render(board, nRatio, nSize);
}

// The device pixels of a rectangle of logical pixels.
template <typename F> void ForPixels(const QImage& image, int x, int y, int w, int h, F f)
{
    const int r = static_cast<int>(image.devicePixelRatio());
    for (int py = y * r; py < (y + h) * r; ++py)
    {
        for (int px = x * r; px < (x + w) * r; ++px)
        {
            f(px, py);
        }
    }
}

// The ink of a digit in the rectangle: its pixels that are not the rectangle's commonest colour.
std::vector<QPoint> InkOf(const QImage& image, int x, int y, int w, int h)
{
    std::map<QRgb, int> counts;
    ForPixels(image, x, y, w, h, [&](int px, int py) { ++counts[image.pixel(px, py)]; });
    const QRgb background =
        std::max_element(counts.begin(), counts.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; })
            ->first;
    std::vector<QPoint> ink;
    ForPixels(image, x, y, w, h,
              [&](int px, int py)
              {
                  if (image.pixel(px, py) != background)
                  {
                      ink.emplace_back(px, py);
                  }
              });
    return ink;
}
} // namespace

class ChainPaintTest : public QObject
{
    Q_OBJECT

private slots:
    // The engine's chains are there to be drawn: a walk of hints meets one.
    void initTestCase()
    {
        CBoardWnd board;
        const std::optional<solve::CStep> step = chain_sample::WalkToChain(board);
        QVERIFY(step);
        std::printf("the engine's chain: %s\n", solve::StepText(*step, solve::ERung::Step).c_str());
    }

    // Each digit's ink, candidates in their slots and filled cells' digits, measured inside the
    // grid lines and outlines: the chain changes none of its pixels, the ringed candidates'
    // included.
    void everyDigitKeepsItsInk()
    {
        for (const EChain eChain : kChains)
            for (const CLook& look : kLooks)
            {
                for (int nRatio : {1, 2})
                {
                    for (int nSize : kSizes)
                    {
                        const QImage without = Render(look, nRatio, nSize, false, eChain);
                        const QImage with = Render(look, nRatio, nSize, true, eChain);
                        QVERIFY(with != without);
                        const int nCell = nSize / 9;
                        const int nSlot = nCell / 3;
                        CBoardWnd board;
                        Load(board, eChain);
                        int nInk = 0;
                        for (int n = 0; n < 81; ++n)
                        {
                            const int x0 = n % 9 * nCell;
                            const int y0 = n / 9 * nCell;
                            std::vector<QPoint> ink;
                            if (board.CellAt(n).HasDigit())
                            {
                                ink = InkOf(without, x0 + 4, y0 + 4, nCell - 8, nCell - 8);
                            }
                            for (int d = 1; d <= 9 && !board.CellAt(n).HasDigit(); ++d)
                            {
                                if (board.CellAt(n).GetCandidate(d - 1))
                                {
                                    const std::vector<QPoint> slot =
                                        InkOf(without, x0 + (d - 1) % 3 * nSlot + 2,
                                              y0 + (d - 1) / 3 * nSlot + 2, nSlot - 4, nSlot - 4);
                                    ink.insert(ink.end(), slot.begin(), slot.end());
                                }
                            }
                            for (const QPoint& p : ink)
                            {
                                QVERIFY2(
                                    with.pixel(p) == without.pixel(p),
                                    qPrintable(
                                        QStringLiteral("%1 chain, %2, ratio %3, size %4: "
                                                       "cell %5, pixel %6, %7")
                                            .arg(eChain == EChain::Sample ? "sample" : "engine's")
                                            .arg(QLatin1String(look.pszName))
                                            .arg(nRatio)
                                            .arg(nSize)
                                            .arg(n)
                                            .arg(p.x())
                                            .arg(p.y())));
                            }
                            nInk += static_cast<int>(ink.size());
                        }
                        QVERIFY(nInk > 1000 * nRatio * nRatio);
                    }
                }
            }
    }

    // The pixels the chain adds that are wholly its colour, against what lay there before when
    // that was a cell's background: 3:1 at least, as the palette promises.
    void theChainsColourKeepsItsContrast()
    {
        for (const CLook& look : kLooks)
        {
            const CBoardStyle& style = CBoardStyle::Get(
                look.bDark ? EBoardShade::Dark : EBoardShade::Light, look.bHighContrast);
            const QRgb chain = ToQColor(style.crChain).rgb();
            const QRgb backgrounds[] = {ToQColor(style.crTint).rgb(), ToQColor(style.crPlain).rgb(),
                                        ToQColor(style.crHintTint).rgb(),
                                        ToQColor(style.crHighlightTint).rgb(),
                                        ToQColor(style.crDeadEndTint).rgb()};
            for (int nRatio : {1, 2})
            {
                const QImage without = Render(look, nRatio, board_image::kBoard, false);
                const QImage with = Render(look, nRatio, board_image::kBoard, true);
                int nChain = 0;
                double dWorst = 21;
                for (int y = 0; y < with.height(); ++y)
                {
                    for (int x = 0; x < with.width(); ++x)
                    {
                        if (with.pixel(x, y) != chain)
                        {
                            continue;
                        }
                        ++nChain;
                        const QRgb before = without.pixel(x, y);
                        if (std::find(std::begin(backgrounds), std::end(backgrounds), before) !=
                            std::end(backgrounds))
                        {
                            const QColor c(before);
                            dWorst =
                                std::min(dWorst, contrast::Ratio(RGB(c.red(), c.green(), c.blue()),
                                                                 style.crChain));
                        }
                    }
                }
                std::printf("chain pixels, %s, ratio %d: %d, worst contrast %.2f\n", look.pszName,
                            nRatio, nChain, dWorst);
                QVERIFY2(nChain > 300 * nRatio * nRatio, look.pszName);
                QVERIFY2(dWorst >= 3.0, look.pszName);
            }
        }
    }

    // Along each line's middle, pixel by pixel: a strong link's is the chain's colour all the way,
    // a weak link's breaks into dashes.
    void strongLinesRunOnWeakOnesAreDashed()
    {
        for (const EChain eChain : kChains)
            for (const CLook& look : kLooks)
            {
                const CBoardStyle& style = CBoardStyle::Get(
                    look.bDark ? EBoardShade::Dark : EBoardShade::Light, look.bHighContrast);
                const QColor chain = ToQColor(style.crChain);
                const QImage with = Render(look, 1, board_image::kBoard, true, eChain);
                CBoardWnd board;
                const solve::CStep step = Load(board, eChain);
                chain_route::CShown shown;
                for (int n = 0; n < 81; ++n)
                {
                    shown.m_filled[static_cast<std::size_t>(n)] = board.CellAt(n).HasDigit();
                    for (int d = 1; d <= 9 && !board.CellAt(n).HasDigit(); ++d)
                    {
                        shown.m_candidates[static_cast<std::size_t>(n)] |=
                            static_cast<std::uint16_t>(
                                board.CellAt(n).GetCandidate(d - 1) ? 1u << (d - 1) : 0u);
                    }
                }
                const chain_route::CRoute route =
                    chain_route::RouteChain(step.m_nodes, step.m_links, shown);
                QCOMPARE(route.m_lines.size(), step.m_links.size());
                for (const chain_route::CLine& line : route.m_lines)
                {
                    // Every logical pixel along it, a little in from both ends.
                    std::vector<bool> on;
                    for (std::size_t k = 1; k < line.m_points.size(); ++k)
                    {
                        const double x1 = line.m_points[k - 1].m_dX * 14;
                        const double y1 = line.m_points[k - 1].m_dY * 14;
                        const double x2 = line.m_points[k].m_dX * 14;
                        const double y2 = line.m_points[k].m_dY * 14;
                        const int nSteps =
                            static_cast<int>(std::ceil(std::hypot(x2 - x1, y2 - y1)));
                        for (int s = 0; s < nSteps; ++s)
                        {
                            const int x =
                                static_cast<int>(std::lround(x1 + (x2 - x1) * s / nSteps));
                            const int y =
                                static_cast<int>(std::lround(y1 + (y2 - y1) * s / nSteps));
                            // The nearest the image comes to the colour within a pixel: the points
                            // drawn are whole pixels, and smoothing blends a line's edges.
                            int nBest = 3 * 255;
                            for (int dy = -1; dy <= 1; ++dy)
                            {
                                for (int dx = -1; dx <= 1; ++dx)
                                {
                                    const QColor c = with.pixelColor(x + dx, y + dy);
                                    nBest =
                                        std::min(nBest, std::abs(c.red() - chain.red()) +
                                                            std::abs(c.green() - chain.green()) +
                                                            std::abs(c.blue() - chain.blue()));
                                }
                            }
                            on.push_back(nBest < 40);
                        }
                    }
                    if (on.size() < 24)
                    {
                        continue;
                    }
                    on.erase(on.begin(), on.begin() + 2);
                    on.resize(on.size() - 2);
                    int nGaps = 0;
                    int nOff = 0;
                    for (std::size_t k = 0; k < on.size(); ++k)
                    {
                        nGaps += !on[k] && (k == 0 || on[k - 1]) ? 1 : 0;
                        nOff += on[k] ? 0 : 1;
                    }
                    const QString strWhat = QStringLiteral("%1, a %2 line of %3 pixels: %4 gaps")
                                                .arg(QLatin1String(look.pszName))
                                                .arg(line.m_bStrong ? "strong" : "weak")
                                                .arg(on.size())
                                                .arg(nGaps);
                    if (line.m_bStrong)
                    {
                        QVERIFY2(nOff <= static_cast<int>(on.size()) / 20, qPrintable(strWhat));
                    }
                    else
                    {
                        // Dashes of 6 pixels and gaps of 4 at 96 dpi: a gap every 10 pixels,
                        // but where it crosses a ring or another line, which fill its gaps.
                        QVERIFY2(nGaps >= static_cast<int>(on.size()) / 20, qPrintable(strWhat));
                    }
                }
            }
    }
};

QTEST_MAIN(ChainPaintTest)
#include "ChainPaintTest.moc"
