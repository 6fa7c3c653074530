#include "tests/support/ClientAreaPicture.h"

#include "framework/DeviceContext.h"
#include "framework/Handle.h"
#include "framework/Picture.h"
#include "tools/gallery/ImageEncoders.h"

namespace testing_support {

bool SaveClientAreaPng(HWND window, const std::wstring& path) {
    RECT rect = {};
    GetClientRect(window, &rect);
    fw::WindowDc windowDc(window);
    fw::MemoryDc memoryDc(windowDc.Get());
    fw::UniqueBitmap bitmap(CreateCompatibleBitmap(windowDc.Get(), rect.right, rect.bottom));
    {
        fw::SelectedObject selected(memoryDc.Get(), bitmap.get());
        BitBlt(memoryDc.Get(), 0, 0, rect.right, rect.bottom, windowDc.Get(), 0, 0, SRCCOPY);
    }
    Gdiplus::Bitmap picture(bitmap.get(), nullptr);
    CLSID png = {};
    return gallery::FindEncoder(L"image/png", &png) &&
           picture.Save(path.c_str(), &png, nullptr) == Gdiplus::Ok;
}

} // namespace testing_support
