// The end signals through a pipe to a socket notifier on the user-interface thread.
#include "platform/qt/EndSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace
{
const int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

// The pipe's two ends; -1 while no CEndSignals exists.
int g_nReadEnd = -1;
int g_nWriteEnd = -1;
// Set by the first signal and never cleared, so that a second one ends the process.
volatile std::sig_atomic_t g_nReceived = 0;

extern "C" void OnEndSignal(int nSignal)
{
    if (g_nReceived != 0)
    {
        std::signal(nSignal, SIG_DFL);
        std::raise(nSignal);
        return;
    }
    g_nReceived = nSignal;
    const int nSavedErrno = errno;
    const auto byte = static_cast<unsigned char>(nSignal);
    // Only the first signal is written, so the pipe always has room for it.
    const ssize_t nWritten = ::write(g_nWriteEnd, &byte, 1);
    static_cast<void>(nWritten);
    errno = nSavedErrno;
}
} // namespace

CEndSignals::CEndSignals(QObject* pParent) : QObject(pParent)
{
    int fds[2];
    if (g_nReadEnd >= 0 || ::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0)
    {
        return;
    }
    g_nReadEnd = fds[0];
    g_nWriteEnd = fds[1];
    m_pNotifier = std::make_unique<QSocketNotifier>(g_nReadEnd, QSocketNotifier::Read);
    connect(m_pNotifier.get(), &QSocketNotifier::activated, this, &CEndSignals::OnReadable);

    struct sigaction action = {};
    action.sa_handler = OnEndSignal;
    sigemptyset(&action.sa_mask);
    // Calls the signal cut short go on; the rest of the program need not know about signals.
    action.sa_flags = SA_RESTART;
    for (const int nSignal : kSignals)
    {
        ::sigaction(nSignal, &action, nullptr);
    }
}

CEndSignals::~CEndSignals()
{
    if (!m_pNotifier)
    {
        return;
    }
    for (const int nSignal : kSignals)
    {
        std::signal(nSignal, SIG_DFL);
    }
    m_pNotifier.reset();
    ::close(g_nReadEnd);
    ::close(g_nWriteEnd);
    g_nReadEnd = -1;
    g_nWriteEnd = -1;
}

void CEndSignals::OnReadable()
{
    unsigned char byte = 0;
    while (::read(g_nReadEnd, &byte, 1) == 1)
    {
        emit Received(byte);
    }
}
