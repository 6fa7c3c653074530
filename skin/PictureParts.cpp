#include "skin/PictureParts.h"

#include "skin/SkinText.h"

#include <algorithm>

namespace skin {

namespace {

bool Contains(const RECT& outer, const RECT& inner) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

LONGLONG Size(const RECT& r) {
    return static_cast<LONGLONG>(r.right - r.left) * static_cast<LONGLONG>(r.bottom - r.top);
}

} // namespace

const PictureParts::Part* PictureParts::Holding(const RECT& area) const {
    for (const Part& part : m_parts)
        if (Contains(part.area, area))
            return &part;
    return nullptr;
}

bool PictureParts::Has(const RECT& area) const {
    return Holding(area) != nullptr;
}

Picture PictureParts::Find(RECT& area) const {
    const Part* part = Holding(area);
    if (!part || !part->picture)
        return Picture();
    OffsetRect(&area, -part->area.left, -part->area.top);
    return part->picture;
}

void PictureParts::CutFrom(const Picture& whole, std::vector<RECT> areas) {
    std::stable_sort(areas.begin(), areas.end(),
                     [](const RECT& a, const RECT& b) { return Size(a) > Size(b); });
    for (const RECT& area : areas) {
        if (area.right <= area.left || area.bottom <= area.top || Has(area))
            continue;
        m_parts.push_back(Part{area, CutPicture(whole, area.left, area.top, area.right - area.left,
                                                area.bottom - area.top)});
    }
}

} // namespace skin
