// Reading the command line with Qt's parser: help, version and at most one puzzle file.
#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QFileInfo>

CCommandLine ParseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Cellwick keeps the pencil marks of a Sudoku puzzle you solve by hand."));
    // Our own help option: Qt's would add --help-all, whose Qt options need a display to list.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Print this help and end."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Print the program's version and end."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        QStringLiteral("A puzzle file (.SUD) to open once the splash screen has gone."),
        QStringLiteral("[FILE]"));

    CCommandLine result;
    const bool bParsed = parser.parse(arguments);
    QString strError = parser.errorText();
    if (bParsed && parser.positionalArguments().size() > 1)
    {
        strError = QStringLiteral("Too many arguments: Cellwick opens one puzzle file at a time.");
    }
    else if (bParsed && parser.positionalArguments().size() == 1 &&
             parser.positionalArguments().front().isEmpty())
    {
        strError = QStringLiteral("The puzzle file's name is empty.");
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
        result.m_strFile =
            QFileInfo(parser.positionalArguments().front()).absoluteFilePath().toStdString();
    }
    return result;
}
