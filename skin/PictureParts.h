#pragma once
// One skin picture file held as the areas of it that controls draw from. The file is decoded
// only to cut areas no part holds yet; the full picture is let go once they are cut, so a
// full-window state picture costs the size of the window's controls, not of the window.
#include "framework/Picture.h"

#include <string>
#include <utility>
#include <vector>

namespace skin {

class PictureParts {
public:
    explicit PictureParts(std::wstring path) : m_path(std::move(path)) {}

    const std::wstring& Path() const { return m_path; }

    // The file decoded now (one copy shared with whoever else holds it); nothing kept here.
    Picture Whole() const { return fw::LoadPicture(m_path); }

    // Whether an area holding this one was cut (it may have held no image).
    bool Has(const RECT& area) const;

    // The part holding area, with area moved to where it lies in the part; empty when none was
    // cut or the area lay outside the picture.
    Picture Find(RECT& area) const;

    // Cuts from whole (this file decoded) the areas no part holds yet, largest first so that
    // areas within another share its part. An area outside the picture is kept as empty.
    void CutFrom(const Picture& whole, std::vector<RECT> areas);

    size_t PartCount() const { return m_parts.size(); }

private:
    struct Part {
        RECT area;
        Picture picture; // empty: the area lies outside the picture, or it holds no image
    };

    const Part* Holding(const RECT& area) const;

    std::wstring m_path;
    std::vector<Part> m_parts;
};

} // namespace skin
