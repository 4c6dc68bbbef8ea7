// The announcer's spoken objects and how each text reaches the readers.
#include "app/Announcer.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QWindow>

#include <map>

namespace
{
// The announcer of each window, for the window's accessible interface, which lists the latest
// spoken object as its last child: a reader takes an object without a place among its
// parent's children for a dead one and says nothing.
std::map<const QWidget*, const CAnnouncer*>& Announcers()
{
    static std::map<const QWidget*, const CAnnouncer*> announcers;
    return announcers;
}

QAccessibleInterface* SpokenObjectOf(const QWidget* pWindow)
{
    const auto it = Announcers().find(pWindow);
    return it != Announcers().end() ? it->second->Current() : nullptr;
}

// A window read as the application's window (a frame) whose children end with the latest
// spoken object of its announcer.
class CWindowAccessible : public QAccessibleWidget
{
public:
    explicit CWindowAccessible(QWidget* pWindow) : QAccessibleWidget(pWindow, QAccessible::Window)
    {
    }

    int childCount() const override
    {
        return QAccessibleWidget::childCount() + (SpokenObjectOf(widget()) != nullptr ? 1 : 0);
    }
    QAccessibleInterface* child(int nIndex) const override
    {
        if (nIndex == QAccessibleWidget::childCount())
        {
            return SpokenObjectOf(widget());
        }
        return QAccessibleWidget::child(nIndex);
    }
    int indexOfChild(const QAccessibleInterface* pChild) const override
    {
        if (pChild != nullptr && pChild == SpokenObjectOf(widget()))
        {
            return QAccessibleWidget::childCount();
        }
        return QAccessibleWidget::indexOfChild(pChild);
    }
};

// One spoken text: named by it, focused while it is the latest, placed over the widget that
// has the keyboard focus (where a magnifier should look), hidden from review, which reads what
// is on the screen.
class CSpokenText : public QAccessibleInterface
{
public:
    CSpokenText(QWidget& window, const QString& strText) : m_pWindow(&window), m_strText(strText) {}

    bool isValid() const override { return m_pWindow != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_pWindow ? m_pWindow->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        return m_pWindow ? QAccessible::queryAccessibleInterface(m_pWindow.data()) : nullptr;
    }
    QAccessibleInterface* child(int /*nIndex*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*pChild*/) const override { return -1; }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? m_strText : QString();
    }
    void setText(QAccessible::Text /*t*/, const QString& /*strText*/) override {}

    QRect rect() const override
    {
        const QWidget* pFocus = QApplication::focusWidget();
        if (!m_pWindow || pFocus == nullptr || pFocus->window() != m_pWindow)
        {
            return QRect();
        }
        return QRect(pFocus->mapToGlobal(QPoint(0, 0)), pFocus->size());
    }

    // A cell's role: readers say a cell's name and nothing of the role, which is all a spoken
    // text needs.
    QAccessible::Role role() const override { return QAccessible::Cell; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        state.focused = m_bFocused && m_pWindow && m_pWindow->isActiveWindow();
        state.invisible = true;
        return state;
    }

    void SetFocused(bool bFocused) { m_bFocused = bFocused; }

private:
    QPointer<QWidget> m_pWindow;
    QString m_strText;
    bool m_bFocused = true;
};
} // namespace

QAccessibleInterface* NewWindowAccessible(QWidget* pWindow)
{
    return new CWindowAccessible(pWindow);
}

CAnnouncer::CAnnouncer(QWidget& window) : m_pWindow(&window)
{
    Announcers()[&window] = this;
}

CAnnouncer::~CAnnouncer()
{
    for (auto it = Announcers().begin(); it != Announcers().end();)
    {
        it = it->second == this ? Announcers().erase(it) : std::next(it);
    }
    if (m_nCurrent != 0)
    {
        QAccessible::deleteAccessibleInterface(m_nCurrent);
    }
}

void CAnnouncer::Speak(const QString& strText, const std::function<void(QAccessibleEvent&)>& tap)
{
    if (strText.isEmpty() || !m_pWindow)
    {
        return;
    }
    if (m_nCurrent != 0)
    {
        QAccessible::deleteAccessibleInterface(m_nCurrent);
    }
    // The registry owns the object; this one deletes it when the next text replaces it.
    m_nCurrent = QAccessible::registerAccessibleInterface(new CSpokenText(*m_pWindow, strText));
    QAccessibleEvent event(QAccessible::accessibleInterface(m_nCurrent), QAccessible::Focus);
    if (tap)
    {
        tap(event);
    }
    if (QAccessible::isActive())
    {
        QAccessible::updateAccessibility(&event);
    }
}

QAccessibleInterface* CAnnouncer::Current() const
{
    return m_nCurrent != 0 ? QAccessible::accessibleInterface(m_nCurrent) : nullptr;
}

void CAnnouncer::Forget()
{
    if (QAccessibleInterface* pCurrent = Current())
    {
        static_cast<CSpokenText*>(pCurrent)->SetFocused(false);
    }
}
