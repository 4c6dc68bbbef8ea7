// The user's language: which translation the locale's languages choose, and the main window,
// its prompts, the core's texts and the command line under German and French, with the
// translations the build made beside the program and Qt's own.
#include "about/Help.h"
#include "app/CommandLine.h"
#include "app/Commands.h"
#include "app/MainDlg.h"
#include "model/BoardWnd.h"
#include "model/Modes.h"
#include "platform/Keys.h"
#include "platform/Text.h"
#include "platform/qt/Prompt.h"
#include "platform/qt/Translations.h"
#include "support/ScriptedPrompt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <array>
#include <memory>
#include <set>

namespace
{
const QString kProgram = QStringLiteral(CELLWICK_PROGRAM_PATH);

QString QtTranslations()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

// The accelerator of a menu text, lower case, or a null character.
QChar Accelerator(const QString& strText)
{
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("&([^&\\s])")).match(QString(strText).remove("&&"));
    return match.hasMatch() ? match.captured(1).at(0).toLower() : QChar();
}

// Fails when two of the texts share an accelerator.
void CheckAcceleratorsUnique(const QStringList& texts, const QString& strWhere)
{
    std::set<QChar> seen;
    for (const QString& strText : texts)
    {
        const QChar ch = Accelerator(strText);
        if (!ch.isNull())
        {
            QVERIFY2(seen.insert(ch).second,
                     qPrintable(strWhere + ": two items use &" + ch + ": " + texts.join(" | ")));
        }
    }
}

// The buttons' texts of the message box that strText opens through the real prompt, answered
// with Cancel.
QStringList MessageBoxButtons()
{
    QStringList texts;
    QTimer::singleShot(0,
                       [&texts]()
                       {
                           auto* pBox =
                               qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                           if (pBox == nullptr)
                           {
                               return;
                           }
                           for (QAbstractButton* pButton : pBox->buttons())
                           {
                               texts << pButton->text();
                           }
                           pBox->button(QMessageBox::Cancel)->click();
                       });
    CQtPrompt prompt;
    prompt.MessageBox("Text", "Caption", MB_YESNOCANCEL | MB_ICONQUESTION);
    return texts;
}
} // namespace

class CTranslationTest : public QObject
{
    Q_OBJECT

private slots:
    void languageFromTheLocale_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("expected");
        QTest::newRow("German") << QStringList{"de-DE", "de"} << "de";
        QTest::newRow("Swiss German") << QStringList{"de-CH"} << "de";
        QTest::newRow("Canadian French") << QStringList{"fr-CA", "fr"} << "fr";
        QTest::newRow("none of ours, then French") << QStringList{"it-IT", "fr-FR"} << "fr";
        QTest::newRow("English before German") << QStringList{"en-GB", "de-DE"} << "";
        QTest::newRow("English") << QStringList{"en-US"} << "";
        QTest::newRow("the C locale") << QStringList{"C"} << "";
        QTest::newRow("none of ours") << QStringList{"it-IT", "pt-BR"} << "";
        QTest::newRow("nothing") << QStringList{} << "";
    }

    void languageFromTheLocale()
    {
        QFETCH(QStringList, languages);
        QFETCH(QString, expected);
        CTranslations translations;
        QCOMPARE(translations.Load(languages, "cellwick", TranslationFolders(kProgram),
                                   QtTranslations()),
                 expected);
        QCOMPARE(translations.GetLanguage(), expected);
    }

    // An installed tree: the program in <prefix>/games, its translations in the data folder.
    void translationsFoundBesideTheProgramAndOnceInstalled()
    {
        QCOMPARE(TranslationFolders("/usr/games/cellwick"),
                 (QStringList{"/usr/games/translations/", "/usr/share/cellwick/translations/"}));
        QVERIFY2(QFile::exists(TranslationFolders(kProgram).first() + "cellwick_de.qm"),
                 "the build puts the translations beside the program");
    }

    void theWindowSpeaksTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        // How many pixels wider than in English each of the board's 27 columns of candidates
        // may be: the toolbar's buttons all take the widest caption's width, and German's
        // "Rückgängig" (Undo), the desktops' word, is the widest caption of all.
        QTest::addColumn<int>("widerBy");
        QTest::newRow("English") << "" << 0;
        QTest::newRow("German") << "de" << 5;
        QTest::newRow("French") << "fr" << 1;
    }

    void theWindowSpeaksTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(int, widerBy);
        const bool bEnglish = language.isEmpty();
        CTranslations translations;
        QCOMPARE(translations.Load({bEnglish ? QStringLiteral("en") : language}, "cellwick",
                                   TranslationFolders(kProgram), QtTranslations()),
                 language);
        translations.Install();
        QVERIFY2(bEnglish || translations.HasQtTranslation(),
                 "Qt's own translations are missing (qt6-translations-l10n)");
        // What the program's own file says for a text, to hold the window to it.
        QTranslator own;
        QVERIFY(bEnglish || own.load("cellwick_" + language, TranslationFolders(kProgram).first()));
        const auto expect = [&](const char* pszContext, const char* pszSource)
        { return bEnglish ? QString::fromUtf8(pszSource) : own.translate(pszContext, pszSource); };

        // The help in the language, beside the program (the English one for English).
        const QString strHelpFile = HelpFileForLanguage(kProgram);
        QCOMPARE(strHelpFile, bEnglish ? QStringLiteral("CELLWICK.HLP")
                                       : QStringLiteral("CELLWICK_%1.HLP").arg(language));
        QVERIFY(QFileInfo(HelpFilePath(kProgram, strHelpFile)).isFile());

        CScriptedPrompt prompt;
        CMainDlg dlg(&prompt, false);

        // Menus: every title translated, no title English; every item and its tool tip as the file
        // says; no two items of a menu, nor two titles, with the same accelerator.
        QStringList titles;
        for (const CCommandMenu& menu : GetCommandMenus())
        {
            const QString strTitle = dlg.GetMenu(menu.eMenu).title();
            QVERIFY2(!strTitle.isEmpty(), menu.pszTitle);
            QCOMPARE(strTitle, expect("Menu", menu.pszTitle));
            if (!bEnglish)
            {
                QVERIFY2(strTitle != QString::fromUtf8(menu.pszTitle),
                         qPrintable("the menu title is English: " + strTitle));
            }
            if (menu.eParent == ECommandMenu::None)
            {
                titles << strTitle;
            }
            QStringList items;
            for (QAction* pAction : dlg.GetMenu(menu.eMenu).actions())
            {
                if (!pAction->isSeparator())
                {
                    items << pAction->text();
                }
            }
            CheckAcceleratorsUnique(items, strTitle);
        }
        CheckAcceleratorsUnique(titles, "the menu bar");
        // (An item of no words, such as a digit "&5", has nothing to translate.)
        const auto hasWords = [](const char* pszText) {
            return QString::fromUtf8(pszText).contains(
                QRegularExpression(QStringLiteral("\\p{L}")));
        };
        for (const CCommand& command : GetCommands())
        {
            QAction* pAction = dlg.GetMenuAction(command.nID);
            if (command.pszMenuText != nullptr)
            {
                QCOMPARE(pAction->text(),
                         hasWords(command.pszMenuText)
                             ? expect(command.pszMenuTextGroup, command.pszMenuText)
                             : QString::fromUtf8(command.pszMenuText));
            }
            if (command.pszToolTip != nullptr)
            {
                QCOMPARE(pAction->toolTip(), expect("ToolTip", command.pszToolTip));
            }
            if (command.pszCaption != nullptr)
            {
                QCOMPARE(dlg.GetToolBar().GetButton(command.nID)->text(),
                         expect("ToolBar", command.pszCaption));
            }
        }
        // The whole toolbar shows in the window as it first opens, and the window is wider
        // than in English by no more than the language's pixels for each of the board's 27
        // columns of candidates.
        QVERIFY2(dlg.GetToolBar().sizeHint().width() <= dlg.GetToolBar().width(),
                 qPrintable(QString("toolbar %1 px wide, shown %2 px")
                                .arg(dlg.GetToolBar().sizeHint().width())
                                .arg(dlg.GetToolBar().width())));
        static QSize s_englishBoard;
        const QSize board = dlg.GetBoardHost()->size();
        if (bEnglish)
        {
            s_englishBoard = board;
        }
        QVERIFY2(board.height() == s_englishBoard.height() &&
                     board.width() <= s_englishBoard.width() + 27 * widerBy,
                 qPrintable(QString("board %1 x %2, in English %3 x %4")
                                .arg(board.width())
                                .arg(board.height())
                                .arg(s_englishBoard.width())
                                .arg(s_englishBoard.height())));
        // Each status text fits its pane, the clock at its widest.
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        dlg.GetBoard().SetTime(59 * 60 * 1000 + 59 * 1000);
        for (int nMode : {MODE_PLAY, MODE_PAUSED, MODE_COMPLETE, MODE_SETUP})
        {
            dlg.SetPlayMode(nMode);
            QCoreApplication::processEvents();
            for (const QLabel* pPane : dlg.GetStatusBar().findChildren<QLabel*>())
            {
                const int nText = pPane->fontMetrics().horizontalAdvance(pPane->text());
                QVERIFY2(nText <= pPane->contentsRect().width(),
                         qPrintable(QString("\"%1\" is %2 px, its pane %3 px")
                                        .arg(pPane->text())
                                        .arg(nText)
                                        .arg(pPane->contentsRect().width())));
            }
        }

        // The status line, and the core's texts through the installed translator.
        QCOMPARE(QString::fromStdString(dlg.GetPaneText(0)), expect("CMainDlg", "Setup"));
        QCOMPARE(
            QString::fromStdString(dlg.GetBoard().DescribeCell(4, 2)),
            expect("Board", "%1, empty").arg(expect("Board", "Row %1, column %2").arg("3", "5")) +
                expect("Board", ", allows %1").arg("1 2 3 4 5 6 7 8 9"));
        const std::string strCells =
            TrN("PuzzleText", "it has %n cells, a puzzle has 81", nullptr, 80);
        QCOMPARE(QString::fromStdString(strCells),
                 QCoreApplication::translate("PuzzleText", "it has %n cells, a puzzle has 81",
                                             nullptr, 80));
        QVERIFY(strCells.find("80") != std::string::npos);

        // A question through the prompt interface.
        dlg.GetBoard().NewFromGivens({5, 3});
        dlg.OnBoardChanged();
        prompt.AnswerBox(IDCANCEL);
        dlg.OnBoardNew();
        QCOMPARE(prompt.m_asked.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(prompt.m_asked[0].strText),
                 expect("CMainDlg", "Shall I save this board first"));
        QCOMPARE(QString::fromStdString(prompt.m_asked[0].strCaption), expect("CMainDlg", "Save"));

        // The standard buttons of a real message box, from Qt's own translation.
        const QStringList buttons = MessageBoxButtons();
        QCOMPARE(buttons.size(), 3);
        for (const char* pszEnglish : {"&Yes", "&No", "Cancel"})
        {
            QCOMPARE(buttons.contains(QString::fromLatin1(pszEnglish)), bEnglish);
        }

        // Counts take the language's plural forms: one minute is not two.
        if (!bEnglish)
        {
            const QString strOne =
                QCoreApplication::translate("CMainDlg", "%n minutes", nullptr, 1);
            const QString strTwo =
                QCoreApplication::translate("CMainDlg", "%n minutes", nullptr, 2);
            QVERIFY2(strOne.startsWith("1 ") && strTwo.startsWith("2 ") &&
                         strOne.mid(2) != strTwo.mid(2),
                     qPrintable(strOne + " / " + strTwo));
        }

        // The command line's help, Qt's parts and ours.
        const std::string strHelp = ParseCommandLine({"cellwick", "--help"}).m_strOutput;
        for (const char* pszEnglish : {"Usage:", "Options:", "Print this help and end."})
        {
            QCOMPARE(strHelp.find(pszEnglish) != std::string::npos, bEnglish);
        }

        // A digit key the board refuses says "Unchanged, " and why, the reason going on in the
        // same sentence: in the language, and in lower case but for the digit it may begin
        // with. A 5 in the top left corner keeps a 5 out of its own cell and, as the cursor
        // moves on, out of a cell of its row, of its box and of its column.
        CBoardWnd& puzzle = dlg.GetBoard();
        std::array<int, 81> givens{};
        givens[0] = 5;
        puzzle.NewFromGivens(givens);
        const struct
        {
            UINT nKey;
            const char* pszWhy;
        } refusals[] = {
            {0, "%1 is already here"},
            {VK_RIGHT, "%1 is already in this row"},
            {VK_DOWN, "%1 is already in this box"},
            {VK_LEFT, "%1 is already in this column"},
        };
        for (const auto& refusal : refusals)
        {
            if (refusal.nKey != 0)
            {
                puzzle.OnKeyDown(refusal.nKey, 1, 0);
            }
            (void)puzzle.TakeSaid();
            puzzle.OnChar('5', 1, 0);
            const QString strSaid = QString::fromStdString(puzzle.TakeSaid());
            const QString strWhy = expect("Board", refusal.pszWhy).arg(5);
            QCOMPARE(strSaid, expect("Board", "Unchanged, %1").arg(strWhy));
            const QRegularExpressionMatch first =
                QRegularExpression(QStringLiteral("\\p{L}")).match(strWhy);
            QVERIFY2(first.hasMatch() && first.captured().at(0).isLower(), qPrintable(strSaid));
        }
    }
};

QTEST_MAIN(CTranslationTest)
#include "TranslationTest.moc"
