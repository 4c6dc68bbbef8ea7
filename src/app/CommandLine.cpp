// Reading the command line with Qt's parser: help, version and at most one puzzle file.
#include "app/CommandLine.h"

#include "platform/Paths.h"
#include "platform/qt/FilePath.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

CCommandLine ParseCommandLine(const std::vector<std::string>& rawArguments)
{
    // Qt's parser reads text; the file's bytes are taken from the raw arguments afterwards.
    QStringList arguments;
    for (const std::string& strArgument : rawArguments)
    {
        arguments.append(PathToQString(strArgument));
    }
    // The help and the errors are in the user's language: the program installs its translations
    // before it reads the command line.
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "Cellwick keeps the pencil marks of a Sudoku puzzle you solve by hand."));
    // Our own help option: Qt's would add --help-all, whose Qt options need a display to list.
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("CommandLine", "Print this help and end."));
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate("CommandLine", "Print the program's version and end."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addPositionalArgument(
        //: The name of the argument in the help; "[FILE]" below is the same name.
        QCoreApplication::translate("CommandLine", "FILE"),
        QCoreApplication::translate(
            "CommandLine",
            "A puzzle file (.SUD, or a puzzle, position or collection of another program) to "
            "open once the splash screen has gone; a collection offers its puzzles."),
        QCoreApplication::translate("CommandLine", "[FILE]"));

    CCommandLine result;
    const bool bParsed = parser.parse(arguments);
    QString strError = parser.errorText();
    if (bParsed && parser.positionalArguments().size() > 1)
    {
        strError = QCoreApplication::translate(
            "CommandLine", "Too many arguments: Cellwick opens one puzzle file at a time.");
    }
    else if (bParsed && parser.positionalArguments().size() == 1 &&
             parser.positionalArguments().front().isEmpty())
    {
        strError = QCoreApplication::translate("CommandLine", "The puzzle file's name is empty.");
    }
    if (!bParsed || !strError.isEmpty())
    {
        const QString strProgram =
            arguments.isEmpty() ? QStringLiteral("cellwick") : QFileInfo(arguments[0]).fileName();
        result.m_eAction = CCommandLine::EAction::Fail;
        result.m_strOutput = (strProgram + QStringLiteral(": ") + strError +
                              QStringLiteral("\n\n") + parser.helpText())
                                 .toStdString();
        return result;
    }
    if (parser.isSet(help))
    {
        result.m_eAction = CCommandLine::EAction::Print;
        result.m_strOutput = parser.helpText().toStdString();
        return result;
    }
    if (parser.isSet(version))
    {
        result.m_eAction = CCommandLine::EAction::Print;
        result.m_strOutput = std::string(kProgramName) + " " + kProgramVersion + "\n";
        return result;
    }
    if (!parser.positionalArguments().isEmpty())
    {
        // The one argument that is no option, as the system gave it: the last raw argument that
        // reads as it does (only a "--" or options can follow it, and neither reads so).
        const QString strFile = parser.positionalArguments().front();
        for (std::size_t n = rawArguments.size(); n-- > 1;)
        {
            if (PathToQString(rawArguments[n]) == strFile)
            {
                result.m_strFile = AbsolutePath(rawArguments[n]);
                break;
            }
        }
    }
    return result;
}
