// The command table: each command once, complete rows, toolbar places without holes, and a
// picture in the resources for every button.
#include "app/Commands.h"
#include "app/Ids.h"
#include "app/PuzzleToolBar.h"

#include <QtTest>

#include <set>

class CommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void everyCommandOnceWithACompleteRow()
    {
        std::set<UINT> ids;
        for (const CCommand& command : GetCommands())
        {
            const QByteArray name = QByteArray::number(command.nID);
            QVERIFY2(ids.insert(command.nID).second, name.constData());
            QVERIFY2(command.pHandler != nullptr, name.constData());
            QVERIFY2(command.pszShortcut != nullptr, name.constData());
            QCOMPARE(FindCommand(command.nID), &command);
            if (command.eMenu != ECommandMenu::None)
            {
                QVERIFY2(command.pszMenuText != nullptr && *command.pszMenuText != '\0',
                         name.constData());
            }
            if (command.nToolBarPlace != 0)
            {
                QVERIFY2(command.pszCaption != nullptr && *command.pszCaption != '\0',
                         name.constData());
                QVERIFY2(!CPuzzleToolBar::LoadPicture(command.nBitmapID).isNull(),
                         name.constData());
            }
            // A check mark shows only on a menu item.
            QVERIFY2(command.pIsChecked == nullptr || command.eMenu != ECommandMenu::None,
                     name.constData());
            // A command that can be given neither from a menu nor from the toolbar is dead.
            QVERIFY2(command.eMenu != ECommandMenu::None || command.nToolBarPlace != 0,
                     name.constData());
        }
        QCOMPARE(ids.size(), size_t{19});
        QVERIFY(FindCommand(IDC_BOARD) == nullptr);
    }

    void toolbarPlacesRunFromOneWithoutHoles()
    {
        const std::vector<const CCommand*> buttons = GetToolBarCommands();
        QCOMPARE(buttons.size(), size_t{6});
        for (size_t i = 0; i < buttons.size(); ++i)
        {
            QCOMPARE(buttons[i]->nToolBarPlace, static_cast<int>(i + 1));
        }
    }
};

QTEST_MAIN(CommandsTest)
#include "CommandsTest.moc"
