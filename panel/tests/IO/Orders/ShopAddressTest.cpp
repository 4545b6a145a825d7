// The web shop's address from the shop setting: the token in the first
// "%s", every other character as it is.
#include "IO/Orders/ShopAddress.h"

#include <gtest/gtest.h>

namespace {

TEST(ShopAddress, TheTokenGoesIntoTheFirstPlaceAndTheSettingIsNeverReadAsAFormat)
{
    const char* const cases[][3] = {
        {"x/%d?t=%s", "T", "https://x/%d?t=T"},
        {"shop.example/cart?token=%s", "abc", "https://shop.example/cart?token=abc"},
        {"shop.example/%s/%n%d", "", "https://shop.example//%n%d"},
        {"shop.example/%s?a=%s", "", "https://shop.example/?a=%s"},
        {"shop.example/%s?a=%s", "T", "https://shop.example/T?a=%s"},
        {"shop.example/100%", "T", "https://shop.example/100%"},
        {"shop.example", "T", "https://shop.example"},
        {"", "", "https://"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShopAddress(c[0], c[1]), c[2]) << c[0] << " / " << c[1];
}

} // namespace
