// The toolbar: order, captions and their keys, shared button size, pictures, press and enable.
#include "app/PuzzleToolBar.h"
#include "app/Commands.h"
#include "app/Ids.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

namespace
{
// Button ids in their left-to-right order, without the gaps between groups. The on-screen position
// check in itemsAndCaptions walks this array, so its order has to match the expected item list
// there.
const UINT kButtons[] = {ID_MODE_SETUP, ID_MODE_PLAY,  ID_MODE_PAUSE,
                         ID_BOARD_SAVE, ID_BOARD_UNDO, ID_BOARD_PRINT};
} // namespace

// Exercises the toolbar through its public calls: FillPuzzleToolBar supplies the items,
// FitButtonSize sizes them, PressButton and EnableButton set their state, and CommandTriggered
// reports clicks. Tests that need a bar build their own, so no pressed or disabled state carries
// over from one to the next. The rule behind the last two tests is that a click or accessible
// action only reports a command, while the pressed look changes through PressButton.
class PuzzleToolBarTest : public QObject
{
    Q_OBJECT

private slots:
    void itemsAndCaptions()
    {
        CPuzzleToolBar bar;
        FillPuzzleToolBar(bar);
        // A 0 is a gap rather than a button: one leads the bar and the others separate the groups.
        const std::vector<UINT> expected{
            0, ID_MODE_SETUP, ID_MODE_PLAY, ID_MODE_PAUSE, 0, ID_BOARD_SAVE, 0, ID_BOARD_UNDO,
            0, ID_BOARD_PRINT};
        QVERIFY(bar.GetItemIds() == expected);
        // Keys are the command ids in lower-case hex without a prefix, the form
        // QString::number(nID, 16) gives in the loop below. An id written in another form would
        // make captions.at() throw.
        const std::map<std::string, std::string> captions{{"906", "Setup"}, {"907", "Play"},
                                                          {"908", "Pause"}, {"905", "Save"},
                                                          {"90b", "Undo"},  {"909", "Print"}};
        QVERIFY(bar.GetCaptions() == captions);
        for (const UINT nID : kButtons)
        {
            const QToolButton* pButton = bar.GetButton(nID);
            QVERIFY(pButton != nullptr);
            QCOMPARE(pButton->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
            // Without focus, a click on the bar leaves the keyboard with the widget that had it.
            QCOMPARE(pButton->focusPolicy(), Qt::NoFocus);
            QCOMPARE(pButton->text().toStdString(),
                     captions.at(QString::number(nID, 16).toStdString()));
            QVERIFY(pButton->isEnabled());
            QVERIFY(!pButton->isChecked());
        }
        // Left to right on screen as well.
        bar.FitButtonSize();
        bar.resize(600, bar.height());
        bar.show();
        // Positions are read only after the window is exposed, when the layout has placed the
        // buttons.
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        // Starting at -1 lets the first button pass even at 0; the leading gap has its own check
        // below.
        int x = -1;
        for (const UINT nID : kButtons)
        {
            QVERIFY(bar.GetButton(nID)->x() > x);
            x = bar.GetButton(nID)->x();
        }
        QVERIFY(bar.GetButton(ID_MODE_SETUP)->x() > 0); // the leading gap
        // QRect::right() is left + width - 1, so right() + 1 is the first pixel past Pause. With
        // Pause at x 100 and 40 wide, Save at 140 would touch it and fail, while 141 passes.
        QVERIFY(bar.GetButton(ID_BOARD_SAVE)->x() >
                bar.GetButton(ID_MODE_PAUSE)->geometry().right() + 1);
    }

    void allButtonsShareTheFittedSize()
    {
        CPuzzleToolBar bar;
        FillPuzzleToolBar(bar);
        const QSize content = bar.GetContentSize();
        // The height must exceed 16, not just reach it, because the caption sits under the
        // picture.
        QVERIFY(content.width() >= 16 && content.height() > 16);
        bar.FitButtonSize();
        // Fitting adds 10 to the width and 2 to the height: content of 40 x 30 gives buttons of 50
        // x 32.
        const QSize fitted(content.width() + 10, content.height() + 2);
        QCOMPARE(bar.GetButtonSize(), fitted);
        for (const UINT nID : kButtons)
        {
            QCOMPARE(bar.GetButton(nID)->size(), fitted);
        }
        QVERIFY(bar.height() >= fitted.height());
    }

    void picturesAreDrawnOnATransparentGround()
    {
        for (const UINT nBitmap : {IDB_SETUP, IDB_PLAY, IDB_PAUSE, IDB_SAVE, IDB_UNDO, IDB_PRINT})
        {
            const QIcon icon = CPuzzleToolBar::LoadPicture(nBitmap);
            for (const int nSize : {16, 32})
            {
                // The explicit ratio of 1.0 keeps the image at nSize pixels on a scaled display
                // too.
                const QImage image = icon.pixmap(QSize(nSize, nSize), 1.0).toImage();
                QCOMPARE(image.size(), QSize(nSize, nSize));
                int nOpaque = 0;
                for (int y = 0; y < nSize; ++y)
                {
                    for (int x = 0; x < nSize; ++x)
                    {
                        nOpaque += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
                    }
                }
                // Rules out both a blank picture and a filled square: at 16 px, between 17 and 255
                // pixels must have some alpha.
                QVERIFY2(nOpaque > nSize && nOpaque < nSize * nSize,
                         qPrintable(QStringLiteral("picture %1 at %2").arg(nBitmap).arg(nSize)));
                QCOMPARE(qAlpha(image.pixel(0, nSize - 1)), 0);
            }
        }
    }

    void picturesComeFromTheResourcesByTheirId()
    {
        CPuzzleToolBar bar;
        FillPuzzleToolBar(bar);
        const std::pair<UINT, UINT> kPictures[] = {
            {ID_MODE_SETUP, IDB_SETUP}, {ID_MODE_PLAY, IDB_PLAY},  {ID_MODE_PAUSE, IDB_PAUSE},
            {ID_BOARD_SAVE, IDB_SAVE},  {ID_BOARD_UNDO, IDB_UNDO}, {ID_BOARD_PRINT, IDB_PRINT}};
        for (const auto& [nID, nBitmap] : kPictures)
        {
            for (const int nSize : {16, 32})
            {
                // Compared premultiplied, as a pixmap holds them: going back to straight alpha
                // rounds differently with the processor's instruction set.
                const QImage file =
                    QImage(QStringLiteral(":/toolbar/%1-%2.png").arg(nBitmap).arg(nSize))
                        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
                // A resource that fails to load gives a null image of size 0 x 0, so it stops here
                // instead of matching an equally empty icon.
                QCOMPARE(file.size(), QSize(nSize, nSize));
                const QImage shown = bar.GetButton(nID)
                                         ->icon()
                                         .pixmap(QSize(nSize, nSize), 1.0)
                                         .toImage()
                                         .convertToFormat(QImage::Format_ARGB32_Premultiplied);
                QVERIFY2(shown == file, qPrintable(QStringLiteral("button %1 at %2 px")
                                                       .arg(QString::number(nID, 16))
                                                       .arg(nSize)));
            }
        }
        // An id without a picture yields a null icon.
        QVERIFY(CPuzzleToolBar::LoadPicture(IDB_UNDO + 1).isNull());
    }

    void pressAndEnableRules()
    {
        CPuzzleToolBar bar;
        FillPuzzleToolBar(bar);
        bar.FitButtonSize();
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QSignalSpy spy(&bar, &CPuzzleToolBar::CommandTriggered);

        // A disabled button sends nothing.
        bar.EnableButton(ID_MODE_PAUSE, false);
        QTest::mouseClick(bar.GetButton(ID_MODE_PAUSE), Qt::LeftButton);
        QCOMPARE(spy.count(), 0);

        // A pressed, enabled button sends its command and stays pressed.
        bar.PressButton(ID_MODE_SETUP, true);
        QTest::mouseClick(bar.GetButton(ID_MODE_SETUP), Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toUInt(), ID_MODE_SETUP);
        QVERIFY(bar.IsButtonPressed(ID_MODE_SETUP));

        // A click on a released button does not press it: only its owner does that.
        QTest::mouseClick(bar.GetButton(ID_MODE_PLAY), Qt::LeftButton);
        // The spy is not cleared in this test, so this count includes the Setup click above.
        QCOMPARE(spy.count(), 2);
        QVERIFY(!bar.IsButtonPressed(ID_MODE_PLAY));
        bar.PressButton(ID_MODE_SETUP, false);
        QVERIFY(!bar.IsButtonPressed(ID_MODE_SETUP));
    }

    void aReadersActionIsAClick()
    {
        // Screen readers act on a button through its accessible action: "Toggle" for the
        // pressable mode buttons, "Press" for the others. Each must send the command once and
        // leave the pressed state to the owner, as a click does.
        CPuzzleToolBar bar;
        FillPuzzleToolBar(bar);
        bar.PressButton(ID_MODE_SETUP, true);
        bar.PressButton(ID_MODE_PLAY, false);
        QSignalSpy spy(&bar, &CPuzzleToolBar::CommandTriggered);
        struct CAct
        {
            UINT nID;
            // Equals the state before the action: Setup was pressed above, Play was released and
            // Save was never pressed.
            bool bPressedAfter;
        } acts[] = {{ID_MODE_PLAY, false}, {ID_MODE_SETUP, true}, {ID_BOARD_SAVE, false}};
        for (const CAct& act : acts)
        {
            // The interface belongs to Qt's accessibility cache, so it is not deleted here.
            QAccessibleInterface* pButton =
                QAccessible::queryAccessibleInterface(bar.GetButton(act.nID));
            QAccessibleActionInterface* pActions = pButton->actionInterface();
            QVERIFY(pActions != nullptr);
            const QStringList names = pActions->actionNames();
            // Exactly one action is required, so names[0] below is the right one whichever name
            // the button uses.
            QCOMPARE(names.size(), 1);
            // Cleared for each button, so the counts below cover this action alone.
            spy.clear();
            pActions->doAction(names[0]);
            // Polls because the click may arrive after doAction returns, once the event loop runs.
            QTRY_COMPARE(spy.count(), 1);
            QCOMPARE(spy.at(0).at(0).toUInt(), act.nID);
            QCOMPARE(bar.IsButtonPressed(act.nID), act.bPressedAfter);
            QTest::qWait(300); // an animated press ends later: still one command
            QCOMPARE(spy.count(), 1);
        }
        // The owner's own pressing and releasing sends nothing.
        spy.clear();
        bar.PressButton(ID_MODE_PLAY, true);
        bar.PressButton(ID_MODE_PLAY, false);
        QCOMPARE(spy.count(), 0);
    }
};

// Supplies the QApplication that widgets need and runs the private slots. The .moc include has to
// follow the class because Q_OBJECT is used in a .cpp file.
QTEST_MAIN(PuzzleToolBarTest)
#include "PuzzleToolBarTest.moc"
