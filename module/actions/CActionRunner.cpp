#include "module/actions/CActionRunner.h"

namespace {
class ExclusiveLock {
public:
    explicit ExclusiveLock(SRWLOCK& lock) : m_lock(lock) { ::AcquireSRWLockExclusive(&m_lock); }
    ~ExclusiveLock() { ::ReleaseSRWLockExclusive(&m_lock); }
    ExclusiveLock(const ExclusiveLock&) = delete;
    ExclusiveLock& operator=(const ExclusiveLock&) = delete;

private:
    SRWLOCK& m_lock;
};
} // namespace

CActionRunner::CActionRunner(const ActionServices& services)
    : m_services(services), m_thread([this] { RunPosted(); }) {}

CActionRunner::~CActionRunner() {
    Close();
}

void CActionRunner::Post(const CCustomAction& action) {
    if (!action.ActiveContext())
        return;
    {
        ExclusiveLock lock(m_lock);
        if (m_closing)
            return;
        m_pending.push_back(action);
    }
    ::WakeConditionVariable(&m_posted);
}

void CActionRunner::Close() {
    {
        ExclusiveLock lock(m_lock);
        m_closing = true;
        m_pending.clear();
    }
    m_services.pause.Interrupt();
    ::WakeConditionVariable(&m_posted);
    if (m_thread.joinable())
        m_thread.join();
}

bool CActionRunner::Busy() const {
    ExclusiveLock lock(m_lock);
    return m_running || !m_pending.empty();
}

void CActionRunner::SetIdleNotice(std::function<void()> notice) {
    ExclusiveLock lock(m_lock);
    m_idleNotice = std::move(notice);
}

void CActionRunner::RunPosted() {
    for (;;) {
        CCustomAction action;
        {
            ExclusiveLock lock(m_lock);
            while (!m_closing && m_pending.empty())
                ::SleepConditionVariableSRW(&m_posted, &m_lock, INFINITE, 0);
            if (m_closing)
                return;
            action = std::move(m_pending.front());
            m_pending.pop_front();
            m_running = true;
        }
        if (IActionContext* context = action.ActiveContext())
            context->Run(m_services);
        std::function<void()> notice;
        {
            ExclusiveLock lock(m_lock);
            m_running = false;
            if (m_pending.empty() && !m_closing)
                notice = m_idleNotice;
        }
        if (notice)
            notice();
    }
}
