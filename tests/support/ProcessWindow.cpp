#include "tests/support/ProcessWindow.h"

namespace testing_support {

HWND VisibleWindowOf(DWORD processId, const std::function<bool(HWND)>& accept) {
    struct Search {
        DWORD process;
        const std::function<bool(HWND)>& accept;
        HWND found;
    } search = {processId, accept, nullptr};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto* s = reinterpret_cast<Search*>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == s->process && IsWindowVisible(window) &&
                (!s->accept || s->accept(window))) {
                s->found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

} // namespace testing_support
