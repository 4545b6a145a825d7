// Property lists of a selection and the taking apart of keys; the offsets
// of the reference point of an imported file.
#include "TestElement.h"

#include "Panel/Elements/RefPointChanger.h"
#include "Panel/Model/PropertyList.h"
#include "Panel/Objects/HPGLFile.h"
#include "Support/Goof.h"

#include <gtest/gtest.h>

using namespace Halvorn::PWCore;
namespace Kind = PropertyKind;

namespace {

// Unit "0" is the default; tests pass another one where the unit matters.
PropertyInfo Length(const wxString& key, std::int32_t value, const wxString& unit = "0")
{
    return PropertyInfo(key, Kind::LengthValue, value, unit, wxString());
}

// Keeps order and duplicates, so comparing keys also checks the sequence of the list.
std::vector<wxString> Keys(const PropertyList& list)
{
    std::vector<wxString> keys;
    for (const PropertyInfo& entry : list)
        keys.push_back(entry.key);
    return keys;
}

TEST(PropertyList, KeyPrefixOfTopLevelKeysOrOfAll)
{
    PropertyList list{Length("X", 1), Length("Bevel/FrontShape", 2)};
    // Copied before the first call, because AddKeyPrefix changes the list in place.
    PropertyList all = list;
    // With true, only keys without a slash get the prefix, so "Bevel/FrontShape" stays as it is;
    // with false, that key becomes "Group/Bevel/FrontShape".
    list.AddKeyPrefix("Group", true);
    all.AddKeyPrefix("Group", false);
    EXPECT_EQ(Keys(list), (std::vector<wxString>{"Group/X", "Bevel/FrontShape"}));
    EXPECT_EQ(Keys(all), (std::vector<wxString>{"Group/X", "Group/Bevel/FrontShape"}));
}

TEST(PropertyList, MergeCommonClearsOnlyComparableDifferences)
{
    // One entry for each outcome: different, equal, absent from the other list, and different with
    // another unit.
    PropertyList list{Length("Diameter", 3000), Length("Depth", 500), Length("Only", 7), Length("Width", 1, "0")};
    const PropertyList other{Length("Diameter", 4000), Length("Depth", 500), Length("Width", 2, "1")};
    list.MergeCommon(other);
    // A difference blanks the entry but keeps it in the list, so Find still returns it.
    EXPECT_FALSE(list.Find("Diameter")->hasValue);
    EXPECT_EQ(list.Find("Diameter")->value, -1);
    EXPECT_TRUE(list.Find("Depth")->hasValue);
    // A key that the other list lacks is left alone.
    EXPECT_EQ(list.Find("Only")->value, 7);
    // Different units are not compared.
    EXPECT_EQ(list.Find("Width")->value, 1);
    // Merging changes only the list it is called on.
    EXPECT_EQ(other.Find("Diameter")->value, 4000);
}

TEST(PropertyList, InnerDifferencesClearTheEarlierEntries)
{
    // Entries with the same key are compared with later ones: the first A, 1, differs from the
    // following 2 and is blanked. The A at index 1 agrees with the one at index 4, so both keep
    // their value.
    PropertyList list{Length("A", 1), Length("A", 2), Length("B", 5), Length("B", 5), Length("A", 2)};
    list.BlankInnerDifferences();
    EXPECT_FALSE(list[0].hasValue);
    EXPECT_TRUE(list[1].hasValue);
    EXPECT_TRUE(list[2].hasValue);
    EXPECT_TRUE(list[4].hasValue);
}

TEST(PropertyList, KeepGroupsInTheGivenOrder)
{
    // An empty group name stands for keys without a slash. The result follows the order of the
    // groups, not of the list; a group named twice gives its entries twice, and an unknown one
    // gives none.
    const PropertyList list{Length("X", 1), Length("Bevel/FrontDepth", 2), Length("Group/X", 3)};
    struct Case {
        std::vector<wxString> groups;
        std::vector<wxString> keys;
    } cases[] = {
        {{"", "Bevel"}, {"X", "Bevel/FrontDepth"}},
        {{"Bevel", "Bevel"}, {"Bevel/FrontDepth", "Bevel/FrontDepth"}},
        {{"Group", ""}, {"Group/X", "X"}},
        {{"Flags"}, {}},
    };
    for (const Case& c : cases) {
        // KeepGroups changes the list in place, so each case starts from a fresh copy.
        PropertyList kept = list;
        kept.KeepGroups(c.groups);
        EXPECT_EQ(Keys(kept), c.keys);
    }
}

TEST(PropertyList, KeyComponents)
{
    // The base name is what follows the last slash, the group what precedes the first:
    // "Group/Bevel/FrontShape" gives "FrontShape" and "Group". If nothing follows the slash, as in
    // "Group/", the whole key is the base name.
    struct Case {
        const char* key;
        const char* base;
        const char* group;
    } cases[] = {
        {"Bevel/FrontDepth", "FrontDepth", "Bevel"},
        {"Angle", "Angle", ""},
        {"Group/", "Group/", "Group"},
        {"Flags/Priority", "Priority", "Flags"},
        {"Group/Bevel/FrontShape", "FrontShape", "Group"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetPropertyBaseName(c.key), c.base) << c.key;
        EXPECT_EQ(GetPropertyGroupName(c.key), c.group) << c.key;
    }
}

TEST(PropertyList, SplitByTheTranslationPattern)
{
    // The pattern has three captures, but the call fills two strings: for "TranslationES_MX/Name"
    // the first receives "ES" and "_MX" together and the second "Name". The country part may be
    // missing, as for FR.
    const wxString pattern = "^Translation([A-Z][A-Z])(_[A-Z][A-Z])?/(.*)$";
    // The stale texts show that a failed match empties both strings instead of leaving them alone.
    wxString first = "stale", second = "stale";
    EXPECT_TRUE(SplitByRegex("TranslationES_MX/Name", pattern, &first, &second));
    EXPECT_EQ(first, "ES_MX");
    EXPECT_EQ(second, "Name");
    EXPECT_TRUE(SplitByRegex("TranslationFR/Info/Text", pattern, &first, &second));
    EXPECT_EQ(first, "FR");
    EXPECT_EQ(second, "Info/Text");
    EXPECT_FALSE(SplitByRegex("Translationfr/Name", pattern, &first, &second));
    EXPECT_TRUE(first.empty());
    EXPECT_TRUE(second.empty());
    // An output that is not wanted may be null.
    EXPECT_TRUE(SplitByRegex("TranslationDE/X", pattern, nullptr, &second));
    EXPECT_EQ(second, "X");
}

using ImportedFile = THPGLFile;

class FileElement : public RefPointChanger {
public:
    Halvorn::Point<long, 3u> GetFileOriginOffset() const override { return {-7, -8}; }
    const hvnFreeFormFile* GetRefFile() const override { return file; }
    // Not owned; the test's file must outlive its use here. Null means no file.
    const hvnFreeFormFile* file = nullptr;
};

TEST(FileRefOffset, OffsetOfEveryKind)
{
    ImportedFile file;
    // The offset is the negated reference point. Kind 0 takes the minimum corner, giving 1000,
    // -2000, and kind 4 the maximum corner. Kind 1 combines minimum x with maximum y, and kind 3
    // the reverse. Kind 2 takes the centre: (-1000 + 3001) / 2 = 1000.5 gives -1000. Kind 10 is
    // zero, and kind 15 asks the element.
    file.BoundsMin = {-1000, 2000};
    file.BoundsMax = {3001, 5000};
    FileElement element;
    element.file = &file;
    struct Case {
        std::int32_t kind;
        long x, y;
    } cases[] = {
        {0, 1000, -2000},  {1, 1000, -5000}, {2, -1000, -3500}, {3, -3001, -2000},
        {4, -3001, -5000}, {10, 0, 0},       {15, -7, -8},
    };
    for (const Case& c : cases) {
        const auto offset = GetFileRefOffset(element, c.kind);
        EXPECT_EQ(offset.x, c.x) << c.kind;
        EXPECT_EQ(offset.y, c.y) << c.kind;
    }
    // Halves truncate toward zero on both sides of the origin.
    file.BoundsMin = {-3001, -3};
    file.BoundsMax = {0, 0};
    EXPECT_EQ(GetFileRefOffset(element, 2), (Halvorn::Point<long, 3u>(1500, 1)));
}

TEST(FileRefOffset, Refusals)
{
    FileElement element;
    // Kind 10 needs no file, so a null file is no error for it.
    EXPECT_EQ(GetFileRefOffset(element, 10), (Halvorn::Point<long, 3u>(0, 0)));
    // The element has no file in any of these cases. Kinds 20, 7 and -1 still report their own
    // message, so the kind is judged without the file.
    struct Case {
        std::int32_t kind;
        const char* text;
    } cases[] = {
        {1, "File is null!"},
        {4, "File is null!"},
        {20, "This element cannot process the input 'offset from the element'"},
        {7, "Trying to calculate offset from an unknown offset type!"},
        {-1, "Trying to calculate offset from an unknown offset type!"},
    };
    for (const Case& c : cases) {
        try {
            GetFileRefOffset(element, c.kind);
            // Reached only if the call returned without throwing.
            ADD_FAILURE() << c.kind;
        } catch (const Halvorn::ValueError& error) {
            EXPECT_EQ(error.Message(), c.text);
        }
    }
}

} // namespace
