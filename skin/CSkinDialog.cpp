#include "skin/CSkinDialog.h"

#include "framework/DeviceContext.h"
#include "skin/SkinBrush.h"

#include <algorithm>
#include <cwchar>
#include <vector>

CSkinDialog::CSkinDialog(UINT templateId) : CDialogEx(templateId) {}

void CSkinDialog::AddImage(SkinState state, const wchar_t* path) {
    for (const auto& list : m_images)
        for (const auto& parts : list)
            if (parts->Path() == path) {
                m_images[state].push_back(parts);
                return;
            }
    m_images[state].push_back(std::make_shared<skin::PictureParts>(path));
}

void CSkinDialog::SetMaskImage(const wchar_t* path) {
    m_maskPath = path;
}

skin::PictureParts* CSkinDialog::Parts(SkinState state, int index) const {
    if (state < 0 || state >= kSkinStateCount || index < 0 ||
        index >= static_cast<int>(m_images[state].size()))
        return nullptr;
    return m_images[state][static_cast<size_t>(index)].get();
}

Picture CSkinDialog::GetImage(SkinState state, int index) const {
    const skin::PictureParts* parts = Parts(state, index);
    return parts ? parts->Whole() : Picture();
}

Picture CSkinDialog::GetImagePart(SkinState state, int index, RECT& area) {
    skin::PictureParts* parts = Parts(state, index);
    if (!parts || area.right <= area.left || area.bottom <= area.top)
        return Picture();
    if (!parts->Has(area)) {
        if (std::find_if(m_askedAreas.begin(), m_askedAreas.end(), [&](const RECT& known) {
                return EqualRect(&known, &area);
            }) == m_askedAreas.end())
            m_askedAreas.push_back(area);
        parts->CutFrom(parts->Whole(), AreasToCut());
    }
    return parts->Find(area);
}

std::vector<RECT> CSkinDialog::AreasToCut() const {
    std::vector<RECT> areas = m_askedAreas;
    if (!m_hWnd)
        return areas;
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
        wchar_t name[16] = {};
        ::GetClassNameW(child, name, 16);
        if (wcscmp(name, L"#32770") == 0)
            continue;
        RECT area = {};
        ::GetWindowRect(child, &area);
        ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&area), 2);
        areas.push_back(area);
    }
    return areas;
}

void CSkinDialog::SelectBackground(int index) {
    if (index < 0 || index >= static_cast<int>(m_images[Normal].size()))
        return;
    m_nCurImage = index;
    if (m_hWnd)
        Invalidate(TRUE);
}

HBRUSH CSkinDialog::Background() {
    skin::PictureParts* parts = Parts(Normal, m_nCurImage);
    if (!parts)
        return nullptr;
    const size_t index = static_cast<size_t>(m_nCurImage);
    if (m_backgrounds.size() <= index) {
        m_backgrounds.resize(index + 1);
        m_backgroundTried.resize(index + 1);
    }
    if (!m_backgroundTried[index]) {
        m_backgroundTried[index] = true;
        // The controls' areas are cut while the picture is decoded anyway.
        const Picture whole = parts->Whole();
        m_backgrounds[index] = skin::MakePatternBrush(whole);
        parts->CutFrom(whole, AreasToCut());
    }
    return m_backgrounds[index].get();
}

void CSkinDialog::ApplyMaskRegion() {
    if (m_maskPath.empty() || !m_hWnd)
        return;
    const Picture mask = fw::LoadPicture(m_maskPath);
    fw::UniqueBitmap bitmap(fw::CreateGdiBitmap(mask));
    if (!bitmap)
        return;
    const int width = static_cast<int>(mask->GetWidth());
    const int height = static_cast<int>(mask->GetHeight());
    MoveWindow(0, 0, width, height, TRUE);

    // Read all rows at once as top-down 32-bit pixels.
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    std::vector<DWORD> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    {
        fw::WindowDc windowDc(m_hWnd);
        fw::MemoryDc memoryDc(windowDc.Get());
        if (!GetDIBits(memoryDc.Get(), bitmap.get(), 0, static_cast<UINT>(height), pixels.data(),
                       &info, DIB_RGB_COLORS))
            return;
    }

    // One rectangle per run of non-white pixels in a row.
    std::vector<RECT> runs;
    for (int y = 0; y < height; ++y) {
        const DWORD* row = pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width);
        int x = 0;
        while (x < width) {
            while (x < width && (row[x] & 0xFFFFFF) == 0xFFFFFF)
                ++x;
            int start = x;
            while (x < width && (row[x] & 0xFFFFFF) != 0xFFFFFF)
                ++x;
            if (x > start)
                runs.push_back(RECT{start, y, x, y + 1});
        }
    }

    std::vector<BYTE> data(sizeof(RGNDATAHEADER) + runs.size() * sizeof(RECT));
    auto* region = reinterpret_cast<RGNDATA*>(data.data());
    region->rdh.dwSize = sizeof(RGNDATAHEADER);
    region->rdh.iType = RDH_RECTANGLES;
    region->rdh.nCount = static_cast<DWORD>(runs.size());
    region->rdh.nRgnSize = static_cast<DWORD>(runs.size() * sizeof(RECT));
    region->rdh.rcBound = RECT{0, 0, width, height};
    if (!runs.empty())
        memcpy(region->Buffer, runs.data(), runs.size() * sizeof(RECT));
    HRGN shape = ExtCreateRegion(nullptr, static_cast<DWORD>(data.size()), region);
    if (!shape)
        shape = CreateRectRgn(0, 0, 0, 0);
    // The system owns the region from here on.
    if (!SetWindowRgn(shape, TRUE))
        DeleteObject(shape);
}

BOOL CSkinDialog::OnInitDialog() {
    SelectBackground(0);
    m_bDraggable = FALSE;
    if (!m_maskPath.empty()) {
        ApplyMaskRegion();
        CenterWindow();
    }
    CDialogEx::OnInitDialog();
    return TRUE;
}

LRESULT CSkinDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCHITTEST:
        if (m_bDraggable)
            return HTCAPTION;
        break;
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC: {
        LRESULT result = CDialogEx::WindowProc(message, wParam, lParam);
        SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
        if (reinterpret_cast<HWND>(lParam) == m_hWnd)
            if (HBRUSH background = Background())
                return reinterpret_cast<LRESULT>(background);
        return result;
    }
    }
    return CDialogEx::WindowProc(message, wParam, lParam);
}
