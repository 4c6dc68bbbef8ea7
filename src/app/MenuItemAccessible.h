// The menus' items as screen readers see them: with the keys that give their commands.
#pragma once

#include <QAccessible>

class QObject;

// An accessible interface for a command of a menu (a QAction with a QMenu parent and no submenu),
// or null for any other object, for an accessibility factory: Qt's cache owns the interface.
// Qt's own item offers readers no key, so Orca 43 reads "New" where the menu shows
// "New  Ctrl+N"; this one offers the shortcut as the action's accelerator, which Orca reads
// after the name.
QAccessibleInterface* NewMenuItemAccessible(QObject* pObject);
