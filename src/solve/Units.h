// The grid's 27 units (nine rows, nine columns, nine boxes) and each cell's 20 peers, as tables
// built once at compile time. Every walk over a row, a column, a box or a cell's peers uses them.
#pragma once

#include <array>

namespace solve
{
// Cells are numbered 0-80 row by row from the top left: n = 9 * row + column. Boxes are 0-8 row
// by row from the top left.
constexpr int kCellCount = 81;
constexpr int kUnitCount = 27;
constexpr int kPeerCount = 20;

constexpr int RowOf(int n)
{
    return n / 9;
}
constexpr int ColumnOf(int n)
{
    return n % 9;
}
constexpr int BoxOf(int n)
{
    return 3 * (n / 27) + (n % 9) / 3;
}
constexpr int CellAt(int x, int y)
{
    return 9 * y + x;
}

// Units 0-8 are rows 0-8, 9-17 columns 0-8, 18-26 boxes 0-8; each lists its cells in reading
// order.
constexpr int RowUnit(int y)
{
    return y;
}
constexpr int ColumnUnit(int x)
{
    return 9 + x;
}
constexpr int BoxUnit(int b)
{
    return 18 + b;
}

using CUnitCells = std::array<int, 9>;
using CPeerCells = std::array<int, kPeerCount>;

namespace detail
{
constexpr std::array<CUnitCells, kUnitCount> MakeUnits()
{
    std::array<CUnitCells, kUnitCount> units{};
    for (int k = 0; k < 9; ++k)
    {
        for (int j = 0; j < 9; ++j)
        {
            units[RowUnit(k)][j] = CellAt(j, k);
            units[ColumnUnit(k)][j] = CellAt(k, j);
            units[BoxUnit(k)][j] = CellAt(3 * (k % 3) + j % 3, 3 * (k / 3) + j / 3);
        }
    }
    return units;
}

constexpr std::array<CPeerCells, kCellCount> MakePeers()
{
    std::array<CPeerCells, kCellCount> peers{};
    for (int n = 0; n < kCellCount; ++n)
    {
        std::size_t k = 0;
        for (int m = 0; m < kCellCount; ++m)
        {
            if (m != n &&
                (RowOf(m) == RowOf(n) || ColumnOf(m) == ColumnOf(n) || BoxOf(m) == BoxOf(n)))
            {
                peers[n][k++] = m;
            }
        }
    }
    return peers;
}
} // namespace detail

// kUnits[u]: the nine cells of unit u. kPeers[n]: the 20 other cells that share a row, a column
// or a box with cell n, in increasing order.
inline constexpr std::array<CUnitCells, kUnitCount> kUnits = detail::MakeUnits();
inline constexpr std::array<CPeerCells, kCellCount> kPeers = detail::MakePeers();
} // namespace solve
