// CGrid: the plain grid value the engine works on: each cell's digit, the candidates the player
// sees there and whether the digit is a given. Cheap to copy (about 250 bytes, no heap).
#pragma once

#include "solve/Units.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace solve
{
// A set of digits as nine bits: bit i stands for the digit i + 1.
using CMask = std::uint16_t;
constexpr CMask kAllDigits = 0x1ff;

constexpr CMask DigitBit(int nDigit)
{
    return static_cast<CMask>(1u << (nDigit - 1));
}

namespace detail
{
constexpr std::array<std::uint8_t, 512> MakeDigitCounts()
{
    std::array<std::uint8_t, 512> counts{};
    for (std::size_t k = 1; k < counts.size(); ++k)
    {
        counts[k] = static_cast<std::uint8_t>(counts[k >> 1] + (k & 1));
    }
    return counts;
}
// By table: the machines the program targets need not have a population-count instruction.
inline constexpr std::array<std::uint8_t, 512> kDigitCounts = MakeDigitCounts();
} // namespace detail

// The number of digits in a mask.
constexpr int CountDigits(CMask mask)
{
    return detail::kDigitCounts[mask & kAllDigits];
}

// The lowest digit of a non-empty mask.
constexpr int LowestDigit(CMask mask)
{
    return __builtin_ctz(mask) + 1;
}

// The 81 digits of a grid (0 empty), cells numbered as in solve/Units.h.
using CDigits = std::array<std::uint8_t, kCellCount>;

class CGrid
{
public:
    // An empty grid: no digit, no given, every candidate shown.
    CGrid();
    // A puzzle of the given digits (0 empty, 1-9 a given), every empty cell showing its rule
    // candidates. Values outside 0-9 read as empty.
    explicit CGrid(const CDigits& givens);
    // A puzzle from 81 characters row by row: '1'-'9' a given, '.' or '0' an empty cell. Any
    // other length or character gives nothing.
    static std::optional<CGrid> FromString(const std::string& strPuzzle);

    int GetDigit(int n) const { return m_digits[n]; }
    bool IsGiven(int n) const { return m_givens[n]; }
    // The candidates shown in cell n; meaningless for a filled cell (the engine ignores them).
    CMask GetCandidates(int n) const { return m_candidates[n]; }
    const CDigits& GetDigits() const { return m_digits; }

    // Raw setters: they change one cell and nothing else, as the board converting itself
    // needs. nDigit 0 empties the cell.
    void SetDigit(int n, int nDigit, bool bGiven);
    void SetCandidates(int n, CMask mask) { m_candidates[n] = mask; }

    // The player's moves: Place puts a digit into cell n and strikes it from the candidates of
    // the cell's peers, as the board does; Strike takes one candidate out of cell n.
    void Place(int n, int nDigit);
    void Strike(int n, int nDigit) { m_candidates[n] &= ~DigitBit(nDigit); }

    // The digits that no digit in the row, the column or the box of cell n forbids (the cell's
    // own digit aside). The "rule candidates": what a player who struck nothing by hand sees.
    CMask RuleCandidates(int n) const;
    // Shows exactly the rule candidates in every empty cell.
    void ShowRuleCandidates();

    // The puzzle this grid was played from: its givens only, rule candidates shown.
    CGrid Givens() const;

    int CountEmpty() const;
    bool IsFull() const { return CountEmpty() == 0; }
    // Whether some digit stands twice in one row, column or box.
    bool BreaksRules() const;

    // 81 characters, '.' for an empty cell.
    std::string ToString() const;

    bool operator==(const CGrid& other) const;
    bool operator!=(const CGrid& other) const { return !(*this == other); }

private:
    CDigits m_digits{};
    std::array<CMask, kCellCount> m_candidates{};
    std::array<bool, kCellCount> m_givens{};
};
} // namespace solve
