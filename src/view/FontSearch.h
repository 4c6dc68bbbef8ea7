// The font-size search: the largest size of a face, in tenths of a point, at which each digit
// 1-9 stays below 95 % of a slot's width and height.
#pragma once

#include <string>

class CDC;

// The search by its rule. Passes try the sizes 10, 19, 28, ...: each measures "1" to "9" in a
// font of its size and raises the size by the number of digits, counted from 1, that fit
// before the first one that does not; the first pass in which a digit fails ends the search
// one below the size it reached. It measures every pass, so it holds for any context.
int SearchFontSizeByPasses(CDC& dc, const std::string& strFace, int cx, int cy);

// The same answer from a few measured passes. Text grows almost in proportion to the font
// size, so the extents measured in one pass predict which pass is the first to end the search;
// the passes around the prediction are then measured until a pass in which every digit fits
// and the next one, which ends the search, are both known. Exact for a context whose extents
// never shrink as the size grows (CDC::HasMonotonicTextExtents); elsewhere it may step over a
// pass in which a digit fails before the passes around it do.
int SearchFontSizeNearAnswer(CDC& dc, const std::string& strFace, int cx, int cy);

// The near-answer search where the context vouches for it, the search by passes elsewhere.
int SearchFontSize(CDC& dc, const std::string& strFace, int cx, int cy);
