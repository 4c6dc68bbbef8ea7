// ShowHelp: opens the program's help file, found next to the executable or in the installed data
// folder, at a topic.
#pragma once

#include "platform/Types.h"

#include <QString>
#include <QtGlobal>

class QWidget;

// Help commands.
constexpr UINT HELP_CONTEXT = 1;  // show the topic of the context number in the data
constexpr UINT HELP_CONTENTS = 3; // show the contents topic; the data is ignored

// Context numbers of the topics the help menu opens.
constexpr quint32 HELP_CONTEXT_OVERVIEW = 8;
constexpr quint32 HELP_CONTEXT_WHATSNEW = 9;

// The help file's full path: strHelpFile beside the executable strExecutablePath (the build
// tree), else in the installed data folder (<prefix>/share/cellwick), and the latter when
// neither holds it (see FindDataFile).
QString HelpFilePath(const QString& strExecutablePath, const QString& strHelpFile);

// The help file in the user's language: the file name its translation gives (CELLWICK_de.HLP)
// when such a file lies beside the executable or in the installed data folder, else the
// English one, CELLWICK.HLP.
QString HelpFileForLanguage(const QString& strExecutablePath);

// Opens the help viewer owned by pOwner (one per owner, reused and raised on later calls) on
// the file strHelpFile found by HelpFilePath for the program's executable, whatever the
// current directory. nCommand is HELP_CONTEXT with a context number in dwData, or HELP_CONTENTS.
// A help file that cannot be read shows a message in the viewer. Returns whether the topic
// was shown.
bool ShowHelp(QWidget* pOwner, const QString& strHelpFile, UINT nCommand, quint32 dwData);

// The same with the help file looked up in strFolder instead of the executable's folder.
bool ShowHelpInFolder(QWidget* pOwner, const QString& strFolder, const QString& strHelpFile,
                      UINT nCommand, quint32 dwData);
