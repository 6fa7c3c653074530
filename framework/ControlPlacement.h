#pragma once
// Where a dialog's controls go: the templates give rough places, the skin pictures the exact
// ones, so each dialog keeps a table of them and moves its controls once, before they are
// skinned.
#include <windows.h>

#include <cstddef>

namespace fw {

// One control of a dialog and its place in the dialog's client area.
struct ControlPlacement {
    constexpr ControlPlacement(int controlId, int x, int y, int width, int height)
        : id(controlId), rect{x, y, x + width, y + height} {}

    int id;
    RECT rect;
};

// Moves each listed control of dialog to its place, in table order; an id the dialog lacks is
// passed over.
void PlaceControls(HWND dialog, const ControlPlacement* placements, std::size_t count,
                   BOOL repaint);

template <std::size_t N>
void PlaceControls(HWND dialog, const ControlPlacement (&placements)[N], BOOL repaint) {
    PlaceControls(dialog, placements, N, repaint);
}

} // namespace fw
