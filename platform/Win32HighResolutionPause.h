#pragma once
// Win32 implementation of the pause seam. A plain Sleep ends on the next timer tick (up to
// 15.6 ms late by default), so pauses wait on a high-resolution waitable timer until shortly
// before the deadline. Where waiting on an address keeps sub-millisecond time instead (Wine:
// a futex inside the process, whose timers are served by another process and wake late on a
// busy machine), pauses wait on the interrupted flag itself, so Interrupt wakes them at once,
// and wake early by how late the last waits woke. The rest is a busy wait, a fraction of a
// millisecond. Where the system has no high-resolution timer, the timer resolution is raised
// to 1 ms for the length of each pause only.
#include "platform/IPause.h"

#include <memory>

namespace platform {

class Win32HighResolutionPause final : public IPause {
public:
    Win32HighResolutionPause();
    ~Win32HighResolutionPause() override;

    bool Wait(std::uint32_t milliseconds) override;
    void Interrupt() override;

    // False when the system lacks both precise waits and pauses raise the timer resolution.
    bool HasHighResolutionTimer() const;

private:
    struct Handles;
    std::unique_ptr<Handles> m_handles;
};

} // namespace platform
