// The board's look and the main window's size and place, kept between runs in the user's
// settings (app/Settings.h: ~/.config/Cellwick/Cellwick.conf).
#pragma once

#include "app/Appearance.h"

#include <QByteArray>
#include <QString>

// Whether the board is shown in high contrast; false when nothing was kept or it cannot be read.
bool LoadHighContrast();
// Keeps the choice for the next start. False when it could not be written, with the settings
// file's path in *pFile when pFile is given.
bool SaveHighContrast(bool bHighContrast, QString* pFile = nullptr);

// Light, dark or the desktop's; following the desktop when nothing, or nothing known, was kept.
EAppearance LoadAppearance();
// Keeps the choice for the next start, as SaveHighContrast does.
bool SaveAppearance(EAppearance eAppearance, QString* pFile = nullptr);

// The main window's size and place as QWidget::saveGeometry gave them at the end of the last
// run; empty when nothing was kept or it cannot be read.
QByteArray LoadWindowGeometry();
// Keeps them for the next start. False when they could not be written.
bool SaveWindowGeometry(const QByteArray& geometry);
