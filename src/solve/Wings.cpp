// The wings: XY-wing and XYZ-wing (a pivot and two pincers that see it), and the W-wing (two
// equal two-candidate cells joined by a strong link).
#include "solve/Techniques.h"

namespace solve
{
bool FindXYWing(const CView& view, CStep& step)
{
    for (int p = 0; p < kCellCount; ++p)
    {
        const CMask pivot = view.Candidates(p);
        if (CountDigits(pivot) != 2)
        {
            continue;
        }
        for (int a : kPeers[p])
        {
            const CMask wingA = view.Candidates(a);
            // {x, z}: one digit of the pivot and one other.
            if (CountDigits(wingA) != 2 || CountDigits(static_cast<CMask>(wingA & pivot)) != 1)
            {
                continue;
            }
            const CMask z = static_cast<CMask>(wingA & ~pivot);
            // {y, z}: the pivot's other digit and the same other.
            const CMask wantB = static_cast<CMask>((pivot & ~wingA) | z);
            for (int b : kPeers[p])
            {
                if (b <= a || view.Candidates(b) != wantB)
                {
                    continue;
                }
                step.m_strikes.clear();
                if (StrikeSeenByAll(view, {a, b}, LowestDigit(z), step))
                {
                    step.m_cells = {p, a, b};
                    step.m_digits = static_cast<CMask>(pivot | z);
                    return true;
                }
            }
        }
    }
    return false;
}

bool FindXYZWing(const CView& view, CStep& step)
{
    for (int p = 0; p < kCellCount; ++p)
    {
        const CMask pivot = view.Candidates(p);
        if (CountDigits(pivot) != 3)
        {
            continue;
        }
        for (int a : kPeers[p])
        {
            const CMask wingA = view.Candidates(a);
            if (CountDigits(wingA) != 2 || (wingA & ~pivot) != 0)
            {
                continue;
            }
            for (int b : kPeers[p])
            {
                const CMask wingB = view.Candidates(b);
                // The pincers share one digit, z, and together hold the pivot's three.
                if (b <= a || CountDigits(wingB) != 2 || (wingB & ~pivot) != 0 ||
                    CountDigits(static_cast<CMask>(wingA & wingB)) != 1)
                {
                    continue;
                }
                step.m_strikes.clear();
                if (StrikeSeenByAll(view, {p, a, b}, LowestDigit(wingA & wingB), step))
                {
                    step.m_cells = {p, a, b};
                    step.m_digits = pivot;
                    return true;
                }
            }
        }
    }
    return false;
}

bool FindWWing(const CView& view, CStep& step)
{
    for (int a = 0; a < kCellCount; ++a)
    {
        const CMask pair = view.Candidates(a);
        if (CountDigits(pair) != 2)
        {
            continue;
        }
        for (int b = a + 1; b < kCellCount; ++b)
        {
            if (view.Candidates(b) != pair || Sees(a, b))
            {
                continue;
            }
            // A unit where x has exactly two places, one seeing a, the other seeing b: if a is
            // not y it is x, so b is not x but y.
            for (int x : {LowestDigit(pair), 31 - __builtin_clz(pair) + 1})
            {
                const int y = LowestDigit(static_cast<CMask>(pair & ~DigitBit(x)));
                for (int u = 0; u < kUnitCount; ++u)
                {
                    const CMask places = view.Places(u, x);
                    if (CountDigits(places) != 2)
                    {
                        continue;
                    }
                    const int c1 = UnitCell(u, __builtin_ctz(places));
                    const int c2 = UnitCell(u, 31 - __builtin_clz(places));
                    for (auto [c, d] : {std::pair{c1, c2}, std::pair{c2, c1}})
                    {
                        if (c == a || c == b || d == a || d == b || !Sees(c, a) || !Sees(d, b))
                        {
                            continue;
                        }
                        step.m_strikes.clear();
                        if (StrikeSeenByAll(view, {a, b}, y, step))
                        {
                            step.m_units = {u};
                            step.m_cells = {a, c, d, b};
                            step.m_digits = pair;
                            // The chain (y=x)a-(x)c=d-(x=y)b: y in a or y in b.
                            const std::pair<int, int> nodes[] = {{a, y}, {a, x}, {c, x},
                                                                 {d, x}, {b, x}, {b, y}};
                            for (const auto& [n, e] : nodes)
                            {
                                CNode node;
                                node.m_nDigit = e;
                                node.m_cells = {n};
                                step.m_nodes.push_back(node);
                            }
                            for (int k = 0; k + 1 < 6; ++k)
                            {
                                step.m_links.push_back(
                                    {k, k + 1, k % 2 == 0 ? ELink::Strong : ELink::Weak});
                            }
                            return true;
                        }
                    }
                }
            }
        }
    }
    return false;
}
} // namespace solve
