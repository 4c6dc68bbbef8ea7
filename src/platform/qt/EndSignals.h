// CEndSignals: the signals that ask the program to end (SIGTERM, SIGHUP, SIGINT), handed to the
// user-interface thread as a Qt signal, so that the program can keep what it must and end.
#pragma once

#include <QObject>

#include <memory>

class QSocketNotifier;

// One at a time. The signal handler only writes the signal's number into a pipe, the one thing
// that is safe to do there; a notifier on the pipe's other end emits Received in whatever event
// loop runs, a modal dialog's included. A second signal a second or more after the first ends
// the process at once, as the signal would by default: a program stuck before it could end still
// goes when asked twice. Signals closer to the first are the same request (a session that ends
// sends SIGTERM and SIGHUP together) and change nothing.
class CEndSignals : public QObject
{
    Q_OBJECT

public:
    explicit CEndSignals(QObject* pParent = nullptr);
    // Gives the signals their default actions back.
    ~CEndSignals() override;
    CEndSignals(const CEndSignals&) = delete;
    CEndSignals& operator=(const CEndSignals&) = delete;

    // Whether the handlers are in place (a pipe could be made).
    bool IsWatching() const { return m_pNotifier != nullptr; }

signals:
    void Received(int nSignal);

private:
    void OnReadable();

    std::unique_ptr<QSocketNotifier> m_pNotifier;
};
