// Key sequences and tool tips from the command table, and which keys are the board's (its key
// table says).
#include "app/Shortcuts.h"

#include "platform/qt/WndHost.h"
#include "view/BoardKey.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace
{
// Whether another command of the table shows sequence as its shortcut.
bool IsOtherCommandsShortcut(const CCommand& command, const QKeySequence& sequence)
{
    for (const CCommand& other : GetCommands())
    {
        if (other.nID != command.nID && *other.pszShortcut != '\0' &&
            QKeySequence(QString::fromLatin1(other.pszShortcut)) == sequence)
        {
            return true;
        }
    }
    return false;
}

bool TakesABoardKey(const QKeySequence& sequence)
{
    for (int i = 0; i < sequence.count(); ++i)
    {
        if (IsBoardKey(sequence[i]))
        {
            return true;
        }
    }
    return false;
}
} // namespace

bool IsBoardKey(QKeyCombination key)
{
    const Qt::KeyboardModifiers modifiers = key.keyboardModifiers();
    if (modifiers & (Qt::AltModifier | Qt::MetaModifier))
    {
        return false;
    }
    const bool bControl = (modifiers & Qt::ControlModifier) != 0;
    if (FindBoardKey(CBoardKey::EInput::Code, VirtualKeyOf(key), bControl) != nullptr)
    {
        return true;
    }
    // A key of a printable character that the board takes as typed: Qt numbers such keys by
    // the character (letters by their capitals).
    const int nKey = key.key();
    return !bControl && nKey >= 0x20 && nKey < 0x7F &&
           FindBoardKey(CBoardKey::EInput::Character, static_cast<UINT>(nKey), false) != nullptr;
}

bool IsBoardKey(const QKeyEvent& event)
{
    if (IsBoardKey(event.keyCombination()))
    {
        return true;
    }
    const QString text = event.text();
    const bool bCommandKey =
        (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
    return !bCommandKey && text.size() == 1 &&
           FindBoardKey(CBoardKey::EInput::Character, text[0].unicode(), false) != nullptr;
}

QList<QKeySequence> CommandShortcuts(const CCommand& command)
{
    QList<QKeySequence> sequences;
    if (*command.pszShortcut == '\0')
    {
        return sequences;
    }
    sequences << QKeySequence(QString::fromLatin1(command.pszShortcut));
    QList<QKeySequence> further;
    if (command.pszOtherShortcut != nullptr)
    {
        further << QKeySequence(QString::fromLatin1(command.pszOtherShortcut));
    }
    if (command.eStandardKey != QKeySequence::UnknownKey)
    {
        further << QKeySequence::keyBindings(command.eStandardKey);
    }
    for (const QKeySequence& sequence : further)
    {
        if (!sequence.isEmpty() && !sequences.contains(sequence) && !TakesABoardKey(sequence) &&
            !IsOtherCommandsShortcut(command, sequence))
        {
            sequences << sequence;
        }
    }
    return sequences;
}

QString CommandToolTip(const CCommand& command)
{
    const QString strCaption = QCoreApplication::translate("ToolBar", command.pszCaption);
    const QList<QKeySequence> sequences = CommandShortcuts(command);
    if (sequences.isEmpty())
    {
        return strCaption;
    }
    return QStringLiteral("%1 (%2)").arg(strCaption,
                                         sequences.first().toString(QKeySequence::NativeText));
}
