// The start-up log: when the splash screen and the main window first appear, in milliseconds
// since the process started, on the logging category "cellwick.startup" (off by default).
#pragma once

#include <QLoggingCategory>

// Enabled with QT_LOGGING_RULES="cellwick.startup.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcStartup)

// Milliseconds since the kernel started this process, the dynamic loader's work included. The
// kernel gives the start in clock ticks (10 ms), so the figure may be late by up to one tick;
// differences between two figures are exact.
double MsSinceProcessStart();

// Logs "EVENT at T ms" on the category, T from MsSinceProcessStart; costs nothing while the
// category is off.
void LogStartupEvent(const char* pszEvent);
