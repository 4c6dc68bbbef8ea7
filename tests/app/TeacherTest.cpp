// The teacher in the window: Check's Why? in its two boxes with their marks; Why struck? by its
// menu item and by the key W, in the hint pane; a practice puzzle started at its position with no
// undo behind it, counted as no game, and one that is never found; the likely typo in Play's
// question; the way through kept in step with the board; the techniques a game's hints taught in
// its record and in Statistics, with their practice.
#include "MainDlgFixture.h"
#include "app/PuzzleMaker.h"
#include "app/StatisticsDlg.h"
#include "app/StepsDlg.h"
#include "model/BoardGrid.h"
#include "solve/Practice.h"
#include "storage/RecordsWriter.h"
#include "support/ScratchDir.h"

#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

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
// Digit d placed in cell n by the board's own move.
void PlaceMove(CWindow& w, int n, int d)
{
    int b = 0;
    int c = 0;
    CBoardWnd::ColRowToBoxCell(n % 9, n / 9, &b, &c);
    QVERIFY(w.board().Place(b, c, d - 1).IsChanged());
    DeliverPosted();
}

constexpr int Cell(int r, int c)
{
    return 9 * (r - 1) + c - 1;
}

// The engine's answer in the window, once it has come.
void WaitForEngine(CWindow& w)
{
    QTRY_VERIFY(!w.dlg().IsEngineBusy() && !w.dlg().IsMakingPuzzle());
    DeliverPosted();
}
} // namespace

class TeacherTest : public QObject
{
    Q_OBJECT

private slots:
    void checkSaysWhyInThePanel()
    {
        CWindow w;
        ShowActive(w);
        LoadPlay(w);
        // 1 in row 1, column 3, where the solution has 4.
        KeyAt(w, Cell(1, 3), DigitKey(1));
        w.prompt.Clear();
        QPushButton& why = w.dlg().GetWhyButton();
        QAction* pWhy = w.dlg().GetMenuAction(ID_BOARD_WHY);
        QVERIFY(!why.isVisible() && !pWhy->isEnabled());
        w.Command(ID_BOARD_CHECK);
        QCOMPARE(w.HintPane(), std::string("The 1 in row 1, column 3 is wrong."));
        QVERIFY(why.isVisible() && pWhy->isEnabled());
        // The first rung by the panel's button, the second by the key; no box either time, and
        // the clock runs on.
        const std::uint32_t nTime = w.board().GetTime();
        QTest::mouseClick(&why, Qt::LeftButton);
        QCOMPARE(w.HintPane(), std::string("Row 1, column 3 cannot be 1. Look at column 8."));
        QCOMPARE(w.dlg().GetHintPanel().text(),
                 QStringLiteral("Row 1, column 3 cannot be 1. Look at column 8."));
        QVERIFY(why.isVisible() && pWhy->isEnabled());
        QTest::keyClick(&w.dlg(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(w.HintPane(), std::string("Row 1, column 3 cannot be 1. With 1 there, 1 has no "
                                           "place left in column 8."));
        QVERIFY(w.prompt.m_asked.empty());
        w.dlg().OnTimer(0);
        QCOMPARE(w.board().GetTime(), nTime + 100);
        // The proof is the last rung: nothing more is offered. The wrong digit stays marked, and
        // column 8 is marked as the place of the contradiction.
        QVERIFY(!why.isVisible() && !pWhy->isEnabled());
        const CBoardMarks& marks = w.board().GetMarks();
        QVERIFY(marks.Has(Cell(1, 3), CBoardMarks::kWrongDigit));
        QVERIFY(marks.Has(Cell(5, 8), CBoardMarks::kHintPlace));

        // What ends the offer: a change of the board, a hint in its place, a pause; Check
        // offers it again each time.
        const std::vector<std::pair<const char*, std::function<void()>>> kEnds = {
            {"a strike", [&w]() { KeyAt(w, Cell(9, 1), DigitKey(1), Qt::ControlModifier); }},
            {"a hint",
             [&w]()
             {
                 w.Command(ID_BOARD_HINT);
                 QTRY_VERIFY(!w.dlg().IsEngineBusy());
                 DeliverPosted();
             }},
            {"a pause", [&w]() { w.Command(ID_MODE_PAUSE); }},
        };
        for (const auto& [pszEnd, end] : kEnds)
        {
            if (w.board().GetMode() != MODE_PLAY)
            {
                w.Command(ID_MODE_PLAY);
            }
            w.Command(ID_BOARD_CHECK);
            QVERIFY2(why.isVisible(), pszEnd);
            end();
            QVERIFY2(!why.isVisible() && !pWhy->isEnabled(), pszEnd);
            // The key does nothing then.
            const std::string strPane = w.HintPane();
            QTest::keyClick(&w.dlg(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
            QCOMPARE(w.HintPane(), strPane);
        }

        // No mistake: nothing to explain, so no Why?; the answer stands in the hint panel.
        w.Command(ID_MODE_PLAY);
        QCOMPARE(w.board().GetMode(), MODE_PLAY);
        KeyAt(w, Cell(1, 3), Qt::Key_Delete);
        w.Command(ID_BOARD_CHECK);
        QVERIFY(w.prompt.m_asked.empty());
        QCOMPARE(w.HintPane(), std::string("No mistakes so far."));
        QVERIFY(!why.isVisible());
        QCOMPARE(w.dlg().GetHintPanel().text(), QStringLiteral("No mistakes so far."));
    }

    void whyStruckByMenuAndByKey()
    {
        CWindow w;
        ShowActive(w);
        LoadPlay(w);
        // Row 1, column 6: a hidden single in box 2 puts 8 there.
        KeyAt(w, Cell(1, 6), DigitKey(6), Qt::ControlModifier);
        KeyAt(w, Cell(1, 6), DigitKey(8), Qt::ControlModifier);
        KeyAt(w, Cell(1, 6), Qt::Key_W);
        WaitForEngine(w);
        QCOMPARE(w.HintPane(), std::string("6 is struck rightly. A hidden single in box 2 puts 8 "
                                           "here. 8 belongs here. Striking it was a mistake."));
        QVERIFY(w.board().GetMarks().Has(Cell(1, 6), CBoardMarks::kStruckBelongs));
        // The same by the menu item, and the board unchanged by either.
        QCOMPARE(w.board().GetUndoCount(), 2);
        w.Command(ID_BOARD_WHYSTRUCK);
        WaitForEngine(w);
        QCOMPARE(w.board().GetUndoCount(), 2);
        QVERIFY(w.HintPane().rfind("6 is struck rightly.", 0) == 0);
        // In setup there is nothing to ask: the key says nothing and changes nothing.
        w.Command(ID_MODE_SETUP);
        QVERIFY(!w.dlg().GetMenuAction(ID_BOARD_WHYSTRUCK)->isEnabled());
    }

    void practiceStartsAtItsPositionAndCountsAsNoGame()
    {
        const std::optional<solve::CPractice> made =
            solve::MakePractice(solve::ETechnique::XWing, 3);
        QVERIFY(made);
        CWindow w;
        w.dlg().GetPuzzleMaker().SetPracticeGenerator(
            [&made](solve::ETechnique, std::uint64_t, const std::atomic<bool>*) { return made; });
        w.Command(ID_BOARD_PRACTICE + static_cast<UINT>(solve::ETechnique::XWing));
        WaitForEngine(w);
        QCOMPARE(w.board().GetMode(), MODE_PLAY);
        QVERIFY(GridOf(w.board()) == made->m_start);
        // The steps before are made, but not as undo steps: Undo has nothing to take back.
        QCOMPARE(w.board().GetUndoCount(), 0);
        QVERIFY(!w.board().IsModified());
        QVERIFY(!w.dlg().GetGameTracker().IsInGame());
        QCOMPARE(w.HintPane(),
                 std::string("A puzzle to practise X-wing. The steps before its first one are "
                             "made."));
        // The hint's technique is the one practised.
        w.Command(ID_BOARD_HINT);
        WaitForEngine(w);
        w.Command(ID_BOARD_HINT);
        WaitForEngine(w);
        QVERIFY(w.HintPane().rfind("X-wing of ", 0) == 0);
        // Restart play goes back to the givens.
        w.prompt.AnswerBox(IDNO);
        w.Command(ID_BOARD_RESTART);
        QVERIFY(GridOf(w.board()) == made->m_puzzle.m_givens);
    }

    void practiceOfATechniqueNeverNeededSaysSo()
    {
        CWindow w;
        w.dlg().GetPuzzleMaker().SetPracticeGenerator(
            [](solve::ETechnique, std::uint64_t, const std::atomic<bool>*)
            { return std::optional<solve::CPractice>(); });
        LoadPlay(w);
        w.prompt.AnswerBox(IDNO); // not saved first
        w.Command(ID_BOARD_PRACTICE + static_cast<UINT>(solve::ETechnique::Jellyfish));
        WaitForEngine(w);
        QCOMPARE(w.prompt.m_asked.back().strCaption, std::string("Practice"));
        QVERIFY(w.prompt.m_asked.back().strText.find("no puzzle that needs Jellyfish") !=
                std::string::npos);
        QVERIFY(GridOf(w.board()) == GridOf(w.board()).Givens());
    }

    void playSaysWhereTheLikelyTypoIs()
    {
        CWindow w;
        // The puzzle with its 9 in row 3, column 2 typed as a 4: no solution.
        std::string strTyped = kPuzzle;
        strTyped[Cell(3, 2)] = '4';
        LoadSetup(w, strTyped);
        w.prompt.Clear();
        w.prompt.AnswerBox(IDNO);
        w.Command(ID_MODE_PLAY);
        WaitForEngine(w);
        QCOMPARE(w.prompt.m_asked.size(), size_t{1});
        const std::string& strQuestion = w.prompt.m_asked[0].strText;
        QVERIFY2(strQuestion.rfind("This puzzle has no solution. ", 0) == 0, strQuestion.c_str());
        QVERIFY2(strQuestion.find("the 4 in row 3, column 2 the puzzle has one solution.") !=
                     std::string::npos,
                 strQuestion.c_str());
        QVERIFY(QString::fromStdString(strQuestion).endsWith(QStringLiteral(" Play it anyway?")));
        QCOMPARE(w.board().GetMode(), MODE_SETUP);
        // Yes plays it all the same.
        w.prompt.AnswerBox(IDYES);
        w.Command(ID_MODE_PLAY);
        WaitForEngine(w);
        QCOMPARE(w.board().GetMode(), MODE_PLAY);
    }

    void theWayThroughKeepsInStepWithTheBoard()
    {
        CWindow w;
        ShowActive(w);
        LoadPlay(w);
        w.Command(ID_VIEW_STEPS);
        CStepsDlg* pSteps = w.dlg().GetStepsDlg();
        QVERIFY(pSteps != nullptr && pSteps->isVisible());
        QTRY_VERIFY(!pSteps->IsFinding());
        QCOMPARE(pSteps->Revealed(), 0);
        const std::size_t nSteps = pSteps->Steps().size();
        QVERIFY(nSteps >= 51);
        QTest::mouseClick(&pSteps->NextButton(), Qt::LeftButton);
        QTest::mouseClick(&pSteps->NextButton(), Qt::LeftButton);
        QCOMPARE(pSteps->List().count(), 2);
        // The step chosen last is shown on the board and in the hint pane.
        const CWayStep second = pSteps->Steps()[1];
        QCOMPARE(w.HintPane(), second.m_strLine);
        QCOMPARE(w.board().GetMarks().m_cells, second.m_marks.m_cells);
        // The first step made: the list goes on from the second, still revealed.
        const solve::CStep first = pSteps->Steps()[0].m_step;
        QVERIFY(first.IsPlacement());
        // (The steps' window has the keyboard: the move as a click would make it.)
        PlaceMove(w, first.m_nPlaceCell, first.m_nPlaceDigit);
        QCOMPARE(GridOf(w.board()).GetDigit(first.m_nPlaceCell), first.m_nPlaceDigit);
        QTRY_VERIFY(!pSteps->IsFinding());
        QCOMPARE(pSteps->Steps().size(), nSteps - 1);
        QCOMPARE(pSteps->Revealed(), 1);
        QCOMPARE(pSteps->List().item(0)->text().toStdString(), "1. " + second.m_strLine);
        // A mistake: no steps, and the list says why.
        PlaceMove(w, Cell(1, 3), 1);
        QTRY_VERIFY(!pSteps->IsFinding());
        QCOMPARE(pSteps->List().count(), 0);
        QCOMPARE(pSteps->Status().text(),
                 QStringLiteral("The board has a mistake: Check (Ctrl+K) shows where."));
    }

    void aGameKeepsTheTechniquesItsHintsTaught()
    {
        const CScratchDir dir;
        CWindow w;
        w.dlg().KeepRecords(dir.Path("records.sqlite"));
        LoadPlay(w);
        // Two presses: the second rung names the technique.
        w.Command(ID_BOARD_HINT);
        WaitForEngine(w);
        w.Command(ID_BOARD_HINT);
        WaitForEngine(w);
        const std::string strTechnique = w.HintPane().substr(0, w.HintPane().find(" in "));
        // The game given up by a new board: its record keeps the technique.
        w.prompt.AnswerBox(IDNO);
        w.Command(ID_BOARD_NEW);
        w.dlg().GetRecords()->Flush();
        w.Command(ID_BOARD_STATISTICS);
        CStatisticsDlg* pStatistics = w.dlg().GetStatisticsDlg();
        QVERIFY(pStatistics != nullptr);
        QTRY_VERIFY(!pStatistics->IsLoading());
        QTableWidget& table = pStatistics->LearningTable();
        QCOMPARE(table.rowCount(), 1);
        QCOMPARE(table.item(0, 0)->text().toStdString(), strTechnique);
        QCOMPARE(table.item(0, 1)->text(), QStringLiteral("1"));
        // Its practice from there.
        w.dlg().GetPuzzleMaker().SetPracticeGenerator(
            [](solve::ETechnique, std::uint64_t, const std::atomic<bool>*)
            { return solve::MakePractice(solve::ETechnique::NakedSingle, 1); });
        QVERIFY(!pStatistics->PracticeButton().isEnabled());
        table.setCurrentCell(0, 0);
        QVERIFY(pStatistics->PracticeButton().isEnabled());
        QTest::mouseClick(&pStatistics->PracticeButton(), Qt::LeftButton);
        QVERIFY(w.dlg().IsMakingPuzzle() || w.board().GetMode() == MODE_PLAY);
        WaitForEngine(w);
    }
};

QTEST_MAIN(TeacherTest)
#include "TeacherTest.moc"
