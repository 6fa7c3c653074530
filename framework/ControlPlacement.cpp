#include "framework/ControlPlacement.h"

namespace fw {

void PlaceControls(HWND dialog, const ControlPlacement* placements, std::size_t count,
                   BOOL repaint) {
    for (std::size_t i = 0; i < count; ++i) {
        const RECT& r = placements[i].rect;
        if (HWND control = ::GetDlgItem(dialog, placements[i].id))
            ::MoveWindow(control, r.left, r.top, r.right - r.left, r.bottom - r.top, repaint);
    }
}

} // namespace fw
