// The lengths the exchange reader keeps by text: each descriptor comes out
// as SetChoiceText leaves it, whether its text was read before or not.
#include "Exchange/PlwxLengthTexts.h"

#include <gtest/gtest.h>

#include <vector>

using Halvorn::PWCore::PropertyInfo;
namespace Kind = Halvorn::PWCore::PropertyKind;

TEST(PlwxLengthTexts, KeptLengthsEqualTheDescriptorsOwnReading)
{
    struct Case {
        std::int32_t kind;
        const char* unit;
        std::int32_t before;
        const char* text;
    };
    // Each text twice or more, with other units and other values before,
    // so that a kept answer meets a descriptor it was not read for.
    const std::vector<Case> cases = {
        {Kind::LengthValue, "0", 1111, "3.00 mm"},
        {Kind::LengthValue, "1", 2222, "3.00 mm"},
        {Kind::LengthValue, "0", 3333, "2.5"},
        {Kind::LengthValue, "1", 4444, "2.5"},
        {Kind::LengthValue, "0", 5555, "2.5"},
        {Kind::LengthValue, "0", 6666, "1 inch"},
        {Kind::LengthValue, "1", 7777, "1 inch"},
        {Kind::LengthValue, "0", 8888, "abc"},
        {Kind::LengthValue, "0", 9999, "abc"},
        {Kind::LengthValue, "0", 1212, "7 furlong"},
        {Kind::LengthValue, "0", 3434, "7 furlong"},
        {Kind::LengthValue, "0", 5656, ""},
        {Kind::LengthValue, "0", 7878, ""},
        {Kind::LengthValue, "0", 9090, "2*1.5 mm"},
        {Kind::LengthValue, "0", 1313, "-0.25 MM"},
        {Kind::LengthValue, "0", 1414, "3.00 mm"},
        {Kind::Thousandths, "\xC2\xB0", 1515, "3.00 mm"},
        {Kind::IntegerValue, "", 1616, "2.5"},
    };
    PlwxLengthTexts kept;
    for (const Case& c : cases) {
        PropertyInfo expected(L"Depth", c.kind, c.before, wxString::FromUTF8(c.unit), wxString());
        PropertyInfo read = expected;
        expected.SetChoiceText(wxString::FromUTF8(c.text));
        kept.Apply(read, wxString::FromUTF8(c.text));
        EXPECT_EQ(read.value, expected.value) << c.text << " in unit " << c.unit;
        EXPECT_EQ(read.hasValue, expected.hasValue) << c.text << " in unit " << c.unit;
        EXPECT_EQ(read.text, expected.text) << c.text;
    }
}
