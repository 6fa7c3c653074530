#pragma once
#include <windows.h>

namespace testing_support {

// This process's committed memory of its own (not images or mapped files), summed over its
// address space: what the system reports as private bytes, also where Wine reports none.
SIZE_T OwnPrivateBytes();

} // namespace testing_support
