// The board as the solving engine's grid value: what the engine is asked about.
#pragma once

#include "solve/Grid.h"

class CBoardWnd;

// Every cell's digit and given flag, and the candidates an empty cell shows (hand strikes
// included), cells numbered row by row.
solve::CGrid GridOf(const CBoardWnd& board);
