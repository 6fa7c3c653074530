#pragma once
// Pictures of windows for review: what a window's client area shows now, as a PNG file.
#include <windows.h>

#include <string>

namespace testing_support {

// Copies the client area as it is on the screen (repaint first where that matters); false
// when the file could not be written. Needs a running GDI+ session.
bool SaveClientAreaPng(HWND window, const std::wstring& path);

} // namespace testing_support
