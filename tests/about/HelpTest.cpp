// The help command: the file found beside the executable or in the installed data folder from
// any current directory, the viewer on the right topic, links with back and forward, one viewer
// per owner, and the message for a help file that cannot be read.
#include "about/Help.h"
#include "platform/qt/HelpReader.h"
#include "platform/qt/HelpViewer.h"
#include "support/ScratchDir.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

#include <algorithm>
#include <memory>

namespace
{
const QString kHelpFile = QStringLiteral("CELLWICK.HLP");

QString SourceHelpFile()
{
    return QDir::cleanPath(QStringLiteral(CELLWICK_TEST_DATA_DIR "/../../res/CELLWICK.HLP"));
}

// The first block of the shown document that is a heading with this text.
QTextBlock FindHeading(const QTextBrowser& browser, const QString& strText)
{
    for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next())
    {
        if (block.blockFormat().headingLevel() > 0 && block.text().trimmed() == strText)
        {
            return block;
        }
    }
    return QTextBlock();
}

// The block's top edge in viewport coordinates.
int TopInViewport(const QTextBrowser& browser, const QTextBlock& block)
{
    const QRectF rect = browser.document()->documentLayout()->blockBoundingRect(block);
    return static_cast<int>(rect.top()) - browser.verticalScrollBar()->value();
}

bool IsVisible(const QTextBrowser& browser, const QString& strHeading)
{
    const QTextBlock block = FindHeading(browser, strHeading);
    if (!block.isValid())
    {
        return false;
    }
    const int nTop = TopInViewport(browser, block);
    return nTop >= 0 && nTop < browser.viewport()->height();
}

// Clicks the link whose text is strText.
bool ClickLink(QTextBrowser& browser, const QString& strText)
{
    for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next())
    {
        if (block.text().trimmed() != strText)
        {
            continue;
        }
        QTextCursor cursor(block);
        cursor.setPosition(block.position() + 1);
        browser.ensureCursorVisible();
        browser.setTextCursor(cursor);
        browser.ensureCursorVisible();
        const QRect rect = browser.cursorRect(cursor);
        QTest::mouseClick(browser.viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
        return true;
    }
    return false;
}
} // namespace

class CHelpTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_strOldCurrent = QDir::currentPath();
        m_pElsewhere = std::make_unique<CScratchDir>();
        QVERIFY(QDir::setCurrent(QString::fromStdString(m_pElsewhere->Root())));
    }

    void cleanup()
    {
        QDir::setCurrent(m_strOldCurrent);
        m_pElsewhere.reset();
    }

    // The three help menu topics, from a folder whose name has spaces and dots while the
    // current directory is somewhere else.
    void showsEachTopic_data()
    {
        QTest::addColumn<uint>("command");
        QTest::addColumn<uint>("data");
        QTest::addColumn<QString>("fragment");
        QTest::addColumn<QString>("heading");
        QTest::newRow("contents") << uint(HELP_CONTENTS) << 0u << "contents"
                                  << "Cellwick Help";
        QTest::newRow("overview") << uint(HELP_CONTEXT) << uint(HELP_CONTEXT_OVERVIEW)
                                  << "context-8"
                                  << "Overview";
        QTest::newRow("what's new")
            << uint(HELP_CONTEXT) << uint(HELP_CONTEXT_WHATSNEW) << "context-9"
            << "What's new in revision 1.00";
    }

    void showsEachTopic()
    {
        QFETCH(uint, command);
        QFETCH(uint, data);
        QFETCH(QString, fragment);
        QFETCH(QString, heading);

        const CScratchDir install;
        const QString strFolder = QString::fromStdString(install.Path("My Games.v1.2"));
        QVERIFY(QDir().mkpath(strFolder));
        QVERIFY(QFile::copy(SourceHelpFile(), strFolder + QStringLiteral("/") + kHelpFile));

        QWidget owner;
        owner.show();
        QVERIFY(ShowHelpInFolder(&owner, strFolder, kHelpFile, command, data));
        CHelpViewer* pViewer = CHelpViewer::ForOwner(&owner);
        QVERIFY(QTest::qWaitForWindowExposed(pViewer));
        QTextBrowser& browser = *pViewer->GetBrowser();

        QCOMPARE(browser.source().fragment(), fragment);
        QCOMPARE(QDir(QFileInfo(browser.source().toLocalFile()).path()), QDir(strFolder));
        QVERIFY2(IsVisible(browser, heading), qPrintable(heading));
        if (fragment != QStringLiteral("contents"))
        {
            // Scrolled to the topic: the contents heading at the top is out of view.
            QVERIFY(!IsVisible(browser, QStringLiteral("Cellwick Help")));
        }
    }

    // The public entry point looks beside the executable, not in the current directory.
    void findsTheFileBesideTheExecutable()
    {
        const QString strBeside = QCoreApplication::applicationDirPath() + "/" + kHelpFile;
        QFile::remove(strBeside);
        QVERIFY(QFile::copy(SourceHelpFile(), strBeside));
        // A decoy in the current directory must not be taken instead.
        {
            QFile decoy(QDir::current().filePath(kHelpFile));
            QVERIFY(decoy.open(QIODevice::WriteOnly));
            decoy.write("<html><body><h1><a name=\"contents\"></a>Decoy</h1></body></html>");
        }

        QWidget owner;
        QVERIFY(ShowHelp(&owner, kHelpFile, HELP_CONTEXT, HELP_CONTEXT_OVERVIEW));
        QTextBrowser& browser = *CHelpViewer::ForOwner(&owner)->GetBrowser();
        QCOMPARE(QFileInfo(browser.source().toLocalFile()).canonicalFilePath(),
                 QFileInfo(strBeside).canonicalFilePath());
        QVERIFY(FindHeading(browser, QStringLiteral("Overview")).isValid());
        QVERIFY(!FindHeading(browser, QStringLiteral("Decoy")).isValid());
    }

    // Installed, the program lies in <prefix>/bin or <prefix>/games and its help file in
    // <prefix>/share/cellwick: with nothing beside the executable, the public entry point
    // takes the file from there.
    void findsTheFileInTheInstalledDataFolder()
    {
        QFile::remove(QCoreApplication::applicationDirPath() + "/" + kHelpFile);
        QDir share(QCoreApplication::applicationDirPath() + "/../share");
        QVERIFY(!share.exists()); // made here and removed again: nothing else lies there
        QVERIFY(share.mkpath(QStringLiteral("cellwick")));
        const QString strInstalled = share.filePath(QStringLiteral("cellwick/") + kHelpFile);
        const bool bCopied = QFile::copy(SourceHelpFile(), strInstalled);

        QWidget owner;
        const bool bShown =
            bCopied && ShowHelp(&owner, kHelpFile, HELP_CONTEXT, HELP_CONTEXT_WHATSNEW);
        const QString strSource =
            CHelpViewer::ForOwner(&owner)->GetBrowser()->source().toLocalFile();
        const QString strShown = QFileInfo(strSource).canonicalFilePath();
        const QString strExpected = QFileInfo(strInstalled).canonicalFilePath();
        share.removeRecursively();
        QVERIFY(bCopied);
        QVERIFY(bShown);
        QCOMPARE(strShown, strExpected);
    }

    // Every topic is listed in the contents and each link leads to its own heading.
    void contentsLinkToEveryTopic()
    {
        QWidget owner;
        QVERIFY(ShowHelpInFolder(&owner, QFileInfo(SourceHelpFile()).path(), kHelpFile,
                                 HELP_CONTENTS, 0));
        CHelpViewer* pViewer = CHelpViewer::ForOwner(&owner);
        QVERIFY(QTest::qWaitForWindowExposed(pViewer));
        QTextBrowser& browser = *pViewer->GetBrowser();

        // The topics the help promises, with the link text of each.
        const QList<QPair<QString, QString>> topics = {
            {QStringLiteral("Overview: what Cellwick is"), QStringLiteral("Overview")},
            {QStringLiteral("Setting up a puzzle"), QStringLiteral("Setting up a puzzle")},
            {QStringLiteral("Playing with the mouse and the keys"),
             QStringLiteral("Playing with the mouse and the keys")},
            {QStringLiteral("Colours and savepoints"), QStringLiteral("Colours and savepoints")},
            {QStringLiteral("Modes, clock and pause"), QStringLiteral("Modes, clock and pause")},
            {QStringLiteral("Playing with the keyboard"),
             QStringLiteral("Playing with the keyboard")},
            {QStringLiteral("Undo"), QStringLiteral("Undo")},
            {QStringLiteral("Redo"), QStringLiteral("Redo")},
            {QStringLiteral("The puzzle assistant: new puzzles, Check, Hint"),
             QStringLiteral("The puzzle assistant: new puzzles, Check, Hint")},
            {QStringLiteral("Files"), QStringLiteral("Files")},
            {QStringLiteral("Puzzles as text: Paste puzzle and Copy puzzle"),
             QStringLiteral("Puzzles as text: Paste puzzle and Copy puzzle")},
            {QStringLiteral("Collections and the files of other programs"),
             QStringLiteral("Collections and the files of other programs")},
            {QStringLiteral("Printing"), QStringLiteral("Printing")},
            {QStringLiteral("What's new in revision 1.00"),
             QStringLiteral("What's new in revision 1.00")},
        };
        for (const auto& topic : topics)
        {
            QVERIFY(ShowHelpInFolder(&owner, QFileInfo(SourceHelpFile()).path(), kHelpFile,
                                     HELP_CONTENTS, 0));
            QVERIFY2(ClickLink(browser, topic.first), qPrintable(topic.first));
            QVERIFY2(browser.source().fragment().startsWith(QStringLiteral("context-")),
                     qPrintable(topic.first));
            QVERIFY2(IsVisible(browser, topic.second), qPrintable(topic.second));
        }
    }

    // A link, then Back and Forward; Contents returns to the contents topic.
    void linksBackAndForward()
    {
        QWidget owner;
        const QString strFolder = QFileInfo(SourceHelpFile()).path();
        QVERIFY(ShowHelpInFolder(&owner, strFolder, kHelpFile, HELP_CONTENTS, 0));
        CHelpViewer* pViewer = CHelpViewer::ForOwner(&owner);
        QVERIFY(QTest::qWaitForWindowExposed(pViewer));
        QTextBrowser& browser = *pViewer->GetBrowser();
        QVERIFY(!pViewer->GetBackButton()->isEnabled());
        QVERIFY(!pViewer->GetForwardButton()->isEnabled());

        QVERIFY(ClickLink(browser, QStringLiteral("Printing")));
        QCOMPARE(browser.source().fragment(), QStringLiteral("context-15"));
        QVERIFY(pViewer->GetBackButton()->isEnabled());

        QTest::mouseClick(pViewer->GetBackButton(), Qt::LeftButton);
        QCOMPARE(browser.source().fragment(), QStringLiteral("contents"));
        QVERIFY(IsVisible(browser, QStringLiteral("Cellwick Help")));
        QVERIFY(pViewer->GetForwardButton()->isEnabled());

        QTest::mouseClick(pViewer->GetForwardButton(), Qt::LeftButton);
        QCOMPARE(browser.source().fragment(), QStringLiteral("context-15"));
        QVERIFY(IsVisible(browser, QStringLiteral("Printing")));
        QVERIFY(!pViewer->GetForwardButton()->isEnabled());

        QTest::mouseClick(pViewer->GetContentsButton(), Qt::LeftButton);
        QCOMPARE(browser.source().fragment(), QStringLiteral("contents"));
        QVERIFY(IsVisible(browser, QStringLiteral("Cellwick Help")));
        QVERIFY(!IsVisible(browser, QStringLiteral("Printing")));
    }

    // One viewer per owner: a non-modal top-level child of the owner, reused by later
    // commands and destroyed with the owner.
    void oneViewerPerOwner()
    {
        const QString strFolder = QFileInfo(SourceHelpFile()).path();
        auto pOwner = std::make_unique<QWidget>();
        QVERIFY(ShowHelpInFolder(pOwner.get(), strFolder, kHelpFile, HELP_CONTENTS, 0));
        QPointer<CHelpViewer> pFirst = CHelpViewer::ForOwner(pOwner.get());
        QVERIFY(pFirst->isWindow());
        QVERIFY(pFirst->isVisible());
        QCOMPARE(pFirst->parentWidget(), pOwner.get());
        QCOMPARE(pFirst->windowModality(), Qt::NonModal);

        pFirst->close();
        QVERIFY(ShowHelpInFolder(pOwner.get(), strFolder, kHelpFile, HELP_CONTEXT,
                                 HELP_CONTEXT_WHATSNEW));
        QCOMPARE(CHelpViewer::ForOwner(pOwner.get()), pFirst.data());
        QVERIFY(pFirst->isVisible());
        QCOMPARE(pFirst->GetBrowser()->source().fragment(), QStringLiteral("context-9"));
        QCOMPARE(pOwner->findChildren<CHelpViewer*>().size(), 1);

        QWidget other;
        QVERIFY(ShowHelpInFolder(&other, strFolder, kHelpFile, HELP_CONTENTS, 0));
        QVERIFY(CHelpViewer::ForOwner(&other) != pFirst.data());

        pOwner.reset();
        QVERIFY(pFirst.isNull());
    }

    // A context number the file does not know shows the file from the top and says so.
    void unknownContextShowsTheContents()
    {
        QWidget owner;
        const QString strFolder = QFileInfo(SourceHelpFile()).path();
        QVERIFY(
            ShowHelpInFolder(&owner, strFolder, kHelpFile, HELP_CONTEXT, HELP_CONTEXT_OVERVIEW));
        QVERIFY(!ShowHelpInFolder(&owner, strFolder, kHelpFile, HELP_CONTEXT, 4711));
        QTextBrowser& browser = *CHelpViewer::ForOwner(&owner)->GetBrowser();
        QCOMPARE(browser.verticalScrollBar()->value(), 0);
        QVERIFY(FindHeading(browser, QStringLiteral("Cellwick Help")).isValid());
    }

    // A help file that is missing, or a folder where the file should be: a message in the
    // viewer naming the path; a later good file shows normally again.
    void unreadableHelpFileShowsAMessage_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::newRow("missing") << false;
        QTest::newRow("a folder") << true;
    }

    void unreadableHelpFileShowsAMessage()
    {
        QFETCH(bool, folder);
        const CScratchDir install;
        const QString strInstall = QString::fromStdString(install.Root());
        if (folder)
        {
            QVERIFY(QDir(strInstall).mkdir(kHelpFile));
        }
        const QString strPath = QDir(strInstall).filePath(kHelpFile);

        QWidget owner;
        QVERIFY(
            !ShowHelpInFolder(&owner, strInstall, kHelpFile, HELP_CONTEXT, HELP_CONTEXT_OVERVIEW));
        CHelpViewer* pViewer = CHelpViewer::ForOwner(&owner);
        QVERIFY(pViewer->isVisible());
        const QString strShown = pViewer->GetBrowser()->toPlainText();
        QVERIFY2(strShown.startsWith(QStringLiteral("The help file %1 could not be ").arg(strPath)),
                 qPrintable(strShown));
        QVERIFY(!pViewer->GetBackButton()->isEnabled());
        QVERIFY(!pViewer->GetContentsButton()->isEnabled());

        QVERIFY(ShowHelpInFolder(&owner, QFileInfo(SourceHelpFile()).path(), kHelpFile,
                                 HELP_CONTEXT, HELP_CONTEXT_OVERVIEW));
        QVERIFY(FindHeading(*pViewer->GetBrowser(), QStringLiteral("Overview")).isValid());
        QVERIFY(!pViewer->GetBackButton()->isEnabled());
    }

    // By ear: the topic is walked piece by piece, each a focused child of the document readers
    // see; headings are headings; a table's row is one piece; a link is followed by Enter;
    // Escape closes the viewer.
    void readByHeadingsAndParagraphs()
    {
        QWidget owner;
        owner.show();
        QVERIFY(ShowHelpInFolder(&owner, QFileInfo(SourceHelpFile()).path(), kHelpFile,
                                 HELP_CONTEXT, HELP_CONTEXT_OVERVIEW));
        CHelpViewer* pViewer = CHelpViewer::ForOwner(&owner);
        QVERIFY(QTest::qWaitForWindowActive(pViewer));
        QTextBrowser& browser = *pViewer->GetBrowser();
        QTRY_VERIFY(browser.hasFocus());
        CHelpReader& reader = *pViewer->GetReader();
        QTRY_VERIFY(!reader.Pieces().empty());
        auto current = [&reader]() { return reader.Pieces()[std::size_t(reader.Current())]; };
        auto key = [&browser](Qt::Key eKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
        { QTest::keyClick(&browser, eKey, modifiers); };

        // The topic opens on its heading, which readers see as the document's focused child.
        QCOMPARE(current().strText, QStringLiteral("Overview"));
        QCOMPARE(current().nHeading, 2);
        QAccessibleInterface* pDocument = QAccessible::queryAccessibleInterface(&browser);
        QCOMPARE(pDocument->role(), QAccessible::Document);
        QVERIFY(pDocument->text(QAccessible::Name).isEmpty());
        QCOMPARE(pDocument->childCount(), static_cast<int>(reader.Pieces().size()));
        QAccessibleInterface* pFocused = pDocument->focusChild();
        QVERIFY(pFocused != nullptr);
        QCOMPARE(pFocused->role(), QAccessible::Heading);
        QCOMPARE(pFocused->text(QAccessible::Name), QStringLiteral("Overview"));
        QVERIFY(pFocused->state().focused);
        QCOMPARE(pDocument->indexOfChild(pFocused), reader.Current());
        // What the eye sees marked is the piece: its text selected.
        QCOMPARE(browser.textCursor().selectedText(), QStringLiteral("Overview"));

        // Down reads the next paragraph, whole; Up goes back.
        key(Qt::Key_Down);
        QVERIFY(current().strText.startsWith(QStringLiteral("Cellwick keeps the bookkeeping")));
        QVERIFY(current().strText.endsWith(QStringLiteral("the writing and the erasing.")));
        QCOMPARE(pDocument->focusChild()->role(), QAccessible::Paragraph);
        QCOMPARE(pDocument->focusChild()->text(QAccessible::Name), current().strSpoken);
        key(Qt::Key_Up);
        QCOMPARE(current().strText, QStringLiteral("Overview"));
        // H and Shift+H: the next and previous topics' headings.
        key(Qt::Key_H);
        QCOMPARE(current().strText, QStringLiteral("Setting up a puzzle"));
        key(Qt::Key_H, Qt::ShiftModifier);
        QCOMPARE(current().strText, QStringLiteral("Overview"));
        // A table's row reads its cells in a line.
        const auto row = std::find_if(reader.Pieces().begin(), reader.Pieces().end(),
                                      [](const CHelpReader::CPiece& piece)
                                      { return piece.strText.startsWith(QStringLiteral("G, ")); });
        QVERIFY(row != reader.Pieces().end());
        QCOMPARE(row->strText, QStringLiteral("G, then a row and a column, takes the cursor to "
                                              "that cell: G 3 5 to row 3, column 5"));
        // Home: the contents, whose items are links; Enter follows one to its topic's heading.
        key(Qt::Key_Home);
        QCOMPARE(current().strText, QStringLiteral("Cellwick Help"));
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        QVERIFY(!current().link.isEmpty());
        const QString strTopic = current().strText;
        key(Qt::Key_Return);
        QTRY_COMPARE(current().nHeading, 2);
        QVERIFY2(strTopic.startsWith(current().strText), qPrintable(current().strText));
        QVERIFY(IsVisible(browser, current().strText));

        // Escape closes the viewer.
        key(Qt::Key_Escape);
        QTRY_VERIFY(!pViewer->isVisible());
    }

    // What a reader says of a piece has none of the punctuation it would speak aloud: "colon",
    // "left paren", "greater", "Anführungszeichen".
    void spokenTextsPauseWhereTheEyeSeesPunctuation_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("menu path, brackets") << "Board > Check (Ctrl+K) compares your board."
                                             << "Board, Check, Ctrl+K, compares your board.";
        QTest::newRow("colon, semicolon")
            << "It does not solve puzzles: you think; Cellwick writes."
            << "It does not solve puzzles, you think, Cellwick writes.";
        QTest::newRow("bracket before a stop") << "Save (menu or toolbar)."
                                               << "Save, menu or toolbar.";
        QTest::newRow("a clock's colon stays") << "Play starts the clock at 0:00."
                                               << "Play starts the clock at 0:00.";
        QTest::newRow("quotes") << "Press \u201EPlay\u201C now"
                                << "Press, Play, now";
        QTest::newRow("at the ends") << "(Ctrl+H, while playing)"
                                     << "Ctrl+H, while playing";
    }

    void spokenTextsPauseWhereTheEyeSeesPunctuation()
    {
        QFETCH(QString, text);
        QFETCH(QString, spoken);
        QCOMPARE(CHelpReader::SpokenText(text), spoken);
    }

    // The English help and each language's: the same topics under the same anchors, the same
    // techniques in their table, and every piece said without spoken punctuation.
    void everyLanguageHasEveryTopicInWordsAReaderSays_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("English") << QStringLiteral("CELLWICK.HLP");
        QTest::newRow("German") << QStringLiteral("CELLWICK_de.HLP");
        QTest::newRow("French") << QStringLiteral("CELLWICK_fr.HLP");
    }

    void everyLanguageHasEveryTopicInWordsAReaderSays()
    {
        QFETCH(QString, file);
        const QString strFolder = QFileInfo(SourceHelpFile()).path();
        auto read = [&strFolder](const QString& strName)
        {
            QFile help(strFolder + QLatin1Char('/') + strName);
            return help.open(QIODevice::ReadOnly) ? QString::fromUtf8(help.readAll()) : QString();
        };
        auto anchors = [](const QString& strText)
        {
            QStringList names;
            static const QRegularExpression kName(QStringLiteral("<a name=\"([^\"]+)\">"));
            for (auto it = kName.globalMatch(strText); it.hasNext();)
            {
                names << it.next().captured(1);
            }
            return names;
        };
        auto techniques = [](const QString& strText)
        {
            const int nBegin =
                static_cast<int>(strText.indexOf(QStringLiteral("<!-- techniques: begin")));
            const int nEnd =
                static_cast<int>(strText.indexOf(QStringLiteral("<!-- techniques: end")));
            return nBegin < 0 || nEnd < nBegin
                       ? -1
                       : static_cast<int>(
                             strText.mid(nBegin, nEnd - nBegin).count(QStringLiteral("<tr><td>")));
        };
        const QString strEnglish = read(QStringLiteral("CELLWICK.HLP"));
        const QString strText = read(file);
        QVERIFY(!strText.isEmpty());
        QCOMPARE(anchors(strText), anchors(strEnglish));
        QVERIFY(techniques(strEnglish) > 0);
        QCOMPARE(techniques(strText), techniques(strEnglish));

        QWidget owner;
        owner.show();
        QVERIFY(ShowHelpInFolder(&owner, strFolder, file, HELP_CONTENTS, 0));
        CHelpReader& reader = *CHelpViewer::ForOwner(&owner)->GetReader();
        QTRY_VERIFY(reader.Pieces().size() > 100);
        static const QRegularExpression kSpoken(
            QString::fromUtf8("[;()\"\u201E\u201C\u201D\u00AB\u00BB]|:\\s|\\s>\\s"));
        for (const CHelpReader::CPiece& piece : reader.Pieces())
        {
            QVERIFY2(!piece.strSpoken.contains(kSpoken), qPrintable(piece.strSpoken));
            QVERIFY(!piece.strSpoken.isEmpty());
        }
    }

private:
    QString m_strOldCurrent;
    std::unique_ptr<CScratchDir> m_pElsewhere;
};

QTEST_MAIN(CHelpTest)
#include "HelpTest.moc"
