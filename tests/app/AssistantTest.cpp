// The puzzle assistant in the window: its commands' texts, keys and greying; Play's question;
// Check's answer in the hint panel and its marks; the hint's rungs in the hint pane and their reset
// at a change; the digit highlight; the dead ends; new puzzles at each level, their settings, and
// making one cancelled, replaced, or cut short by Exit or by the window going.
#include "MainDlgFixture.h"
#include "SettingsFixture.h"
#include "app/PuzzleMaker.h"
#include "model/BoardGrid.h"
#include "solve/Cancel.h"
#include "solve/Count.h"
#include "solve/Grade.h"
#include "solve/StepText.h"
#include "support/ScratchDir.h"
#include "view/BoardStyle.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

using fixture::CWindow;
using fixture::DeliverPosted;
using fixture::DigitKey;
using fixture::KeyAt;
using fixture::kPuzzle;
using fixture::LoadPlay;
using fixture::LoadSetup;
using fixture::ShowActive;

namespace
{
// The solution of kPuzzle.
const char kSolution[] =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
const char kPlayHint[] = "Left-click to select, Right-click to toggle";

int Right(int n)
{
    return kSolution[n] - '0';
}

// An empty cell, with a digit its row, column and box allow that is not the solution's.
std::pair<int, int> WrongButAllowed(CWindow& w)
{
    const solve::CGrid grid = GridOf(w.board());
    for (int n = 0; n < 81; ++n)
    {
        for (int d = 1; d <= 9 && grid.GetDigit(n) == 0; ++d)
        {
            if (d != Right(n) && (grid.RuleCandidates(n) & solve::DigitBit(d)) != 0)
            {
                return {n, d};
            }
        }
    }
    return {-1, 0};
}

QString CellName(CWindow& w, int n)
{
    QAccessibleInterface* pTable = QAccessible::queryAccessibleInterface(w.dlg().GetBoardHost());
    return pTable->child(n)->text(QAccessible::Name);
}

// How many pixels of the board's cell n, as the board paints itself, have the colour cr.
int PixelsOf(CWindow& w, int n, COLORREF cr)
{
    const QImage image =
        w.dlg().GetBoardHost()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int nCell = w.dlg().GetBoardHost()->width() / 9;
    const int nCellHeight = w.dlg().GetBoardHost()->height() / 9;
    const qreal r = image.devicePixelRatio();
    const QColor colour(GetRValue(cr), GetGValue(cr), GetBValue(cr));
    int nCount = 0;
    for (int y = static_cast<int>(n / 9 * nCellHeight * r);
         y < static_cast<int>((n / 9 + 1) * nCellHeight * r); ++y)
    {
        for (int x = static_cast<int>(n % 9 * nCell * r);
             x < static_cast<int>((n % 9 + 1) * nCell * r); ++x)
        {
            nCount += image.pixelColor(x, y) == colour ? 1 : 0;
        }
    }
    return nCount;
}

// Waits for a puzzle being made, then for the events its arrival posts.
bool WaitForPuzzle(CWindow& w)
{
    const bool bDone = QTest::qWaitFor([&w]() { return !w.dlg().IsMakingPuzzle(); }, 30000);
    DeliverPosted();
    return bDone;
}

// A stand-in for the generator that makes nothing until it is cancelled, and counts its runs.
struct CBlockingGenerator
{
    std::shared_ptr<std::atomic<int>> pRuns = std::make_shared<std::atomic<int>>(0);
    std::shared_ptr<std::atomic<int>> pEnded = std::make_shared<std::atomic<int>>(0);

    CPuzzleMaker::CGenerator operator()() const
    {
        return [pRuns = pRuns, pEnded = pEnded](solve::ELevel, std::uint64_t,
                                                const std::atomic<bool>* pCancel)
        {
            ++*pRuns;
            while (!pCancel->load())
            {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            ++*pEnded;
            return std::optional<solve::CPuzzle>();
        };
    }
};

// A stand-in for the hint's engine that takes as long as the test wants: it answers as the
// engine does once released, and gives up when its work is cancelled (solve::IsCancelled, the
// hook the engine's slow searches call). It counts the runs that ended each way.
struct CSlowHints
{
    std::shared_ptr<std::atomic<bool>> pRelease = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<std::atomic<int>> pAnswered = std::make_shared<std::atomic<int>>(0);
    std::shared_ptr<std::atomic<int>> pCancelled = std::make_shared<std::atomic<int>>(0);

    CMainDlg::CHintFinder operator()() const
    {
        return [pRelease = pRelease, pAnswered = pAnswered,
                pCancelled = pCancelled](const CHintQuestion& question)
        {
            while (!pRelease->load())
            {
                if (solve::IsCancelled())
                {
                    ++*pCancelled;
                    return CAssistantAnswer{};
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            ++*pAnswered;
            return AnswerHint(question);
        };
    }
};

// Counts the paint events of a widget.
class CPaintCounter : public QObject
{
public:
    explicit CPaintCounter(QWidget* pWidget) { pWidget->installEventFilter(this); }
    int m_nPaints = 0;

protected:
    bool eventFilter(QObject*, QEvent* pEvent) override
    {
        m_nPaints += pEvent->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};
} // namespace

class AssistantTest : public QObject
{
    Q_OBJECT

private:
    fixture::CScratchSettings m_settings;

private slots:
    void init() { m_settings.Clear(); }

    void commandsTextsKeysAndGreying()
    {
        struct CRow
        {
            UINT nID;
            const char* pszText;
            const char* pszKey;
            // Enabled in setup, play, paused, complete.
            bool bEnabled[4];
        };
        const CRow kRows[] = {
            {ID_BOARD_NEWPUZZLE_EASY, "&Easy", "", {true, true, true, true}},
            {ID_BOARD_NEWPUZZLE_MEDIUM, "&Medium", "", {true, true, true, true}},
            {ID_BOARD_NEWPUZZLE_HARD, "&Hard", "", {true, true, true, true}},
            {ID_BOARD_NEWPUZZLE_FIENDISH, "&Fiendish", "", {true, true, true, true}},
            {ID_BOARD_NEWPUZZLE_DIABOLICAL, "&Diabolical", "", {true, true, true, true}},
            {ID_BOARD_NEWPUZZLE_AGAIN,
             "&Same level again",
             "Ctrl+Shift+N",
             {true, true, true, true}},
            {ID_BOARD_CHECK, "Check", "Ctrl+K", {true, true, false, false}},
            {ID_BOARD_WHY, "Why?", "Ctrl+Shift+K", {false, false, false, false}},
            {ID_BOARD_HINT, "Hint", "Ctrl+H", {false, true, false, false}},
            {ID_VIEW_HIGHLIGHT_NONE, "&None", "Alt+0", {true, true, true, true}},
            {ID_VIEW_HIGHLIGHT_NONE + 1, "&1", "Alt+1", {true, true, true, true}},
            {ID_VIEW_HIGHLIGHT_NONE + 9, "&9", "Alt+9", {true, true, true, true}},
            {ID_VIEW_DEADENDS, "&Mark dead ends", "", {true, true, true, true}},
        };
        CWindow w;
        ShowActive(w);
        auto check = [&w, &kRows](int nMode)
        {
            for (const CRow& row : kRows)
            {
                const QAction* pAction = w.dlg().GetMenuAction(row.nID);
                QVERIFY2(pAction != nullptr, row.pszText);
                QCOMPARE(pAction->text(), QString::fromLatin1(row.pszText));
                QCOMPARE(pAction->shortcut().toString(), QString::fromLatin1(row.pszKey));
                QVERIFY2(!pAction->toolTip().isEmpty() && pAction->toolTip() != pAction->text(),
                         row.pszText);
                QVERIFY2(pAction->isEnabled() == row.bEnabled[nMode], row.pszText);
            }
        };
        check(MODE_SETUP);
        LoadPlay(w);
        check(MODE_PLAY);
        w.Command(ID_MODE_PAUSE);
        check(MODE_PAUSED);
        w.Command(ID_MODE_PLAY);
        for (int n = 0; n < 81; ++n)
        {
            if (kPuzzle[n] == '0')
            {
                KeyAt(w, n, DigitKey(Right(n)));
            }
        }
        QCOMPARE(w.board().GetMode(), MODE_COMPLETE);
        check(MODE_COMPLETE);
        // Greyed commands do not run by their keys either: no box, no hint.
        w.prompt.Clear();
        QTest::keyClick(&w.dlg(), Qt::Key_K, Qt::ControlModifier);
        QTest::keyClick(&w.dlg(), Qt::Key_H, Qt::ControlModifier);
        QVERIFY(w.prompt.m_asked.empty());
        QCOMPARE(w.HintPane(), std::string("Press setup to setup a new board"));
    }

    void playAsksAboutTheGivens_data()
    {
        QTest::addColumn<QString>("givens");
        QTest::addColumn<QString>("question");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("mode");
        std::string strNone(81, '0');
        for (int x = 0; x < 8; ++x)
        {
            strNone[static_cast<std::size_t>(x)] = static_cast<char>('1' + x);
        }
        strNone[9 * 4 + 8] = '9';
        // The puzzle's first three rows alone.
        const QString strSeveral =
            QString::fromLatin1(kPuzzle).left(27) + QString(54, QLatin1Char('0'));
        const QString kNoQuestion;
        QTest::newRow("one solution")
            << QString::fromLatin1(kPuzzle) << kNoQuestion << 0 << int(MODE_PLAY);
        for (int nAnswer : {IDYES, IDNO})
        {
            const bool bYes = nAnswer == IDYES;
            QTest::addRow("no solution, %s", bYes ? "Yes" : "No")
                << QString::fromStdString(strNone)
                << QStringLiteral("This puzzle has no solution. Play it anyway?") << nAnswer
                << int(bYes ? MODE_PLAY : MODE_SETUP);
            QTest::addRow("several, %s", bYes ? "Yes" : "No")
                << strSeveral
                << QStringLiteral("This puzzle has more than one solution. Play it anyway?")
                << nAnswer << int(bYes ? MODE_PLAY : MODE_SETUP);
        }
    }

    void playAsksAboutTheGivens()
    {
        QFETCH(QString, givens);
        QFETCH(QString, question);
        QFETCH(int, answer);
        QFETCH(int, mode);
        // By the key, the toolbar and the menu alike: each goes through Play.
        for (int nWay = 0; nWay < 3; ++nWay)
        {
            CWindow w;
            w.prompt.ForgetStandingAnswers();
            ShowActive(w);
            LoadSetup(w, givens.toStdString());
            KeyAt(w, 10, Qt::Key_Right); // a cursor move: no change
            CBoardWnd before;
            before.CopyFrom(w.board());
            const int nUndo = w.board().GetUndoCount();
            if (!question.isEmpty())
            {
                w.prompt.AnswerBox(answer);
            }
            if (nWay == 0)
            {
                QTest::keyClick(&w.dlg(), Qt::Key_F5);
            }
            else if (nWay == 1)
            {
                w.dlg().GetToolBar().GetButton(ID_MODE_PLAY)->click();
            }
            else
            {
                w.dlg().GetMenuAction(ID_MODE_PLAY)->trigger();
            }
            DeliverPosted();
            if (question.isEmpty())
            {
                QVERIFY(w.prompt.m_asked.empty());
            }
            else
            {
                QCOMPARE(w.prompt.m_asked.size(), size_t{1});
                QCOMPARE(QString::fromStdString(w.prompt.m_asked[0].strText), question);
                QCOMPARE(w.prompt.m_asked[0].strCaption, std::string("Play"));
                // Return must not start a puzzle without a solution: No is its default.
                const bool bNone = question.contains(QStringLiteral("no solution"));
                QCOMPARE(w.prompt.m_asked[0].nType,
                         MB_YESNO | MB_ICONQUESTION | (bNone ? MB_DEFBUTTON2 : 0));
            }
            QCOMPARE(w.board().GetMode(), mode);
            if (mode == MODE_SETUP)
            {
                // No: the board as it was, no step to undo, setup's status line.
                QVERIFY(w.board().SameStateAs(before));
                QCOMPARE(w.board().GetUndoCount(), nUndo);
                QCOMPARE(w.ModePane(), std::string("Setup"));
                QVERIFY(w.Pressed(ID_MODE_SETUP));
            }
            else
            {
                QCOMPARE(w.ModePane(), std::string("Playing - 0:00"));
            }
        }
    }

    void checkCountsMarksAndForgets()
    {
        CWindow w;
        ShowActive(w);
        LoadPlay(w);
        const auto [nWrong, nWrongDigit] = WrongButAllowed(w);
        QVERIFY(nWrong >= 0);
        KeyAt(w, nWrong, DigitKey(nWrongDigit));
        // A candidate that belongs, struck by hand in a cell apart from the wrong digit.
        int nStruck = 80;
        while (GridOf(w.board()).GetDigit(nStruck) != 0 ||
               !w.board().CellAt(nStruck).GetCandidate(Right(nStruck) - 1) ||
               solve::RowOf(nStruck) == solve::RowOf(nWrong))
        {
            --nStruck;
        }
        KeyAt(w, nStruck, DigitKey(Right(nStruck)), Qt::ControlModifier);
        CBoardWnd before;
        before.CopyFrom(w.board());

        const CBoardStyle& style = CBoardStyle::Standard();
        QCOMPARE(PixelsOf(w, nWrong, style.crErrorOutline), 0);
        w.prompt.Clear();
        const std::uint32_t nTime = w.board().GetTime();
        QTest::keyClick(&w.dlg(), Qt::Key_K, Qt::ControlModifier);
        // The answer is in the panel whole and in the pane on one line, with no box: the clock
        // has not stopped for it. A mistake in play offers Why? beside the panel.
        QVERIFY(w.prompt.m_asked.empty());
        QVERIFY(w.dlg().GetWhyButton().isVisible());
        QVERIFY(w.dlg().GetMenuAction(ID_BOARD_WHY)->isEnabled());
        // Each cell named, in reading order (the wrong digit lies in a row above the strike),
        // in the panel and the pane alike.
        QVERIFY(nWrong < nStruck);
        const std::string strNamed = "The " + std::to_string(nWrongDigit) + " in " +
                                     solve::CellName(nWrong) + " is wrong. In " +
                                     solve::CellName(nStruck) + " the struck " +
                                     std::to_string(Right(nStruck)) + " belongs.";
        QCOMPARE(w.dlg().GetHintPanel().text().toStdString(), strNamed);
        // The panel wraps short of the button, which stands beside it under the board.
        const QRect panel = w.dlg().GetHintPanel().geometry();
        const QRect why = w.dlg().GetWhyButton().geometry();
        QVERIFY(why.left() > panel.right() && why.top() == panel.top());
        QVERIFY(why.right() < w.dlg().GetHintPanel().parentWidget()->width());
        QCOMPARE(w.HintPane(), strNamed);
        w.dlg().OnTimer(0);
        QCOMPARE(w.board().GetTime(), nTime + 100);
        QVERIFY(w.board().SameStateAs(before));
        // Both cells outlined in the error colour and named so, and no other.
        for (int n = 0; n < 81; ++n)
        {
            const bool bMarked = n == nWrong || n == nStruck;
            QVERIFY2((PixelsOf(w, n, style.crErrorOutline) > 0) == bMarked,
                     qPrintable(QString::number(n)));
        }
        QVERIFY(CellName(w, nWrong).endsWith(QStringLiteral(", marked wrong")));
        QVERIFY(CellName(w, nStruck)
                    .contains(QStringLiteral(", the struck %1 belongs here").arg(Right(nStruck))));

        // A cursor move keeps the marks; the next change drops them.
        KeyAt(w, 0, Qt::Key_Right);
        QVERIFY(PixelsOf(w, nWrong, style.crErrorOutline) > 0);
        QTest::keyClick(&w.dlg(), Qt::Key_Z, Qt::ControlModifier);
        DeliverPosted();
        QVERIFY(w.dlg().GetHintPanel().text().isEmpty());
        QVERIFY(!w.dlg().GetWhyButton().isVisible());
        QVERIFY(!w.dlg().GetMenuAction(ID_BOARD_WHY)->isEnabled());
        QCOMPARE(w.HintPane(), std::string(kPlayHint));
        QCOMPARE(PixelsOf(w, nWrong, style.crErrorOutline), 0);
        QCOMPARE(PixelsOf(w, nStruck, style.crErrorOutline), 0);
        QVERIFY(!CellName(w, nWrong).contains(QStringLiteral("marked")));

        QTest::keyClick(&w.dlg(), Qt::Key_Z, Qt::ControlModifier);
        // Nothing wrong: the panel alone, no box.
        w.prompt.Clear();
        w.Command(ID_BOARD_CHECK);
        QCOMPARE(w.HintPane(), std::string("No mistakes so far."));
        QVERIFY(!w.dlg().GetWhyButton().isVisible());

        // In setup, the givens: the same count as Play's.
        w.Command(ID_MODE_SETUP);
        w.Command(ID_BOARD_CHECK);
        QCOMPARE(w.HintPane(), std::string("This puzzle has exactly one solution."));
        LoadSetup(w, std::string(kPuzzle).substr(0, 27) + std::string(54, '0'));
        w.Command(ID_BOARD_CHECK);
        QCOMPARE(w.HintPane(), std::string("This puzzle has more than one solution."));
        QVERIFY(w.prompt.m_asked.empty());
    }

    // The assistant's own bar: New puzzle with the menu's submenu, Hint and Check with the
    // menu's texts, keys in the tool tips, greyed as the menu items are, and giving them.
    void assistantBarGivesTheMenusCommands()
    {
        CWindow w;
        ShowActive(w);
        // The bar's own buttons, without the overflow arrow Qt keeps in every toolbar.
        QList<QToolButton*> buttons;
        for (QAction* pAction : w.dlg().GetAssistantBar().actions())
        {
            if (auto* pButton =
                    qobject_cast<QToolButton*>(w.dlg().GetAssistantBar().widgetForAction(pAction)))
            {
                buttons << pButton;
            }
        }
        QStringList texts;
        for (const QToolButton* pButton : buttons)
        {
            texts << pButton->text();
            QVERIFY(!pButton->icon().isNull());
            QCOMPARE(pButton->focusPolicy(), Qt::NoFocus);
        }
        QCOMPARE(texts, (QStringList{"New puzzle", "Hint", "Check"}));
        QCOMPARE(buttons[0]->menu(), &w.dlg().GetMenu(ECommandMenu::BoardNewPuzzle));
        QVERIFY(buttons[1]->toolTip().startsWith(QStringLiteral("Hint (Ctrl+H): Points at ")));
        QVERIFY(buttons[2]->toolTip().startsWith(QStringLiteral("Check (Ctrl+K): Names the ")));
        // The toolbar of before is as it was: no button of the assistant's on it.
        for (const UINT nID : w.dlg().GetToolBar().GetItemIds())
        {
            QVERIFY(nID != ID_BOARD_HINT && nID != ID_BOARD_CHECK);
        }

        // In setup Hint is greyed, Check is not; in play both give their answers.
        QVERIFY(!buttons[1]->isEnabled());
        QVERIFY(buttons[2]->isEnabled());
        LoadPlay(w);
        QVERIFY(buttons[1]->isEnabled());
        QTest::mouseClick(buttons[1], Qt::LeftButton);
        QTRY_VERIFY(!w.dlg().IsEngineBusy());
        QVERIFY(w.HintPane().rfind("Look at ", 0) == 0);
        QTest::mouseClick(buttons[2], Qt::LeftButton);
        QCOMPARE(w.HintPane(), std::string("No mistakes so far."));
        w.Command(ID_MODE_PAUSE);
        QVERIFY(!buttons[1]->isEnabled());
        QVERIFY(!buttons[2]->isEnabled());
    }

    // At the window's starting size a hint of many cells is read whole under the board, with
    // no pointer on it: the panel wraps it and grows, and the board gives back the room after.
    void hintPanelShowsTheWholeHint_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("one cell") << QStringLiteral("Look at row 3.");
        QTest::newRow("a pair") << QStringLiteral(
            "Pointing pair in box 8: 9 is struck from row 8, column 1, row 8, column 2 and "
            "row 8, column 3.");
        QTest::newRow("a long chain")
            << QStringLiteral("If row 1, column 2 is not 4, then row 1, column 7 is 4, so row 3, "
                              "column 7 is not 4, so row 3, column 9 is 4, so row 6, column 9 "
                              "is not 4, so row 6, column 2 is 4. Either way row 4, column 2, "
                              "row 5, column 2 and row 9, column 2 cannot be 4: 4 is struck "
                              "from row 4, column 2, row 5, column 2 and row 9, column 2.");
    }

    void hintPanelShowsTheWholeHint()
    {
        QFETCH(QString, text);
        CWindow w;
        ShowActive(w);
        LoadPlay(w);
        const QRect boardBefore = w.dlg().GetBoardHost()->geometry();
        const std::string strText = text.toStdString();
        w.dlg().SetHintFinder(
            [strText](const CHintQuestion&)
            {
                CAssistantAnswer answer;
                answer.m_strText = strText;
                answer.m_marks.m_nHintRung = 3;
                return answer;
            });
        QTest::keyClick(&w.dlg(), Qt::Key_H, Qt::ControlModifier);
        QTRY_VERIFY(!w.dlg().IsEngineBusy());
        QCOMPARE(w.HintPane(), strText);

        const QLabel& panel = w.dlg().GetHintPanel();
        const QRect board = w.dlg().GetBoardHost()->geometry();
        const QRect status = w.dlg().GetStatusBar().geometry();
        QVERIFY(panel.isVisible());
        QCOMPARE(panel.text(), text);
        QVERIFY(panel.wordWrap());
        // Every line of it fits: the height the text needs at the panel's width.
        QVERIFY2(panel.contentsRect().height() >= panel.heightForWidth(panel.width()),
                 qPrintable(QStringLiteral("%1 < %2")
                                .arg(panel.contentsRect().height())
                                .arg(panel.heightForWidth(panel.width()))));
        QVERIFY(panel.fontMetrics().horizontalAdvance(text) > panel.width() || text.size() < 40);
        QVERIFY(panel.geometry().top() > board.bottom());
        QVERIFY(panel.geometry().bottom() < status.top());
        QVERIFY(panel.geometry().right() < w.dlg().GetClientArea()->width());
        QCOMPARE(board.width() % 27, 0);
        QCOMPARE(board.height() % 27, 0);
        QCOMPARE(board.width(), boardBefore.width());

        // The next change of the board drops the hint's marks: the panel empties, and the board
        // has its old size again.
        w.board().SetMarks(CBoardMarks{});
        w.dlg().OnBoardChanged();
        QVERIFY(panel.text().isEmpty());
        QCOMPARE(w.dlg().GetBoardHost()->geometry(), boardBefore);
    }

    void hintClimbsItsRungsInTheHintPane()
    {
        CWindow w;
        ShowActive(w);
        LoadPlay(w);
        CBoardWnd before;
        before.CopyFrom(w.board());
        const QLabel* pPane = w.dlg().GetStatusBar().findChildren<QLabel*>().at(1);
        std::vector<std::string> texts;
        for (int nPress = 0; nPress < 4; ++nPress)
        {
            QTest::keyClick(&w.dlg(), Qt::Key_H, Qt::ControlModifier);
            DeliverPosted();
            texts.push_back(w.HintPane());
            // What screen readers get is the pane's name.
            QCOMPARE(pPane->accessibleName().toStdString(), texts.back());
            QVERIFY(w.board().SameStateAs(before));
        }
        QVERIFY2(texts[0].rfind("Look at ", 0) == 0, texts[0].c_str());
        QVERIFY(texts[1] != texts[0]);
        // The third rung ends with the step: where its digit goes.
        QVERIFY2(texts[2].find(" goes in row ") != std::string::npos, texts[2].c_str());
        QVERIFY2(texts[2].rfind(texts[1].substr(0, texts[1].size() - 1), 0) == 0, texts[2].c_str());
        QCOMPARE(texts[3], texts[2]);
        // A text wider than the pane is shown whole where the pointer rests on it; one that
        // fits gets no tip.
        QLabel* pWidePane = w.dlg().GetStatusBar().findChildren<QLabel*>().at(1);
        const QFont paneFont = pWidePane->font();
        auto tipOverPane = [pWidePane]
        {
            QToolTip::hideText();
            const QPoint at(4, pWidePane->height() / 2);
            QHelpEvent help(QEvent::ToolTip, at, pWidePane->mapToGlobal(at));
            QApplication::sendEvent(pWidePane, &help);
            return QToolTip::isVisible() ? QToolTip::text().toStdString() : std::string();
        };
        QFont font = paneFont;
        for (const auto& [nPixels, strTip] : {std::pair{6, std::string()}, std::pair{60, texts[2]}})
        {
            font.setPixelSize(nPixels);
            pWidePane->setFont(font);
            QCOMPARE(tipOverPane(), strTip);
        }
        pWidePane->setFont(paneFont);
        // Check finds nothing wrong: its answer takes the pane, the hint's marks stay, and the
        // next press stays on the hint's rung.
        w.Command(ID_BOARD_CHECK);
        QCOMPARE(w.HintPane(), std::string("No mistakes so far."));
        w.Command(ID_BOARD_HINT);
        QCOMPARE(w.HintPane(), texts[2]);

        // The step's cell is tinted and named; carried out, the pane and marks go back.
        const solve::CStep step =
            solve::FindStep(GridOf(w.board()), CountGivens(w.board()).m_solution).m_step;
        const CBoardStyle& style = CBoardStyle::Standard();
        QVERIFY(PixelsOf(w, step.m_nPlaceCell, style.crHintChangeTint) > 0);
        QVERIFY(CellName(w, step.m_nPlaceCell)
                    .contains(QStringLiteral(", in the hint for %1, ").arg(step.m_nPlaceDigit)));
        KeyAt(w, step.m_nPlaceCell, DigitKey(step.m_nPlaceDigit));
        QCOMPARE(w.HintPane(), std::string(kPlayHint));
        QCOMPARE(pPane->accessibleName().toStdString(), std::string(kPlayHint));
        QCOMPARE(PixelsOf(w, step.m_nPlaceCell, style.crHintChangeTint), 0);
        QVERIFY(!CellName(w, step.m_nPlaceCell).contains(QStringLiteral("hint")));

        // After a change the ladder starts again; the first rung tints the place it names.
        w.Command(ID_BOARD_HINT);
        QVERIFY(w.HintPane().rfind("Look at ", 0) == 0);
        int nTinted = 0;
        for (int n = 0; n < 81; ++n)
        {
            nTinted += PixelsOf(w, n, style.crHintTint) > 0 ? 1 : 0;
        }
        QVERIFY2(nTinted >= 9, qPrintable(QString::number(nTinted)));
        // A mode change is a change too.
        w.Command(ID_MODE_PAUSE);
        QCOMPARE(w.HintPane(), std::string("Press Play to Continue"));
        w.Command(ID_MODE_PLAY);
        QCOMPARE(w.HintPane(), std::string(kPlayHint));

        // A wrong digit on the board: no step, but a pointer to Check.
        const auto [nWrong, nWrongDigit] = WrongButAllowed(w);
        KeyAt(w, nWrong, DigitKey(nWrongDigit));
        w.Command(ID_BOARD_HINT);
        QCOMPARE(w.HintPane(), std::string("The board has a mistake. Check, Ctrl+K, shows where."));
        // Sent to Check, the player finds its outline still there after the next press of Hint.
        w.Command(ID_BOARD_CHECK);
        QVERIFY(PixelsOf(w, nWrong, style.crErrorOutline) > 0);
        w.Command(ID_BOARD_HINT);
        QCOMPARE(w.HintPane(), std::string("The board has a mistake. Check, Ctrl+K, shows where."));
        QVERIFY(PixelsOf(w, nWrong, style.crErrorOutline) > 0);
        QVERIFY(CellName(w, nWrong).endsWith(QStringLiteral(", marked wrong")));
    }

    // A hint the engine takes long over: the window paints and ticks meanwhile, under the busy
    // pointer, and takes no move; Escape (or the box's Cancel) stops the engine's search and
    // leaves the board, its marks and the pane as they were; a hint that comes in the end is
    // shown as a quick one is.
    void aSlowHintKeepsTheWindowAnswering()
    {
        CWindow w;
        ShowActive(w);
        LoadPlay(w);
        w.Command(ID_BOARD_HINT);
        const CBoardMarks marks = w.board().GetMarks();
        const std::string strRung1 = w.HintPane();
        QCOMPARE(marks.m_nHintRung, 1);
        CBoardWnd before;
        before.CopyFrom(w.board());
        const CSlowHints slow;
        w.dlg().SetHintFinder(slow());
        CPaintCounter paints(w.dlg().GetBoardHost());
        for (int nWay = 0; nWay < 2; ++nWay)
        {
            QTest::keyClick(&w.dlg(), Qt::Key_H, Qt::ControlModifier);
            QVERIFY(w.dlg().IsEngineBusy());
            QVERIFY(QApplication::overrideCursor() != nullptr);
            // The event loop runs: a timer fires and the board repaints.
            bool bTicked = false;
            QTimer::singleShot(10, [&bTicked]() { bTicked = true; });
            paints.m_nPaints = 0;
            w.dlg().GetBoardHost()->update();
            QTRY_VERIFY(bTicked && paints.m_nPaints > 0);
            // No move reaches the board meanwhile, and Hint is greyed: not even a reader's
            // action on its item starts another.
            QTest::keyClick(&w.dlg(), DigitKey(Right(2)));
            DeliverPosted();
            QVERIFY(w.board().SameStateAs(before));
            QVERIFY(!w.dlg().GetMenuAction(ID_BOARD_HINT)->isEnabled());
            w.dlg().GetMenuAction(ID_BOARD_HINT)->trigger();
            QVERIFY(w.dlg().IsEngineBusy());
            if (nWay == 0)
            {
                QTest::keyClick(&w.dlg(), Qt::Key_Escape);
            }
            else
            {
                // Past half a second, the box of a hint, with Cancel.
                QTRY_VERIFY_WITH_TIMEOUT(w.dlg().GetPuzzleProgress() != nullptr &&
                                             w.dlg().GetPuzzleProgress()->isVisible(),
                                         5000);
                QProgressDialog* pProgress = w.dlg().GetPuzzleProgress();
                QCOMPARE(pProgress->windowTitle(), QStringLiteral("Hint"));
                QCOMPARE(pProgress->labelText(), QStringLiteral("Looking for the next step..."));
                pProgress->findChild<QPushButton*>()->click();
                QVERIFY(!pProgress->isVisible());
            }
            QVERIFY(!w.dlg().IsEngineBusy());
            QVERIFY(w.dlg().GetMenuAction(ID_BOARD_HINT)->isEnabled());
            QCOMPARE(slow.pCancelled->load(), nWay + 1);
            QVERIFY(QApplication::overrideCursor() == nullptr);
            DeliverPosted();
            QVERIFY(w.board().SameStateAs(before));
            QVERIFY(w.board().GetMarks() == marks);
            QCOMPARE(w.HintPane(), strRung1);
            QTRY_VERIFY(w.dlg().isActiveWindow());
        }
        // Let go, the engine's answer comes: the next rung, as a quick hint shows it.
        QTest::keyClick(&w.dlg(), Qt::Key_H, Qt::ControlModifier);
        QVERIFY(w.dlg().IsEngineBusy());
        slow.pRelease->store(true);
        QTRY_VERIFY(!w.dlg().IsEngineBusy());
        QCOMPARE(slow.pAnswered->load(), 1);
        QCOMPARE(w.board().GetMarks().m_nHintRung, 2);
        QVERIFY(w.HintPane() != strRung1);
        QVERIFY(QApplication::overrideCursor() == nullptr);
        QVERIFY(w.board().SameStateAs(before));
        // A quick answer is there as the command returns.
        w.Command(ID_BOARD_HINT);
        QCOMPARE(w.board().GetMarks().m_nHintRung, 3);
        QVERIFY(!w.dlg().IsEngineBusy());
        QCOMPARE(slow.pAnswered->load(), 2);
    }

    // Readers hear a hint as it appears in the pane; marks that come or go with a change do not
    // hide what the change did, which is still said of its one cell.
    void readersHearTheHintAndEveryChangeBesideTheMarks()
    {
        CWindow w;
        std::vector<QString> announced;
        w.dlg().GetAccessibility().SetEventTap(
            [&announced, &w](QAccessibleEvent& event)
            {
                // The focus of a spoken text: anything's but a cell's.
                QAccessibleInterface* pIface = event.accessibleInterface();
                if (event.type() == QAccessible::Focus &&
                    event.object() != w.dlg().GetBoardHost() && pIface != nullptr)
                {
                    announced.push_back(pIface->text(QAccessible::Name));
                }
            });
        auto take = [&announced]()
        {
            DeliverPosted();
            DeliverPosted();
            std::vector<QString> texts;
            texts.swap(announced);
            return texts;
        };
        ShowActive(w);
        QTRY_VERIFY(w.dlg().GetBoardHost()->hasFocus());
        LoadPlay(w);
        take();
        w.Command(ID_BOARD_HINT);
        QCOMPARE(take(), std::vector<QString>{QString::fromStdString(w.HintPane())});

        // Check marks two cells; a strike in a third then drops both marks, and is said.
        const auto [nWrong, nWrongDigit] = WrongButAllowed(w);
        KeyAt(w, nWrong, DigitKey(nWrongDigit));
        int nStruck = 80;
        while (GridOf(w.board()).GetDigit(nStruck) != 0 ||
               !w.board().CellAt(nStruck).GetCandidate(Right(nStruck) - 1))
        {
            --nStruck;
        }
        KeyAt(w, nStruck, DigitKey(Right(nStruck)), Qt::ControlModifier);
        w.Command(ID_BOARD_CHECK);
        take();
        int nOther = 0;
        while (GridOf(w.board()).GetDigit(nOther) != 0 || nOther == nStruck)
        {
            ++nOther;
        }
        const int nDigit = [&]()
        {
            for (int d = 1; d <= 9; ++d)
            {
                if (w.board().CellAt(nOther).GetCandidate(d - 1))
                {
                    return d;
                }
            }
            return 0;
        }();
        QVERIFY(nDigit != 0);
        KeyAt(w, nOther, DigitKey(nDigit), Qt::ControlModifier);
        QVERIFY(!CellName(w, nWrong).contains(QStringLiteral("marked")));
        const std::vector<QString> heard = take();
        QVERIFY2(!heard.empty() && heard.back().contains(CellName(w, nOther)),
                 qPrintable(QStringList(heard.begin(), heard.end()).join(QStringLiteral(" | "))));
    }

    void highlightDigitTintsItsCellsUntilChanged()
    {
        const CScratchDir dir;
        CWindow w;
        ShowActive(w);
        LoadPlay(w);
        const CBoardStyle& style = CBoardStyle::Standard();
        QTest::keyClick(&w.dlg(), Qt::Key_5, Qt::AltModifier);
        DeliverPosted();
        QCOMPARE(w.board().GetHighlightDigit(), 5);
        QVERIFY(w.dlg().GetMenuAction(ID_VIEW_HIGHLIGHT_NONE + 5)->isChecked());
        QVERIFY(!w.dlg().GetMenuAction(ID_VIEW_HIGHLIGHT_NONE)->isChecked());
        // The given 5 at row 1, column 1 and an empty cell that shows 5; not a cell without it.
        QVERIFY(PixelsOf(w, 0, style.crHighlightTint) > 0);
        QVERIFY(CellName(w, 0).endsWith(QStringLiteral(", highlighted")));
        QCOMPARE(PixelsOf(w, 1, style.crHighlightTint), 0);
        QVERIFY(w.board().IsHighlighted(80) == w.board().CellAt(80).GetCandidate(4));

        // It stays through a change, and the file saved knows nothing of it.
        KeyAt(w, 2, DigitKey(Right(2)));
        QCOMPARE(w.board().GetHighlightDigit(), 5);
        const std::string strWith = dir.Path("with.SUD");
        const std::string strWithout = dir.Path("without.SUD");
        QVERIFY(w.board().SaveToFile(strWith));
        QTest::keyClick(&w.dlg(), Qt::Key_0, Qt::AltModifier);
        DeliverPosted();
        QCOMPARE(w.board().GetHighlightDigit(), 0);
        QVERIFY(w.dlg().GetMenuAction(ID_VIEW_HIGHLIGHT_NONE)->isChecked());
        QCOMPARE(PixelsOf(w, 0, style.crHighlightTint), 0);
        QVERIFY(w.board().SaveToFile(strWithout));
        QFile with(QString::fromStdString(strWith));
        QFile without(QString::fromStdString(strWithout));
        QVERIFY(with.open(QIODevice::ReadOnly) && without.open(QIODevice::ReadOnly));
        QCOMPARE(with.readAll(), without.readAll());

        // A new board keeps the digit picked.
        w.Command(ID_VIEW_HIGHLIGHT_NONE + 7);
        w.prompt.AnswerBox(IDNO);
        w.Command(ID_BOARD_NEW);
        QCOMPARE(w.board().GetHighlightDigit(), 7);
    }

    void deadEndsMarkedAtOnceAndKeptOff()
    {
        {
            CWindow w;
            ShowActive(w);
            QVERIFY(w.dlg().GetMenuAction(ID_VIEW_DEADENDS)->isChecked());
            LoadPlay(w);
            // Every candidate of row 1, column 3 struck by hand: a dead end at once.
            const int n = 2;
            for (int d = 1; d <= 9; ++d)
            {
                if (w.board().CellAt(n).GetCandidate(d - 1))
                {
                    KeyAt(w, n, DigitKey(d), Qt::ControlModifier);
                }
            }
            const CBoardStyle& style = CBoardStyle::Standard();
            QVERIFY(PixelsOf(w, n, style.crDeadEndOutline) > 0);
            QCOMPARE(PixelsOf(w, n, style.crErrorOutline), 0);
            QCOMPARE(CellName(w, n), QStringLiteral("Row 1, column 3, empty, no candidates"));
            w.Command(ID_VIEW_DEADENDS);
            QVERIFY(!w.dlg().GetMenuAction(ID_VIEW_DEADENDS)->isChecked());
            QCOMPARE(PixelsOf(w, n, style.crDeadEndOutline), 0);
        }
        // Kept for the next start.
        CWindow w;
        QVERIFY(!w.dlg().GetMenuAction(ID_VIEW_DEADENDS)->isChecked());
        QVERIFY(!w.board().IsMarkingDeadEnds());
    }

    // A settings file that cannot be written: the dead ends and the level still change for this
    // run, and the message says so and names the file.
    void unwritableSettingsAreReported()
    {
        {
            fixture::CUnwritableSettings unwritable(m_settings);
            CWindow w;
            w.Command(ID_VIEW_DEADENDS);
            unwritable.End();
            QVERIFY(!w.board().IsMarkingDeadEnds());
            QVERIFY(!w.dlg().GetMenuAction(ID_VIEW_DEADENDS)->isChecked());
            fixture::VerifyNotKeptMessage(w.prompt, "Mark dead ends",
                                          "could not keep the dead-ends setting",
                                          unwritable.File());
        }
        fixture::CUnwritableSettings unwritable(m_settings);
        CWindow w;
        const CBlockingGenerator blocking;
        w.dlg().GetPuzzleMaker().SetGenerator(blocking());
        w.Command(ID_BOARD_NEWPUZZLE_HARD);
        unwritable.End();
        QVERIFY(w.dlg().IsMakingPuzzle());
        fixture::VerifyNotKeptMessage(w.prompt, "New puzzle",
                                      "could not keep the level of the new puzzle",
                                      unwritable.File());
        // The level holds for this run: the progress box names it.
        QTRY_VERIFY_WITH_TIMEOUT(w.dlg().GetPuzzleProgress() != nullptr &&
                                     w.dlg().GetPuzzleProgress()->isVisible(),
                                 5000);
        QCOMPARE(w.dlg().GetPuzzleProgress()->labelText(),
                 QStringLiteral("Making a new Hard puzzle..."));
        QTest::keyClick(w.dlg().GetPuzzleProgress(), Qt::Key_Escape);
        QVERIFY(!w.dlg().IsMakingPuzzle());
    }

    void newPuzzleAtEachLevel()
    {
        const solve::ELevel kLevels[] = {solve::ELevel::Easy, solve::ELevel::Medium,
                                         solve::ELevel::Hard, solve::ELevel::Fiendish,
                                         solve::ELevel::Diabolical};
        CWindow w;
        ShowActive(w);
        // Medium at first.
        QVERIFY(w.dlg().GetMenuAction(ID_BOARD_NEWPUZZLE_MEDIUM)->isChecked());
        std::uint64_t nSeed = 20240601;
        w.dlg().SetPuzzleSeeds([&nSeed]() { return nSeed; });
        for (solve::ELevel eLevel : kLevels)
        {
            const UINT nID = ID_BOARD_NEWPUZZLE_EASY + static_cast<UINT>(eLevel);
            std::printf("seed %llu, level %s\n", static_cast<unsigned long long>(nSeed),
                        solve::LevelName(eLevel).c_str());
            // From the middle of a game: the board has a history and an hour on its clock.
            LoadPlay(w);
            KeyAt(w, 2, DigitKey(Right(2)));
            w.board().SetTime(3600000);
            w.prompt.AnswerBox(IDNO);
            w.dlg().GetMenuAction(nID)->trigger();
            QVERIFY(WaitForPuzzle(w));
            QCOMPARE(w.board().GetMode(), MODE_PLAY);
            QCOMPARE(w.board().GetTime(), 0u);
            QCOMPARE(w.ModePane(), std::string("Playing - 0:00"));
            QCOMPARE(w.board().GetUndoCount(), 0);
            QCOMPARE(w.board().GetRedoCount(), 0);
            QCOMPARE(w.board().GetFileName(), std::string());
            QVERIFY(!w.board().IsModified());
            const solve::CGrid grid = GridOf(w.board());
            for (int n = 0; n < 81; ++n)
            {
                QCOMPARE(grid.IsGiven(n), grid.GetDigit(n) != 0);
            }
            QCOMPARE(solve::CountSolutions(grid.Givens()).m_eCount, solve::ECount::Unique);
            // Graded as the generator does, knowing the puzzle has one solution.
            QCOMPARE(solve::Grade(grid.Givens(), solve::ELevel::Diabolical, solve::ECount::Unique)
                         .m_eLevel,
                     eLevel);
            QVERIFY(w.dlg().GetMenuAction(nID)->isChecked());
            QVERIFY(QApplication::overrideCursor() == nullptr);
            QTRY_VERIFY(w.dlg().isActiveWindow());
            ++nSeed;
        }
        // Same level again: the level chosen last, kept for the next start.
        const std::string strDiabolical = GridOf(w.board()).ToString();
        QTest::keyClick(&w.dlg(), Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(WaitForPuzzle(w));
        QVERIFY(GridOf(w.board()).ToString() != strDiabolical);
        QCOMPARE(solve::Grade(GridOf(w.board()).Givens(), solve::ELevel::Diabolical,
                              solve::ECount::Unique)
                     .m_eLevel,
                 solve::ELevel::Diabolical);
        CWindow next;
        QVERIFY(next.dlg().GetMenuAction(ID_BOARD_NEWPUZZLE_DIABOLICAL)->isChecked());
    }

    void newPuzzleAsksToSaveFirst()
    {
        CWindow w;
        LoadPlay(w);
        KeyAt(w, 2, DigitKey(Right(2)));
        const std::string strBoard = GridOf(w.board()).ToString();
        w.prompt.AnswerBox(IDCANCEL);
        w.Command(ID_BOARD_NEWPUZZLE_EASY);
        QCOMPARE(w.prompt.m_asked.at(0).strText, std::string("Shall I save this board first"));
        QVERIFY(!w.dlg().IsMakingPuzzle());
        QCOMPARE(GridOf(w.board()).ToString(), strBoard);
        // Cancelled: the level chosen stays the one before.
        QVERIFY(w.dlg().GetMenuAction(ID_BOARD_NEWPUZZLE_MEDIUM)->isChecked());
    }

    void makingAPuzzleCanBeCancelled()
    {
        CWindow w;
        ShowActive(w);
        LoadPlay(w);
        // The pasted puzzle is unsaved: its save question is answered No.
        w.prompt.AnswerAlways("Shall I save this board first", IDNO);
        const CBlockingGenerator blocking;
        w.dlg().GetPuzzleMaker().SetGenerator(blocking());
        const std::string strBoard = GridOf(w.board()).ToString();

        // Escape in the window, before the progress box is up.
        w.Command(ID_BOARD_NEWPUZZLE_HARD);
        QVERIFY(w.dlg().IsMakingPuzzle());
        QVERIFY(QApplication::overrideCursor() != nullptr);
        // Meanwhile the board takes no key and no command runs.
        QTest::keyClick(&w.dlg(), DigitKey(Right(2)));
        QTest::keyClick(&w.dlg(), Qt::Key_F6);
        DeliverPosted();
        QCOMPARE(GridOf(w.board()).ToString(), strBoard);
        QCOMPARE(w.board().GetMode(), MODE_PLAY);
        QTest::keyClick(&w.dlg(), Qt::Key_Escape);
        QVERIFY(!w.dlg().IsMakingPuzzle());
        QCOMPARE(*blocking.pEnded, 1);
        QVERIFY(QApplication::overrideCursor() == nullptr);
        QCOMPARE(GridOf(w.board()).ToString(), strBoard);
        KeyAt(w, 2, DigitKey(Right(2)));
        QVERIFY(GridOf(w.board()).ToString() != strBoard); // keys reach the board again
        QTest::keyClick(&w.dlg(), Qt::Key_Z, Qt::ControlModifier);

        // Past half a second, a progress box with Cancel; Escape there cancels too.
        for (int nWay = 0; nWay < 2; ++nWay)
        {
            w.Command(ID_BOARD_NEWPUZZLE_HARD);
            QTRY_VERIFY_WITH_TIMEOUT(w.dlg().GetPuzzleProgress() != nullptr &&
                                         w.dlg().GetPuzzleProgress()->isVisible(),
                                     5000);
            QProgressDialog* pProgress = w.dlg().GetPuzzleProgress();
            QCOMPARE(pProgress->windowTitle(), QStringLiteral("New puzzle"));
            QCOMPARE(pProgress->labelText(), QStringLiteral("Making a new Hard puzzle..."));
            if (nWay == 0)
            {
                QTest::keyClick(pProgress, Qt::Key_Escape);
            }
            else
            {
                pProgress->findChild<QPushButton*>()->click();
            }
            QVERIFY(!w.dlg().IsMakingPuzzle());
            QVERIFY(!pProgress->isVisible());
            QCOMPARE(GridOf(w.board()).ToString(), strBoard);
            QCOMPARE(w.board().GetMode(), MODE_PLAY);
        }
        QCOMPARE(*blocking.pEnded, *blocking.pRuns);
    }

    void aSecondPuzzleReplacesTheFirst()
    {
        CWindow w;
        LoadPlay(w);
        // The pasted puzzle is unsaved: its save question is answered No.
        w.prompt.AnswerAlways("Shall I save this board first", IDNO);
        const CBlockingGenerator blocking;
        w.dlg().GetPuzzleMaker().SetGenerator(blocking());
        w.Command(ID_BOARD_NEWPUZZLE_FIENDISH);
        // The second, with the engine's own generator.
        w.dlg().GetPuzzleMaker().SetGenerator(
            [](solve::ELevel eLevel, std::uint64_t nSeed, const std::atomic<bool>* pCancel)
            { return solve::Generate(eLevel, nSeed, pCancel); });
        w.dlg().SetPuzzleSeeds([]() { return 7; });
        w.Command(ID_BOARD_NEWPUZZLE_EASY);
        QCOMPARE(*blocking.pEnded, 1);
        QVERIFY(WaitForPuzzle(w));
        QCOMPARE(solve::Grade(GridOf(w.board()).Givens()).m_eLevel, solve::ELevel::Easy);
        QVERIFY(w.dlg().GetMenuAction(ID_BOARD_NEWPUZZLE_EASY)->isChecked());
    }

    void aPuzzleThatCannotBeMadeIsTold()
    {
        CWindow w;
        LoadPlay(w);
        // The pasted puzzle is unsaved: its save question is answered No.
        w.prompt.AnswerAlways("Shall I save this board first", IDNO);
        const std::string strBoard = GridOf(w.board()).ToString();
        w.dlg().GetPuzzleMaker().SetGenerator(
            [](solve::ELevel, std::uint64_t, const std::atomic<bool>*)
            { return std::optional<solve::CPuzzle>(); });
        w.prompt.Clear();
        w.Command(ID_BOARD_NEWPUZZLE_EASY);
        QVERIFY(WaitForPuzzle(w));
        QCOMPARE(
            w.prompt.m_asked.at(0).strText,
            std::string("Cellwick could not make a new puzzle.\n\nThe board stays as it was."));
        QCOMPARE(GridOf(w.board()).ToString(), strBoard);
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    void exitAndClosingWhileAPuzzleIsMade()
    {
        const CBlockingGenerator blocking;
        {
            // Exit: the puzzle stops first, then the save question, then the window goes.
            CWindow w;
            ShowActive(w);
            w.dlg().GetPuzzleMaker().SetGenerator(blocking());
            w.Command(ID_BOARD_NEWPUZZLE_EASY);
            w.dlg().close();
            QVERIFY(!w.dlg().IsMakingPuzzle());
            QVERIFY(!w.dlg().isVisible());
            QCOMPARE(*blocking.pEnded, 1);
        }
        {
            // The window destroyed with a puzzle being made: its thread ends with it.
            CWindow w;
            w.dlg().GetPuzzleMaker().SetGenerator(blocking());
            w.Command(ID_BOARD_NEWPUZZLE_EASY);
            w.pDlg.reset();
            QCOMPARE(*blocking.pEnded, 2);
            QVERIFY(QApplication::overrideCursor() == nullptr);
        }
        QCOMPARE(*blocking.pRuns, 2);
    }
};

QTEST_MAIN(AssistantTest)
#include "AssistantTest.moc"
