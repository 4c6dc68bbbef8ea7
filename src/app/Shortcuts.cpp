// Key sequences and tool tips from the command table, and the board's own keys.
#include "app/Shortcuts.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace
{
bool IsDigitKey(int nKey)
{
    return nKey >= Qt::Key_0 && nKey <= Qt::Key_9;
}

bool IsCursorKey(int nKey)
{
    switch (nKey)
    {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

bool IsEditKey(int nKey)
{
    switch (nKey)
    {
    case Qt::Key_Period:
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    default:
        return false;
    }
}

// The letters that ask the board a question (row, column, box, mode and time, a digit's count).
bool IsQuestionKey(int nKey)
{
    switch (nKey)
    {
    case Qt::Key_R:
    case Qt::Key_C:
    case Qt::Key_B:
    case Qt::Key_M:
    case Qt::Key_D:
        return true;
    default:
        return false;
    }
}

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
    const int nKey = key.key();
    if (IsDigitKey(nKey) || IsCursorKey(nKey))
    {
        return true;
    }
    return !(modifiers & Qt::ControlModifier) && (IsEditKey(nKey) || IsQuestionKey(nKey));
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
           ((text[0] >= QLatin1Char('0') && text[0] <= QLatin1Char('9')) ||
            text[0] == QLatin1Char('.'));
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
