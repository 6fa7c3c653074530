#pragma once
// Waits for what another process or thread makes true, without running this thread's messages.
#include <windows.h>

#include <functional>

namespace testing_support {

// Polls done until it holds (true) or the bound has passed (false).
bool WaitUntil(const std::function<bool()>& done, DWORD boundMs = 30000);

} // namespace testing_support
