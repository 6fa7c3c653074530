#pragma once
// Finds another process's windows from outside, as a user sees them.
#include <windows.h>

#include <functional>

namespace testing_support {

// The first visible top-level window of the process that `accept` (when given) takes; null
// when there is none.
HWND VisibleWindowOf(DWORD processId, const std::function<bool(HWND)>& accept = nullptr);

} // namespace testing_support
