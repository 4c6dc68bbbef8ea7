// The end signals through a pipe to a socket notifier on the user-interface thread.
#include "platform/qt/EndSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace
{
const int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

// The pipe's two ends; -1 while no CEndSignals exists.
int g_nReadEnd = -1;
int g_nWriteEnd = -1;
// Set by the first signal a watcher hears, so that a later one ends the process.
volatile std::sig_atomic_t g_nReceived = 0;
// When the first signal came. Only the handler touches it, and the handler is never run inside
// itself: the end signals are blocked while it runs.
timespec g_firstAt = {};
// Signals within this time of the first are the same request: a session that ends sends
// SIGTERM and SIGHUP together, and the copy of the board must still be written.
constexpr long long kSameRequestNs = 1000LL * 1000 * 1000;

extern "C" void OnEndSignal(int nSignal)
{
    const int nSavedErrno = errno;
    timespec now = {};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    if (g_nReceived != 0)
    {
        const long long nSince = (now.tv_sec - g_firstAt.tv_sec) * 1000LL * 1000 * 1000 +
                                 (now.tv_nsec - g_firstAt.tv_nsec);
        if (nSince >= kSameRequestNs)
        {
            std::signal(nSignal, SIG_DFL);
            std::raise(nSignal);
        }
        errno = nSavedErrno;
        return;
    }
    g_nReceived = nSignal;
    g_firstAt = now;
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
    // A watcher starts afresh, before its handlers are in place.
    g_nReceived = 0;
    m_pNotifier = std::make_unique<QSocketNotifier>(g_nReadEnd, QSocketNotifier::Read);
    connect(m_pNotifier.get(), &QSocketNotifier::activated, this, &CEndSignals::OnReadable);

    struct sigaction action = {};
    action.sa_handler = OnEndSignal;
    sigemptyset(&action.sa_mask);
    for (const int nSignal : kSignals)
    {
        sigaddset(&action.sa_mask, nSignal);
    }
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
