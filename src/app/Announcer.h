// CAnnouncer: has screen readers speak a text once, without moving the keyboard focus.
#pragma once

#include <QAccessible>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

// Qt 6.4's accessibility bridge carries no announcement, and the text of a name or description
// change never reaches the reader (the bridge sends the object, not the new text, so Orca 43
// has nothing to say). What every reader speaks is the object that receives the focus, when it
// is a new one. So each text is spoken by a new accessible object of its own: a child of the
// window, named by the text, that takes the readers' focus while the keyboard focus stays where
// it is. The previous one is deleted at that moment, so that a reader never takes the two for
// the same object, even when they say the same, and never reads the way back to it.
class CAnnouncer
{
public:
    // The window the spoken objects belong to; it must outlive this object or be deleted with it.
    explicit CAnnouncer(QWidget& window);
    ~CAnnouncer();
    CAnnouncer(const CAnnouncer&) = delete;
    CAnnouncer& operator=(const CAnnouncer&) = delete;

    // Readers speak strText now (an empty text says nothing). tap, when set, sees the focus
    // event and the events that follow; the bridge gets them only while a reader listens.
    //
    // Once the text has been spoken (kSpokenForMs later), the object that spoke it stands in
    // for what the keyboard is on, named by standIn, until the focus moves on: a reader's focus
    // stays on it, and a reader's Where Am I should read where the keyboard is, not the text
    // again. A reader takes no silent way back to the object the keyboard is on: it speaks every
    // new focus, and it takes the focus of an object whose focus it had lost for a new one.
    void Speak(const QString& strText, const std::function<void(QAccessibleEvent&)>& tap,
               std::function<QString()> standIn = {});
    // What the object stands for may have a new name: readers' caches get it.
    void StandInChanged();

    // The object that speaks the latest text, or null before the first and after Forget.
    QAccessibleInterface* Current() const;
    // The latest object gives up the readers' focus: the focus has moved on (to a cell).
    void Forget();

    // How long an announcement keeps its text before it stands in for the focus, in ms: well
    // beyond the time a reader takes to fetch and speak it.
    static constexpr int kSpokenForMs = 1500;

private:
    void Send(QAccessibleEvent& event) const;

    QPointer<QWidget> m_pWindow;
    QAccessible::Id m_nCurrent = 0; // 0 when there is none
    std::function<void(QAccessibleEvent&)> m_tap;
    // The context of the timers this object starts, which end with it.
    QObject m_timers;
};

// The accessible interface of a window whose announcer speaks: the application's window (a
// frame), whose last child is the object that spoke the latest text. For an accessibility
// factory: Qt's cache owns the interface.
QAccessibleInterface* NewWindowAccessible(QWidget* pWindow);
