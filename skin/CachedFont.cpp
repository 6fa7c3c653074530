#include "skin/CachedFont.h"

namespace skin {

const Gdiplus::Font* CachedFont::Get(const std::wstring& face, float sizePx) {
    if (!m_font || face != m_face || sizePx != m_size) {
        Gdiplus::FontFamily family(face.c_str());
        m_font = std::make_unique<Gdiplus::Font>(&family, sizePx, Gdiplus::FontStyleRegular,
                                                 Gdiplus::UnitPixel);
        m_face = face;
        m_size = sizePx;
    }
    return m_font->GetLastStatus() == Gdiplus::Ok ? m_font.get() : nullptr;
}

} // namespace skin
