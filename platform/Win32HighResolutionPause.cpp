#include "platform/Win32HighResolutionPause.h"

#include "framework/Handle.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <iterator>
#include <optional>

#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

namespace platform {

namespace {

constexpr UINT kNoError = 0; // TIMERR_NOERROR

// Timer resolution of 1 ms while the object lives. winmm is loaded only on this path, for
// systems without high-resolution timers.
class FineTimerResolution {
public:
    FineTimerResolution() : m_winmm(::LoadLibraryW(L"winmm.dll")) {
        if (!m_winmm)
            return;
        auto begin = reinterpret_cast<TimePeriodFunction>(
            reinterpret_cast<void*>(::GetProcAddress(m_winmm.get(), "timeBeginPeriod")));
        m_end = reinterpret_cast<TimePeriodFunction>(
            reinterpret_cast<void*>(::GetProcAddress(m_winmm.get(), "timeEndPeriod")));
        if (!begin || !m_end || begin(1) != kNoError)
            m_end = nullptr;
    }
    ~FineTimerResolution() {
        if (m_end)
            m_end(1);
    }
    FineTimerResolution(const FineTimerResolution&) = delete;
    FineTimerResolution& operator=(const FineTimerResolution&) = delete;

private:
    using TimePeriodFunction = UINT(WINAPI*)(UINT);
    fw::UniqueLibrary m_winmm;
    TimePeriodFunction m_end = nullptr;
};

LONGLONG Now100ns() {
    static const LONGLONG frequency = [] {
        LARGE_INTEGER value;
        ::QueryPerformanceFrequency(&value);
        return value.QuadPart;
    }();
    LARGE_INTEGER counter;
    ::QueryPerformanceCounter(&counter);
    return counter.QuadPart / frequency * 10000000 +
           counter.QuadPart % frequency * 10000000 / frequency;
}

// Waiting on an address with a 100 ns time-out, where that keeps sub-millisecond time: under
// Wine it is a futex of the process itself, as precise as its sleep, and Interrupt wakes it at
// once. Where it ends on the next timer tick instead (Windows), the high-resolution timer
// serves. Found by trying it: three waits of 0.1 ms, whose overshoot also seeds the margin.
struct AddressWait {
    using WaitFunction = LONG(NTAPI*)(const volatile void* address, const void* compare,
                                      SIZE_T size, const LARGE_INTEGER* timeout);
    using WakeFunction = void(NTAPI*)(const void* address);

    WaitFunction wait = nullptr;
    WakeFunction wakeAll = nullptr;
    LONGLONG overshoot100ns = 0;

    static const AddressWait& Precise() {
        static const AddressWait found = Find();
        return found;
    }

private:
    static AddressWait Find() {
        AddressWait result;
        HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
        if (!ntdll)
            return result;
        auto wait = reinterpret_cast<WaitFunction>(
            reinterpret_cast<void*>(::GetProcAddress(ntdll, "RtlWaitOnAddress")));
        auto wake = reinterpret_cast<WakeFunction>(
            reinterpret_cast<void*>(::GetProcAddress(ntdll, "RtlWakeAddressAll")));
        if (!wait || !wake)
            return result;
        constexpr LONGLONG kTrial100ns = 1000;
        const LONG word = 0;
        const LONG compare = 0;
        LONGLONG took[3];
        for (LONGLONG& t : took) {
            LARGE_INTEGER timeout;
            timeout.QuadPart = -kTrial100ns;
            const LONGLONG start = Now100ns();
            wait(&word, &compare, sizeof word, &timeout);
            t = Now100ns() - start;
        }
        std::sort(std::begin(took), std::end(took));
        if (took[1] >= 5000)
            return result;
        result.wait = wait;
        result.wakeAll = wake;
        result.overshoot100ns = std::max<LONGLONG>(0, took[1] - kTrial100ns);
        return result;
    }
};

// How late the last waits woke after the time they asked for. A pause wakes this much early
// and busy-waits the rest, so that it ends at its deadline without spinning long: the margin
// is the 75th percentile of the last 16 overshoots, never more than 0.5 ms nor a tenth of the
// pause (a macro of short pauses must not keep a core busy while the machine is loaded).
class OvershootEstimate {
public:
    static constexpr LONGLONG kLargestMargin100ns = 5000; // 0.5 ms

    explicit OvershootEstimate(LONGLONG seed) { m_samples.fill(seed); }

    void Add(LONGLONG overshoot) {
        m_samples[m_next] = overshoot;
        m_next = (m_next + 1) % m_samples.size();
    }
    LONGLONG Margin(LONGLONG pause) const {
        std::array<LONGLONG, kCount> sorted = m_samples;
        std::nth_element(sorted.begin(), sorted.begin() + kCount * 3 / 4, sorted.end());
        return std::clamp<LONGLONG>(sorted[kCount * 3 / 4], 0,
                                    std::min(kLargestMargin100ns, pause / 10));
    }

private:
    static constexpr std::size_t kCount = 16;
    std::array<LONGLONG, kCount> m_samples{};
    std::size_t m_next = 0;
};

// Without the precise wait: the high-resolution timer until this much before the deadline,
// then the same busy wait.
constexpr LONGLONG kTimerMargin100ns = 7000; // 0.7 ms

} // namespace

struct Win32HighResolutionPause::Handles {
    fw::UniqueKernelHandle interruptedEvent{::CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    fw::UniqueKernelHandle timer;
    bool highResolution = false;
    // Nonzero once interrupted; also the address the precise wait sleeps on.
    std::atomic<LONG> interrupted{0};
    OvershootEstimate overshoot{AddressWait::Precise().overshoot100ns};

    Handles() {
        // Under the precise wait no timer is needed (and Wine's, served by another process,
        // wake late once the processor is busy).
        if (AddressWait::Precise().wait)
            return;
        timer.reset(::CreateWaitableTimerExW(
            nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION, TIMER_ALL_ACCESS));
        highResolution = static_cast<bool>(timer);
        if (!timer)
            timer.reset(::CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS));
    }

    // Sleeps until `wakeAt` on the interrupted flag; false when interrupted.
    bool SleepOnFlagUntil(LONGLONG wakeAt) {
        const AddressWait& precise = AddressWait::Precise();
        const LONG notInterrupted = 0;
        for (LONGLONG remaining = wakeAt - Now100ns(); remaining > 0;
             remaining = wakeAt - Now100ns()) {
            LARGE_INTEGER timeout;
            timeout.QuadPart = -remaining;
            precise.wait(&interrupted, &notInterrupted, sizeof notInterrupted, &timeout);
            if (interrupted)
                return false;
        }
        return true;
    }

    // False when interrupted before the timer fired.
    bool SleepOnTimer(LONGLONG duration) {
        LARGE_INTEGER due;
        due.QuadPart = -duration; // relative
        if (!timer || !::SetWaitableTimer(timer.get(), &due, 0, nullptr, nullptr, FALSE))
            return ::WaitForSingleObject(interruptedEvent.get(),
                                         static_cast<DWORD>(duration / 10000)) == WAIT_TIMEOUT;
        const HANDLE handles[] = {interruptedEvent.get(), timer.get()};
        if (::WaitForMultipleObjects(2, handles, FALSE, INFINITE) == WAIT_OBJECT_0 + 1)
            return true;
        ::CancelWaitableTimer(timer.get());
        return false;
    }
};

Win32HighResolutionPause::Win32HighResolutionPause() : m_handles(std::make_unique<Handles>()) {}

Win32HighResolutionPause::~Win32HighResolutionPause() = default;

bool Win32HighResolutionPause::HasHighResolutionTimer() const {
    return m_handles->highResolution || AddressWait::Precise().wait;
}

bool Win32HighResolutionPause::Wait(std::uint32_t milliseconds) {
    if (m_handles->interrupted)
        return false;
    if (milliseconds == 0)
        return true;
    const LONGLONG duration = static_cast<LONGLONG>(milliseconds) * 10000;
    const LONGLONG deadline = Now100ns() + duration;
    if (AddressWait::Precise().wait) {
        const LONGLONG wakeAt = deadline - m_handles->overshoot.Margin(duration);
        if (wakeAt > Now100ns()) {
            if (!m_handles->SleepOnFlagUntil(wakeAt))
                return false;
            m_handles->overshoot.Add(Now100ns() - wakeAt);
        }
    } else {
        std::optional<FineTimerResolution> fine;
        if (!m_handles->highResolution)
            fine.emplace();
        for (LONGLONG remaining = deadline - Now100ns(); remaining > kTimerMargin100ns;
             remaining = deadline - Now100ns()) {
            if (!m_handles->SleepOnTimer(remaining - kTimerMargin100ns))
                return false;
        }
    }
    // The rest is a busy wait: a sleep would wake late, and yielding gives the processor away
    // for a whole scheduler slice on a busy machine.
    while (Now100ns() < deadline) {
        if (m_handles->interrupted)
            return false;
        YieldProcessor();
    }
    return !m_handles->interrupted;
}

void Win32HighResolutionPause::Interrupt() {
    m_handles->interrupted = 1;
    if (const auto wakeAll = AddressWait::Precise().wakeAll)
        wakeAll(&m_handles->interrupted);
    ::SetEvent(m_handles->interruptedEvent.get());
}

} // namespace platform
