// CBoardStyle: the colours and line widths the board is painted with, in four looks: light or
// dark, each in the standard and in the high-contrast form for players who see poorly and for
// boards printed in greyscale. The palette of BoardStyle.cpp is the one place the board's
// colours are chosen, each role with its value in every look.
#pragma once

#include "platform/Types.h"

// The board's backgrounds and inks: dark text on light cells, or light text on dark cells.
enum class EBoardShade
{
    Light,
    Dark,
};

struct CBoardStyle
{
    COLORREF crTint;  // background of boxes 0, 2, 4, 6, 8
    COLORREF crPlain; // background of boxes 1, 3, 5, 7
    COLORREF crOutline;
    int nOutlineWidth; // each cell's outline, centred on its edges
    COLORREF crGrid;
    int nGridWidth; // the lines between candidate slots
    COLORREF crCandidate;
    COLORREF crGiven;
    COLORREF crPlaced;  // digits entered outside setup
    bool bPlacedBold;   // placed digits in the bold digit font, or else in the normal weight
    COLORREF crStar;    // the pause star
    COLORREF crBoxLine; // lines between boxes and round the board
    int nBoxLineWidth;  // between boxes, centred on the shared edge; 0 for none
    int nRimWidth;      // round the board, inside its edge; 0 for none
    COLORREF crCursor;  // the keyboard cursor's frame
    // Marks that point the player at cells. Each look's text keeps its contrast on the three
    // tints, which stand in for the box's background in the cells marked.
    COLORREF crErrorOutline;  // round a cell in error: at least 3:1 against every background
    COLORREF crHintTint;      // the cells a hint points at
    COLORREF crHighlightTint; // the cells of a digit picked out
    COLORREF crDeadEndTint;   // a row, column or box where a digit has no place left
    // A hint's chain: the rings round its candidates and the lines of its links (strong solid,
    // weak dashed), at least 3:1 against every background, and a hue of its own beside the
    // other marks' inks.
    COLORREF crChain;
    int nChainWidth; // the rings' and the links' pen
    // The player's colours (model/BoardColours.h), tints of a cell's or a candidate's
    // background; every ink keeps on them the contrast it keeps on the boxes and the marks.
    COLORREF crGreen;
    COLORREF crBlue;
    COLORREF crOrange;
    COLORREF crGrey;
    COLORREF crPink;
    COLORREF crYellow;
    // Whether the widths are for 96 dpi and grow with the target's resolution, so that a
    // printed page keeps the screen's proportions; otherwise they are device pixels anywhere.
    bool bWidthsFollowResolution;

    // The look of a shade in the standard or the high-contrast form.
    static const CBoardStyle& Get(EBoardShade eShade, bool bHighContrast);
    // The light standard look: boxes told apart by their tint alone, grey lines, givens and
    // candidates in grey.
    static const CBoardStyle& Standard();

    // The tint of colour nColour (1 to kColourCount of model/BoardColours.h).
    COLORREF ColourTint(int nColour) const;

    // This style with its widths in device pixels of a target of nDpi dots per inch.
    CBoardStyle AtResolution(int nDpi) const;
};
