#pragma once
// The module window inside a host window and its pages, found from outside the host process.
#include <windows.h>

// The child of host that is the module window (it has the Save button and the first tab);
// null when there is none yet.
HWND FindModuleWindow(HWND host);
// The module's page that holds a control with this id; null when none does.
HWND FindModulePage(HWND module, int childId);
