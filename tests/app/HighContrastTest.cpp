// The View menu's High contrast item: a check mark that follows the board's look, the look on
// the window's own board, kept across runs in the settings (a scratch folder here), kept through
// every board command, and a clear message when the setting cannot be written.
#include "MainDlgFixture.h"
#include "SettingsFixture.h"
#include "support/ScratchDir.h"

#include <QAction>
#include <QFile>
#include <QImage>
#include <QSettings>
#include <QtTest>

#include <memory>

using fixture::CWindow;

namespace
{
QAction* Item(CWindow& w)
{
    return w.dlg().GetMenuAction(ID_VIEW_HIGHCONTRAST);
}

// The board's window as it paints itself.
QImage BoardPixels(CWindow& w)
{
    return w.dlg().GetBoardHost()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Whether the window's board shows black lines between its boxes (the high-contrast look), on
// the first edge between boxes, at a row away from any digit.
bool ShowsBoxLines(CWindow& w)
{
    const QImage image = BoardPixels(w);
    const int nBox = w.dlg().GetBoardHost()->width() / 3;
    const qreal r = image.devicePixelRatio();
    return image.pixelColor(static_cast<int>(nBox * r), static_cast<int>(3 * r)) == Qt::black &&
           image.pixelColor(static_cast<int>((nBox - 2) * r), static_cast<int>(3 * r)) == Qt::black;
}
} // namespace

class HighContrastTest : public QObject
{
    Q_OBJECT

private:
    fixture::CScratchSettings m_settings;

private slots:
    void init() { m_settings.Clear(); }

    void offUntilSwitchedOn()
    {
        CWindow w;
        QVERIFY(Item(w)->isCheckable());
        QVERIFY(!Item(w)->isChecked());
        QVERIFY(Item(w)->isEnabled());
        QCOMPARE(Item(w)->text(), QStringLiteral("&High contrast"));
        QVERIFY(!w.board().IsHighContrast());
        QVERIFY(!ShowsBoxLines(w));
        QVERIFY(!QFile::exists(m_settings.File())); // starting writes nothing
    }

    // The item switches the look both ways, by the command and by the menu item itself, its
    // check mark follows, and the window's board repaints in the look chosen.
    void switchesTheLookOfTheWindowsBoard()
    {
        CWindow w;
        w.dlg().show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.dlg()));
        w.Command(ID_VIEW_HIGHCONTRAST);
        QVERIFY(w.board().IsHighContrast());
        QVERIFY(Item(w)->isChecked());
        QVERIFY(ShowsBoxLines(w));
        Item(w)->trigger();
        QVERIFY(!w.board().IsHighContrast());
        QVERIFY(!Item(w)->isChecked());
        QVERIFY(!ShowsBoxLines(w));
        Item(w)->trigger();
        QVERIFY(w.board().IsHighContrast());
        QVERIFY(Item(w)->isChecked());
        QVERIFY(w.prompt.m_asked.empty());
    }

    // The choice is written when it is made and read at the next start.
    void keptAcrossRuns()
    {
        {
            CWindow first;
            first.Command(ID_VIEW_HIGHCONTRAST);
        }
        QVERIFY(QFile::exists(m_settings.File()));
        QCOMPARE(QSettings(m_settings.File(), QSettings::IniFormat).value("View/HighContrast"),
                 QVariant(true));
        {
            CWindow second;
            QVERIFY(second.board().IsHighContrast());
            QVERIFY(Item(second)->isChecked());
            second.Command(ID_VIEW_HIGHCONTRAST);
        }
        CWindow third;
        QVERIFY(!third.board().IsHighContrast());
        QVERIFY(!Item(third)->isChecked());
    }

    // No board command changes the look: it is not part of the puzzle.
    void keptThroughTheBoardCommands()
    {
        const CScratchDir dir;
        const std::string strPath = dir.Path("p.SUD");
        CWindow w;
        w.Command(ID_VIEW_HIGHCONTRAST);
        w.Place(0, 0);
        w.Command(ID_BOARD_UNDO);
        w.Command(ID_BOARD_REDO);
        w.Command(ID_MODE_PLAY);
        w.Place(1, 0);
        w.prompt.AnswerBox(IDNO);
        w.Command(ID_BOARD_RESTART);
        w.prompt.AnswerSave(strPath);
        w.Command(ID_BOARD_SAVEAS);
        w.Command(ID_MODE_PAUSE);
        w.Command(ID_BOARD_NEW);
        w.prompt.AnswerOpen(strPath);
        w.Command(ID_BOARD_OPEN);
        w.Command(ID_MODE_SETUP);
        QCOMPARE(w.prompt.m_nUnscripted, 0);
        QVERIFY(w.board().IsHighContrast());
        QVERIFY(Item(w)->isChecked());
    }

    // A settings file that cannot be written: the look still changes for this run, and the
    // message says so and names the file.
    void unwritableSettingsAreReported()
    {
        fixture::CUnwritableSettings unwritable(m_settings);
        CWindow w;
        w.Command(ID_VIEW_HIGHCONTRAST);
        unwritable.End();
        QVERIFY(w.board().IsHighContrast());
        QVERIFY(Item(w)->isChecked());
        fixture::VerifyNotKeptMessage(w.prompt, "High contrast",
                                      "could not keep the high-contrast setting",
                                      unwritable.File());
    }
};

QTEST_MAIN(HighContrastTest)
#include "HighContrastTest.moc"
