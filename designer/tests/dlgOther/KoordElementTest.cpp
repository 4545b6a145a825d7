// The coordinate option memory: the forms it derives from one point, the
// writes of each key, the kept aspect, the sign of a typed length, and a
// reference axis of 0.
#include "dlgOther/Tools/KoordElement.h"

#include "IO/ToolTable.h"
#include "Panel/Model/PropertyInfo.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <vector>

using Halvorn::PWCore::PropertyInfo;
using Pt = TKoordElement::Position;

namespace {

// The second argument of GetProperty asks for read-only properties too. A missing key fails the
// check but yields 0, so the remaining reads of the case still run.
std::int32_t Read(const TKoordElement& memory, const wchar_t* key)
{
    const std::optional<PropertyInfo> property = memory.GetProperty(key, true);
    EXPECT_TRUE(property.has_value()) << key;
    return property ? property->GetInt() : 0;
}

// Writes the key as the dialog base does: the descriptor read, its value
// replaced, written, then the recompute.
void Write(TKoordElement& memory, const wchar_t* key, std::int32_t value)
{
    // The fallback descriptor lets a test write a key the memory does not have, as the "Width"
    // case does. SetProperty must return true even then, so its result does not tell whether
    // anything changed.
    PropertyInfo property = memory.GetProperty(key, true).value_or(PropertyInfo(key, 2, 0, wxString(), wxString()));
    property.SetInt(value);
    EXPECT_TRUE(memory.SetProperty(property));
    memory.Update();
}

// One write. Lengths are in micrometres, angles in thousandths of a degree and shares in
// thousandths of a percent, so 100000 is 100 %.
struct Step {
    const wchar_t* key;
    std::int32_t value;
};

// A value to be read back after the last step, in the same units as a step.
struct Expected {
    const wchar_t* key;
    std::int32_t value;
};

} // namespace

// A memory that was given neither panel nor values must still answer these calls.
TEST(KoordElement, IsATypeZeroElementWithoutPanelOrMessages)
{
    TKoordElement memory;
    EXPECT_EQ(memory.GetType(), 0);
    EXPECT_EQ(memory.GetPanel(), nullptr);
    EXPECT_TRUE(memory.Validate(Halvorn::PWCore::ToolTable(), false, false).empty());
    EXPECT_FALSE(memory.GetProperty("x", true).has_value()) << "keys are compared exactly";
    EXPECT_FALSE(memory.GetProperty("Width", true).has_value());
}

TEST(KoordElement, EveryFormFollowsTheWrittenOne)
{
    // Each row starts from a point, applies its writes and compares the point and some derived
    // forms. Derived values come from the stored whole micrometres: 10000 at 30 degrees is stored
    // as (8660, 5000), whose angle is 30.0007 degrees and reads 30001.
    const struct {
        const char* name;
        Pt start;
        Pt reference;
        // Ties x and y by the ratio of the reference. With (100000, 50000), X = 80000 makes y
        // 40000; DY = 30000 then makes y 80000 and pulls x to 160000, so both shares read 160 %.
        bool keepAspect;
        // The order counts, as each write starts from the point the one before it left.
        std::vector<Step> steps;
        Pt position;
        // Shares are computed back from the rounded point: 50 % of 33 is 16.5, stored as 17, and
        // 17 of 33 reads 51515.
        std::vector<Expected> reads;
    } cases[] = {
        {"polar form of (30, 40) mm",
         {30000, 40000},
         {0, 0},
         false,
         {},
         {30000, 40000},
         {{L"Length", 50000}, {L"Angle", 53130}}},
        {"a negative length keeps its sign and angle",
         {0, 0},
         {0, 0},
         false,
         {{L"Angle", 90000}, {L"Length", -10000}},
         {0, -10000},
         {{L"Length", -10000}, {L"Angle", 90000}}},
        {"a negative length at angle 0",
         {0, 0},
         {0, 0},
         false,
         {{L"Length", -10000}},
         {-10000, 0},
         {{L"Length", -10000}, {L"Angle", 0}}},
        {"the angle read back from whole micrometres",
         {10000, 0},
         {0, 0},
         false,
         {{L"Angle", 30000}},
         {8660, 5000},
         {{L"Angle", 30001}, {L"Length", 10000}}},
        {"-180 degrees read as 180",
         {10000, 0},
         {0, 0},
         false,
         {{L"Angle", -180000}},
         {-10000, 0},
         {{L"Angle", 180000}}},
        {"270 degrees read as -90", {10000, 0}, {0, 0}, false, {{L"Angle", 270000}}, {0, -10000}, {{L"Angle", -90000}}},
        {"relative offsets from the reference",
         {50000, 20000},
         {50000, 20000},
         false,
         {{L"DX", 10000}},
         {60000, 20000},
         {{L"Length", 63246}, {L"Angle", 18435}, {L"DiffLength", 10000}, {L"DiffAngle", 0}}},
        {"relative polar pair",
         {50000, 20000},
         {50000, 20000},
         false,
         {{L"DiffAngle", 90000}, {L"DiffLength", 5000}},
         {50000, 25000},
         {{L"DX", 0}, {L"DY", 5000}}},
        {"kept aspect after X and after DY",
         {100000, 50000},
         {100000, 50000},
         true,
         {{L"X", 80000}, {L"DY", 30000}},
         {160000, 80000},
         {{L"ScaleX", 160000}, {L"ScaleY", 160000}}},
        {"a share rounds half away from zero",
         {33, 10},
         {33, 10},
         false,
         {{L"ScaleX", 50000}},
         {17, 10},
         {{L"ScaleX", 51515}}},
        {"a reference axis of 0 reads 100 % and its share changes nothing",
         {20000, 0},
         {20000, 0},
         false,
         {{L"ScaleY", 50000}},
         {20000, 0},
         {{L"ScaleY", 100000}, {L"ScaleX", 100000}}},
        {"the kept aspect leaves y alone without a ratio",
         {20000, 0},
         {20000, 0},
         true,
         {{L"X", 30000}},
         {30000, 0},
         {{L"ScaleX", 150000}}},
        {"an unknown key changes nothing", {1000, 2000}, {0, 0}, false, {{L"Width", 5}}, {1000, 2000}, {}},
        {"sums saturate at 32 bits", {0, 0}, {INT32_MAX - 10, 0}, false, {{L"DX", 1000}}, {INT32_MAX, 0}, {}},
    };
    for (const auto& c : cases) {
        TKoordElement memory;
        memory.SetUnitSystem(0);
        memory.SetPosition(c.start);
        memory.SetReference(c.reference);
        memory.SetKeepAspect(c.keepAspect);
        // Brings the derived forms in line with the start values, which also covers the row that
        // has no steps.
        memory.Update();
        // Write recomputes after every step, so an angle followed by a length works on the angle
        // just set: 90000 and then -10000 gives (0, -10000), while the angle still reads 90000 and
        // not -90000.
        for (const Step& step : c.steps)
            Write(memory, step.key, step.value);
        EXPECT_EQ(memory.GetPosition().x, c.position.x) << c.name;
        EXPECT_EQ(memory.GetPosition().y, c.position.y) << c.name;
        for (const Expected& read : c.reads)
            EXPECT_EQ(Read(memory, read.key), read.value) << c.name << ": " << wxString(read.key);
    }
}

TEST(KoordElement, TheLockMakesKeepAspectReadOnly)
{
    TKoordElement memory;
    memory.SetUnitSystem(1);
    EXPECT_TRUE(memory.GetProperty("KeepAspect", false).has_value());
    memory.SetKeepAspectLocked(true);
    // With false the locked property is left out; with true it is still delivered, marked
    // read-only.
    EXPECT_FALSE(memory.GetProperty("KeepAspect", false).has_value());
    const std::optional<PropertyInfo> locked = memory.GetProperty("KeepAspect", true);
    ASSERT_TRUE(locked.has_value());
    EXPECT_TRUE(locked->readOnly);
    // The names are one string parted by line breaks, in the order of the values 0 and 1.
    EXPECT_EQ(locked->valueNames, "false\ntrue");
    const std::optional<PropertyInfo> x = memory.GetProperty("X", false);
    ASSERT_TRUE(x.has_value());
    EXPECT_EQ(x->GetUnit(), 1) << "lengths carry the unit system";
    // The angle has the degree sign as its unit even though the memory is set to unit system 1.
    EXPECT_EQ(memory.GetProperty("Angle", false)->unitOrLabels, wxString::FromUTF8("°"));
}
