#include "tests/module/core/ModuleWindowSearch.h"

#include "module/core/resource.h"

HWND FindModuleWindow(HWND host) {
    for (HWND child = GetWindow(host, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (GetDlgItem(child, IDC_BTN_SAVE) && GetDlgItem(child, IDC_RADIO_PAGE1))
            return child;
    }
    return nullptr;
}

HWND FindModulePage(HWND module, int childId) {
    for (HWND page = GetWindow(module, GW_CHILD); page; page = GetWindow(page, GW_HWNDNEXT)) {
        if (GetDlgItem(page, childId))
            return page;
    }
    return nullptr;
}
