#include "framework/ControlPlacement.h"
#include "framework/Handle.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

constexpr int kFirst = 10, kSecond = 11, kMissing = 12;

HWND Child(HWND parent, int id) {
    return CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 1, 1, 5, 5, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
}

// The child's place in its parent's client area.
RECT PlaceOf(HWND child) {
    RECT rect = {};
    GetWindowRect(child, &rect);
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

void ExpectPlace(HWND child, const RECT& expected) {
    const RECT actual = PlaceOf(child);
    EXPECT_EQ(actual.left, expected.left);
    EXPECT_EQ(actual.top, expected.top);
    EXPECT_EQ(actual.right, expected.right);
    EXPECT_EQ(actual.bottom, expected.bottom);
}

TEST(ControlPlacement, PlaceIsGivenAsOriginAndSize) {
    constexpr fw::ControlPlacement placement(7, 20, 30, 100, 40);
    EXPECT_EQ(placement.id, 7);
    EXPECT_EQ(placement.rect.left, 20);
    EXPECT_EQ(placement.rect.top, 30);
    EXPECT_EQ(placement.rect.right, 120);
    EXPECT_EQ(placement.rect.bottom, 70);
}

// A control the dialog lacks stops nothing; a control listed twice ends at its last place.
TEST(ControlPlacement, MovesEachListedControlInTableOrder) {
    fw::UniqueWindow parent(CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 400, 300, nullptr,
                                            nullptr, nullptr, nullptr));
    ASSERT_TRUE(parent);
    HWND first = Child(parent.get(), kFirst);
    HWND second = Child(parent.get(), kSecond);
    ASSERT_TRUE(first && second);

    const fw::ControlPlacement table[] = {
        {kFirst, 8, 10, 117, 24},
        {kMissing, 0, 0, 50, 50},
        {kSecond, 212, 156, 123, 37},
        {kFirst, 45, 60, 30, 20},
    };
    fw::PlaceControls(parent.get(), table, FALSE);

    ExpectPlace(first, RECT{45, 60, 75, 80});
    ExpectPlace(second, RECT{212, 156, 335, 193});
}

} // namespace
