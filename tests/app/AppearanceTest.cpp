// View › Appearance: three radio items (Follow the desktop, Light, Dark) whose choice is kept in
// the settings (a scratch folder here), the board's shade following the window's palette as it
// changes while the window is up (a dark QPalette set on the application, a style sheet), the
// board dark from its first frame on a dark desktop, and a clear message when the setting
// cannot be written.
#include "MainDlgFixture.h"
#include "SettingsFixture.h"
#include "support/ScratchDir.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPalette>
#include <QSettings>
#include <QtTest>

using fixture::CWindow;

namespace
{
const UINT kItems[] = {ID_VIEW_APPEARANCE_DESKTOP, ID_VIEW_APPEARANCE_LIGHT,
                       ID_VIEW_APPEARANCE_DARK};

// A dark desktop's palette, as GNOME's dark style gives it (Adwaita dark's window colour).
QPalette DarkPalette()
{
    return QPalette(QColor(0xf0, 0xf0, 0xf0), QColor(0x32, 0x32, 0x32));
}

// Which of the three items is checked, as "desktop", "light", "dark" or a list of several.
QString Checked(CWindow& w)
{
    QStringList checked;
    const char* const names[] = {"desktop", "light", "dark"};
    for (int i = 0; i < 3; ++i)
    {
        if (w.dlg().GetMenuAction(kItems[i])->isChecked())
        {
            checked << QLatin1String(names[i]);
        }
    }
    return checked.join(QLatin1Char(','));
}

// The colour of the board's top left box (a tinted one), away from its outlines, as the board's
// window paints itself.
QColor BoardTint(CWindow& w)
{
    const QImage image = w.dlg().GetBoardHost()->grab().toImage();
    const qreal r = image.devicePixelRatio();
    return image.pixelColor(static_cast<int>(6 * r), static_cast<int>(6 * r));
}

bool ShowsDark(CWindow& w)
{
    return w.board().IsDark() && BoardTint(w).lightnessF() < 0.5;
}

bool ShowsLight(CWindow& w)
{
    return !w.board().IsDark() && BoardTint(w) == QColor(204, 255, 255);
}
} // namespace

class AppearanceTest : public QObject
{
    Q_OBJECT

private:
    fixture::CScratchSettings m_settings;
    QPalette m_lightPalette;

    QVariant Kept() const
    {
        return QSettings(m_settings.File(), QSettings::IniFormat).value("View/Appearance");
    }

private slots:
    void initTestCase()
    {
        m_lightPalette = QApplication::palette();
        QVERIFY2(m_lightPalette.color(QPalette::Window).lightnessF() > 0.5,
                 "the test platform's own palette is a light desktop's");
    }

    void init() { m_settings.Clear(); }

    void cleanup()
    {
        QApplication::setPalette(m_lightPalette);
        qApp->setStyleSheet(QString());
    }

    // Three radio items in the Appearance submenu, one group, Follow the desktop at first; on a
    // light desktop the board is light and nothing is written.
    void itemsAndTheirFirstState()
    {
        CWindow w;
        QActionGroup* pGroup = w.dlg().GetMenuAction(kItems[0])->actionGroup();
        QVERIFY(pGroup != nullptr);
        QCOMPARE(w.dlg().GetMenuAction(ID_VIEW_HIGHCONTRAST)->actionGroup(), nullptr);
        const char* const texts[] = {"&Follow the desktop", "&Light", "&Dark"};
        for (int i = 0; i < 3; ++i)
        {
            QAction* pItem = w.dlg().GetMenuAction(kItems[i]);
            QCOMPARE(pItem->text(), QLatin1String(texts[i]));
            QVERIFY(pItem->isCheckable());
            QVERIFY(pItem->isEnabled());
            QCOMPARE(pItem->actionGroup(), pGroup);
            QVERIFY(w.dlg().GetMenu(ECommandMenu::ViewAppearance).actions().contains(pItem));
        }
        QCOMPARE(w.dlg().GetMenu(ECommandMenu::ViewAppearance).title(),
                 QStringLiteral("&Appearance"));
        QCOMPARE(Checked(w), QStringLiteral("desktop"));
        QVERIFY(ShowsLight(w));
        QVERIFY(!QFile::exists(m_settings.File()));
    }

    // Each item by its command and by the item itself: its own check mark alone, the board in
    // its shade at once, the choice written. High contrast is a choice apart and stays.
    void itemsSwitchTheBoard()
    {
        CWindow w;
        w.dlg().show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.dlg()));
        w.Command(ID_VIEW_HIGHCONTRAST);
        w.Command(ID_VIEW_APPEARANCE_DARK);
        QCOMPARE(Checked(w), QStringLiteral("dark"));
        QVERIFY(ShowsDark(w));
        QCOMPARE(Kept(), QVariant(QStringLiteral("dark")));
        w.dlg().GetMenuAction(ID_VIEW_APPEARANCE_LIGHT)->trigger();
        QCOMPARE(Checked(w), QStringLiteral("light"));
        QVERIFY(ShowsLight(w));
        QCOMPARE(Kept(), QVariant(QStringLiteral("light")));
        w.dlg().GetMenuAction(ID_VIEW_APPEARANCE_DARK)->trigger();
        // Choosing the checked item again keeps it checked.
        w.dlg().GetMenuAction(ID_VIEW_APPEARANCE_DARK)->trigger();
        QCOMPARE(Checked(w), QStringLiteral("dark"));
        QVERIFY(ShowsDark(w));
        w.dlg().GetMenuAction(ID_VIEW_APPEARANCE_DESKTOP)->trigger();
        QCOMPARE(Checked(w), QStringLiteral("desktop"));
        QVERIFY(ShowsLight(w));
        QCOMPARE(Kept(), QVariant(QStringLiteral("desktop")));
        QVERIFY(w.board().IsHighContrast());
        QVERIFY(w.prompt.m_asked.empty());
    }

    // The choice is read at the next start; a value Cellwick does not know follows the desktop.
    void keptAcrossRuns()
    {
        {
            CWindow first;
            first.Command(ID_VIEW_APPEARANCE_DARK);
        }
        {
            CWindow second;
            QCOMPARE(Checked(second), QStringLiteral("dark"));
            QVERIFY(second.board().IsDark());
            second.Command(ID_VIEW_APPEARANCE_LIGHT);
        }
        {
            QApplication::setPalette(DarkPalette());
            CWindow third;
            QCOMPARE(Checked(third), QStringLiteral("light"));
            QVERIFY(!third.board().IsDark());
        }
        {
            QSettings settings(m_settings.File(), QSettings::IniFormat);
            settings.setValue("View/Appearance", "purple");
        }
        CWindow fourth;
        QCOMPARE(Checked(fourth), QStringLiteral("desktop"));
        QVERIFY(fourth.board().IsDark());
    }

    // A window made on a dark desktop has a dark board before it is first shown or painted.
    void darkFromTheFirstFrame()
    {
        QApplication::setPalette(DarkPalette());
        CWindow w;
        QVERIFY(w.board().IsDark());
        QVERIFY(ShowsDark(w));
    }

    // The desktop's palette changing while the window is up switches a board that follows it,
    // at once and both ways; a board set to light or dark stays as it is.
    void paletteChangeSwitchesTheLook()
    {
        CWindow w;
        w.dlg().show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.dlg()));
        QVERIFY(ShowsLight(w));
        QApplication::setPalette(DarkPalette());
        QTRY_VERIFY(ShowsDark(w));
        QApplication::setPalette(m_lightPalette);
        QTRY_VERIFY(ShowsLight(w));

        w.Command(ID_VIEW_APPEARANCE_LIGHT);
        QApplication::setPalette(DarkPalette());
        QTRY_COMPARE(w.dlg().palette().color(QPalette::Window), QColor(0x32, 0x32, 0x32));
        QVERIFY(ShowsLight(w));
        w.Command(ID_VIEW_APPEARANCE_DESKTOP);
        QVERIFY(ShowsDark(w));
        w.Command(ID_VIEW_APPEARANCE_DARK);
        QApplication::setPalette(m_lightPalette);
        QTRY_VERIFY(w.dlg().palette().color(QPalette::Window).lightnessF() > 0.5);
        QVERIFY(ShowsDark(w));
        QCOMPARE(Checked(w), QStringLiteral("dark"));
    }

    // A style sheet that gives the window dark colours counts as a dark desktop too.
    void styleSheetCountsAsTheDesktop()
    {
        CWindow w;
        w.dlg().show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.dlg()));
        qApp->setStyleSheet(
            QStringLiteral("QDialog { background-color: #202020; color: #eeeeee }"));
        QTRY_VERIFY(ShowsDark(w));
        qApp->setStyleSheet(QString());
        QTRY_VERIFY(ShowsLight(w));
    }

    // A settings file that cannot be written: the board still changes for this run, and the
    // message says so and names the file.
    void unwritableSettingsAreReported()
    {
        fixture::CUnwritableSettings unwritable(m_settings);
        CWindow w;
        w.Command(ID_VIEW_APPEARANCE_DARK);
        unwritable.End();
        QVERIFY(w.board().IsDark());
        QCOMPARE(Checked(w), QStringLiteral("dark"));
        fixture::VerifyNotKeptMessage(w.prompt, "Appearance", "could not keep the appearance",
                                      unwritable.File());
    }
};

QTEST_MAIN(AppearanceTest)
#include "AppearanceTest.moc"
