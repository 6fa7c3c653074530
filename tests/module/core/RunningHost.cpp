#include "tests/module/core/RunningHost.h"

#include "host/CTrayIcon.h"
#include "tests/module/core/ModuleWindowSearch.h"
#include "tests/support/WaitUntil.h"
#include "tools/simmouse/SimMouseClient.h"

namespace host_driver {

bool RunningHost::WaitForWindows() {
    if (!m_process.Started())
        return false;
    return testing_support::WaitUntil([&] {
        m_host = simmouse::FindHostWindow();
        m_module = m_host ? FindModuleWindow(m_host) : nullptr;
        return m_module != nullptr;
    });
}

bool RunningHost::ShowFromTray() {
    SendMessageW(m_host, WM_TRAYNOTIFY, CTrayIcon::kIconId, WM_LBUTTONDBLCLK);
    return IsWindowVisible(m_host) != FALSE;
}

void RunningHost::ClickModule(int id) const {
    SendMessageW(GetDlgItem(m_module, id), BM_CLICK, 0, 0);
}

HWND RunningHost::Page(int childId) const {
    return FindModulePage(m_module, childId);
}

} // namespace host_driver
