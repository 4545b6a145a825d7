// Whether a parcel can go to a postcode, against the shipped tables: their
// German zone table places 01000 to 99999, and France has no table of its
// own.
#include "Shipping/PostcodePlace.h"

#include "PWOrder/ShippingTables.h"

#include <gtest/gtest.h>

#include <wx/init.h>

namespace {

TEST(PostcodePlaceTest, AParcelGoesToAPostcodeOfTheFormThatTheTablesPlace)
{
    const wxInitializer wx;
    const ShippingTables tables(PW_ORDER_DATA_DIR "/Shipping");
    const struct {
        const char* country;
        const char* postcode;
        bool withTables;
        bool withoutTables;
        const char* destination;
    } cases[] = {
        {"DE", "10115", true, true, "10115"}, {"DE", "00999", false, true, "00999"}, {"DE", "1234X", false, false, ""},
        {"DE", "", false, false, ""},         {"FR", "75001", true, true, "75001"},  {"FR", "7500", false, false, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlacesParcel(&tables, c.country, c.postcode), c.withTables) << c.country << " " << c.postcode;
        EXPECT_EQ(PlacesParcel(nullptr, c.country, c.postcode), c.withoutTables) << c.country << " " << c.postcode;
        EXPECT_EQ(DestinationPostcode(c.country, c.postcode), c.destination) << c.country << " " << c.postcode;
    }
}

} // namespace
