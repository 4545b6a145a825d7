// Property descriptors: their texts for the user and for files, the parsing
// of typed texts with units, the choice builders and the named units.
#include "CheckedElement.h"

#include "IO/ToolTable.h"
#include "Panel/Model/PropertyInfo.h"
#include "Support/Goof.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>

using namespace Halvorn::PWCore;
using PanelTest::Tool;
namespace Kind = PropertyKind;

namespace {

// Sets LC_NUMERIC for the life of the object.
class NumericLocale {
public:
    explicit NumericLocale(const char* name)
    {
        // With a null name setlocale only asks for the current locale and changes nothing.
        const char* current = std::setlocale(LC_NUMERIC, nullptr);
        // The name is copied at once, because the next setlocale call may overwrite the buffer
        // behind the pointer.
        saved_ = current ? current : "C";
        // setlocale gives null for a locale that is not installed and then leaves the current one
        // in place. Callers therefore ask IsSet before relying on it.
        set_ = std::setlocale(LC_NUMERIC, name) != nullptr;
    }
    // The locale belongs to the whole process, so without the restore later tests would format
    // numbers in it.
    ~NumericLocale() { std::setlocale(LC_NUMERIC, saved_.c_str()); }
    bool IsSet() const { return set_; }

private:
    std::string saved_;
    bool set_ = false;
};

TEST(PropertyInfo, FixedPointTextsFollowTheLocaleButNotTheDisplayText)
{
    // 12340 thousandths are 12.34. The flag of GetText decides whether the unit is appended.
    const PropertyInfo angle("Angle", Kind::Thousandths, 12340, L"°", wxString());
    {
        const NumericLocale c("C");
        EXPECT_EQ(angle.GetText(true), wxString(L"12.34°"));
        EXPECT_EQ(angle.GetText(false), "12.34");
    }
    const NumericLocale german("de_DE.UTF-8");
    ASSERT_TRUE(german.IsSet()) << "scripts/setup generates de_DE.UTF-8";
    EXPECT_EQ(angle.GetText(true), wxString(L"12,34°"));
    // The decimal point stays although the German locale is still active.
    EXPECT_EQ(angle.GetDisplayText(), wxString(L"12.34°"));
    // 12345 ten-thousandths are 1.2345, shown with two decimals.
    EXPECT_EQ(PropertyInfo("Scale", Kind::TenThousandths, 12345, "", "").GetDisplayText(), "1.23");
    // Lengths are stored in thousandths of a millimetre, so 2500 is 2.50 mm.
    EXPECT_EQ(PropertyInfo("Length", Kind::LengthValue, 2500, "0", "").GetDisplayText(), "2.50 mm");
}

// For lengths, unit "1" makes a bare number inches: "1" gives 25.4 mm, stored as 25400. A typed
// unit wins over it: "2 pt" is 2/72 inch or 0.7056 mm, rounded to 706. Arithmetic is evaluated
// before the unit applies, so "3*2.5 mm" gives 7500. An unreadable text leaves a length without a
// value, while "(" sets a Thousandths property to 0. Integers round halves away from zero: "-2.5"
// becomes -3.
TEST(PropertyInfo, SetTextByKind)
{
    struct Case {
        std::int32_t kind;
        const char* unit;
        const char* text;
        bool hasValue;
        std::int32_t value;
    } const cases[] = {
        {Kind::LengthValue, "1", "25.4 mm", true, 25400},
        {Kind::LengthValue, "1", "1", true, 25400},
        {Kind::LengthValue, "1", "2 pt", true, 706},
        {Kind::LengthValue, "1", "2 Inches", true, 50800},
        {Kind::LengthValue, "1", "2\"", true, 50800},
        {Kind::LengthValue, "0", "3*2.5 mm", true, 7500},
        {Kind::LengthValue, "0", "2 ft", false, 0},
        {Kind::LengthValue, "0", "", false, 0},
        {Kind::LengthValue, "0", "(2", false, 0},
        {Kind::BooleanValue, "", "7", true, 1},
        {Kind::BooleanValue, "", "0", true, 0},
        {Kind::BooleanValue, "", "TRUE", true, 1},
        {Kind::BooleanValue, "", "False", true, 0},
        {Kind::BooleanValue, "", "yes", false, 0},
        {Kind::Thousandths, "", "1.5 deg", true, 1500},
        {Kind::Thousandths, "", "", false, 0},
        {Kind::Thousandths, "", "(", true, 0},
        {Kind::TenThousandths, "", "1.23456", true, 12346},
        {Kind::IntegerValue, "", "-2.5", true, -3},
    };
    for (const Case& c : cases) {
        PropertyInfo info("Key", c.kind, 0, c.unit, wxString());
        info.SetText(c.text);
        EXPECT_EQ(info.hasValue, c.hasValue) << c.text;
        // After a refused text only hasValue is specified here; the 0 in those rows is a filler.
        if (c.hasValue) {
            EXPECT_EQ(info.value, c.value) << c.text;
        }
    }
}

TEST(PropertyInfo, ChoicesByLabelByNameAndByValue)
{
    // There are three labels for four values, so the last value, 99, is dropped. The value 10
    // occurs twice.
    const std::int32_t values[] = {10, 20, 10, 99};
    PropertyInfo choice = MakeChoiceProperty("C", 10, values, "a\nb\nc", "na\nnb\nnc");
    EXPECT_EQ(choice.values, (std::vector<std::int32_t>{10, 20, 10}));
    EXPECT_EQ(choice.value, 2); // the last position of the value
    // GetText gives the label and GetDisplayText the value name at the same position.
    EXPECT_EQ(choice.GetText(true), "c");
    EXPECT_EQ(choice.GetDisplayText(), "nc");
    // SetText looks among the labels and SetChoiceText among the value names. Both store a
    // position, which GetInt maps back to the value, here position 1 to 20.
    choice.SetText("b");
    EXPECT_EQ(choice.GetInt(), 20);
    choice.SetChoiceText("na");
    EXPECT_EQ(choice.GetInt(), 10);
    // Labels are matched with regard to case. An unknown one gives position -1, yet the property
    // still counts as having a value.
    choice.SetText("B");
    EXPECT_EQ(choice.value, -1);
    EXPECT_EQ(choice.GetInt(), -1);
    EXPECT_EQ(choice.GetText(true), "");
    EXPECT_TRUE(choice.hasValue);
    // 99 was dropped when the property was built, so it has no position.
    choice.SetInt(99);
    EXPECT_EQ(choice.value, -1);

    // Position 7 lies beyond the two labels and gives empty texts, not an error.
    PropertyInfo index("I", Kind::IndexChoice, 7, "x\ny", "");
    EXPECT_EQ(index.GetText(true), "");
    EXPECT_EQ(index.GetDisplayText(), "");

    // A boolean shows the words "true" and "false" but is written as "1" or "0".
    PropertyInfo flag("B", false, "");
    EXPECT_EQ(flag.GetDisplayText(), "false");
    flag.SetChoiceText("true");
    EXPECT_EQ(flag.GetInt(), 1);
    EXPECT_EQ(flag.GetText(true), "1");
}

// The pieces of a list as the splitting gives them: consecutive line
// breaks give an empty piece, a trailing one and an empty list none.
TEST(PropertyInfo, ChoicePiecesAmongEmptyAndTrailingOnes)
{
    struct Case {
        // Used for both labels and value names. "a\n\nc\n" splits into "a", "" and "c".
        const char* list;
        std::int32_t position;
        const char* piece; // the label at the position
        const char* name;  // a name looked up among the value names
        std::int32_t found;
    };
    const std::vector<Case> cases = {
        {"a\n\nc\n", 0, "a", "", 1},  {"a\n\nc\n", 1, "", "c", 2},     {"a\n\nc\n", 2, "c", "a", 0},
        {"a\n\nc\n", 3, "", "d", -1}, {"a\n\nc\n", -1, "", "c\n", -1}, {"", 0, "", "", -1},
        {"\n", 0, "", "", 0},         {"x", 0, "x", "", -1},           {"x\ny", 1, "y", "y", 1},
        {"ab\na", 1, "a", "a", 1},
    };
    for (const Case& c : cases) {
        PropertyInfo index("I", Kind::IndexChoice, c.position, c.list, c.list);
        EXPECT_EQ(index.GetText(true), c.piece) << c.list << " " << c.position;
        EXPECT_EQ(index.GetDisplayText(), c.piece) << c.list << " " << c.position;
        // Whole pieces are compared, so "a" is found at 1 in "ab\na", not inside "ab", and "c\n"
        // is not found at all. An empty name matches an empty piece: it is found at 0 in "\n", but
        // an empty list has no piece to match.
        index.SetChoiceText(c.name);
        EXPECT_EQ(index.value, c.found) << c.list << " " << c.name;
    }
}

TEST(PropertyInfo, ToolChoiceListsTheFittingTools)
{
    // The tools are out of numerical order on purpose; the property must keep the table's order.
    const ToolTable tools({Tool(2000, 3000, L"Fräser 2", "F2"), Tool(1000, 9000, L"Fräser 1", "F1"),
                           Tool(3000, 9000, L"Fräser 3", "F3")});
    const PropertyInfo all = MakeToolProperty("Tool", tools, ToolKind::Cutter, 1000, 0);
    EXPECT_EQ(all.unitOrLabels, wxString(L"Fräser 2\nFräser 1\nFräser 3"));
    EXPECT_EQ(all.valueNames, "F2\nF1\nF3");
    EXPECT_EQ(all.GetInt(), 1000);
    // The last argument is a lower limit on a tool's second number: F2 with 3000 fails 5000 and
    // drops out. Its value 2000 was the one asked for, so nothing is selected.
    const PropertyInfo deep = MakeToolProperty("Tool", tools, ToolKind::Cutter, 2000, 5000);
    EXPECT_EQ(deep.values, (std::vector<std::int32_t>{1000, 3000}));
    EXPECT_EQ(deep.value, -1);
    EXPECT_EQ(deep.GetInt(), -1);
    EXPECT_EQ(deep.GetText(true), "");
    EXPECT_TRUE(MakeToolProperty("Tool", tools, ToolKind::ThreadMill, 1000, 0).values.empty());
}

TEST(PropertyInfo, EqualsAndClear)
{
    PropertyInfo a("L", Kind::LengthValue, 1000, "0", "");
    PropertyInfo b("L", Kind::LengthValue, 1000, "1", "");
    // Only the unit differs, and Equals ignores it; a changed value or kind does count.
    EXPECT_TRUE(a.Equals(b));
    b.value = 1001;
    EXPECT_FALSE(a.Equals(b));
    EXPECT_FALSE(a.Equals(PropertyInfo("L", Kind::IntegerValue, 1000, "", "")));
    EXPECT_TRUE(
        PropertyInfo("T", Kind::TextValue, wxString("x"), "").Equals(PropertyInfo("T", Kind::TextValue, "x", "")));
    // A cleared property has no value, and its value field is set to -1.
    a.Clear();
    EXPECT_FALSE(a.hasValue);
    EXPECT_EQ(a.value, -1);
    EXPECT_EQ(a.GetText(true), "");
}

TEST(SplitValueAndUnit, NumberAndUnitName)
{
    EXPECT_EQ(SplitValueAndUnit("10 mm"), std::make_pair(10.0, std::string("mm")));
    EXPECT_EQ(SplitValueAndUnit("10\""), std::make_pair(10.0, std::string("\"")));
    // The number part may be an expression, and the unit name comes back in lower case.
    EXPECT_EQ(SplitValueAndUnit("(1+2)PT"), std::make_pair(3.0, std::string("pt")));
    // An empty text gives NaN, which is unequal even to itself, hence the isnan check.
    const auto [nan, none] = SplitValueAndUnit("");
    EXPECT_TRUE(std::isnan(nan));
    EXPECT_TRUE(none.empty());
    EXPECT_THROW(SplitValueAndUnit("(2 mm"), Halvorn::FormatError);

    // Set beforehand to show that a failed parse leaves the unit untouched. ParseLengthText
    // reports through ok what SplitValueAndUnit throws.
    wxString unit = "kept";
    bool ok = true;
    EXPECT_EQ(ParseLengthText("(2 mm", &unit, &ok), 0.0);
    EXPECT_FALSE(ok);
    EXPECT_EQ(unit, "kept");
    // The number is only separated from its unit, not converted: 4 Zoll stays 4.0.
    EXPECT_EQ(ParseLengthText("4 Zoll", &unit, &ok), 4.0);
    EXPECT_TRUE(ok);
    EXPECT_EQ(unit, "zoll");
}

TEST(ConvertNamedUnit, WordsOfTheUnitTableAndTheDefault)
{
    // Without a unit name the last argument decides: 1 takes the number as inches, 5 * 25.4 = 127,
    // and 0 as millimetres.
    EXPECT_DOUBLE_EQ(ConvertNamedUnit(5, "", 1), 127.0);
    EXPECT_DOUBLE_EQ(ConvertNamedUnit(5, "", 0), 5.0);
    EXPECT_DOUBLE_EQ(ConvertNamedUnit(2, "inches", 0), 50.8);
    EXPECT_DOUBLE_EQ(ConvertNamedUnit(72, "pt", 0), 25.4);
    // Unit names are matched in lower case only, the form SplitValueAndUnit returns.
    EXPECT_THROW(ConvertNamedUnit(1, "MM", 0), Halvorn::NotAvailableError);
    EXPECT_THROW(ConvertNamedUnit(1, "ft", 0), Halvorn::NotAvailableError);
}

} // namespace
