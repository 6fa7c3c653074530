// Not a test: how long a click on the simulated mouse takes to become a key event. Prints,
// for a button release on the simulated mouse, the time until the first key of the assigned
// macro reaches a low-level keyboard hook (median, p99), and as the baselines measured in the
// same run, the time from a direct SendInput to the same hook; the bare chain, a bare poll +
// read loop on the driver that sends the key itself when it reads the release; and the bare
// chain with one hand-off, whose loop wakes a thread of its own that sends the key (the least
// any design that keeps macros off the reading thread adds). The three chains take turns in
// blocks of rounds, so a machine whose load changes during the run loads them alike.
// Besides the text, `RESULT name value unit` lines for scripts/bench.sh.
// Needs the simulated driver: kestrel-sim install first.
#include "module/actions/BuiltInActions.h"
#include "module/actions/CActionRunner.h"
#include "module/core/CDeviceReactions.h"
#include "platform/Win32HighResolutionPause.h"
#include "platform/Win32InputShell.h"
#include "platform/Win32TickSource.h"
#include "tests/tools/ReactionTestSupport.h"
#include "tools/simmouse/SimMouseClient.h"
#include "tools/simmouse/bench/BareEventLoop.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr WORD kProbeKey = VK_F13; // a key nothing on the desktop reacts to

std::atomic<LONGLONG> g_lastKeyDown{0};
// When the release was handed on by its reader (to the reactions' queue or the bare loop's
// callback), and when the probe key went to SendInput: the hops of each round.
std::atomic<LONGLONG> g_handedOn{0};
std::atomic<LONGLONG> g_sent{0};
HANDLE g_keySeen = nullptr;

LONGLONG Now() {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return now.QuadPart;
}

LRESULT CALLBACK KeyHook(int code, WPARAM wParam, LPARAM lParam) {
    const auto* key = reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam);
    if (code == HC_ACTION && key->vkCode == kProbeKey && wParam == WM_KEYDOWN) {
        g_lastKeyDown = Now();
        SetEvent(g_keySeen);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// The hook lives on a thread of its own with a message loop, as low-level hooks need.
class HookThread {
public:
    HookThread() {
        HANDLE ready = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        m_thread = std::thread([this, ready] {
            m_threadId = GetCurrentThreadId();
            HHOOK hook = SetWindowsHookExW(WH_KEYBOARD_LL, &KeyHook, GetModuleHandleW(nullptr), 0);
            MSG msg;
            PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE);
            SetEvent(ready);
            while (GetMessageW(&msg, nullptr, 0, 0) > 0)
                DispatchMessageW(&msg);
            UnhookWindowsHookEx(hook);
        });
        WaitForSingleObject(ready, 5000);
        CloseHandle(ready);
    }
    ~HookThread() {
        PostThreadMessageW(m_threadId, WM_QUIT, 0, 0);
        m_thread.join();
    }

private:
    std::thread m_thread;
    DWORD m_threadId = 0;
};

struct Summary {
    double median;
    double p99;
};

// Median and p99 by nearest rank (of 300 samples, p99 is the 297th).
Summary Summarise(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    if (samples.empty())
        return {0, 0};
    const std::size_t p99 = (samples.size() * 99 + 99) / 100;
    return {samples[(samples.size() - 1) / 2], samples[p99 - 1]};
}

void SendProbeKey() {
    g_sent = Now();
    INPUT input[2] = {};
    input[0].type = input[1].type = INPUT_KEYBOARD;
    input[0].ki.wVk = input[1].ki.wVk = kProbeKey;
    input[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, input, sizeof(INPUT));
}

// A thread that sends the probe key each time it is woken: the hand-off of the bare chain,
// woken the cheapest way there is (a slim condition variable, inside the process under Wine).
class HandOffSender {
public:
    HandOffSender()
        : m_thread([this] {
              AcquireSRWLockExclusive(&m_lock);
              for (;;) {
                  while (!m_stop && m_sent == m_wanted)
                      SleepConditionVariableSRW(&m_woken, &m_lock, INFINITE, 0);
                  if (m_stop)
                      break;
                  m_sent = m_wanted;
                  ReleaseSRWLockExclusive(&m_lock);
                  SendProbeKey();
                  AcquireSRWLockExclusive(&m_lock);
              }
              ReleaseSRWLockExclusive(&m_lock);
          }) {}
    ~HandOffSender() {
        AcquireSRWLockExclusive(&m_lock);
        m_stop = true;
        ReleaseSRWLockExclusive(&m_lock);
        WakeConditionVariable(&m_woken);
        m_thread.join();
    }
    void Send() {
        AcquireSRWLockExclusive(&m_lock);
        ++m_wanted;
        ReleaseSRWLockExclusive(&m_lock);
        WakeConditionVariable(&m_woken);
    }

private:
    SRWLOCK m_lock = SRWLOCK_INIT;
    CONDITION_VARIABLE m_woken = CONDITION_VARIABLE_INIT;
    unsigned m_wanted = 0;
    unsigned m_sent = 0;
    bool m_stop = false;
    std::thread m_thread;
};

// The reactions' queue, noting when the release was handed on.
class TimedQueue : public IActionQueue {
public:
    explicit TimedQueue(IActionQueue& next) : m_next(next) {}
    void Post(const CCustomAction& action) override {
        g_handedOn = Now();
        m_next.Post(action);
    }

private:
    IActionQueue& m_next;
};

// The runner's input, noting when the probe key goes out.
class TimedShell : public platform::IInputShell {
public:
    explicit TimedShell(platform::IInputShell& next) : m_next(next) {}
    void SendKey(const platform::KeyEvent& event) override {
        if (event.virtualKey == kProbeKey && !(event.flags & platform::KeyEvent::kKeyUp))
            g_sent = Now();
        m_next.SendKey(event);
    }
    std::uint16_t ScanCode(std::uint16_t virtualKey) override {
        return m_next.ScanCode(virtualKey);
    }
    bool PutClipboardText(const std::wstring& text) override {
        return m_next.PutClipboardText(text);
    }
    bool OpenFile(const std::wstring& path) override { return m_next.OpenFile(path); }
    bool HasForegroundLock() override { return m_next.HasForegroundLock(); }
    std::uint32_t CurrentProcessId() override { return m_next.CurrentProcessId(); }
    platform::WindowId FindProcessWindow(std::uint32_t processId) override {
        return m_next.FindProcessWindow(processId);
    }
    bool BringToFront(platform::WindowId window) override { return m_next.BringToFront(window); }

private:
    platform::IInputShell& m_next;
};

// The rounds of one chain: the whole time and its hops, in ms.
struct Rounds {
    std::vector<double> total;
    std::vector<double> toHandOn; // release -> read and handed on by the reader
    std::vector<double> toSend;   // handed on -> SendInput called
    std::vector<double> toHook;   // SendInput -> the hook
};

// One round: the button pressed, then released; the time from the release to the probe key
// at the hook, when it came.
void ClickRound(simmouse::Device& control, Rounds& rounds);

double Milliseconds(LONGLONG ticks) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return 1000.0 * static_cast<double>(ticks) / static_cast<double>(frequency.QuadPart);
}

void ClickRound(simmouse::Device& control, Rounds& rounds) {
    control.Inject(0x08);
    Sleep(2);
    ResetEvent(g_keySeen);
    g_handedOn = 0;
    g_sent = 0;
    const LONGLONG released = Now();
    control.Inject(0x00);
    if (WaitForSingleObject(g_keySeen, 2000) == WAIT_OBJECT_0) {
        const LONGLONG key = g_lastKeyDown, handedOn = g_handedOn, sent = g_sent;
        rounds.total.push_back(Milliseconds(key - released));
        if (handedOn >= released && sent >= handedOn && key >= sent) {
            rounds.toHandOn.push_back(Milliseconds(handedOn - released));
            rounds.toSend.push_back(Milliseconds(sent - handedOn));
            rounds.toHook.push_back(Milliseconds(key - sent));
        }
    }
    Sleep(5);
}

// Each hop's median / p99, and its mean over the slowest 5% of the rounds: where the tail is.
void PrintHops(const char* name, const Rounds& rounds) {
    const std::size_t n = rounds.toHandOn.size();
    if (n == 0)
        return;
    std::vector<std::size_t> order(n);
    for (std::size_t i = 0; i < n; ++i)
        order[i] = i;
    auto whole = [&rounds](std::size_t i) {
        return rounds.toHandOn[i] + rounds.toSend[i] + rounds.toHook[i];
    };
    std::sort(order.begin(), order.end(),
              [&whole](std::size_t a, std::size_t b) { return whole(a) > whole(b); });
    const std::size_t slowest = std::max<std::size_t>(1, n / 20);
    auto line = [&](const char* hop, const std::vector<double>& samples) {
        double sum = 0;
        for (std::size_t i = 0; i < slowest; ++i)
            sum += samples[order[i]];
        const Summary s = Summarise(samples);
        std::printf("  %-30s median %6.3f  p99 %7.3f  slowest 5%%: mean %7.3f ms\n", hop, s.median,
                    s.p99, sum / static_cast<double>(slowest));
    };
    std::printf("%s, hop by hop (%zu rounds)\n", name, n);
    line("release -> read, handed on", rounds.toHandOn);
    line("handed on -> SendInput", rounds.toSend);
    line("SendInput -> hook", rounds.toHook);
}

// A bare loop on the driver that calls `onRelease` when it reads the button release.
std::unique_ptr<simmouse::BareEventLoop> BareLoop(std::function<void()> onRelease) {
    return std::make_unique<simmouse::BareEventLoop>(
        device::kQuillonDevicePath, [onRelease](const device::EventRecord& record) {
            if (record.kind != device::kRecordKindReply && record.size >= 1 && record.data[0] == 0)
                onRelease();
        });
}

} // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(10, atoi(argv[1])) : 300;
    g_keySeen = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    simmouse::Device control;
    if (!control.Open()) {
        std::fprintf(stderr, "no simulated mouse: run kestrel-sim install first\n");
        return 1;
    }
    control.Reset();

    CProfileList profiles;
    std::wstring currentId = L"ID_PROFILE_BENCH";
    CCustomActionList actions;
    platform::Win32TickSource ticks;
    AddMissingBuiltInActions(actions);
    const std::wstring macroId = actions.CreateAction(CCustomAction::kKeypressMacro, 1);
    actions.Find(macroId)->m_macro.m_steps = {MacroKey(kProbeKey, false),
                                              MacroKey(kProbeKey, true)};
    CProfileVireo profile = CProfileVireo::MakeStandard(currentId, L"Bench");
    profile.m_buttonAction[3] = macroId;
    profiles.Append(profile);

    platform::Win32InputShell system;
    TimedShell shell(system);
    platform::Win32HighResolutionPause pause;
    CActionRunner runner(ActionServices{shell, pause});
    TimedQueue queue(runner);
    SilentReactionWindow window;
    CDeviceReactions mouse(ModuleModel{profiles, currentId, actions, ticks});
    auto driver = std::make_shared<CDriverVireo>(nullptr); // opened for each block of rounds
    mouse.Attach(driver, true);
    mouse.BindReactions(&window, &queue);
    HookThread hook;

    // Each block: the module's chain (with the direct SendInput between its rounds), then the
    // bare chain, then the bare chain with a hand-off. The device is opened by one at a time.
    constexpr int kBlock = 25;
    Rounds click, bare, handOff;
    std::vector<double> baseline;
    for (int done = 0; done < rounds; done += kBlock) {
        const int count = std::min(kBlock, rounds - done);
        if (driver->Open(device::kQuillonDevicePath)) {
            for (int i = 0; i < count; ++i) {
                ClickRound(control, click);
                ResetEvent(g_keySeen);
                const LONGLONG sent = Now();
                SendProbeKey();
                if (WaitForSingleObject(g_keySeen, 2000) == WAIT_OBJECT_0)
                    baseline.push_back(Milliseconds(g_lastKeyDown - sent));
                Sleep(5);
            }
        }
        driver->Close();
        if (auto loop = BareLoop([] {
                g_handedOn = Now();
                SendProbeKey();
            });
            loop->IsOpen())
            for (int i = 0; i < count; ++i)
                ClickRound(control, bare);
        HandOffSender sender;
        if (auto loop = BareLoop([&sender] {
                g_handedOn = Now();
                sender.Send();
            });
            loop->IsOpen())
            for (int i = 0; i < count; ++i)
                ClickRound(control, handOff);
    }
    runner.Close();
    mouse.Detach();

    const Summary c = Summarise(click.total);
    const Summary b = Summarise(baseline);
    std::printf("button release on the simulated mouse -> first macro key at a keyboard hook\n");
    std::printf("  %zu of %d rounds: median %.3f ms, p99 %.3f ms\n", click.total.size(), rounds,
                c.median, c.p99);
    std::printf("baseline, SendInput -> the same hook (same run)\n");
    std::printf("  %zu of %d rounds: median %.3f ms, p99 %.3f ms\n", baseline.size(), rounds,
                b.median, b.p99);
    const Summary chain = Summarise(bare.total);
    std::printf("bare chain, release -> bare poll + read loop -> SendInput -> the same hook\n");
    std::printf("  %zu of %d rounds: median %.3f ms, p99 %.3f ms\n", bare.total.size(), rounds,
                chain.median, chain.p99);
    const Summary hand = Summarise(handOff.total);
    std::printf("bare chain with a hand-off, the loop wakes a thread that sends the key\n");
    std::printf("  %zu of %d rounds: median %.3f ms, p99 %.3f ms\n", handOff.total.size(), rounds,
                hand.median, hand.p99);
    if (b.median > 0)
        std::printf("ratio of medians: %.1f\n", c.median / b.median);
    PrintHops("the module's chain", click);
    PrintHops("bare chain", bare);
    PrintHops("bare chain with a hand-off", handOff);
    std::printf("RESULT release_to_key_median %.4f ms\nRESULT release_to_key_p99 %.4f ms\n",
                c.median, c.p99);
    std::printf("RESULT sendinput_to_hook_median %.4f ms\nRESULT sendinput_to_hook_p99 %.4f ms\n",
                b.median, b.p99);
    std::printf("RESULT bare_chain_median %.4f ms\nRESULT bare_chain_p99 %.4f ms\n", chain.median,
                chain.p99);
    std::printf("RESULT bare_handoff_median %.4f ms\nRESULT bare_handoff_p99 %.4f ms\n",
                hand.median, hand.p99);
    CloseHandle(g_keySeen);
    return 0;
}
