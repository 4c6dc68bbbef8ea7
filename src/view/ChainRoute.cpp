// Routing a chain's links: the candidate curves of each link (straight, then arcs bent further
// and further to either side), each cut where it leaves the rings of its ends and scored by the
// shown digits it crosses, its length and its bend; the best one wins. When every arc crosses a
// digit, the shortest way through the gaps between the digits (a search on a lattice of quarter
// slots, pulled straight, its corners rounded) takes its place unless it is too long to follow.
#include "view/ChainRoute.h"

#include "solve/Units.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <queue>
#include <set>

namespace chain_route
{
namespace
{
using P = CSlotPoint;

P Plus(P a, P b)
{
    return {a.m_dX + b.m_dX, a.m_dY + b.m_dY};
}

P Minus(P a, P b)
{
    return {a.m_dX - b.m_dX, a.m_dY - b.m_dY};
}

P Times(P a, double d)
{
    return {a.m_dX * d, a.m_dY * d};
}

double Length(P a)
{
    return std::sqrt(a.m_dX * a.m_dX + a.m_dY * a.m_dY);
}

// The half sizes of a digit's glyph round its slot's or its cell's centre, in slots, as the
// fonts fitted to the slot and the cell draw them at any size (measured from 13 to 30 pixels a
// slot: at most a quarter by a third of a slot for a candidate, 0.725 by 0.975 slots for a
// cell's digit, each to the middle of its outermost pixels).
constexpr double kCandidateInkWidth = 0.25;
constexpr double kCandidateInkHeight = 0.335;
constexpr double kDigitInkWidth = 0.73;
constexpr double kDigitInkHeight = 0.98;

// The half sizes of the box a line's middle keeps out of: the glyph, half its outermost pixel,
// half the line and half a pixel of smoothing. (Between two rows of candidates that leaves a way
// along the slots' edge even at the smallest board's 13-pixel slots.)
struct CBoxes
{
    double m_dCandidateWidth;
    double m_dCandidateHeight;
    double m_dDigitWidth;
    double m_dDigitHeight;
};

CBoxes BoxesOf(const CShown& shown)
{
    const double dPad = (0.5 + shown.m_nPenPixels / 2.0 + 0.5) / std::max(1, shown.m_nSlotPixels);
    return {kCandidateInkWidth + dPad, kCandidateInkHeight + dPad, kDigitInkWidth + dPad,
            kDigitInkHeight + dPad};
}

// Scores of a curve: a digit crossed outweighs any detour; a line too short to see is as bad as
// a crossing or two; of the rest, the shorter and the straighter is better.
constexpr double kCrossingCost = 100;
constexpr double kTooShortCost = 150;
constexpr double kShortest = 0.8;
constexpr double kBendCost = 0.5;
// A line must stay on the board, clear of its rim: off it, it would be cut off where the window
// ends.
constexpr double kEdge = 0.15;
constexpr double kOffBoardCost = 1000;
// How much wider than the true boxes a way round is kept clear of (see Covered).
constexpr double kMargin = 0.01;
// A way round longer than this, against the straight distance, is harder to follow than a line
// over a digit.
constexpr double kLongest = 3;
constexpr double kLongestExtra = 4;

// A node as the routes see it: the centres of its candidates, the segments its ring is drawn
// round (a point for each candidate, one segment for a group), and its candidates' keys.
struct CShape
{
    std::vector<P> m_anchors;
    std::vector<std::pair<P, P>> m_segments;
    std::set<int> m_keys; // 9 * cell + digit - 1
};

CShape ShapeOf(const solve::CNode& node)
{
    CShape shape;
    for (int n : node.m_cells)
    {
        shape.m_anchors.push_back(SlotCentre(n, node.m_nDigit));
        shape.m_keys.insert(9 * n + node.m_nDigit - 1);
    }
    if (node.m_eKind == solve::ENode::Group && !shape.m_anchors.empty())
    {
        shape.m_segments.emplace_back(shape.m_anchors.front(), shape.m_anchors.back());
    }
    else
    {
        for (const P& anchor : shape.m_anchors)
        {
            shape.m_segments.emplace_back(anchor, anchor);
        }
    }
    return shape;
}

// How far p lies outside the node's ring (negative inside): each ring is the rectangle round
// its slots' centres, kRingHalf - kRingCorner further out each way, rounded by kRingCorner.
double Outside(const CShape& shape, P p)
{
    constexpr double kInner = kRingHalf - kRingCorner;
    double d = std::numeric_limits<double>::max();
    for (const auto& [a, b] : shape.m_segments)
    {
        const double dx = std::max({std::min(a.m_dX, b.m_dX) - kInner - p.m_dX, 0.0,
                                    p.m_dX - std::max(a.m_dX, b.m_dX) - kInner});
        const double dy = std::max({std::min(a.m_dY, b.m_dY) - kInner - p.m_dY, 0.0,
                                    p.m_dY - std::max(a.m_dY, b.m_dY) - kInner});
        d = std::min(d, std::hypot(dx, dy));
    }
    return d - kRingCorner;
}

P Bezier(P a, P c, P b, double t)
{
    const double u = 1 - t;
    return Plus(Plus(Times(a, u * u), Times(c, 2 * u * t)), Times(b, t * t));
}

// The parameter where the curve from inside the ring at tInside crosses out of it towards
// tOutside, by halving; tInside itself when the curve never leaves it on the way.
double Crossing(const CShape& shape, P a, P c, P b, double tInside, double tOutside)
{
    if (Outside(shape, Bezier(a, c, b, tOutside)) < 0)
    {
        return tOutside;
    }
    for (int k = 0; k < 40; ++k)
    {
        const double t = (tInside + tOutside) / 2;
        (Outside(shape, Bezier(a, c, b, t)) < 0 ? tInside : tOutside) = t;
    }
    return tOutside;
}

// Calls visit with each digit a point lies over, until it returns false: candidate keys 0-728
// of the slots' digits, 729 + n for the digit of a filled cell n, except the keys of the link's
// own nodes. dMargin widens every digit's box. False when a visit said to stop.
template <typename F>
bool ForCrossed(const CShown& shown, P p, const std::set<int>& own, double dMargin, F visit)
{
    const CBoxes boxes = BoxesOf(shown);
    const int sx = static_cast<int>(std::floor(p.m_dX));
    const int sy = static_cast<int>(std::floor(p.m_dY));
    for (int y = sy - 1; y <= sy + 1; ++y)
    {
        for (int x = sx - 1; x <= sx + 1; ++x)
        {
            if (x < 0 || y < 0 || x >= 27 || y >= 27)
            {
                continue;
            }
            const int n = solve::CellAt(x / 3, y / 3);
            const int nDigit = 3 * (y % 3) + x % 3 + 1;
            const int nKey = 9 * n + nDigit - 1;
            if (shown.m_filled[static_cast<std::size_t>(n)] ||
                (shown.m_candidates[static_cast<std::size_t>(n)] & (1u << (nDigit - 1))) == 0)
            {
                continue;
            }
            if (std::abs(p.m_dX - (x + 0.5)) < boxes.m_dCandidateWidth + dMargin &&
                std::abs(p.m_dY - (y + 0.5)) < boxes.m_dCandidateHeight + dMargin &&
                own.count(nKey) == 0 && !visit(nKey))
            {
                return false;
            }
        }
    }
    const int cx = std::clamp(sx / 3, 0, 8);
    const int cy = std::clamp(sy / 3, 0, 8);
    const int n = solve::CellAt(cx, cy);
    if (shown.m_filled[static_cast<std::size_t>(n)] &&
        std::abs(p.m_dX - (3 * cx + 1.5)) < boxes.m_dDigitWidth + dMargin &&
        std::abs(p.m_dY - (3 * cy + 1.5)) < boxes.m_dDigitHeight + dMargin && !visit(729 + n))
    {
        return false;
    }
    return true;
}

void AddCrossed(const CShown& shown, P p, const std::set<int>& own, std::set<int>& crossed)
{
    ForCrossed(shown, p, own, 0,
               [&crossed](int nKey)
               {
                   crossed.insert(nKey);
                   return true;
               });
}

struct CCandidateLine
{
    CLine m_line;
    double m_dCost = std::numeric_limits<double>::max();
};

// The curve from a to b bent by dOffset to the left of a to b (its control point that far from
// the middle), cut to the part between the rings, and its score.
CCandidateLine Curve(const CShape& from, const CShape& to, P a, P b, double dOffset,
                     const CShown& shown, const std::set<int>& own)
{
    const P ab = Minus(b, a);
    const double dLength = Length(ab);
    const P normal{-ab.m_dY / dLength, ab.m_dX / dLength};
    const P c = Plus(Times(Plus(a, b), 0.5), Times(normal, dOffset));
    // Where it leaves the first ring and enters the second: the first step out of each, found
    // by small steps from its end, then exactly.
    constexpr int kSteps = 128;
    double tStart = 1;
    for (int k = 1; k <= kSteps; ++k)
    {
        const double t = static_cast<double>(k) / kSteps;
        if (Outside(from, Bezier(a, c, b, t)) >= 0)
        {
            tStart = Crossing(from, a, c, b, static_cast<double>(k - 1) / kSteps, t);
            break;
        }
    }
    double tEnd = 0;
    for (int k = 1; k <= kSteps; ++k)
    {
        const double t = 1 - static_cast<double>(k) / kSteps;
        if (Outside(to, Bezier(a, c, b, t)) >= 0)
        {
            tEnd = Crossing(to, a, c, b, 1 - static_cast<double>(k - 1) / kSteps, t);
            break;
        }
    }
    CCandidateLine candidate;
    if (tEnd <= tStart)
    {
        return candidate; // all of it inside the rings: nothing to draw
    }
    // Dense samples for the score, every twentieth of a slot or so.
    const double dSpan = dLength * (tEnd - tStart) * (1 + std::abs(dOffset) / dLength);
    const int nSamples = std::max(2, static_cast<int>(std::ceil(dSpan * 20)));
    std::set<int> crossed;
    double dVisible = 0;
    bool bOffBoard = false;
    P previous = Bezier(a, c, b, tStart);
    for (int k = 0; k <= nSamples; ++k)
    {
        const P p = Bezier(a, c, b, tStart + (tEnd - tStart) * k / nSamples);
        AddCrossed(shown, p, own, crossed);
        bOffBoard =
            bOffBoard || std::min(p.m_dX, p.m_dY) < kEdge || std::max(p.m_dX, p.m_dY) > 27 - kEdge;
        dVisible += Length(Minus(p, previous));
        previous = p;
    }
    // What is drawn: both ends of a straight line, or the arc in steps of a third of a slot.
    const int nPoints = dOffset == 0 ? 1 : std::max(4, static_cast<int>(std::ceil(dVisible * 3)));
    for (int k = 0; k <= nPoints; ++k)
    {
        candidate.m_line.m_points.push_back(
            Bezier(a, c, b, tStart + (tEnd - tStart) * k / nPoints));
    }
    candidate.m_line.m_nCrossed = static_cast<int>(crossed.size());
    candidate.m_dCost = kCrossingCost * static_cast<double>(crossed.size()) +
                        (bOffBoard ? kOffBoardCost : 0) + dVisible + kBendCost * std::abs(dOffset) +
                        (dVisible < kShortest ? kTooShortCost : 0);
    return candidate;
}

// Whether a point is off the board or over a digit shown that is not the link's own, its box
// widened a little: a way found clear of the wider boxes stays clear of the true ones wherever
// the samples of its check fall, even past the corner of a box it grazes.
bool Covered(const CShown& shown, P p, const std::set<int>& own)
{
    if (std::min(p.m_dX, p.m_dY) < kEdge + kMargin ||
        std::max(p.m_dX, p.m_dY) > 27 - kEdge - kMargin)
    {
        return true;
    }
    return !ForCrossed(shown, p, own, kMargin, [](int) { return false; });
}

// Whether the straight way from p to q passes over nothing.
bool Clear(const CShown& shown, P p, P q, const std::set<int>& own)
{
    const int nSamples = std::max(1, static_cast<int>(std::ceil(Length(Minus(q, p)) * 20)));
    for (int k = 0; k <= nSamples; ++k)
    {
        if (Covered(shown, Plus(p, Times(Minus(q, p), static_cast<double>(k) / nSamples)), own))
        {
            return false;
        }
    }
    return true;
}

// The way round what lies between a and b when no arc misses it: the shortest way through a
// lattice of quarter slots that keeps off every digit shown (and off the rim), pulled straight
// wherever it can be (from each corner on along the way as far as it is in plain sight).
// Nothing when a or b is shut in.
constexpr int kPerSlot = 4;
constexpr int kSide = 27 * kPerSlot + 1;

P LatticePoint(int i, int j)
{
    return P{static_cast<double>(i) / kPerSlot, static_cast<double>(j) / kPerSlot};
}

// What covers each point of the lattice, found once for all the links of a chain: the digits'
// keys (with Covered's margin), and whether it is off the board. At most a few digits cover a
// point, since their boxes do not overlap much.
class CLattice
{
public:
    explicit CLattice(const CShown& shown) : m_points(kSide * kSide)
    {
        const std::set<int> none;
        for (int j = 0; j < kSide; ++j)
        {
            for (int i = 0; i < kSide; ++i)
            {
                CPoint& point = m_points[static_cast<std::size_t>(j * kSide + i)];
                const P p = LatticePoint(i, j);
                point.m_bOff = std::min(p.m_dX, p.m_dY) < kEdge + kMargin ||
                               std::max(p.m_dX, p.m_dY) > 27 - kEdge - kMargin;
                ForCrossed(shown, p, none, kMargin,
                           [&point](int nKey)
                           {
                               if (point.m_nKeys < static_cast<int>(point.m_keys.size()))
                               {
                                   point.m_keys[static_cast<std::size_t>(point.m_nKeys++)] =
                                       static_cast<std::int16_t>(nKey);
                               }
                               return true;
                           });
            }
        }
    }

    // Whether a link whose own digits are own may pass through point n.
    bool IsFree(int n, const std::set<int>& own) const
    {
        const CPoint& point = m_points[static_cast<std::size_t>(n)];
        if (point.m_bOff)
        {
            return false;
        }
        for (int k = 0; k < point.m_nKeys; ++k)
        {
            if (own.count(point.m_keys[static_cast<std::size_t>(k)]) == 0)
            {
                return false;
            }
        }
        return true;
    }

private:
    struct CPoint
    {
        std::array<std::int16_t, 4> m_keys{};
        int m_nKeys = 0;
        bool m_bOff = false;
    };
    std::vector<CPoint> m_points;
};

std::vector<P> Detour(const CShown& shown, const CLattice& lattice, const std::set<int>& own, P a,
                      P b)
{
    auto at = [](int i, int j) { return LatticePoint(i, j); };
    const int nStart = static_cast<int>(std::lround(a.m_dY * kPerSlot)) * kSide +
                       static_cast<int>(std::lround(a.m_dX * kPerSlot));
    const int nGoal = static_cast<int>(std::lround(b.m_dY * kPerSlot)) * kSide +
                      static_cast<int>(std::lround(b.m_dX * kPerSlot));
    std::vector<char> free(kSide * kSide);
    for (int n = 0; n < kSide * kSide; ++n)
    {
        free[static_cast<std::size_t>(n)] = lattice.IsFree(n, own);
    }
    if (!free[static_cast<std::size_t>(nStart)] || !free[static_cast<std::size_t>(nGoal)])
    {
        return {};
    }
    // A* over the eight neighbours; a diagonal step only between two free sides, so that it
    // cuts no corner of a digit.
    std::vector<double> cost(free.size(), std::numeric_limits<double>::max());
    std::vector<int> from(free.size(), -1);
    using CEntry = std::pair<double, int>;
    std::priority_queue<CEntry, std::vector<CEntry>, std::greater<CEntry>> open;
    auto estimate = [&](int n) { return Length(Minus(b, at(n % kSide, n / kSide))); };
    cost[static_cast<std::size_t>(nStart)] = 0;
    open.emplace(estimate(nStart), nStart);
    while (!open.empty())
    {
        const auto [dEstimate, n] = open.top();
        open.pop();
        if (n == nGoal)
        {
            break;
        }
        const double dCost = cost[static_cast<std::size_t>(n)];
        if (dEstimate > dCost + estimate(n) + 1e-9)
        {
            continue; // an older entry of a node reached more cheaply since
        }
        const int i = n % kSide;
        const int j = n / kSide;
        for (int dj = -1; dj <= 1; ++dj)
        {
            for (int di = -1; di <= 1; ++di)
            {
                const int ni = i + di;
                const int nj = j + dj;
                if ((di == 0 && dj == 0) || ni < 0 || nj < 0 || ni >= kSide || nj >= kSide ||
                    !free[static_cast<std::size_t>(nj * kSide + ni)])
                {
                    continue;
                }
                if (di != 0 && dj != 0 &&
                    (!free[static_cast<std::size_t>(j * kSide + ni)] ||
                     !free[static_cast<std::size_t>(nj * kSide + i)]))
                {
                    continue;
                }
                const int m = nj * kSide + ni;
                const double dNext = dCost + (di != 0 && dj != 0 ? std::sqrt(2.0) : 1.0) / kPerSlot;
                if (dNext < cost[static_cast<std::size_t>(m)])
                {
                    cost[static_cast<std::size_t>(m)] = dNext;
                    from[static_cast<std::size_t>(m)] = n;
                    open.emplace(dNext + estimate(m), m);
                }
            }
        }
    }
    if (from[static_cast<std::size_t>(nGoal)] < 0)
    {
        return {};
    }
    std::vector<P> path;
    for (int n = nGoal; n >= 0; n = from[static_cast<std::size_t>(n)])
    {
        path.push_back(at(n % kSide, n / kSide));
    }
    std::reverse(path.begin(), path.end());
    std::vector<P> pulled{path.front()};
    for (std::size_t k = 0; k + 1 < path.size();)
    {
        std::size_t next = k + 1;
        while (next + 1 < path.size() && Clear(shown, path[k], path[next + 1], own))
        {
            ++next;
        }
        pulled.push_back(path[next]);
        k = next;
    }
    return pulled;
}

// The corners of a way rounded off by arcs of up to dRadius slots, as points.
std::vector<P> Rounded(const std::vector<P>& corners, double dRadius)
{
    std::vector<P> points{corners.front()};
    for (std::size_t k = 1; k + 1 < corners.size(); ++k)
    {
        const P in = Minus(corners[k - 1], corners[k]);
        const P out = Minus(corners[k + 1], corners[k]);
        const double r = std::min({dRadius, Length(in) / 2, Length(out) / 2});
        const P start = Plus(corners[k], Times(in, r / Length(in)));
        const P end = Plus(corners[k], Times(out, r / Length(out)));
        for (int s = 0; s <= 6; ++s)
        {
            points.push_back(Bezier(start, corners[k], end, s / 6.0));
        }
    }
    points.push_back(corners.back());
    return points;
}

// A way of points cut to the part between the rings: from where it first leaves the first ring
// to where it last enters the second.
std::vector<P> BetweenRings(const std::vector<P>& points, const CShape& from, const CShape& to)
{
    auto crossing = [](const CShape& shape, P inside, P outside)
    {
        for (int k = 0; k < 40; ++k)
        {
            const P middle = Times(Plus(inside, outside), 0.5);
            (Outside(shape, middle) < 0 ? inside : outside) = middle;
        }
        return outside;
    };
    std::size_t first = 0;
    while (first < points.size() && Outside(from, points[first]) < 0)
    {
        ++first;
    }
    std::size_t last = points.size();
    while (last > 0 && Outside(to, points[last - 1]) < 0)
    {
        --last;
    }
    if (first == 0 || last == points.size() || first >= last)
    {
        return {};
    }
    std::vector<P> cut{crossing(from, points[first - 1], points[first])};
    cut.insert(cut.end(), points.begin() + static_cast<std::ptrdiff_t>(first),
               points.begin() + static_cast<std::ptrdiff_t>(last));
    cut.push_back(crossing(to, points[last], points[last - 1]));
    return cut;
}

// The detour as a line and its score, as Curve scores an arc; each corner counts as a bend.
CCandidateLine DetourLine(const CShape& from, const CShape& to, P a, P b, const CShown& shown,
                          const CLattice& lattice, const std::set<int>& own)
{
    CCandidateLine candidate;
    const std::vector<P> corners = Detour(shown, lattice, own, a, b);
    if (corners.size() < 2)
    {
        return candidate;
    }
    // Rounded as far as the digits beside the corners allow.
    for (double dRadius : {0.45, 0.2, 0.0})
    {
        const std::vector<P> points = BetweenRings(Rounded(corners, dRadius), from, to);
        if (points.size() < 2)
        {
            return candidate;
        }
        std::set<int> crossed;
        double dLength = 0;
        for (std::size_t k = 1; k < points.size(); ++k)
        {
            const P step = Minus(points[k], points[k - 1]);
            const int nSamples = std::max(1, static_cast<int>(std::ceil(Length(step) * 20)));
            for (int s = 0; s <= nSamples; ++s)
            {
                AddCrossed(shown,
                           Plus(points[k - 1], Times(step, static_cast<double>(s) / nSamples)), own,
                           crossed);
            }
            dLength += Length(step);
        }
        if (crossed.empty() || dRadius == 0.0)
        {
            candidate.m_line.m_points = points;
            candidate.m_line.m_nCrossed = static_cast<int>(crossed.size());
            candidate.m_dCost = kCrossingCost * static_cast<double>(crossed.size()) + dLength +
                                kBendCost * static_cast<double>(corners.size() - 2) +
                                (dLength < kShortest ? kTooShortCost : 0);
            return candidate;
        }
    }
    return candidate;
}

// The bends tried, the straight line first: in proportion to the distance for long links, and
// a few fixed ones for short links, to the left first, then to the right.
std::vector<double> Offsets(double dLength)
{
    std::vector<double> offsets{0};
    for (int k = 1; k <= 5; ++k)
    {
        offsets.push_back(0.15 * k * dLength);
        offsets.push_back(-0.15 * k * dLength);
    }
    for (double d : {0.8, 1.4, 2.0})
    {
        offsets.push_back(d);
        offsets.push_back(-d);
    }
    return offsets;
}
} // namespace

CSlotPoint SlotCentre(int n, int nDigit)
{
    return {3 * solve::ColumnOf(n) + (nDigit - 1) % 3 + 0.5,
            3 * solve::RowOf(n) + (nDigit - 1) / 3 + 0.5};
}

CRoute RouteChain(const std::vector<solve::CNode>& nodes, const std::vector<solve::CLink>& links,
                  const CShown& shown)
{
    CRoute route;
    route.m_shown = shown;
    std::vector<CShape> shapes;
    std::set<int> setCells;
    for (const solve::CNode& node : nodes)
    {
        shapes.push_back(ShapeOf(node));
        if (node.m_cells.empty())
        {
            continue;
        }
        auto slotOf = [&node](int n)
        {
            const CSlotPoint centre = SlotCentre(n, node.m_nDigit);
            return std::pair<int, int>(static_cast<int>(centre.m_dX),
                                       static_cast<int>(centre.m_dY));
        };
        if (node.m_eKind == solve::ENode::Group)
        {
            const auto [x1, y1] = slotOf(node.m_cells.front());
            const auto [x2, y2] = slotOf(node.m_cells.back());
            route.m_rings.push_back(CRing{x1, y1, x2, y2});
        }
        else
        {
            for (int n : node.m_cells)
            {
                const auto [x, y] = slotOf(n);
                route.m_rings.push_back(CRing{x, y, x, y});
            }
        }
        if (node.m_eKind == solve::ENode::Set)
        {
            setCells.insert(node.m_setCells.begin(), node.m_setCells.end());
        }
    }
    route.m_setCells.assign(setCells.begin(), setCells.end());

    const int nNodes = static_cast<int>(nodes.size());
    std::unique_ptr<CLattice> pLattice; // made for the first link that needs a way round
    for (const solve::CLink& link : links)
    {
        if (link.m_nFrom < 0 || link.m_nFrom >= nNodes || link.m_nTo < 0 || link.m_nTo >= nNodes)
        {
            continue;
        }
        const CShape& from = shapes[static_cast<std::size_t>(link.m_nFrom)];
        const CShape& to = shapes[static_cast<std::size_t>(link.m_nTo)];
        // Between the nearest candidates of the two nodes.
        double dBest = std::numeric_limits<double>::max();
        P a, b;
        for (const P& p : from.m_anchors)
        {
            for (const P& q : to.m_anchors)
            {
                const double d = Length(Minus(q, p));
                if (d > 0 && d < dBest)
                {
                    dBest = d;
                    a = p;
                    b = q;
                }
            }
        }
        if (dBest == std::numeric_limits<double>::max())
        {
            continue;
        }
        std::set<int> own = from.m_keys;
        own.insert(to.m_keys.begin(), to.m_keys.end());
        CCandidateLine best;
        for (double dOffset : Offsets(dBest))
        {
            CCandidateLine candidate = Curve(from, to, a, b, dOffset, shown, own);
            if (candidate.m_dCost < best.m_dCost)
            {
                best = std::move(candidate);
            }
        }
        // No arc misses every digit: the way round them, unless it is too long to follow.
        if (best.m_line.m_nCrossed > 0 || best.m_dCost >= kCrossingCost)
        {
            if (!pLattice)
            {
                pLattice = std::make_unique<CLattice>(shown);
            }
            CCandidateLine detour = DetourLine(from, to, a, b, shown, *pLattice, own);
            if (detour.m_dCost < best.m_dCost && detour.m_line.m_nCrossed == 0 &&
                detour.m_dCost < kLongest * dBest + kLongestExtra)
            {
                best = std::move(detour);
            }
        }
        // Two candidates of one cell, or two digits of one almost locked set, whose line would
        // cross a digit there (a weak link in a crowded cell, which any two of its candidates
        // have; the link inside a set): their rings, side by side in the cell or the set's
        // frame, say it, and no line covers the digit between.
        const solve::CNode& nodeFrom = nodes[static_cast<std::size_t>(link.m_nFrom)];
        const solve::CNode& nodeTo = nodes[static_cast<std::size_t>(link.m_nTo)];
        const bool bOneCell = nodeFrom.m_eKind == solve::ENode::Candidate &&
                              nodeTo.m_eKind == solve::ENode::Candidate &&
                              nodeFrom.m_cells == nodeTo.m_cells;
        const bool bOneSet = nodeFrom.m_eKind == solve::ENode::Set &&
                             nodeTo.m_eKind == solve::ENode::Set &&
                             nodeFrom.m_setCells == nodeTo.m_setCells;
        if (best.m_line.m_points.empty() || ((bOneCell || bOneSet) && best.m_line.m_nCrossed > 0))
        {
            continue;
        }
        best.m_line.m_bStrong = link.m_eKind == solve::ELink::Strong;
        route.m_lines.push_back(std::move(best.m_line));
    }
    return route;
}
} // namespace chain_route
