// The announcer's spoken objects and how each text reaches the readers.
#include "app/Announcer.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QTimer>
#include <QWindow>

#include <map>
#include <memory>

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
    CSpokenText(QWidget& window, const QString& strText)
        : m_pWindow(&window), m_strText(strText), m_pObject(std::make_unique<QObject>())
    {
    }

    bool isValid() const override { return m_pWindow != nullptr; }
    // An object of its own, by which the accessibility bridge finds it for its events: Qt 6.4's
    // bridge sends a name change of an interface without one to no reader.
    QObject* object() const override { return m_pObject.get(); }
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
        if (t != QAccessible::Name)
        {
            return QString();
        }
        return m_bStandsIn && m_standIn ? m_standIn() : m_strText;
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
    bool IsFocused() const { return m_bFocused; }
    // From now on named by what it stands in for; false when it stands in for nothing.
    bool StandIn()
    {
        m_bStandsIn = m_standIn != nullptr && m_bFocused;
        return m_bStandsIn;
    }
    bool StandsIn() const { return m_bStandsIn && m_bFocused; }
    void SetStandIn(std::function<QString()> standIn) { m_standIn = std::move(standIn); }

private:
    QPointer<QWidget> m_pWindow;
    QString m_strText;
    std::unique_ptr<QObject> m_pObject;
    bool m_bFocused = true;
    std::function<QString()> m_standIn;
    bool m_bStandsIn = false;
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

void CAnnouncer::Speak(const QString& strText, const std::function<void(QAccessibleEvent&)>& tap,
                       std::function<QString()> standIn)
{
    if (strText.isEmpty() || !m_pWindow)
    {
        return;
    }
    m_tap = tap;
    if (m_nCurrent != 0)
    {
        QAccessible::deleteAccessibleInterface(m_nCurrent);
    }
    // The registry owns the object; this one deletes it when the next text replaces it.
    auto* pSpoken = new CSpokenText(*m_pWindow, strText);
    pSpoken->SetStandIn(std::move(standIn));
    const QAccessible::Id nSpoken = QAccessible::registerAccessibleInterface(pSpoken);
    m_nCurrent = nSpoken;
    QAccessibleEvent event(QAccessible::accessibleInterface(m_nCurrent), QAccessible::Focus);
    Send(event);
    // Spoken by now: it takes the name of what it stands in for, unless a newer text or a move
    // of the focus came first.
    QTimer::singleShot(kSpokenForMs, &m_timers,
                       [this, nSpoken]()
                       {
                           if (m_nCurrent == nSpoken &&
                               static_cast<CSpokenText*>(Current())->StandIn())
                           {
                               StandInChanged();
                           }
                       });
}

void CAnnouncer::StandInChanged()
{
    auto* pSpoken = static_cast<CSpokenText*>(Current());
    if (pSpoken == nullptr || !pSpoken->StandsIn())
    {
        return;
    }
    QAccessibleEvent event(pSpoken, QAccessible::NameChanged);
    Send(event);
    // Orca 43 passes over a name change of a cell, and keeps the texts it made of the object
    // until it handles an event of the application: one it handles without a word, that the
    // object is (still) enabled.
    QAccessible::State enabled;
    enabled.disabled = true;
    QAccessibleStateChangeEvent sensitive(pSpoken, enabled);
    Send(sensitive);
}

void CAnnouncer::Send(QAccessibleEvent& event) const
{
    if (m_tap)
    {
        m_tap(event);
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
