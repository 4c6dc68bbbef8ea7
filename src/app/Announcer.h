// CAnnouncer: has screen readers speak a text once, without moving the keyboard focus.
#pragma once

#include <QAccessible>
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
    // event; the bridge gets it only while a reader listens.
    void Speak(const QString& strText, const std::function<void(QAccessibleEvent&)>& tap);

    // The object that speaks the latest text, or null before the first and after Forget.
    QAccessibleInterface* Current() const;
    // The latest object gives up the readers' focus: the focus has moved on (to a cell).
    void Forget();

private:
    QPointer<QWidget> m_pWindow;
    QAccessible::Id m_nCurrent = 0; // 0 when there is none
};

// The accessible interface of a window whose announcer speaks: the application's window (a
// frame), whose last child is the object that spoke the latest text. For an accessibility
// factory: Qt's cache owns the interface.
QAccessibleInterface* NewWindowAccessible(QWidget* pWindow);
