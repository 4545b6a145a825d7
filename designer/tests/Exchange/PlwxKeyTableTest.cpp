// Each element type's keys as the exchange file names them: the writer's
// attribute starts and the reader's matching of names to keys.
#include "Exchange/PlwxKeyTable.h"

#include <gtest/gtest.h>

#include <vector>

TEST(PlwxKeyTable, NamesAreMatchedInAnyCaseWhateverTheHint)
{
    // The star ends the list, so "After" is no key and four remain. "depth" stays as a key of its
    // own beside "Depth", which sets up the clash tested below.
    const PlwxKeyTable table({"X", "Pen1/Tool", "Depth", "depth", "*", "After"});
    ASSERT_EQ(table.Keys(), (std::vector<wxString>{"X", "Pen1/Tool", "Depth", "depth"}));
    EXPECT_EQ(table.AttributeStart(1), "Pen1.Tool=\"");
    EXPECT_EQ(table.AttributeStart(3), "depth=\"");
    struct Case {
        const char* name;
        std::size_t hint;
        std::ptrdiff_t found;
    };
    // A hint never changes the answer here, not even 9, which lies past the last key. "depth" with
    // hint 3 still gives 2, the first key that matches in any case, although key 3 is spelled
    // exactly so. The mere beginning of a key, such as "Pen1", finds nothing.
    const std::vector<Case> cases = {
        {"X", 0, 0},     {"x", 3, 0},     {"Pen1.Tool", 1, 1}, {"PEN1/TOOL", 0, 1}, {"Depth", 2, 2}, {"depth", 3, 2},
        {"DEPTH", 9, 2}, {"depth", 0, 2}, {"After", 0, -1},    {"Flags", 0, -1},    {"Pen1", 1, -1}, {"", 0, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(table.Find(c.name, c.hint), c.found) << c.name << " at " << c.hint;
        EXPECT_EQ(table.FindUtf8(c.name, c.hint), c.found) << c.name << " at " << c.hint;
    }
    // Names beyond ASCII go through the toolkit's case mapping.
    for (const char* name : {"D\xC3\xA9pth", "\xC4\xB1\x64", "Pen1.Too\xC5\xBF", "X\xCC\x81"})
        EXPECT_EQ(table.FindUtf8(name, 1), table.Find(wxString::FromUTF8(name), 1)) << name;
}

TEST(PlwxKeyTable, EachListOfATypeHasItsOwnTable)
{
    const std::vector<wxString> one = {"X", "Pen1/Tool", "*"};
    const std::vector<wxString> two = {"X", "Pen1/Tool", "Pen2/Tool", "*"};
    const PlwxKeyTable& first = PlwxKeyTable::Of(7, one);
    EXPECT_EQ(first.Keys().size(), 2u);
    // The same number with a longer list must neither get the two-key table made just before nor
    // displace it for the call after.
    EXPECT_EQ(PlwxKeyTable::Of(7, two).Keys().size(), 3u);
    EXPECT_EQ(PlwxKeyTable::Of(7, one).Keys().size(), 2u);
    EXPECT_EQ(PlwxKeyTable::Of(8, {"Y", "*"}).Keys(), (std::vector<wxString>{"Y"}));
}
