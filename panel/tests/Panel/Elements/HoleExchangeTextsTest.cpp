// The drill hole's exchanged texts made from its fields are those of its
// descriptors, key for key, in the C and the German number format.
#include "TestElement.h"

#include "Panel/Elements/Hole.h"
#include "Panel/Elements/HoleSizeTables.h"
#include "Panel/Model/ExchangeTexts.h"

#include <gtest/gtest.h>

#include <clocale>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace Halvorn::PWCore;

namespace {

// The keys and texts as an element hands them over.
class Collected final : public ExchangeTextSink {
public:
    // Has to come before any Text, whose index refers to these keys. A new list of keys also
    // starts a new collection.
    void Keys(const std::vector<wxString>& keys) override
    {
        keys_ = keys;
        texts_.clear();
    }
    void Text(std::size_t index, std::wstring_view text) override
    {
        // Being fatal, the check leaves the function, so an index out of range is not used below.
        ASSERT_LT(index, keys_.size());
        // The view need not end in a null character, so its length is passed along.
        texts_.emplace_back(keys_[index], wxString(text.data(), text.size()));
    }
    std::vector<std::pair<wxString, wxString>> texts_;

private:
    std::vector<wxString> keys_;
};

std::vector<std::pair<wxString, wxString>> FieldTexts(const Hole& hole)
{
    Collected sink;
    // Calls the hole's own way of writing, which takes the texts straight from its fields.
    hole.WriteExchangeTexts(sink);
    return sink.texts_;
}

std::vector<std::pair<wxString, wxString>> DescriptorTexts(const Hole& hole)
{
    Collected sink;
    // The qualified name bypasses the hole's override and runs the element base's version, which
    // goes through the descriptors. Its result is the reference for the other one.
    hole.Element::WriteExchangeTexts(sink);
    return sink.texts_;
}

// The unit is given to the panel before the hole exists, and setup runs on the new hole before its
// Update.
struct Case {
    const char* name;
    std::int32_t panelUnit;
    std::function<void(Hole&)> setup;
};

// Holes of every kind of value: positions unlike each other and negative,
// each countersink and thread standard on a row's diameter, just within
// and just beyond the thread tolerance, free values, other units than the
// panel's, texts with characters beyond ASCII.
std::vector<Case> Cases()
{
    std::vector<Case> cases = {
        {"plain", 0,
         [](Hole& h) {
             h.SetPosition({12345, -6789});
             h.SetDiameter(4321);
             h.SetName(wxString::FromUTF8("Bohrung \xC3\x84 & <1>"));
             h.SetFlags(ElementFlags::HelpElement | ElementFlags::MillAfterwards,
                        ElementFlags::HelpElement | ElementFlags::MillAfterwards);
         }},
        {"blind on the back in inches", 0,
         [](Hole& h) {
             h.SetPosition({25400, 1270});
             h.SetBlindHole(true, 1234);
             h.SetUnitSystem(1);
             h.SetFlags(ElementFlags::ReverseSide, ElementFlags::ReverseSide);
         }},
        {"panel in points", 2,
         [](Hole& h) {
             h.SetPosition({999, 1001});
         }},
        {"panel in inches, hole in millimetres", 1,
         [](Hole& h) {
             h.SetPosition({3175, 6350});
             h.SetUnitSystem(0);
         }},
        {"unknown unit", 7,
         [](Hole& h) {
             h.SetPosition({1000, 2000});
         }},
        {"free countersink", 0,
         [](Hole& h) {
             h.SetCountersunk(2);
             h.SetDiameter(3333);
             h.SetCountersinkValues(true, {.holeDia = 3456, .coneDia = 6543, .sinkDepth = 789, .coneAngle = -1});
         }},
        {"countersink beyond the list", 0, [](Hole& h) { h.SetCountersunk(9); }},
        {"free thread", 0,
         [](Hole& h) {
             h.SetThread(1);
             h.SetDiameter(3100);
             h.SetThreadSize(true, 550);
         }},
    };
    // The lambdas run long after these loops have ended, so they hold copies of the standard and
    // the row, not references.
    for (std::int32_t standard = 1; standard <= SunkStandardCount; ++standard)
        for (const SunkSizeRow& row : SunkSizeTable(standard))
            cases.push_back({"countersink row", 0, [standard, row](Hole& h) {
                                 h.SetCountersunk(static_cast<std::uint16_t>(standard));
                                 h.SetDiameter(row.diameter);
                                 h.SetCountersinkValues(false, {.coneAngle = 82500});
                             }});
    for (std::int32_t standard = 1; standard <= ThreadStandardCount; ++standard)
        for (const ThreadSizeRow& row : ThreadSizeTable(standard))
            for (const std::int32_t off : {0, 9, -10})
                cases.push_back({"thread row", 0, [standard, row, off](Hole& h) {
                                     h.SetThread(static_cast<std::uint16_t>(standard));
                                     h.SetDiameter(row.diameter + off);
                                 }});
    return cases;
}

} // namespace

TEST(HoleExchangeTexts, AreTheDescriptorsTexts)
{
    // Copied into a string, because a later setlocale call may overwrite the text the pointer
    // refers to.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    for (const char* locale : {"C", "de_DE.UTF-8"}) {
        // A null result means the system does not have the locale. It is then skipped, and only
        // the C format is compared.
        if (std::setlocale(LC_NUMERIC, locale) == nullptr)
            continue;
        for (const Case& c : Cases()) {
            // A new panel and hole for each case, so that no unit or value is carried over from
            // the one before.
            auto panel = PanelTest::MakePanel();
            panel->SetUnitSystem(c.panelUnit);
            Hole hole(panel);
            c.setup(hole);
            hole.Update();
            const auto descriptors = DescriptorTexts(hole);
            // Comparing the two lists alone would also succeed if both were empty or cut short, so
            // the number of texts is fixed too.
            EXPECT_EQ(descriptors.size(), 20u) << c.name;
            EXPECT_EQ(FieldTexts(hole), descriptors) << locale << " " << c.name;
        }
    }
    // The locale belongs to the whole process, and tests run later would otherwise format their
    // numbers with a comma.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(HoleExchangeTexts, WithoutPanelAreTheDescriptorsTexts)
{
    // The braces are needed: with round ones this line would declare a function instead of a hole.
    Hole hole{std::weak_ptr<ElementPanel>()};
    hole.SetPosition({-5000, 7000});
    hole.SetCountersunk(1);
    hole.Update();
    EXPECT_EQ(FieldTexts(hole), DescriptorTexts(hole));
    // Without a panel the unit falls back to millimetres: -5000 micrometres become "-5.00 mm", and
    // X comes first in the order of keys.
    EXPECT_EQ(FieldTexts(hole).front(), std::make_pair(wxString("X"), wxString("-5.00 mm")));
}
