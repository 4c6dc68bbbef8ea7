// The command table: each command once, complete rows, toolbar places without holes, a picture
// in the resources for every button, and a menu table whose submenus hang in menus that exist.
#include "app/Commands.h"
#include "app/Ids.h"
#include "app/PuzzleToolBar.h"

#include <QtTest>

#include <algorithm>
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
            // A radio item shows a check mark; its menu is in the menu table.
            QVERIFY2(!command.bRadio || command.pIsChecked != nullptr, name.constData());
            QVERIFY2(command.eMenu == ECommandMenu::None ||
                         FindCommandMenu(command.eMenu) != nullptr,
                     name.constData());
        }
        QCOMPARE(ids.size(), size_t{40});
        QVERIFY(FindCommand(IDC_BOARD) == nullptr);
    }

    // Each menu once; the popups of the menu bar first, in their order; every submenu inside a
    // menu of the table, reached from the menu bar without a loop, and holding commands.
    void menusAndSubmenus()
    {
        const std::vector<CCommandMenu>& menus = GetCommandMenus();
        QStringList bar;
        std::set<ECommandMenu> seen;
        for (const CCommandMenu& menu : menus)
        {
            QVERIFY2(seen.insert(menu.eMenu).second, menu.pszTitle);
            QVERIFY(menu.eMenu != ECommandMenu::None);
            QCOMPARE(FindCommandMenu(menu.eMenu), &menu);
            if (menu.eParent == ECommandMenu::None)
            {
                QVERIFY2(seen.size() == static_cast<size_t>(bar.size() + 1), menu.pszTitle);
                bar << QLatin1String(menu.pszTitle);
                continue;
            }
            int nDepth = 0;
            for (const CCommandMenu* pUp = FindCommandMenu(menu.eParent); pUp != nullptr;
                 pUp = FindCommandMenu(pUp->eParent))
            {
                QVERIFY2(++nDepth < static_cast<int>(menus.size()), menu.pszTitle);
            }
            QVERIFY2(FindCommandMenu(menu.eParent) != nullptr, menu.pszTitle);
            QCOMPARE(SubmenuLeadingTo(menu.eParent, menu.eMenu), menu.eMenu);
            const bool bHoldsCommands = std::any_of(
                GetCommands().begin(), GetCommands().end(),
                [&menu](const CCommand& command)
                {
                    return command.eMenu == menu.eMenu ||
                           SubmenuLeadingTo(menu.eMenu, command.eMenu) != ECommandMenu::None;
                });
            QVERIFY2(bHoldsCommands, menu.pszTitle);
        }
        QCOMPARE(bar.join(QLatin1Char(' ')), QStringLiteral("&Board &Mode &View &Help"));
        QCOMPARE(SubmenuLeadingTo(ECommandMenu::Board, ECommandMenu::ViewAppearance),
                 ECommandMenu::None);
        QCOMPARE(SubmenuLeadingTo(ECommandMenu::ViewAppearance, ECommandMenu::ViewAppearance),
                 ECommandMenu::None);
        QCOMPARE(SubmenuLeadingTo(ECommandMenu::None, ECommandMenu::ViewAppearance),
                 ECommandMenu::None);
        QCOMPARE(SubmenuLeadingTo(ECommandMenu::Board, ECommandMenu::ViewHighlight),
                 ECommandMenu::None);
        QCOMPARE(SubmenuLeadingTo(ECommandMenu::View, ECommandMenu::ViewHighlight),
                 ECommandMenu::ViewHighlight);
        QCOMPARE(SubmenuLeadingTo(ECommandMenu::ViewHighlight, ECommandMenu::ViewHighlight),
                 ECommandMenu::None);
        QCOMPARE(SubmenuLeadingTo(ECommandMenu::None, ECommandMenu::BoardNewPuzzle),
                 ECommandMenu::None);
        QCOMPARE(SubmenuLeadingTo(ECommandMenu::View, ECommandMenu::View), ECommandMenu::None);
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
