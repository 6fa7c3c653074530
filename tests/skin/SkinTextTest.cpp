// Pictures drawn part by part and text: the quick copy of opaque pictures and text left
// unclipped where the device clips it land exactly as GDI+'s own drawing does, and every case
// where they would not still goes to GDI+ as before.
#include "skin/CachedFont.h"
#include "skin/SkinText.h"
#include "tests/skin/SkinTestSupport.h"

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <ostream>

namespace {

constexpr int kCanvas = 64;

// Every pixel a colour of its own; alpha varies where the format keeps it.
Picture PatternPicture(int width, int height, Gdiplus::PixelFormat format) {
    Picture picture = boost::make_shared<Gdiplus::Bitmap>(width, height, format);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture->SetPixel(x, y,
                              Gdiplus::Color(static_cast<BYTE>(255 - (x + y) % 3 * 100),
                                             static_cast<BYTE>(x * 7), static_cast<BYTE>(y * 11),
                                             static_cast<BYTE>((x * y) % 251)));
    return picture;
}

// GDI+'s own drawing of the part, as the skin drew before it copied pixels itself.
void ReferenceDraw(Gdiplus::Graphics& graphics, const Picture& picture, const RECT& target, int x,
                   int y, int width, int height) {
    graphics.SetInterpolationMode(Gdiplus::InterpolationModeNearestNeighbor);
    graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
    graphics.DrawImage(picture.get(),
                       Gdiplus::Rect(target.left, target.top, target.right - target.left,
                                     target.bottom - target.top),
                       x, y, width, height, Gdiplus::UnitPixel);
}

struct PartCase {
    const char* what;
    Gdiplus::PixelFormat format;
    int pictureWidth; // odd widths leave padding at the end of each 24-bit row
    RECT target;
    RECT source;  // left, top, width, height
    bool clipped; // the graphics clipped to a corner of the target
};

const PartCase kCases[] = {
    {"24-bit, copied", PixelFormat24bppRGB, 53, {5, 7, 35, 27}, {11, 13, 30, 20}, false},
    {"24-bit, whole picture", PixelFormat24bppRGB, 13, {0, 0, 13, 9}, {0, 0, 13, 9}, false},
    {"32-bit without alpha, copied",
     PixelFormat32bppRGB,
     40,
     {3, 2, 20, 12},
     {9, 1, 17, 10},
     false},
    {"24-bit, stretched", PixelFormat24bppRGB, 53, {5, 7, 45, 47}, {11, 13, 20, 20}, false},
    {"24-bit, graphics clipped", PixelFormat24bppRGB, 53, {5, 7, 35, 27}, {11, 13, 30, 20}, true},
    {"with alpha", PixelFormat32bppARGB, 40, {3, 2, 23, 13}, {9, 1, 20, 11}, false},
};

void PrintTo(const PartCase& c, std::ostream* out) {
    *out << c.what;
}

class DrawPartCase : public testing::TestWithParam<PartCase> {
protected:
    fw::GdiplusSession m_gdiplus;
};

TEST_P(DrawPartCase, LandsAsGdiplusDrawsIt) {
    const PartCase& c = GetParam();
    const Picture picture = PatternPicture(c.pictureWidth, 40, c.format);
    skin_test::Canvas drawn(kCanvas, kCanvas, 0x336699);
    skin_test::Canvas reference(kCanvas, kCanvas, 0x336699);
    {
        Gdiplus::Graphics graphics(drawn.Dc());
        Gdiplus::Graphics expected(reference.Dc());
        if (c.clipped) {
            const Gdiplus::Rect corner(c.target.left, c.target.top, 9, 6);
            graphics.SetClip(corner);
            expected.SetClip(corner);
        }
        skin::DrawPart(graphics, picture, c.target, c.source.left, c.source.top, c.source.right,
                       c.source.bottom);
        ReferenceDraw(expected, picture, c.target, c.source.left, c.source.top, c.source.right,
                      c.source.bottom);
    }
    int differing = 0;
    for (int y = 0; y < kCanvas; ++y)
        for (int x = 0; x < kCanvas; ++x)
            differing += drawn.Pixel(x, y) != reference.Pixel(x, y);
    EXPECT_EQ(differing, 0) << c.what;
    EXPECT_NE(drawn.Pixel(c.target.left, c.target.top), 0x336699u) << c.what << ": nothing drawn";
}

INSTANTIATE_TEST_SUITE_P(SkinText, DrawPartCase, testing::ValuesIn(kCases));

struct TextCase {
    const char* what;
    const wchar_t* text;
    Gdiplus::RectF layout;
    RECT deviceClip;
    bool centred;
};

// A text longer than its layout wraps past the layout's bottom and beyond its right end.
const wchar_t kLongText[] = L"PROGRAMS THAT SELECT THIS PROFILE AND MORE";

const TextCase kTextCases[] = {
    {"fits, device clipped to the layout", L"Save", {4, 3, 50, 18}, {4, 3, 54, 21}, false},
    {"overflows, device clipped to the layout", kLongText, {4, 3, 50, 18}, {4, 3, 54, 21}, false},
    {"centred, device clipped within the layout",
     L"Add program",
     {2, 2, 60, 30},
     {5, 4, 40, 30},
     true},
    {"overflows, device clips wider than the layout",
     kLongText,
     {4, 3, 50, 18},
     {0, 0, 64, 64},
     false},
    {"lower than a line, device clips wider", L"Save", {4, 3, 50, 8}, {0, 0, 64, 64}, false},
};

void PrintTo(const TextCase& c, std::ostream* out) {
    *out << c.what;
}

class DrawTextCase : public testing::TestWithParam<TextCase> {
protected:
    fw::GdiplusSession m_gdiplus;
};

TEST_P(DrawTextCase, LandsAsGdiplusDrawsIt) {
    const TextCase& c = GetParam();
    skin::CachedFont font;
    Gdiplus::StringFormat format;
    if (c.centred)
        skin::ApplyTextFormat(DT_CENTER | DT_VCENTER, format);
    skin_test::Canvas drawn(kCanvas, kCanvas, 0x336699);
    skin_test::Canvas reference(kCanvas, kCanvas, 0x336699);
    for (HDC dc : {drawn.Dc(), reference.Dc()})
        IntersectClipRect(dc, c.deviceClip.left, c.deviceClip.top, c.deviceClip.right,
                          c.deviceClip.bottom);
    {
        Gdiplus::Graphics graphics(drawn.Dc());
        skin::DrawText(graphics, c.text, font.Get(L"Tahoma", 12.0f), 0xFFFFFFFF, format, c.layout);
        Gdiplus::Graphics expected(reference.Dc());
        Gdiplus::SolidBrush white{Gdiplus::Color(0xFFFFFFFF)};
        expected.DrawString(c.text, -1, font.Get(L"Tahoma", 12.0f), c.layout, &format, &white);
    }
    int differing = 0, text = 0;
    for (int y = 0; y < kCanvas; ++y)
        for (int x = 0; x < kCanvas; ++x) {
            differing += drawn.Pixel(x, y) != reference.Pixel(x, y);
            text += drawn.Pixel(x, y) != 0x336699;
        }
    EXPECT_EQ(differing, 0) << c.what;
    EXPECT_GT(text, 0) << c.what << ": no text drawn";
}

INSTANTIATE_TEST_SUITE_P(SkinText, DrawTextCase, testing::ValuesIn(kTextCases));

} // namespace
