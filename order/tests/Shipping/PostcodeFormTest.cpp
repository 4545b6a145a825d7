// The forms of postcodes by country, on a table of good and bad ones.
#include "Shipping/PostcodeForm.h"

#include <gtest/gtest.h>

namespace {

// Every country with a form: a postcode of that form passes and one just
// off it does not, so that a country left out of the forms, which then
// takes anything, is caught.
TEST(PostcodeFormTest, EveryCountryTakesItsFormAndRefusesAnother)
{
    const struct {
        const char* country;
        const char* valid;
        const char* wrong;
    } cases[] = {
        {"DE", "10115", "1011"},   {"FR", "75001", "7500"}, {"IT", "00184", "0018A"},    {"ES", "28013", "2801"},
        {"AT", "1010", "10100"},   {"CH", "8001", "800A"},  {"LI", "9490", "94900"},     {"BE", "1000", "10000"},
        {"LU", "1009", "L-1009"},  {"DK", "1050", "105"},   {"NL", "1012 AB", "1012 A"}, {"PL", "00-950", "00950"},
        {"US", "10001", "1000-1"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(IsValidPostcode(c.country, wxString::FromUTF8(c.valid))) << c.country << " \"" << c.valid << "\"";
        EXPECT_FALSE(IsValidPostcode(c.country, wxString::FromUTF8(c.wrong))) << c.country << " \"" << c.wrong << "\"";
    }
}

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
