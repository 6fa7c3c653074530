// The font a skinned control keeps: made once, made again when its face or size changes.
#include "skin/CachedFont.h"

#include <gtest/gtest.h>

namespace {

const wchar_t kMissingFace[] = L"No Such Face 0x5F3A";

TEST(CachedFont, IsKeptWhileFaceAndSizeStayAndFollowsTheirChanges) {
    fw::GdiplusSession gdiplus;
    skin::CachedFont cache;
    const Gdiplus::Font* first = cache.Get(L"Tahoma", 12.0f);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(cache.Get(L"Tahoma", 12.0f), first);

    const Gdiplus::Font* larger = cache.Get(L"Tahoma", 18.0f);
    ASSERT_NE(larger, nullptr);
    EXPECT_EQ(larger->GetSize(), 18.0f);

    // A face the system lacks gives no font, and the face named next gives one again.
    EXPECT_EQ(cache.Get(kMissingFace, 18.0f), nullptr);
    const Gdiplus::Font* back = cache.Get(L"Tahoma", 18.0f);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetSize(), 18.0f);

    cache.Reset();
    const Gdiplus::Font* again = cache.Get(L"Tahoma", 12.0f);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetSize(), 12.0f);
}

} // namespace
