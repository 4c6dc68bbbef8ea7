// One valid solved grid for the tests, benchmarks and fuzz targets, with no dependency at all.
#pragma once

namespace solved_grid
{
// Row by row from the top left: every row, column and box holds 1-9 once.
inline constexpr char kDigits[] = "534678912672195348198342567859761423426853791713924856"
                                  "961537284287419635345286179";

// The digit 1-9 at column x, row y (0-8).
constexpr int DigitAt(int x, int y)
{
    return kDigits[9 * y + x] - '0';
}

// The digit index 0-8 at column x, row y, as placement takes it.
constexpr int IndexAt(int x, int y)
{
    return DigitAt(x, y) - 1;
}

// The digit index 0-8 of the n-th cell in reading order (n = 9 * y + x).
constexpr int IndexOf(int n)
{
    return kDigits[n] - '1';
}
} // namespace solved_grid
