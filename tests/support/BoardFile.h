// Puzzle files as the program writes them, for the tests that open one.
#pragma once

#include "model/BoardWnd.h"

#include <cstdint>
#include <string>

namespace board_file
{
// Writes, through the board's own save, a board whose only digit is the given 9 in the top-left
// cell (struck from the candidates of its peers), in nMode with nTime on the clock. False when
// the file could not be written.
inline bool WriteOneGiven(const std::string& strPath, int nMode, std::uint32_t nTime)
{
    CBoardWnd board;
    board.SetMode(MODE_SETUP);
    board.PlaceDigit(0, 0, 8);
    board.SetMode(nMode);
    board.SetTime(nTime);
    return board.SaveToFile(strPath);
}
} // namespace board_file
