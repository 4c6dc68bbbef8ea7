// A menu item's accessible interface: name and state, place, the press action and its keys, and
// a submenu's item with its submenu.
#include "app/MenuItemAccessible.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QWindow>

namespace
{
// A key combination in the spelling of GTK's accelerators ("<Control><Shift>s", "F5"), the one
// Orca turns into the label it speaks ("Ctrl+Shift+S").
QString AcceleratorText(const QKeySequence& shortcut)
{
    if (shortcut.isEmpty())
    {
        return QString();
    }
    const QKeyCombination key = shortcut[0];
    QString strText;
    const Qt::KeyboardModifiers modifiers = key.keyboardModifiers();
    if (modifiers & Qt::ControlModifier)
    {
        strText += QStringLiteral("<Control>");
    }
    if (modifiers & Qt::ShiftModifier)
    {
        strText += QStringLiteral("<Shift>");
    }
    if (modifiers & Qt::AltModifier)
    {
        strText += QStringLiteral("<Alt>");
    }
    QString strKey = QKeySequence(key.key()).toString(QKeySequence::PortableText);
    if (strKey.size() == 1)
    {
        strKey = strKey.toLower();
    }
    return strText + strKey;
}

class CMenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    CMenuItemAccessible(QAction* pAction, QMenu* pMenu) : m_pAction(pAction), m_pMenu(pMenu) {}

    bool isValid() const override { return m_pAction && m_pMenu; }
    QObject* object() const override { return m_pAction.data(); }
    QWindow* window() const override { return m_pMenu ? m_pMenu->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        return m_pMenu ? QAccessible::queryAccessibleInterface(m_pMenu.data()) : nullptr;
    }
    // A submenu's item holds the submenu.
    QAccessibleInterface* child(int nIndex) const override
    {
        return nIndex == 0 && Submenu() != nullptr
                   ? QAccessible::queryAccessibleInterface(Submenu())
                   : nullptr;
    }
    int childCount() const override { return Submenu() != nullptr ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface* pChild) const override
    {
        return pChild != nullptr && Submenu() != nullptr && pChild->object() == Submenu() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
        {
            return QString();
        }
        switch (t)
        {
        case QAccessible::Name:
        {
            // The menu's spelling without the mnemonic's marks ("&&" is a "&").
            QString strName = m_pAction->text();
            strName.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
            strName.remove(QLatin1Char('&'));
            strName.replace(QStringLiteral("\x01"), QStringLiteral("&"));
            return WithState(strName);
        }
        case QAccessible::Accelerator:
            return m_pAction->shortcut().toString(QKeySequence::NativeText);
        default:
            return QString();
        }
    }
    void setText(QAccessible::Text /*t*/, const QString& /*strText*/) override {}

    QRect rect() const override
    {
        if (!isValid())
        {
            return QRect();
        }
        const QRect rect = m_pMenu->actionGeometry(m_pAction.data());
        return rect.translated(m_pMenu->mapToGlobal(QPoint(0, 0)));
    }

    QAccessible::Role role() const override
    {
        return m_pAction && m_pAction->isSeparator() ? QAccessible::Separator
                                                     : QAccessible::MenuItem;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid())
        {
            state.invalid = true;
            return state;
        }
        state.invisible = !m_pMenu->isVisible() || !m_pAction->isVisible();
        state.focusable = !m_pAction->isSeparator();
        state.focused = m_pMenu->activeAction() == m_pAction;
        state.disabled = m_pAction->isSeparator() || !m_pAction->isEnabled();
        state.checkable = m_pAction->isCheckable();
        state.checked = m_pAction->isChecked();
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                 : nullptr;
    }

    // A command's item is pressed; a submenu's is opened, or closed when it is open, as Qt's own
    // item does.
    QStringList actionNames() const override
    {
        if (!m_pAction || m_pAction->isSeparator())
        {
            return QStringList();
        }
        return {Submenu() != nullptr ? showMenuAction() : pressAction()};
    }
    void doAction(const QString& strActionName) override
    {
        if (!m_pAction || !m_pAction->isEnabled() || !actionNames().contains(strActionName))
        {
            return;
        }
        if (QMenu* pSubmenu = Submenu())
        {
            if (pSubmenu->isVisible())
            {
                pSubmenu->hide();
            }
            else if (m_pMenu)
            {
                m_pMenu->setActiveAction(m_pAction.data());
            }
            return;
        }
        m_pAction->trigger();
    }
    // Readers take "mnemonic;path;accelerator": the mnemonic is the marked letter, the
    // accelerator the shortcut, which Orca reads after the item's name.
    QStringList keyBindingsForAction(const QString& strActionName) const override
    {
        if (!actionNames().contains(strActionName) || !m_pAction)
        {
            return {};
        }
        const QString strMnemonic =
            QKeySequence::mnemonic(m_pAction->text()).toString(QKeySequence::PortableText);
        const QString strAccelerator = AcceleratorText(m_pAction->shortcut());
        if (strMnemonic.isEmpty() && strAccelerator.isEmpty())
        {
            return {};
        }
        return {strMnemonic.right(1).toLower() + QLatin1Char(';') + QLatin1Char(';') +
                strAccelerator};
    }

private:
    QMenu* Submenu() const { return m_pAction ? m_pAction->menu() : nullptr; }

    // The name with what the eye sees beside it that Orca 43 would not say: that a checkable
    // item is off (it says "checked" of one that is on, and nothing of one that is off), and
    // the submenu's arrow. Items that exclude each other need nothing: the chosen one is
    // checked.
    QString WithState(const QString& strName) const
    {
        if (Submenu() != nullptr)
        {
            return QCoreApplication::translate("Menu", "%1, submenu").arg(strName);
        }
        const QActionGroup* pGroup = m_pAction->actionGroup();
        const bool bExclusive = pGroup != nullptr && pGroup->isExclusive();
        if (m_pAction->isCheckable() && !m_pAction->isChecked() && !bExclusive)
        {
            return QCoreApplication::translate("Menu", "%1, off").arg(strName);
        }
        return strName;
    }

    QPointer<QAction> m_pAction;
    QPointer<QMenu> m_pMenu;
};

// The menu that shows the action as an item: for a command, the menu that owns it; for a
// submenu, the menu it stands in (its own action belongs to the submenu). Null for anything
// else, a popup of the menu bar among them (which the bar may also list in the menu of its
// items that do not fit).
QMenu* ContainingMenu(QAction& action)
{
    if (action.menu() == nullptr)
    {
        return qobject_cast<QMenu*>(action.parent());
    }
    QMenu* pContaining = nullptr;
    for (QObject* pObject : action.associatedObjects())
    {
        if (qobject_cast<QMenuBar*>(pObject) != nullptr)
        {
            return nullptr;
        }
        auto* pMenu = qobject_cast<QMenu*>(pObject);
        if (pMenu != nullptr && pMenu != action.menu())
        {
            pContaining = pMenu;
        }
    }
    return pContaining;
}
} // namespace

QAccessibleInterface* NewMenuItemAccessible(QObject* pObject)
{
    auto* pAction = qobject_cast<QAction*>(pObject);
    QMenu* pMenu = pAction != nullptr ? ContainingMenu(*pAction) : nullptr;
    return pMenu != nullptr ? new CMenuItemAccessible(pAction, pMenu) : nullptr;
}
