// The engine's cancel hook: work that may run long (a grade, the slowest chains and forcing nets)
// asks IsCancelled() in its loops and gives up, with no answer, once it is true. Whoever runs
// engine work on a thread of its own sets the flag for that thread with a CCancelScope; work
// outside any scope is never cancelled. Nothing else here: the finders include it as it stands.
#pragma once

#include <atomic>

namespace solve
{
namespace detail
{
// The flag of the scope the work on this thread runs in, or null.
inline thread_local const std::atomic<bool>* g_pCancel = nullptr;
} // namespace detail

// Whether the engine work on this thread has been asked to stop. One thread-local read and one
// relaxed load: cheap enough for any loop that may run for more than a millisecond. Work that
// sees true returns at once with whatever says "nothing found"; its caller, which cancelled it,
// throws that answer away.
inline bool IsCancelled()
{
    const std::atomic<bool>* pCancel = detail::g_pCancel;
    return pCancel != nullptr && pCancel->load(std::memory_order_relaxed);
}

// For its lifetime, the engine work on the thread that made it stops once *pCancel turns true
// (set from any thread). Scopes nest: a null flag keeps the flag of the scope around it, and the
// one before comes back at the end.
class CCancelScope
{
public:
    explicit CCancelScope(const std::atomic<bool>* pCancel) : m_pOuter(detail::g_pCancel)
    {
        if (pCancel != nullptr)
        {
            detail::g_pCancel = pCancel;
        }
    }
    ~CCancelScope() { detail::g_pCancel = m_pOuter; }
    CCancelScope(const CCancelScope&) = delete;
    CCancelScope& operator=(const CCancelScope&) = delete;

private:
    const std::atomic<bool>* m_pOuter;
};
} // namespace solve
