#pragma once
// Starts a program whose full path may be longer than MAX_PATH. Wine 8's CreateProcessW
// expands the program's name to its long form in a MAX_PATH buffer and, when that form does
// not fit, starts whatever the buffer held instead (mostly nothing: "file not found"; now and
// then the name of an earlier call). An 8.3 name is expanded the same way, and a \\?\ name is
// refused. Handing the path to NtCreateUserProcess ourselves leaves it whole.
#include <windows.h>

#include <string>

// Fills the process's handles and ids, which the caller closes; false when it did not start.
bool StartByNtPath(const std::wstring& path, PROCESS_INFORMATION& started);
