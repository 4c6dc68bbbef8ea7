// Where Open and Save As start, asked through scripted prompts: the board's folder, else the
// folder last used (kept across runs), else the documents folder, else home; never the working
// folder by accident.
#include "MainDlgFixture.h"

#include "app/StartFolder.h"
#include "support/ScratchDir.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QtTest>

#include <fstream>
#include <memory>
#include <sys/stat.h>

using fixture::CWindow;

class StartFolderTest : public QObject
{
    Q_OBJECT

private:
    // Each case has a home, a settings folder and a working folder of its own.
    std::unique_ptr<CScratchDir> m_pRoot;
    QByteArray m_oldHome;
    QByteArray m_oldConfig;
    QString m_strOldCurrent;

    // The settings file as the program finds it, written or read here directly.
    QSettings Settings() const
    {
        return QSettings(Root("settings/Cellwick/Cellwick.conf"), QSettings::IniFormat);
    }
    QString Root(const char* pszPath) const
    {
        return QString::fromStdString(m_pRoot->Path(pszPath));
    }
    std::string Folder(const char* pszPath) const { return Root(pszPath).toStdString(); }
    std::string MakeFolder(const char* pszPath) const
    {
        QDir().mkpath(Root(pszPath));
        return Folder(pszPath);
    }
    // A small puzzle file to open.
    std::string MakePuzzle(const char* pszFolder, const char* pszName) const
    {
        const std::string strPath = MakeFolder(pszFolder) + "/" + pszName;
        std::ofstream(strPath, std::ios::binary) << "[GENERAL]\r\nMODE=0\r\nTIME=0\r\n";
        return strPath;
    }
    // The folder the next Open dialog of w starts in (the dialog is cancelled).
    static std::string OpenFolder(CWindow& w)
    {
        w.prompt.Clear();
        w.prompt.AnswerOpen("");
        w.Command(ID_BOARD_OPEN);
        return w.prompt.m_folders.size() == 1 ? w.prompt.m_folders[0] : "(no dialog)";
    }
    static std::string SaveAsFolder(CWindow& w)
    {
        w.prompt.Clear();
        w.prompt.AnswerSave("");
        w.Command(ID_BOARD_SAVEAS);
        return w.prompt.m_folders.size() == 1 ? w.prompt.m_folders[0] : "(no dialog)";
    }

private slots:
    void init()
    {
        m_pRoot = std::make_unique<CScratchDir>();
        QVERIFY(QDir().mkpath(Root("home/Documents")));
        QVERIFY(QDir().mkpath(Root("work")));
        m_oldHome = qgetenv("HOME");
        qputenv("HOME", Root("home").toLocal8Bit());
        m_strOldCurrent = QDir::currentPath();
        QVERIFY(QDir::setCurrent(Root("work")));
        m_oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", Root("settings").toLocal8Bit());
    }

    void cleanup()
    {
        QDir::setCurrent(m_strOldCurrent);
        qputenv("HOME", m_oldHome);
        qputenv("XDG_CONFIG_HOME", m_oldConfig);
        m_pRoot.reset();
    }

    void firstRunStartsInTheDocumentsFolderElseHome()
    {
        CWindow w;
        QCOMPARE(OpenFolder(w), Folder("home/Documents"));
        QCOMPARE(SaveAsFolder(w), Folder("home/Documents"));
        QVERIFY(QDir(Root("home/Documents")).removeRecursively());
        QCOMPARE(OpenFolder(w), Folder("home"));
        QCOMPARE(SaveAsFolder(w), Folder("home"));
        QCOMPARE(w.prompt.m_nUnscripted, 0);
    }

    void theBoardsFolderThenTheFolderLastUsed()
    {
        const std::string strSaved = MakeFolder("saved") + "/a.SUD";
        const std::string strOther = MakePuzzle("other", "b.SUD");
        CWindow w;
        w.Place(0, 0);
        w.prompt.AnswerSave(strSaved);
        w.Command(ID_BOARD_SAVEAS);
        QCOMPARE(OpenFolder(w), Folder("saved"));
        QCOMPARE(SaveAsFolder(w), Folder("saved"));

        // A second window, as a later run: no board file, so the folder last used.
        {
            CWindow later;
            QCOMPARE(OpenFolder(later), Folder("saved"));
            // Opening elsewhere makes that the folder last used...
            later.prompt.AnswerOpen(strOther);
            later.Command(ID_BOARD_OPEN);
            QCOMPARE(later.board().GetFileName(), strOther);
        }
        // ...but the first window's board keeps its own folder until it has none.
        QCOMPARE(OpenFolder(w), Folder("saved"));
        w.Command(ID_BOARD_NEW);
        QCOMPARE(OpenFolder(w), Folder("other"));
        QCOMPARE(SaveAsFolder(w), Folder("other"));
    }

    void commandLineFileCountsAsUsed()
    {
        const std::string strFile = MakePuzzle("from the shell", "c.SUD");
        {
            CWindow w;
            w.dlg().OpenBoardFile(strFile);
            QCOMPARE(w.board().GetFileName(), strFile);
            QCOMPARE(OpenFolder(w), Folder("from the shell"));
        }
        CWindow later;
        QCOMPARE(OpenFolder(later), Folder("from the shell"));
        // Kept in the user's settings of the program, where a later run finds it.
        QVERIFY(QFile::exists(Root("settings/Cellwick/Cellwick.conf")));
    }

    void cancelledOrFailedFilesAreNotRemembered()
    {
        const std::string strSaved = MakeFolder("saved") + "/a.SUD";
        const std::string strUnwritable = Folder("no such folder") + "/x.SUD";
        const std::string strUnreadable = MakeFolder("a folder.SUD");
        CWindow w;
        w.Place(0, 0);
        w.prompt.AnswerSave(strSaved);
        w.Command(ID_BOARD_SAVEAS);
        w.prompt.AnswerSave(strUnwritable);
        w.Command(ID_BOARD_SAVEAS);
        QCOMPARE(w.board().GetFileName(), strSaved);
        w.prompt.AnswerBox(IDNO);
        w.prompt.AnswerOpen(strUnreadable);
        w.Command(ID_BOARD_OPEN);
        QCOMPARE(w.board().GetFileName(), strSaved);

        CWindow later;
        QCOMPARE(OpenFolder(later), Folder("saved"));
    }

    void foldersThatAreGoneArePassedOver()
    {
        const std::string strSaved = MakeFolder("saved") + "/a.SUD";
        const std::string strOther = MakePuzzle("other", "b.SUD");
        CWindow w;
        w.prompt.AnswerOpen(strOther);
        w.Command(ID_BOARD_OPEN);
        w.prompt.AnswerSave(strSaved);
        w.Command(ID_BOARD_SAVEAS); // the last folder used is "saved", the board's too
        {
            CWindow other;
            other.prompt.AnswerOpen(strOther);
            other.Command(ID_BOARD_OPEN); // now "other"
        }
        QCOMPARE(OpenFolder(w), Folder("saved"));
        QVERIFY(QDir(Root("saved")).removeRecursively());
        QCOMPARE(OpenFolder(w), Folder("other"));
        QVERIFY(QDir(Root("other")).removeRecursively());
        QCOMPARE(OpenFolder(w), Folder("home/Documents"));
        QVERIFY(QDir(Root("home/Documents")).removeRecursively());
        QCOMPARE(SaveAsFolder(w), Folder("home"));
    }

    // The folder last used is kept as its bytes, so that one whose name is not UTF-8 comes back
    // as it was; a folder kept as text by an earlier version still counts.
    void foldersKeepTheirBytes()
    {
        const std::string strFolder = MakeFolder("saved") + "/\xe9t\xe9 \xff";
        QCOMPARE(::mkdir(strFolder.c_str(), 0755), 0);
        {
            CWindow w;
            w.Place(0, 0);
            w.prompt.AnswerSave(strFolder + "/a.SUD");
            w.Command(ID_BOARD_SAVEAS);
            QVERIFY(!w.board().IsModified());
            QCOMPARE(OpenFolder(w), strFolder);
        }
        QCOMPARE(Settings().value(QStringLiteral("Dialogs/LastFolder")).toByteArray(),
                 QByteArray::fromStdString(strFolder));
        QCOMPARE(DialogStartFolder(""), strFolder);

        Settings().setValue(QStringLiteral("Dialogs/LastFolder"), Root("saved"));
        QCOMPARE(Settings().value(QStringLiteral("Dialogs/LastFolder")).typeId(),
                 QMetaType::QString);
        QCOMPARE(DialogStartFolder(""), Folder("saved"));
    }

    void neverTheWorkingFolderByAccident()
    {
        // A folder kept as a relative name would mean the working folder: it is passed over.
        Settings().setValue(QStringLiteral("Dialogs/LastFolder"), QStringLiteral("."));
        QCOMPARE(DialogStartFolder(""), Folder("home/Documents"));
        // So is a board file without a folder that exists.
        QCOMPARE(DialogStartFolder("gone/a.SUD"), Folder("home/Documents"));
        QVERIFY(QDir(Root("home/Documents")).removeRecursively());
        const std::string strStart = DialogStartFolder("");
        QCOMPARE(strStart, Folder("home"));
        QVERIFY(strStart != QDir::currentPath().toStdString());
    }
};

QTEST_MAIN(StartFolderTest)
#include "StartFolderTest.moc"
