#include "tests/support/WaitUntil.h"

namespace testing_support {

bool WaitUntil(const std::function<bool()>& done, DWORD boundMs) {
    for (DWORD waited = 0;; waited += 20) {
        if (done())
            return true;
        if (waited >= boundMs)
            return false;
        Sleep(20);
    }
}

} // namespace testing_support
