// The search for data files: the folders looked in for any executable path, and which file is
// taken from a real tree when it lies beside the program, in the installed data folder, in both,
// in neither, or a folder stands in its place.
#include "platform/qt/DataFiles.h"
#include "support/ScratchDir.h"

#include <QDir>
#include <QFile>
#include <QTest>

// Checks the data-file search in two stages, each a table of rows that Qt Test feeds to the slot
// of the same name without _data. The first compares the folder list as pure text, with no disk
// access by the test itself. The second builds a fresh tree for each row and compares the one path
// chosen from it.
class CDataFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void foldersBesideAndInstalled_data()
    {
        QTest::addColumn<QString>("executable");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("/usr/bin") << "/usr/bin/cellwick"
                                  << QStringList{"/usr/bin/", "/usr/share/cellwick/"};
        QTest::newRow("/usr/games")
            << "/usr/games/cellwick" << QStringList{"/usr/games/", "/usr/share/cellwick/"};
        // The folder ends at the last slash, so spaces and the dots in My Games.v1.2 or bin.x86
        // must not cut it short.
        QTest::newRow("spaces and dots") << "/home/ann/My Games.v1.2/bin.x86/cellwick.bin"
                                         << QStringList{"/home/ann/My Games.v1.2/bin.x86/",
                                                        "/home/ann/My Games.v1.2/share/cellwick/"};
        // With no parent name to drop, the second folder is reached by "..", whereas /usr/bin/
        // simply becomes /usr/.
        QTest::newRow("root folder") << "/cellwick" << QStringList{"/", "/../share/cellwick/"};
        QTest::newRow("no folder") << "cellwick" << QStringList{"", "../share/cellwick/"};
    }

    void foldersBesideAndInstalled()
    {
        QFETCH(QString, executable);
        QFETCH(QStringList, expected);
        QCOMPARE(DataFolders(executable), expected);
    }

    // A tree laid out as an install: <root>/games/cellwick and <root>/share/cellwick/.
    void findsTheFirstRegularFile_data()
    {
        QTest::addColumn<bool>("beside");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<bool>("folderBeside");
        QTest::addColumn<QString>("expected");
        QTest::newRow("beside only") << true << false << false << "games/CELLWICK.HLP";
        QTest::newRow("installed only") << false << true << false << "share/cellwick/CELLWICK.HLP";
        QTest::newRow("both: beside wins") << true << true << false << "games/CELLWICK.HLP";
        // A path comes back even when no file exists, so a result does not prove that the file is
        // there.
        QTest::newRow("neither: the installed path")
            << false << false << false << "share/cellwick/CELLWICK.HLP";
        QTest::newRow("a folder beside is passed over")
            << false << true << true << "share/cellwick/CELLWICK.HLP";
    }

    void findsTheFirstRegularFile()
    {
        QFETCH(bool, beside);
        QFETCH(bool, installed);
        QFETCH(bool, folderBeside);
        QFETCH(QString, expected);

        const CScratchDir tree;
        const QString strRoot = QString::fromStdString(tree.Root()) + "/";
        // Both folders exist in every row, so only what lies in them decides the result.
        QVERIFY(QDir().mkpath(strRoot + "games"));
        QVERIFY(QDir().mkpath(strRoot + "share/cellwick"));
        const auto put = [](const QString& strPath)
        {
            QFile file(strPath);
            return file.open(QIODevice::WriteOnly) && file.write("help") == 4;
        };
        if (beside)
        {
            QVERIFY(put(strRoot + "games/CELLWICK.HLP"));
        }
        if (installed)
        {
            QVERIFY(put(strRoot + "share/cellwick/CELLWICK.HLP"));
        }
        // Not to be combined with beside in a row: mkdir fails when a file already has the name.
        if (folderBeside)
        {
            QVERIFY(QDir().mkdir(strRoot + "games/CELLWICK.HLP"));
        }
        // The program file games/cellwick is never created; only its path matters.
        QCOMPARE(FindDataFile(strRoot + "games/cellwick", QStringLiteral("CELLWICK.HLP")),
                 strRoot + expected);
    }
};

QTEST_GUILESS_MAIN(CDataFilesTest)
#include "DataFilesTest.moc"
