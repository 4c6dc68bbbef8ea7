// The colours' names and the colour moves' helpers.
#include "model/BoardColours.h"

#include "platform/Text.h"

#include <algorithm>

// Turns colour numbers into translated words and tells whether a board carries no colour at all,
// which ClearColours asks before it records an undo step.
std::string ColourName(int nColour)
{
    switch (nColour)
    {
    case COLOUR_GREEN:
        return Tr("Board", "green");
    case COLOUR_BLUE:
        return Tr("Board", "blue");
    case COLOUR_ORANGE:
        return Tr("Board", "orange");
    case COLOUR_GREY:
        return Tr("Board", "grey");
    case COLOUR_PINK:
        return Tr("Board", "pink");
    case COLOUR_YELLOW:
        return Tr("Board", "yellow");
    // Numbers outside 1 to 6 end here too, so 7 gives an empty name just as COLOUR_NONE does.
    default:
        return std::string();
    }
}

bool CBoardColours::IsEmpty() const
{
    const auto none = [](std::uint8_t nColour) { return nColour == COLOUR_NONE; };
    // Colours on struck candidates or in filled cells count too, though the board may not show
    // them.
    return std::all_of(cells.begin(), cells.end(), none) &&
           std::all_of(candidates.begin(), candidates.end(),
                       [&](const auto& cell)
                       { return std::all_of(cell.begin(), cell.end(), none); });
}
