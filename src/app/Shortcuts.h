// The keys of the command table: each command's key sequences, the tool tips that name them,
// and the keys that belong to the board, which no command may take.
#pragma once

#include "app/Commands.h"

#include <QKeyCombination>
#include <QKeySequence>
#include <QList>
#include <QString>

class QKeyEvent;

// The key sequences that give a command: its table shortcut first (the one its menu item
// shows), then its further key and the desktop's bindings of its standard key. A binding that
// is a board key or another command's shortcut is left out. Empty for a command without one.
QList<QKeySequence> CommandShortcuts(const CCommand& command);

// A toolbar button's tool tip: its caption with the shortcut that its menu item shows, in the
// desktop's spelling ("Save (Ctrl+S)"); the caption alone when the command has no shortcut.
QString CommandToolTip(const CCommand& command);

// Whether a key is the board's: a row of the board's key table (view/BoardKeys.cpp) takes it,
// as a key code or as the character of its key (digits, ".", the question letters). Keys held
// with Alt or Meta never are: they belong to the menus and the desktop.
bool IsBoardKey(QKeyCombination key);
// The same for a key press; a key that types a character the board takes (a digit or "." on
// layouts where that needs Shift) is the board's too.
bool IsBoardKey(const QKeyEvent& event);
