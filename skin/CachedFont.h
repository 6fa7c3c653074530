#pragma once
// The GDI+ font of a face at a pixel size, made on first use and kept while neither changes:
// making one looks the face up among the system's fonts, which cost as much as the drawing.
#include "framework/Picture.h"

#include <memory>
#include <string>

namespace skin {

class CachedFont {
public:
    // The font for the face and size; null when it cannot be made.
    const Gdiplus::Font* Get(const std::wstring& face, float sizePx);
    // Drops the font (a window that goes away must not keep GDI+ objects past GDI+'s end).
    void Reset() { m_font.reset(); }

private:
    std::wstring m_face;
    float m_size = 0.0f;
    std::unique_ptr<Gdiplus::Font> m_font;
};

} // namespace skin
