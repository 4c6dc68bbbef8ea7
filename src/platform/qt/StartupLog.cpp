// The start-up log: event times measured from the process's start as the kernel records it.
#include "platform/qt/StartupLog.h"

#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <optional>

Q_LOGGING_CATEGORY(lcStartup, "cellwick.startup", QtWarningMsg)

namespace
{
// The process's start in nanoseconds on the boot clock, from field 22 of /proc/self/stat (clock
// ticks since boot); nullopt where that cannot be read.
std::optional<long long> ProcessStartNs()
{
    std::FILE* pFile = std::fopen("/proc/self/stat", "r");
    if (pFile == nullptr)
    {
        return std::nullopt;
    }
    char buffer[1024];
    const std::size_t nRead = std::fread(buffer, 1, sizeof buffer - 1, pFile);
    std::fclose(pFile);
    buffer[nRead] = '\0';
    // The command name (field 2) is in parentheses and may hold spaces: count from its end.
    const char* pField = std::strrchr(buffer, ')');
    if (pField == nullptr)
    {
        return std::nullopt;
    }
    unsigned long long nTicks = 0;
    // Fields 3 to 21 are skipped; field 22 is the start time.
    if (std::sscanf(pField + 1,
                    " %*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %*u %*u %*d %*d %*d "
                    "%*d %*d %*d %llu",
                    &nTicks) != 1)
    {
        return std::nullopt;
    }
    const long nTicksPerSecond = sysconf(_SC_CLK_TCK);
    if (nTicksPerSecond <= 0)
    {
        return std::nullopt;
    }
    return static_cast<long long>(nTicks) * (1000000000LL / nTicksPerSecond);
}

long long BootClockNs()
{
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}
} // namespace

double MsSinceProcessStart()
{
    static const std::optional<long long> nStart = ProcessStartNs();
    // Without the kernel's figure, time counts from the first call.
    static const long long nOrigin = nStart ? *nStart : BootClockNs();
    return static_cast<double>(BootClockNs() - nOrigin) / 1e6;
}

void LogStartupEvent(const char* pszEvent)
{
    if (lcStartup().isDebugEnabled())
    {
        qCDebug(lcStartup, "%s at %.1f ms", pszEvent, MsSinceProcessStart());
    }
}
