// The counter's search, written once for any width of vector: Search.cpp builds it for the
// machine's baseline (one digit a vector) and SearchAvx2.cpp for AVX2 (two digits a vector).
// Internal to those two files.
//
// The board is each digit's possible places as three 27-bit masks, one per band of three rows
// (bit 9 * row-in-band + column), held in the lanes of a vector: lanes 0-2 for one digit's
// bands, lane 3 always empty. A placed digit is simply a cell where it is the only candidate.
//
// Propagation is a sweep of every rule over every digit, repeated until a sweep changes
// nothing. Each rule is a few bit operations on whole vectors, the same for every lane:
//   - a cell with no candidate fails; a cell with one (a naked single) keeps its row to itself;
//   - the bands (box-line interactions over rows): in a band a digit takes one mini-row (three
//     cells of a row in one box) of each row and of each box, so its mini-rows are a 3 x 3
//     matrix that must hold a permutation; the mini-rows no permutation uses go, and a matrix
//     with none fails;
//   - the stacks (box-line interactions over columns): the same for mini-columns;
//   - hidden singles: a digit alone in a row, column or box claims the cell from the others;
//   - triads: a mini-row or mini-column holds exactly three digits, so one where only three
//     can go takes them, and one that three already fill takes no other.
// This is the strength of tdoku's propagation, got our own way: there, boxes and the
// configurations of bands exchange messages; here, each digit's masks are fitted in place.
//
// Branching: the band or stack with the fewest possible mini-rows (or mini-columns) over all
// digits that is not settled, and in it the digit with the fewest (two permutations left, as a
// rule); each child takes one of the digit's permutations there. Until the first solution, a
// search that has failed more than a limit starts again from the givens, the limit doubling
// each time, and then weighs each band's possibilities against the contradictions met after
// branching there (a band that keeps failing is settled early: learnt from the search's own
// failures).
//
// What bounds the worst case: a sweep that is not the last strikes at least one of the 729
// candidates, so a propagation takes at most 730 sweeps; a child keeps one permutation of a
// digit's band or stack where there were two or more, so every level of the search settles
// one of the 54 permutation matrices further, and the search is at most 54 * 5 = 270 levels
// deep; at each level the propagation leaves only the choices that the rules above cannot
// decide, and the learning and the restarts keep a wrong early choice from being searched
// under again and again. How much search is left after that is measured, not proved: the
// hardest published puzzles take at most about 1,500 sweeps, and of the inputs that a search
// for the slowest found (boards of 0-25 givens, random and then changed digit by digit to take
// longer; tests/data/solve/adversarial.txt) the worst took under 50,000 (5 ms). The work budget
// (Count.h), 1,000,000 sweeps, is a guard against faults that no input is known to reach.
//
// The kernel uses nothing of the standard library: its two builds are compiled with different
// instruction sets, and any inline function they shared could be merged by the linker into the
// wider one's code.
#pragma once

#include <cstdint>
#if defined(__SSE2__)
#include <immintrin.h> // for a test of a whole vector; its functions are always inlined
#endif

namespace solve
{
// One search, in plain values, so that both builds of the kernel can take it.
struct CSearchJob
{
    // In: the digits of the givens (0 or out of range: empty), the number of solutions to stop
    // at, the sweeps allowed, and, for random full grids, a shuffle of the choices at a branch.
    const std::uint8_t* m_pGivens = nullptr;
    int m_nLimit = 2;
    std::int64_t m_nBudget = 0;
    void (*m_pShuffle)(int* pFirst, int nCount, void* pContext) = nullptr;
    void* m_pShuffleContext = nullptr;
    // Out.
    int m_nFound = 0;
    bool m_bOutOfBudget = false;
    std::int64_t m_nWork = 0; // sweeps
    std::uint8_t m_first[81] = {};
};

// The AVX2 build (SearchAvx2.cpp). Call it only when kSearchAvx2Built and the processor has
// AVX2, BMI and POPCNT: its code uses them.
void RunSearchAvx2(CSearchJob& job);
extern const bool kSearchAvx2Built;

// Internal linkage on purpose: each file that builds the kernel gets its own copy, compiled for
// its own instruction set.
namespace
{
namespace kernel
{
constexpr std::uint32_t kRow = 0x1ff;          // the nine cells of a row in a band
constexpr std::uint32_t kBand = 0x7ffffff;     // the 27 cells of a band
constexpr std::uint32_t kMiniRows = 0x1249249; // the first cell of each of a band's mini-rows
constexpr std::uint32_t kRowStarts = 0x40201;  // the first cell of each row
constexpr std::uint32_t kStackStarts = 0x49;   // the first column of each stack, in a row

// A digit's permutations of a band (or stack): the box (or the column in the stack) it takes
// in each of the three rows (or bands).
constexpr int kPermutations[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2},
                                     {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};

// The width of vector: V holds kDigitsPerVector digits of four lanes each.
template <int kBytes> struct CLanes
{
    typedef std::uint32_t V __attribute__((vector_size(kBytes)));
    typedef std::uint64_t VWide __attribute__((vector_size(kBytes)));
    static constexpr int kDigitsPerVector = kBytes / 16;
    static constexpr int kVectors = (9 + kDigitsPerVector - 1) / kDigitsPerVector;
};

template <class TLanes> class CBandSweep
{
public:
    explicit CBandSweep(CSearchJob& job) : m_job(job) {}

    void Run()
    {
        std::uint32_t places[9][3];
        for (auto& digit : places)
        {
            digit[0] = digit[1] = digit[2] = kBand;
        }
        for (int n = 0; n < 81; ++n)
        {
            const int d = m_job.m_pGivens[n];
            for (int e = 1; e <= 9 && d >= 1 && d <= 9; ++e)
            {
                // A given is its digit's single candidate: the sweeps do the rest, and find
                // givens that break the rules.
                places[e - 1][n / 27] &= e == d ? kBand : ~(1u << (n % 27));
            }
        }
        CState state;
        for (int i = 0; i < kVectors; ++i)
        {
            state.m_places[i] = V{};
            for (int h = 0; h < kPerVector; ++h)
            {
                const int d = kPerVector * i + h;
                for (int b = 0; b < 3 && d < 9; ++b)
                {
                    state.m_places[i][4 * h + b] = places[d][b];
                }
            }
        }
        CMemo memo;
        memo.m_bValid = false;
        bool bSolved = false;
        if (!Propagate(state, memo, bSolved))
        {
            return;
        }
        // Until a first solution is found, a search that has failed more than a limit starts
        // again from the givens, with the failures it learnt steering its branches; the limit
        // doubles each time, so that the last search, which is complete, is at least half of
        // the work. Once a solution is found the search goes on to the end, so that no solution
        // is counted twice.
        for (std::int64_t nLimit = kFirstRestart;; nLimit *= 2)
        {
            CState root = state;
            CMemo rootMemo = memo;
            m_nFailuresLeft = nLimit;
            m_bLearnt = nLimit > kFirstRestart;
            m_bRestart = false;
            Visit(root, rootMemo, bSolved);
            if (!m_bRestart || m_job.m_bOutOfBudget)
            {
                return;
            }
        }
    }

private:
    using V = typename TLanes::V;
    using VWide = typename TLanes::VWide;
    static constexpr int kPerVector = TLanes::kDigitsPerVector;
    static constexpr int kVectors = TLanes::kVectors;

    struct CState
    {
        V m_places[kVectors];
    };

    // What the last sweep that worked on a vector found there. A vector whose places and
    // naked singles are as they were then would give the same again, so it is skipped; a
    // child starts from its parent's memo, so its first sweep works only on what the branch
    // changed.
    struct CMemo
    {
        V m_input[kVectors];
        V m_singles[kVectors];
        V m_rows[kVectors];     // the mini-rows some permutation uses, at their first cells
        V m_rowsSure[kVectors]; // those every permutation uses
        V m_columns[kVectors];  // the same for mini-columns: per band, a column bit each
        V m_columnsSure[kVectors];
        V m_claims[kVectors]; // the cells of hidden singles
        bool m_bValid;
    };

    static V Splat(std::uint32_t x)
    {
        V v = {};
        return v + x;
    }
    // The lanes of vector i that hold a digit's band, all ones there (the last vector of two
    // digits a vector holds only digit 9).
    static V DigitLanes(int i)
    {
        if constexpr (kPerVector == 1)
        {
            return V{~0u, ~0u, ~0u, 0};
        }
        else if (i < kVectors - 1)
        {
            return V{~0u, ~0u, ~0u, 0, ~0u, ~0u, ~0u, 0};
        }
        else
        {
            return V{~0u, ~0u, ~0u, 0, 0, 0, 0, 0};
        }
    }
    static bool Any(V v)
    {
#if defined(__AVX__)
        if constexpr (kPerVector == 2)
        {
            const __m256i w = reinterpret_cast<__m256i>(v);
            return !_mm256_testz_si256(w, w);
        }
#endif
#if defined(__SSE2__)
        if constexpr (kPerVector == 1)
        {
            const __m128i w = reinterpret_cast<__m128i>(v);
            return _mm_movemask_epi8(_mm_cmpeq_epi8(w, _mm_setzero_si128())) != 0xffff;
        }
#endif
        const VWide w = reinterpret_cast<VWide>(v);
        std::uint64_t x = 0;
        for (int k = 0; k < 2 * kPerVector; ++k)
        {
            x |= w[k];
        }
        return x != 0;
    }
    static V IsZero(V v)
    {
        return reinterpret_cast<V>(v == V{});
    }

    // Lane b of a digit from lane b + 1 (NextBand) or b + 2 (PrevBand) of the same digit.
    static V NextBand(V v)
    {
        if constexpr (kPerVector == 1)
        {
            return __builtin_shufflevector(v, v, 1, 2, 0, 3);
        }
        else
        {
            return __builtin_shufflevector(v, v, 1, 2, 0, 3, 5, 6, 4, 7);
        }
    }
    static V PrevBand(V v)
    {
        if constexpr (kPerVector == 1)
        {
            return __builtin_shufflevector(v, v, 2, 0, 1, 3);
        }
        else
        {
            return __builtin_shufflevector(v, v, 2, 0, 1, 3, 6, 4, 5, 7);
        }
    }
    // The other digit's lanes of a two-digit vector.
    static V OtherDigit(V v)
    {
        if constexpr (kPerVector == 1)
        {
            return v;
        }
        else
        {
            return __builtin_shufflevector(v, v, 4, 5, 6, 7, 0, 1, 2, 3);
        }
    }
    // Counts to two over the digits of a vector, into every digit's lanes: one holds the bits
    // set in some digit, two those set in two or more.
    static void CountOverDigits(V& one, V& two)
    {
        if constexpr (kPerVector == 2)
        {
            const V otherOne = OtherDigit(one);
            two |= OtherDigit(two) | (one & otherOne);
            one |= otherOne;
        }
    }
    // The same, to four: c[k] holds the bits set in k + 1 or more digits.
    static void CountOverDigits(V* c)
    {
        if constexpr (kPerVector == 2)
        {
            const V o[4] = {OtherDigit(c[0]), OtherDigit(c[1]), OtherDigit(c[2]), OtherDigit(c[3])};
            c[3] |= o[3] | (c[2] & o[0]) | (c[1] & o[1]) | (c[0] & o[2]);
            c[2] |= o[2] | (c[1] & o[0]) | (c[0] & o[1]);
            c[1] |= o[1] | (c[0] & o[0]);
            c[0] |= o[0];
        }
    }

    // Sets of mini-rows, at their first cells (bit 9 * row + 3 * box): the set of row + 1
    // (RowNext) or of box + 1 (BoxNext), each modulo three.
    static V RowNext(V z)
    {
        return ((z >> 9) | (z << 18)) & Splat(kMiniRows);
    }
    static V RowPrev(V z)
    {
        return ((z >> 18) | (z << 9)) & Splat(kMiniRows);
    }
    static V BoxNext(V z)
    {
        return ((z >> 3) & Splat(0x241209)) | ((z << 6) & Splat(0x1008040));
    }
    static V BoxPrev(V z)
    {
        return ((z >> 6) & Splat(0x40201)) | ((z << 3) & Splat(0x1209048));
    }
    // Sets of columns (nine bits): the set of the next column of the same stack.
    static V ColumnNext(V z)
    {
        return ((z >> 1) & Splat(0xdb)) | ((z << 2) & Splat(0x124));
    }
    static V ColumnPrev(V z)
    {
        return ((z >> 2) & Splat(0x49)) | ((z << 1) & Splat(0x1b6));
    }
    // From first cells to whole mini-rows, and from columns to their three rows.
    static V MiniRowCells(V z)
    {
        return z | (z << 1) | (z << 2);
    }
    static V ColumnCells(V z)
    {
        return z | (z << 9) | (z << 18);
    }

    // One sweep of every rule over every digit; false on a contradiction. Triads only when
    // bTriads (they are the dearest rule, and rarely decide anything before the others stop).
    bool Sweep(CState& state, CMemo& memo, bool bTriads, bool& bChanged, bool& bSolved)
    {
        V* places = state.m_places;
        V one = V{};
        V two = V{};
        for (int i = 0; i < kVectors; ++i)
        {
            two |= one & places[i];
            one |= places[i];
        }
        CountOverDigits(one, two);
        bSolved = !Any(two);
        V fail = (Splat(kBand) & DigitLanes(0)) & ~one;
        const V single = one & ~two;
        V before[kVectors];
        int nWorked = 0;
        for (int i = 0; i < kVectors; ++i)
        {
            V x = places[i];
            before[i] = x;
            const V singles = x & single;
            if (memo.m_bValid && !Any((x ^ memo.m_input[i]) | (singles ^ memo.m_singles[i])))
            {
                continue;
            }
            ++nWorked;
            memo.m_input[i] = x;
            memo.m_singles[i] = singles;
            const V lanes = DigitLanes(i);
            // Naked singles: each keeps its row to itself (the band and stack fits then clear
            // its box and column). Two in one row fail; two in one box or column leave a
            // matrix without a permutation, which the fits find.
            {
                const V a = singles & Splat(kMiniRows);
                const V b = (singles >> 1) & Splat(kMiniRows);
                const V c = (singles >> 2) & Splat(kMiniRows);
                const V y = a | b | c;
                const V y3 = y >> 3;
                const V y6 = y >> 6;
                fail |=
                    (a & (b | c)) | (b & c) | (((y & (y3 | y6)) | (y3 & y6)) & Splat(kRowStarts));
                const V singleRows = (y | y3 | y6) & Splat(kRowStarts);
                x &= ~((singleRows << 9) - singleRows) | singles;
            }
            // The band: mini-row (r, k) stays if the rows and boxes other than r and k have a
            // permutation left.
            const V a = x & Splat(kMiniRows);
            const V b = (x >> 1) & Splat(kMiniRows);
            const V c = (x >> 2) & Splat(kMiniRows);
            const V y = a | b | c;
            const V r1 = RowNext(y);
            const V r2 = RowPrev(y);
            const V rows = y & BoxNext((r1 & BoxNext(r2)) | (BoxNext(r1) & r2));
            fail |= IsZero(rows) & lanes;
            x &= MiniRowCells(rows);
            // Used by every permutation: alone in its row or in its box of the matrix.
            const V rowsSure =
                rows & (~(BoxNext(rows) | BoxPrev(rows)) | ~(RowNext(rows) | RowPrev(rows)));
            const V oneCell = y & ~((a & (b | c)) | (b & c));
            V claims = x & MiniRowCells(rowsSure & oneCell);
            // The stack: the same over bands and columns.
            const V cols = (x | (x >> 9) | (x >> 18)) & Splat(kRow);
            const V c1 = NextBand(cols);
            const V c2 = PrevBand(cols);
            const V columns = cols & ColumnNext((c1 & ColumnNext(c2)) | (ColumnNext(c1) & c2));
            fail |= ((columns | (columns >> 1) | (columns >> 2)) & Splat(kStackStarts)) ^
                    (Splat(kStackStarts) & lanes);
            x &= ColumnCells(columns);
            const V aloneInColumn = columns & ~(NextBand(columns) | PrevBand(columns));
            const V q0 = x & Splat(kRow);
            const V q1 = (x >> 9) & Splat(kRow);
            const V q2 = x >> 18;
            const V once = (q0 | q1 | q2) & ~((q0 & (q1 | q2)) | (q1 & q2));
            claims |= x & ColumnCells(aloneInColumn & once);
            memo.m_rows[i] = rows;
            memo.m_rowsSure[i] = rowsSure;
            memo.m_columns[i] = columns;
            memo.m_columnsSure[i] =
                aloneInColumn | (columns & ~(ColumnNext(columns) | ColumnPrev(columns)));
            memo.m_claims[i] = claims;
            places[i] = x;
            if (Any(fail))
            {
                return false;
            }
        }
        memo.m_bValid = true;
        if (nWorked == 0 && !bTriads)
        {
            bChanged = false;
            return !Any(fail);
        }
        // Hidden singles: the other digits lose the cell; a cell claimed twice fails.
        {
            V claimed = V{};
            V twice = V{};
            for (int i = 0; i < kVectors; ++i)
            {
                twice |= claimed & memo.m_claims[i];
                claimed |= memo.m_claims[i];
            }
            CountOverDigits(claimed, twice);
            fail |= twice;
            for (int i = 0; i < kVectors; ++i)
            {
                places[i] &= ~claimed | memo.m_claims[i];
            }
        }
        if (bTriads)
        {
            Triads(places, memo.m_rows, memo.m_rowsSure, Splat(kMiniRows), fail, true);
            Triads(places, memo.m_columns, memo.m_columnsSure, Splat(kRow), fail, false);
        }
        V changed = V{};
        for (int i = 0; i < kVectors; ++i)
        {
            changed |= places[i] ^ before[i];
        }
        bChanged = Any(changed);
        return !Any(fail);
    }

    // Every mini-row (bMiniRows) or mini-column holds three digits: fewer possible fails, and
    // exactly three possible must all be there; more than three sure fails, and three sure
    // leave no room for another.
    void Triads(V* places, const V* sets, const V* sure, V all, V& fail, bool bMiniRows)
    {
        V possible[4] = {};
        V certain[4] = {};
        for (int i = 0; i < kVectors; ++i)
        {
            for (int k = 3; k > 0; --k)
            {
                possible[k] |= possible[k - 1] & sets[i];
                certain[k] |= certain[k - 1] & sure[i];
            }
            possible[0] |= sets[i];
            certain[0] |= sure[i];
        }
        CountOverDigits(possible);
        CountOverDigits(certain);
        fail |= ((all & ~possible[2]) | certain[3]) & DigitLanes(0);
        const V exactlyThree = possible[2] & ~possible[3];
        for (int i = 0; i < kVectors; ++i)
        {
            const V open = sets[i] & ~sure[i];
            const V forced = open & exactlyThree;
            const V full = open & certain[2];
            // A forced mini-row takes the digit from the others of its row and box (a
            // mini-column from the others of its band and stack).
            V rivals;
            if (bMiniRows)
            {
                rivals = BoxNext(forced) | BoxPrev(forced) | RowNext(forced) | RowPrev(forced);
            }
            else
            {
                rivals =
                    ColumnNext(forced) | ColumnPrev(forced) | NextBand(forced) | PrevBand(forced);
            }
            const V gone = sets[i] & ~forced & (rivals | full);
            places[i] &= ~(bMiniRows ? MiniRowCells(gone) : ColumnCells(gone));
        }
    }

    bool Propagate(CState& state, CMemo& memo, bool& bSolved)
    {
        for (bool bTriads = false;;)
        {
            if (++m_job.m_nWork > m_job.m_nBudget)
            {
                m_job.m_bOutOfBudget = true;
                return false;
            }
            bool bChanged = false;
            if (!Sweep(state, memo, bTriads, bChanged, bSolved))
            {
                return false;
            }
            if (!bChanged && bTriads)
            {
                return true;
            }
            // The triads once the other rules have nothing left.
            bTriads = !bChanged;
        }
    }

    void Record(const CState& state)
    {
        if (m_job.m_nFound++ > 0)
        {
            return;
        }
        for (int d = 0; d < 9; ++d)
        {
            for (int b = 0; b < 3; ++b)
            {
                for (std::uint32_t x = state.m_places[d / kPerVector][4 * (d % kPerVector) + b];
                     x != 0; x &= x - 1)
                {
                    m_job.m_first[27 * b + __builtin_ctz(x)] = static_cast<std::uint8_t>(d + 1);
                }
            }
        }
    }

    // The number of set bits in each lane.
    static V CountBits(V x)
    {
        x = x - ((x >> 1) & Splat(0x55555555));
        x = (x & Splat(0x33333333)) + ((x >> 2) & Splat(0x33333333));
        x = (x + (x >> 4)) & Splat(0x0f0f0f0f);
        x = x + (x >> 8);
        return (x + (x >> 16)) & Splat(0x3f);
    }

    // Takes over state and memo: they are the last child's.
    void Visit(CState& state, CMemo& memo, bool bSolved)
    {
        if (bSolved)
        {
            Record(state);
            return;
        }
        // The size of each digit's matrix in each band and stack (its possible mini-rows or
        // mini-columns: three when settled), and their sums. Stack sizes are a byte per stack,
        // in every lane of the digit.
        std::uint32_t rowSizes[kVectors * 4 * kPerVector];
        std::uint32_t stackSizes[kVectors * 4 * kPerVector];
        V rowTotals = V{};
        V stackTotals = V{};
        for (int i = 0; i < kVectors; ++i)
        {
            const V rowCounts = CountBits(memo.m_rows[i]);
            const V g = memo.m_columns[i];
            V t = (g & Splat(kStackStarts)) + ((g >> 1) & Splat(kStackStarts)) +
                  ((g >> 2) & Splat(kStackStarts));
            t = (t & Splat(7)) | ((t & Splat(0x38)) << 5) | ((t & Splat(0x1c0)) << 10);
            const V stackCounts = t + NextBand(t) + PrevBand(t);
            rowTotals += rowCounts;
            stackTotals += stackCounts;
            __builtin_memcpy(rowSizes + 4 * kPerVector * i, &rowCounts, sizeof rowCounts);
            __builtin_memcpy(stackSizes + 4 * kPerVector * i, &stackCounts, sizeof stackCounts);
        }
        if constexpr (kPerVector == 2)
        {
            rowTotals += OtherDigit(rowTotals);
            stackTotals += OtherDigit(stackTotals);
        }
        int totals[6];
        for (int b = 0; b < 3; ++b)
        {
            totals[b] = static_cast<int>(rowTotals[b]);
            totals[3 + b] = static_cast<int>((stackTotals[0] >> (8 * b)) & 0xff);
        }
        int nBand = -1;
        for (int k = 0; k < 6; ++k)
        {
            // Fewest possibilities, for the failures seen there once the search has started
            // again: (total - 27) / (1 + failures).
            const std::int64_t nFailures = m_bLearnt ? m_failures[k] : 0;
            const std::int64_t nBestFailures = m_bLearnt ? m_failures[nBand < 0 ? 0 : nBand] : 0;
            if (totals[k] > 27 &&
                (nBand < 0 || static_cast<std::int64_t>(totals[k] - 27) * (1 + nBestFailures) <
                                  static_cast<std::int64_t>(totals[nBand] - 27) * (1 + nFailures)))
            {
                nBand = k;
            }
        }
        int nDigit = -1;
        int nFewest = 10;
        for (int d = 0; d < 9 && nBand >= 0; ++d)
        {
            const int nSize =
                nBand < 3 ? static_cast<int>(rowSizes[4 * d + nBand])
                          : static_cast<int>((stackSizes[4 * d] >> (8 * (nBand - 3))) & 0xff);
            if (nSize > 3 && nSize < nFewest)
            {
                nFewest = nSize;
                nDigit = d;
            }
        }
        if (nDigit < 0)
        {
            // Every matrix settled and yet a cell with two candidates: cannot happen after a
            // propagation that did not fail; a fault, so it counts as no solution here.
            return;
        }
        const int i = nDigit / kPerVector;
        const int lane = 4 * (nDigit % kPerVector);
        int choices[6];
        int nChoices = 0;
        for (int p = 0; p < 6; ++p)
        {
            bool bAlive = true;
            for (int r = 0; r < 3; ++r)
            {
                const int k = kPermutations[p][r];
                bAlive = bAlive &&
                         (nBand < 3 ? (memo.m_rows[i][lane + nBand] >> (9 * r + 3 * k)) & 1u
                                    : (memo.m_columns[i][lane + r] >> (3 * (nBand - 3) + k)) & 1u);
            }
            if (bAlive)
            {
                choices[nChoices++] = p;
            }
        }
        if (m_job.m_pShuffle != nullptr)
        {
            m_job.m_pShuffle(choices, nChoices, m_job.m_pShuffleContext);
        }
        CState copy;
        CMemo copyMemo;
        for (int k = 0; k < nChoices && m_job.m_nFound < m_job.m_nLimit && !m_job.m_bOutOfBudget &&
                        !m_bRestart;
             ++k)
        {
            const int* perm = kPermutations[choices[k]];
            // The last child takes over this node's state, which is not needed after it.
            const bool bLast = k + 1 == nChoices;
            if (!bLast)
            {
                copy = state;
                copyMemo = memo;
            }
            CState& child = bLast ? state : copy;
            CMemo& childMemo = bLast ? memo : copyMemo;
            if (nBand < 3)
            {
                std::uint32_t cells = 0;
                for (int r = 0; r < 3; ++r)
                {
                    cells |= 7u << (9 * r + 3 * perm[r]);
                }
                child.m_places[i][lane + nBand] &= cells;
            }
            else
            {
                const int s = nBand - 3;
                for (int b = 0; b < 3; ++b)
                {
                    const std::uint32_t keep =
                        (kRow & ~(7u << (3 * s))) | (1u << (3 * s + perm[b]));
                    child.m_places[i][lane + b] &= keep * kRowStarts;
                }
            }
            bool bChildSolved = false;
            if (Propagate(child, childMemo, bChildSolved))
            {
                Visit(child, childMemo, bChildSolved);
            }
            else
            {
                ++m_failures[nBand];
                m_bRestart = --m_nFailuresLeft < 0 && m_job.m_nFound == 0;
            }
        }
    }

    CSearchJob& m_job;
    // Per band and stack, the branches there whose child failed at once: learnt from the
    // contradictions of this search, so that a band that keeps failing is settled early.
    std::int64_t m_failures[6] = {};
    // The failures the search may still meet before it starts again (while it has found no
    // solution), and whether it is to; whether it has started again, and so branches by what
    // it learnt (the first search goes by the possibilities alone, and the hardest published
    // puzzles need no other).
    std::int64_t m_nFailuresLeft = 0;
    bool m_bRestart = false;
    bool m_bLearnt = false;
    // Above the failures that the hardest published puzzles meet before their solution, so
    // that they never start again.
    static constexpr std::int64_t kFirstRestart = 128;
};

template <class TLanes> void RunBandSweep(CSearchJob& job)
{
    job.m_nFound = 0;
    job.m_nWork = 0;
    job.m_bOutOfBudget = false;
    CBandSweep<TLanes>(job).Run();
}
} // namespace kernel
} // namespace
} // namespace solve
