#include "skin/SkinText.h"

namespace skin {

void ApplyTextFormat(UINT flags, Gdiplus::StringFormat& format) {
    if (flags & DT_CENTER)
        format.SetAlignment(Gdiplus::StringAlignmentCenter);
    else if (flags & DT_RIGHT)
        format.SetAlignment(Gdiplus::StringAlignmentFar);
    if (flags & DT_BOTTOM)
        format.SetLineAlignment(Gdiplus::StringAlignmentFar);
    else if (flags & DT_VCENTER)
        format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
}

namespace {

bool HasNoClip(const Gdiplus::Graphics& graphics) {
    Gdiplus::Region clip;
    return graphics.GetClip(&clip) == Gdiplus::Ok && clip.IsInfinite(&graphics);
}

// Whether the graphics draws one to one on its device (no clip, transform or scale of its own).
bool DrawsAsItsDevice(const Gdiplus::Graphics& graphics) {
    if (!HasNoClip(graphics) || graphics.GetPageScale() != 1.0f ||
        (graphics.GetPageUnit() != Gdiplus::UnitPixel &&
         graphics.GetPageUnit() != Gdiplus::UnitDisplay))
        return false;
    Gdiplus::Matrix transform;
    return graphics.GetTransform(&transform) == Gdiplus::Ok && transform.IsIdentity();
}

// Whether everything the device lets through lies within the layout.
bool DeviceClipsWithin(Gdiplus::Graphics& graphics, const Gdiplus::RectF& layout) {
    if (layout.Width <= 0.0f || layout.Height <= 0.0f || !DrawsAsItsDevice(graphics))
        return false;
    HDC dc = graphics.GetHDC();
    if (!dc)
        return false;
    RECT box = {};
    const int kind = GetClipBox(dc, &box);
    graphics.ReleaseHDC(dc);
    return kind != ERROR && kind != NULLREGION && box.left >= layout.X && box.top >= layout.Y &&
           box.right <= layout.X + layout.Width && box.bottom <= layout.Y + layout.Height;
}

} // namespace

void DrawText(Gdiplus::Graphics& graphics, const std::wstring& text, const Gdiplus::Font* font,
              Gdiplus::ARGB color, const Gdiplus::StringFormat& format,
              const Gdiplus::RectF& layout) {
    if (text.empty() || !font)
        return;
    Gdiplus::SolidBrush brush{Gdiplus::Color(color)};
    // GDI+ clips a string to its layout through a region made for every call (a third of the
    // cost under Wine); where the device clips within the layout already, that adds nothing.
    if (DeviceClipsWithin(graphics, layout)) {
        Gdiplus::StringFormat unclipped(&format);
        unclipped.SetFormatFlags(format.GetFormatFlags() | Gdiplus::StringFormatFlagsNoClip);
        graphics.DrawString(text.c_str(), static_cast<INT>(text.size()), font, layout, &unclipped,
                            &brush);
        return;
    }
    graphics.DrawString(text.c_str(), static_cast<INT>(text.size()), font, layout, &format, &brush);
}

namespace {
// Whole-pixel copies: a picture cut for a control lands on it pixel for pixel.
void PrepareForCopy(Gdiplus::Graphics& graphics) {
    graphics.SetInterpolationMode(Gdiplus::InterpolationModeNearestNeighbor);
    graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
}

// An opaque picture copied pixel for pixel needs no GDI+ drawing: the area's pixels go to the
// device as they are (GDI+ converts and clips on every call, ten times the cost). False when
// the copy is not exact that way (a stretch, alpha, the graphics' own transform or clip).
bool CopyPart(Gdiplus::Graphics& graphics, const Picture& picture, const RECT& target, int x, int y,
              int width, int height) {
    if (target.right - target.left != width || target.bottom - target.top != height)
        return false;
    const Gdiplus::PixelFormat format = picture->GetPixelFormat();
    if (format != PixelFormat24bppRGB && format != PixelFormat32bppRGB)
        return false;
    if (!CanCut(picture, x, y, width, height) || !DrawsAsItsDevice(graphics))
        return false;

    Gdiplus::BitmapData data = {};
    Gdiplus::Rect area(x, y, width, height);
    if (picture->LockBits(&area, Gdiplus::ImageLockModeRead, PixelFormat32bppRGB, &data) !=
        Gdiplus::Ok)
        return false;
    bool copied = false;
    if (data.Stride > 0 && data.Stride % 4 == 0) {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = data.Stride / 4;
        info.bmiHeader.biHeight = -static_cast<LONG>(height); // top-down, as locked
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        if (HDC dc = graphics.GetHDC()) {
            copied =
                SetDIBitsToDevice(dc, target.left, target.top, static_cast<DWORD>(width),
                                  static_cast<DWORD>(height), 0, 0, 0, static_cast<UINT>(height),
                                  data.Scan0, &info, DIB_RGB_COLORS) != 0;
            graphics.ReleaseHDC(dc);
        }
    }
    picture->UnlockBits(&data);
    return copied;
}

} // namespace

void DrawStretched(Gdiplus::Graphics& graphics, const Picture& picture, const RECT& target) {
    if (!fw::IsDrawable(picture))
        return;
    DrawPart(graphics, picture, target, 0, 0, static_cast<int>(picture->GetWidth()),
             static_cast<int>(picture->GetHeight()));
}

void DrawPart(Gdiplus::Graphics& graphics, const Picture& picture, const RECT& target, int sourceX,
              int sourceY, int sourceWidth, int sourceHeight) {
    if (!fw::IsDrawable(picture) || sourceWidth <= 0 || sourceHeight <= 0)
        return;
    if (CopyPart(graphics, picture, target, sourceX, sourceY, sourceWidth, sourceHeight))
        return;
    PrepareForCopy(graphics);
    Gdiplus::Rect destination(target.left, target.top, target.right - target.left,
                              target.bottom - target.top);
    graphics.DrawImage(picture.get(), destination, sourceX, sourceY, sourceWidth, sourceHeight,
                       Gdiplus::UnitPixel);
}

COLORREF ToColorRef(Gdiplus::ARGB color) {
    return RGB((color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF);
}

bool CanCut(const Picture& source, int x, int y, int width, int height) {
    return fw::IsDrawable(source) && width > 0 && height > 0 && x >= 0 && y >= 0 &&
           x + width <= static_cast<int>(source->GetWidth()) &&
           y + height <= static_cast<int>(source->GetHeight());
}

Picture CutPicture(const Picture& source, int x, int y, int width, int height) {
    if (!CanCut(source, x, y, width, height))
        return Picture();
    Picture cut(source->Clone(x, y, width, height, source->GetPixelFormat()));
    return fw::IsDrawable(cut) ? cut : Picture();
}

} // namespace skin
