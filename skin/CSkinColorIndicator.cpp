#include "skin/CSkinColorIndicator.h"

#include "framework/Handle.h"

CSkinColorIndicator::CSkinColorIndicator() {
    SetTextFormat(DT_CENTER | DT_VCENTER);
}

void CSkinColorIndicator::OnInitSkin() {
    ModifyStyle(SS_TYPEMASK, SS_OWNERDRAW | SS_NOTIFY);
}

void CSkinColorIndicator::DrawItem(DRAWITEMSTRUCT* item) {
    const bool enabled = IsWindowEnabled() != FALSE;
    const RECT& r = item->rcItem;
    Gdiplus::Graphics graphics(item->hDC);
    DrawStateImage(graphics, !enabled ? Disable : m_bHover ? Hover : Normal, r);

    // An opaque rectangle on whole pixels: GDI fills exactly what GDI+ would, at a fraction of
    // the cost.
    const RECT swatch = {r.left + 4, r.top + 4, r.right - 4, r.bottom - 4};
    if (swatch.right > swatch.left && swatch.bottom > swatch.top) {
        fw::UniqueBrush brush(CreateSolidBrush(m_clrIndicator & 0xFFFFFF));
        graphics.Flush(Gdiplus::FlushIntentionSync);
        FillRect(item->hDC, &swatch, brush.get());
    }

    DrawWindowText(graphics,
                   Gdiplus::RectF(static_cast<float>(r.left + 2), static_cast<float>(r.top + 2),
                                  static_cast<float>(r.right - r.left - 4),
                                  static_cast<float>(r.bottom - r.top - 4)),
                   m_clrText[enabled ? Normal : Disable]);
}
