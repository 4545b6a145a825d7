// The forms of postcodes by country, on a table of good and bad ones.
#include "Shipping/PostcodeForm.h"

#include <gtest/gtest.h>

namespace {

TEST(PostcodeFormTest, PostcodesHaveTheFormOfTheirCountry)
{
    const struct {
        const char* country;
        const char* postcode;
        bool valid;
    } cases[] = {
        {"DE", "10115", true},      {"DE", "1234X", false}, {"DE", "1011", false},    {"DE", "101150", false},
        {"DE", " 10115 ", true},    {"DE", "", false},      {"AT", "1010", true},     {"AT", "10100", false},
        {"CH", "8001", true},       {"CH", "800A", false},  {"NL", "1012 AB", true},  {"NL", "1012ab", true},
        {"NL", "1012 A1", false},   {"PL", "00-950", true}, {"PL", "00950", false},   {"US", "10001", true},
        {"US", "10001-1234", true}, {"US", "1000", false},  {"GB", "SW1A 1AA", true}, {"XY", "anything", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsValidPostcode(c.country, wxString::FromUTF8(c.postcode)), c.valid)
            << c.country << " \"" << c.postcode << "\"";
}

} // namespace
