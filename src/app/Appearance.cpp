// Light, dark or the desktop's: the board's shade from the player's choice and the palette.
#include "app/Appearance.h"

#include <QColor>
#include <QPalette>

bool IsDarkPalette(const QPalette& palette)
{
    // The window colour stands for the desktop's style: a dark style takes it well below the
    // middle in lightness whatever its hue (Adwaita's dark window is 50 of 255).
    return palette.color(QPalette::Active, QPalette::Window).lightnessF() < 0.5;
}

EBoardShade ShadeFor(EAppearance eAppearance, const QPalette& palette)
{
    switch (eAppearance)
    {
    case EAppearance::Light:
        return EBoardShade::Light;
    case EAppearance::Dark:
        return EBoardShade::Dark;
    case EAppearance::FollowDesktop:
        break;
    }
    return IsDarkPalette(palette) ? EBoardShade::Dark : EBoardShade::Light;
}
