#pragma once
// The real Gearhost.exe started from the build's program folder, for the programs that drive it
// from outside (screenshots, memory): its window and the module window inside it, opened the
// way a user does, from the notification area.
#include "tests/module/core/HostProcess.h"

#include <windows.h>

namespace host_driver {

class RunningHost {
public:
    RunningHost() = default;
    RunningHost(const RunningHost&) = delete;
    RunningHost& operator=(const RunningHost&) = delete;

    // True once the host window and the module window inside it exist.
    bool WaitForWindows();
    // The tray icon's double-click: the host window comes out of the notification area.
    bool ShowFromTray();
    // Clicks a control of the module window (a tab, Save, Restore).
    void ClickModule(int id) const;
    // The module page holding a control with this id, and that control.
    HWND Page(int childId) const;
    HWND PageItem(int childId) const { return GetDlgItem(Page(childId), childId); }

    HANDLE Process() const { return m_process.Handle(); }
    HWND Host() const { return m_host; }
    HWND Module() const { return m_module; }

private:
    HostProcess m_process;
    HWND m_host = nullptr;
    HWND m_module = nullptr;
};

} // namespace host_driver
