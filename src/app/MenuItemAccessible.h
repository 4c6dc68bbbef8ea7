// The menus' items as screen readers see them: with the keys that give their commands.
#pragma once

#include <QAccessible>

class QObject;

// An accessible interface for an item of a menu (a command, a QAction with a QMenu parent, or a
// submenu's item in a menu), or null for any other object, for an accessibility factory: Qt's
// cache owns the interface. Qt's own item offers readers no key, so Orca 43 reads "New" where
// the menu shows "New  Ctrl+N"; this one offers the shortcut as the action's accelerator, which
// Orca reads after the name. Its name says what the eye sees beside the text and Orca would
// not say: "High contrast, off" (Orca says "checked" of an item that is on), "New puzzle,
// submenu".
QAccessibleInterface* NewMenuItemAccessible(QObject* pObject);
