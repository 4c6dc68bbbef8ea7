// The command line: what each form asks for; help, version and errors from the built program,
// which prints them without a window (help and version without any display at all); and a file
// named there, opened as Open opens one, or explained and the board left empty.
#include "MainDlgFixture.h"

#include "app/CommandLine.h"
#include "support/BoardFile.h"
#include "support/ScratchDir.h"

#include <QDir>
#include <QProcess>
#include <QtTest>

#include <fstream>

using fixture::CWindow;

// QTest data tables store their cells as QVariant, so the enum must be a known metatype before a
// column of it is added or fetched. The macro has to stand at global scope, outside the unnamed
// namespace below.
Q_DECLARE_METATYPE(CCommandLine::EAction)

namespace
{
// CELLWICK_BUILD_DIR is joined to the path as adjacent literals, so it must expand to a quoted
// string. The program has to be built there before this test runs.
const QString kProgram = QStringLiteral(CELLWICK_BUILD_DIR "/src/cellwick");

struct CRun
{
    // Stays -1 when the program did not start or did not finish in time; RunProgram sets -2 after
    // a crash. Neither equals the 0 or 1 that the tests expect.
    int nExitCode = -1;
    QString strOut;
    QString strErr;
};

// Runs the program with arguments on platform, with no display to connect to.
CRun RunProgram(const QStringList& arguments, const QString& strPlatform)
{
    QProcess process;
    // Starts from the test's own environment, so library paths and the like stay as they are, and
    // takes out just the two display variables. An xcb run then has nothing to connect to, while
    // offscreen needs no display.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), strPlatform);
    process.setProcessEnvironment(env);
    process.start(kProgram, arguments);
    CRun run;
    // False after 60 seconds, and also when the program could not be started. The second wait lets
    // the killed process end before the QProcess is destroyed; the caller gets -1 and empty texts.
    if (!process.waitForFinished(60000))
    {
        process.kill();
        process.waitForFinished();
        return run;
    }
    // exitCode() means something only after a normal exit, so a crash is given its own value
    // instead of a number that could pass for a result.
    run.nExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.strOut = QString::fromUtf8(process.readAllStandardOutput());
    run.strErr = QString::fromUtf8(process.readAllStandardError());
    return run;
}
} // namespace

class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the arguments without the program's name, then what the parser must answer. A
    // Run row leaves the output column empty, and a Print or Fail row leaves the file column
    // empty.
    void whatEachFormAsksFor_data()
    {
        using A = CCommandLine::EAction;
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<A>("action");
        QTest::addColumn<QString>("file");   // Run: the file to open
        QTest::addColumn<QString>("output"); // Print, Fail: text the output starts with
        // A relative name must come back absolute, joined to the current folder: from /home/x,
        // boards/p.SUD becomes /home/x/boards/p.SUD.
        const QString cwd = QDir::currentPath();
        QTest::newRow("nothing") << QStringList() << A::Run << QString() << QString();
        QTest::newRow("an absolute file") << QStringList{QStringLiteral("/tmp/p.SUD")} << A::Run
                                          << QStringLiteral("/tmp/p.SUD") << QString();
        QTest::newRow("a relative file") << QStringList{QStringLiteral("boards/p.SUD")} << A::Run
                                         << cwd + QStringLiteral("/boards/p.SUD") << QString();
        // After "--" a leading dash no longer marks an option, so "-p" is a file in the current
        // folder.
        QTest::newRow("a file after --") << QStringList{QStringLiteral("--"), QStringLiteral("-p")}
                                         << A::Run << cwd + QStringLiteral("/-p") << QString();
        QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << A::Print << QString()
                                << QStringLiteral("Usage: ");
        QTest::newRow("-h") << QStringList{QStringLiteral("-h")} << A::Print << QString()
                            << QStringLiteral("Usage: ");
        QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << A::Print
                                   << QString() << QStringLiteral("Cellwick 1.00\n");
        // The version wins over the file: the action is Print, and the file must come back empty
        // although one was named.
        QTest::newRow("-v with a file")
            << QStringList{QStringLiteral("-v"), QStringLiteral("p.SUD")} << A::Print << QString()
            << QStringLiteral("Cellwick 1.00\n");
        QTest::newRow("an unknown option")
            << QStringList{QStringLiteral("--bogus")} << A::Fail << QString()
            << QStringLiteral("cellwick: Unknown option 'bogus'.\n\nUsage: ");
        // An error wins over help, wherever the good option stands, so a mistyped option is not
        // hidden by the usage text.
        QTest::newRow("--help with an unknown option")
            << QStringList{QStringLiteral("--help"), QStringLiteral("--bogus")} << A::Fail
            << QString() << QStringLiteral("cellwick: Unknown option 'bogus'.");
        QTest::newRow("two files")
            << QStringList{QStringLiteral("a.SUD"), QStringLiteral("b.SUD")} << A::Fail << QString()
            << QStringLiteral("cellwick: Too many arguments");
        // One empty argument is not the same as no argument: the first row of the table runs with
        // an empty board, this one fails.
        QTest::newRow("an empty name") << QStringList{QString()} << A::Fail << QString()
                                       << QStringLiteral("cellwick: The puzzle file's name");
    }

    void whatEachFormAsksFor()
    {
        QFETCH(QStringList, arguments);
        QFETCH(CCommandLine::EAction, action);
        QFETCH(QString, file);
        QFETCH(QString, output);
        // The parser gets the whole argument list, with the program's path first as in argv, so
        // the row's arguments begin at index 1.
        std::vector<std::string> raw{"/usr/bin/cellwick"};
        for (const QString& strArgument : arguments)
        {
            raw.push_back(strArgument.toStdString());
        }
        const CCommandLine commandLine = ParseCommandLine(raw);
        QCOMPARE(commandLine.m_eAction, action);
        QCOMPARE(QString::fromStdString(commandLine.m_strFile), file);
        const QString strOutput = QString::fromStdString(commandLine.m_strOutput);
        // Only the start is compared, since the usage text goes on after it. In a Run row the
        // expected start is empty and fits any text, so the isEmpty check below does the work
        // there.
        QVERIFY2(strOutput.startsWith(output), qPrintable(strOutput));
        if (action == CCommandLine::EAction::Run)
        {
            QVERIFY(strOutput.isEmpty());
        }
        else
        {
            QVERIFY(strOutput.endsWith(QLatin1Char('\n')));
        }
        // The version rows are Print too but show no usage, so the action alone cannot choose.
        // Fail rows, and Print rows whose expected start is "Usage: ", are checked.
        if (action == CCommandLine::EAction::Fail || output.startsWith(QStringLiteral("Usage")))
        {
            // The usage names the file argument and both options.
            QVERIFY(strOutput.contains(QStringLiteral("[FILE]")));
            QVERIFY(strOutput.contains(QStringLiteral("--help")));
            QVERIFY(strOutput.contains(QStringLiteral("--version")));
        }
    }

    void helpAndVersionPrintWithoutADisplay()
    {
        // With no display, making a window would end the program with Qt's platform error.
        const CRun help = RunProgram({QStringLiteral("--help")}, QStringLiteral("xcb"));
        // If the program had made its application object first, Qt would have aborted for want of
        // a display, and the code would be -2 here.
        QCOMPARE(help.nExitCode, 0);
        QVERIFY2(help.strOut.startsWith(QStringLiteral("Usage: ")), qPrintable(help.strOut));
        QVERIFY(help.strOut.contains(QStringLiteral("[FILE]")));
        QVERIFY2(help.strErr.isEmpty(), qPrintable(help.strErr));

        const CRun version = RunProgram({QStringLiteral("--version")}, QStringLiteral("xcb"));
        QCOMPARE(version.nExitCode, 0);
        QCOMPARE(version.strOut, QStringLiteral("Cellwick 1.00\n"));
        QVERIFY2(version.strErr.isEmpty(), qPrintable(version.strErr));
    }

    void wrongCommandLinesFailWithTheUsage()
    {
        // The window system's options are taken out first, so they are no error.
        const CRun withQtOption = RunProgram(
            {QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--version")},
            QStringLiteral("xcb"));
        // Had -platform and its value reached the program's own parser, the run would not end with
        // 0 and the bare version text. The option also overrides the xcb set in the environment.
        QCOMPARE(withQtOption.nExitCode, 0);
        QCOMPARE(withQtOption.strOut, QStringLiteral("Cellwick 1.00\n"));

        // These runs use offscreen, because only help and version are required to work with no
        // usable display platform.
        for (const QStringList& arguments :
             {QStringList{QStringLiteral("--bogus")},
              QStringList{QStringLiteral("a.SUD"), QStringLiteral("b.SUD")}})
        {
            const CRun run = RunProgram(arguments, QStringLiteral("offscreen"));
            QCOMPARE(run.nExitCode, 1);
            QVERIFY(run.strOut.isEmpty());
            // The message is looked for anywhere in the error stream, which leaves room for lines
            // that Qt itself may print there. Standard output, in contrast, must stay empty.
            QVERIFY2(run.strErr.contains(QStringLiteral("cellwick: ")), qPrintable(run.strErr));
            QVERIFY2(run.strErr.contains(QStringLiteral("Usage: ")), qPrintable(run.strErr));
        }
    }

    // A name that is not UTF-8 (as a Latin-1 system writes "cafe" with its accent) keeps its
    // bytes from the command line to the file's opening.
    void namesThatAreNotUtf8KeepTheirBytes_data()
    {
        // The columns hold bytes, not QString: decoding to QString would replace the invalid bytes
        // before the parser saw them.
        QTest::addColumn<QByteArrayList>("arguments");
        QTest::addColumn<QByteArray>("file");
        const QByteArray cwd = QFile::encodeName(QDir::currentPath());
        // The bytes ff and fe occur nowhere in UTF-8, and e9 would need two continuation bytes but
        // is followed by a dot, so three bytes of this name cannot be decoded.
        const QByteArray name("\xff\xfe-caf\xe9.SUD");
        QTest::newRow("relative") << QByteArrayList{name} << cwd + "/" + name;
        QTest::newRow("absolute") << QByteArrayList{"/tmp/" + name} << "/tmp/" + name;
        QTest::newRow("in a folder of such a name")
            << QByteArrayList{"/tmp/\xe9t\xe9/p.SUD"} << QByteArray("/tmp/\xe9t\xe9/p.SUD");
        QTest::newRow("after --") << QByteArrayList{"--", name} << cwd + "/" + name;
        QTest::newRow("before --") << QByteArrayList{name, "--"} << cwd + "/" + name;
        // Two names that read alike as text are still told apart by their bytes.
        QTest::newRow("a name like an option after --")
            << QByteArrayList{"--", "-\xff"} << cwd + "/-\xff";
        // The path is cleaned as well as made absolute: "./a/.." drops out and the ff byte stays
        // as it was.
        QTest::newRow("dots") << QByteArrayList{"./a/../\xff.SUD"} << cwd + "/\xff.SUD";
    }
    void namesThatAreNotUtf8KeepTheirBytes()
    {
        QFETCH(QByteArrayList, arguments);
        QFETCH(QByteArray, file);
        std::vector<std::string> raw{"/usr/bin/cellwick"};
        for (const QByteArray& argument : arguments)
        {
            raw.push_back(argument.toStdString());
        }
        const CCommandLine commandLine = ParseCommandLine(raw);
        QCOMPARE(commandLine.m_eAction, CCommandLine::EAction::Run);
        // Compared as bytes, since as QString a wrong byte could pass: ff and fe both decode to
        // the same replacement character.
        QCOMPARE(QByteArray::fromStdString(commandLine.m_strFile), file);
    }

    // Such a file opens, and the title shows its name as Qt reads it.
    void fileNotNamedInUtf8Opens()
    {
        const CScratchDir dir;
        const std::string strPath = dir.Path("\xff\xfe-caf\xe9.SUD");
        QVERIFY(board_file::WriteOneGiven(strPath, MODE_PLAY, 2000));
        CWindow w;
        w.dlg().OpenBoardFile(strPath);
        QVERIFY(w.prompt.m_asked.empty());
        QCOMPARE(w.board().GetFileName(), strPath);
        QCOMPARE(w.board().GetDigit(0, 0), 9);
        // Each of the three undecodable bytes shows as U+FFFD, which is ef bf bd in UTF-8. The
        // "[*]" is Qt's place for the modified mark, and windowTitle() returns it unreplaced.
        QCOMPARE(w.dlg().windowTitle(),
                 QString::fromUtf8("\xef\xbf\xbd\xef\xbf\xbd-caf\xef\xbf\xbd.SUD[*] - Cellwick"));
        // Save writes the same file, and the folder kept for the dialogs is its own folder.
        w.Place(1, 0);
        w.Command(ID_BOARD_SAVE);
        QVERIFY(w.prompt.m_asked.empty());
        QVERIFY(!w.board().IsModified());
        // If Save had built its path from the decoded title, a second file with another name would
        // now lie in the folder.
        QCOMPARE(dir.List().size(), size_t(1));
        CBoardWnd saved;
        QVERIFY(saved.LoadFromFile(strPath));
        // Place(1, 0) filled cell 1 of box 0, read back as GetDigit(0, 1). SolutionIndex counts
        // digits from 0, hence the + 1.
        QCOMPARE(saved.GetDigit(0, 1), fixture::SolutionIndex(1, 0) + 1);
    }

    void fileOfTheCommandLineOpensAsOpenWould()
    {
        const CScratchDir dir;
        const std::string strPath = dir.Path("p.SUD");
        // Paused differs from the Setup mode of an empty board, so the mode checks below cannot
        // pass unless the mode came from the file.
        QVERIFY(board_file::WriteOneGiven(strPath, MODE_PAUSED, 61000));
        CWindow w;
        w.dlg().OpenBoardFile(strPath);
        QVERIFY(w.prompt.m_asked.empty());
        // The name is already known, so no file dialog may open; m_asked above covers the message
        // boxes.
        QVERIFY(w.prompt.m_dialogs.empty());
        QCOMPARE(w.board().GetFileName(), strPath);
        QCOMPARE(w.board().GetDigit(0, 0), 9);
        QCOMPARE(w.board().GetMode(), MODE_PAUSED);
        QCOMPARE(w.board().GetTime(), 61000u);
        QVERIFY(!w.board().IsModified());
        QCOMPARE(w.ModePane(), std::string("Paused"));
        QVERIFY(w.Pressed(ID_MODE_PAUSE));
        QCOMPARE(w.dlg().windowTitle(), QStringLiteral("p.SUD[*] - Cellwick"));
    }

    void badFileOfTheCommandLineIsExplainedAndTheBoardStaysEmpty_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing") << "missing";
        QTest::newRow("a folder") << "folder";
        QTest::newRow("no puzzle in it") << "foreign";
    }

    void badFileOfTheCommandLineIsExplainedAndTheBoardStaysEmpty()
    {
        QFETCH(QString, kind);
        const CScratchDir dir;
        const std::string strPath = dir.Path("bad.SUD");
        // A row of kind "missing" takes neither branch, so nothing exists at the path when it is
        // opened.
        if (kind == QLatin1String("folder"))
        {
            QVERIFY(QDir().mkpath(QString::fromStdString(strPath)));
        }
        else if (kind == QLatin1String("foreign"))
        {
            std::ofstream(strPath, std::ios::binary) << "just some notes\n";
        }
        CWindow w;
        w.dlg().OpenBoardFile(strPath);
        QCOMPARE(w.prompt.m_asked.size(), size_t{1});
        const std::string& strText = w.prompt.m_asked[0].strText;
        // rfind with position 0 looks at the very start only, so this is a "starts with" test. The
        // text after the path is left free, as the reason may differ with the kind of file.
        QVERIFY2(strText.rfind("Cellwick could not open the file\n" + strPath, 0) == 0,
                 strText.c_str());
        QCOMPARE(w.prompt.m_asked[0].strCaption, std::string("Open"));
        QCOMPARE(w.prompt.m_asked[0].nType, MB_OK | MB_ICONEXCLAMATION);
        // The path that failed must not stay behind as the board's file, or a later Save would be
        // aimed at it.
        QCOMPARE(w.board().GetFileName(), std::string());
        QCOMPARE(w.board().GetMode(), MODE_SETUP);
        QVERIFY(!w.board().IsModified());
        for (int b = 0; b < 9; ++b)
        {
            for (int c = 0; c < 9; ++c)
            {
                QCOMPARE(w.board().GetDigit(b, c), 0);
            }
        }
        QCOMPARE(w.ModePane(), std::string("Setup"));
        QCOMPARE(w.dlg().windowTitle(), QStringLiteral("Cellwick"));
    }
};

QTEST_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
