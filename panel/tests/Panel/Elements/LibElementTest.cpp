// The library elements of older panel files: each record read through the
// panel's element factory gives the generated replacement, the entry of the
// shipped element library "LibMacros.pwm" (through the loader on the
// panel's record), or the library element itself, which then reports that
// it is no longer supported.
#include "RecordPart.h"
#include "TestSettings.h"

#include "Macro/LibraryContainer.h"
#include "Other/GlobalSettings.h"
#include "Panel/Elements/DHole.h"
#include "Panel/Elements/ElementReading.h"
#include "Panel/Elements/Group.h"
#include "Panel/Elements/Hole.h"
#include "Panel/Elements/LibElement.h"
#include "Panel/Elements/RectHole.h"
#include "Panel/Elements/SlotCircle.h"
#include "Panel/Model/ElementPanel.h"
#include "Panel/Model/LoadError.h"
#include "Panel/Model/PanelFileReader.h"
#include "Panel/Model/RecordFields.h"
#include "Panel/Platte.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Halvorn::PWCore;
using Position = Element::Position;

// The position of all records, in micrometres. X and Y differ, so exchanged axes would show in the
// checks.
constexpr std::int32_t X = 50000;
constexpr std::int32_t Y = 40000;

// The record's own part: position, flags, unit system, category and name in
// ISO-8859-1, angle.
std::vector<std::uint8_t> Record(const wchar_t* category, const wchar_t* name, std::int32_t angle)
{
    // The zero fill also ends and pads the two strings, which are copied without a terminator. The
    // category has the 64 bytes from 21 to 84 and the name those from 85 to 148; the copies check
    // no length, so a test's strings must be shorter than that.
    std::vector<std::uint8_t> record(LibElement::SaveSize, 0);
    PutLittleEndian<std::int32_t>(record.data(), X);
    PutLittleEndian<std::int32_t>(record.data() + 4, Y);
    PutLittleEndian<std::int32_t>(record.data() + 8, 0);
    PutLittleEndian<std::int8_t>(record.data() + 12, 1);
    // In this encoding each of ü, Ø and ± is a single byte, as the record needs it. UTF-8 would
    // give two.
    const wxCSConv latin1(wxFONTENCODING_ISO8859_1);
    // The buffers own the converted bytes and must live until the copies below are done.
    const wxCharBuffer categoryBytes = wxString(category).mb_str(latin1);
    const wxCharBuffer nameBytes = wxString(name).mb_str(latin1);
    std::memcpy(record.data() + 21, categoryBytes.data(), std::strlen(categoryBytes.data()));
    std::memcpy(record.data() + 85, nameBytes.data(), std::strlen(nameBytes.data()));
    PutLittleEndian<std::int32_t>(record.data() + 149, angle);
    return record;
}

// An element read together with its panel. Returning both keeps the panel alive while a test looks
// at the element; the element, declared last, is destroyed first.
struct Read {
    std::shared_ptr<Platte> panel;
    std::unique_ptr<Element> element;
};

// The entries of the shipped element library, as a program's context puts
// them on its record.
const LibraryContainerEntries ShippedLibrary;

// The element a panel on the record makes of the record, read as in a file
// of version 40 (no common block after the record).
Read ReadOn(GlobalSettingsRecord& settings, const std::vector<std::uint8_t>& record)
{
    // The settings are passed by reference and belong to the caller; the tests give each panel the
    // record whose library it is to use.
    Read read{std::make_shared<Platte>(settings), nullptr};
    TCodeRead reader(record.data(), record.size(), std::int32_t{40});
    read.element = read.panel->CreateElementFromRecord(reader, 7);
    return read;
}

// The same on the test program's record with the shipped element library.
Read ReadRecord(const std::vector<std::uint8_t>& record)
{
    // Both fields are set on every call because the test settings are shared by the whole test
    // program, where another test may have left other values. They stay set afterwards.
    PanelTest::TestSettings().LibPath = PW_MACRO_DATA_DIR "/PTLib/";
    PanelTest::TestSettings().LibraryEntries = &ShippedLibrary;
    return ReadOn(PanelTest::TestSettings(), record);
}

std::vector<Element*> Members(const Element& element)
{
    // The cast is unchecked, so the caller must know that the element is a group.
    return static_cast<const Group&>(element).GetLeafMembers();
}

// One record and what it must turn into. The check returns void because the ASSERT macros need
// that; a failed one leaves only the check, and the loop goes on with the next case.
struct LibraryCase {
    const wchar_t* category;
    const wchar_t* name;
    std::int32_t angle;
    std::uint32_t type;
    std::function<void(const Element&)> check;
};

// The rows cover each category, names with sizes written into them, and turned records. A slot
// circle of 1x1mm gives an empty group, not a library element. The last row writes its category in
// lower case and is still found, so the case of the letters does not matter.
const LibraryCase Cases[] = {
    {L"SubD-Stecker", L"15-polig Buchse ohne Bohrungen", 0, ElementTypeNumber::RectHole,
     [](const Element& e) {
         const auto& cutOut = static_cast<const RectHole&>(e);
         EXPECT_EQ(cutOut.GetWidth(), 29260);
         EXPECT_EQ(cutOut.GetHeight(), 11500);
         EXPECT_EQ(cutOut.GetAngleLeft(), -10000);
         EXPECT_EQ(cutOut.GetAngleRight(), -10000);
         EXPECT_EQ(cutOut.GetCornerR(), 2500);
         EXPECT_EQ(cutOut.GetPosition(), Position(X, Y));
         EXPECT_TRUE(cutOut.IsAutoTool());
     }},
    {L"SubD-Stecker", L"15-polig Stecker", 0, ElementTypeNumber::Group,
     [](const Element& e) {
         const auto members = Members(e);
         ASSERT_EQ(members.size(), 3u);
         EXPECT_EQ(members[0]->GetType(), ElementTypeNumber::RectHole);
         EXPECT_EQ(static_cast<const Hole*>(members[1])->GetDiameter(), 3200);
         // The two screw holes lie 33.3 mm apart, 16650 to either side of the record's position,
         // which the group as a whole keeps.
         EXPECT_EQ(members[1]->GetPosition(), Position(X + 16650, Y));
         EXPECT_EQ(members[2]->GetPosition(), Position(X - 16650, Y));
         EXPECT_EQ(e.GetPosition(), Position(X, Y));
     }},
    {L"Lüfter", L"Schlitzkreis für Lüfter 60x60mm Ø64mm", 5000, ElementTypeNumber::Group,
     [](const Element& e) {
         const auto members = Members(e);
         ASSERT_EQ(members.size(), 16u);
         // Sixteen slots in rings of four: member 4 begins the second ring, 5 mm further out, and
         // member 12 the fourth, at 14000 + 3 * 5000 = 29000. With the slot width of 3000 the
         // outer ring ends at 32000, half of the 64 mm in the name.
         const auto& first = static_cast<const SlotCircle&>(*members[0]);
         // The record's angle is added to that of each slot: 45 degrees for the first and 135 for
         // the second of a ring, here turned by a further 5.
         EXPECT_EQ(first.GetAngle(), 5000 + 45000);
         EXPECT_EQ(first.GetInnerR(), 14000);
         EXPECT_EQ(first.GetWidth(), 3000);
         EXPECT_EQ(static_cast<const SlotCircle&>(*members[4]).GetInnerR(), 19000);
         const auto& outer = static_cast<const SlotCircle&>(*members[12]);
         EXPECT_EQ(outer.GetInnerR(), 29000);
         EXPECT_EQ(outer.GetAngle(), 5000 + 45000);
         EXPECT_EQ(static_cast<const SlotCircle&>(*members[13]).GetAngle(), 5000 + 135000);
         EXPECT_LT(outer.GetArcLength(), first.GetArcLength()); // the wider gap of the outer ring
     }},
    {L"Lüfter", L"Schlitzkreis für Lüfter 1x1mm", 0, ElementTypeNumber::Group,
     [](const Element& e) { EXPECT_TRUE(Members(e).empty()); }},
    {L"Lüfter", L"Lüfterausbruch 40x40mm", 0, ElementTypeNumber::DHole,
     [](const Element& e) {
         const auto& hole = static_cast<const DHole&>(e);
         EXPECT_EQ(hole.GetDiameter(), 40000);
         EXPECT_EQ(hole.GetWidth(), 38000);
         EXPECT_EQ(hole.GetDHoleShape(), 3);
     }},
    {L"XLR-Stecker", L"Ø23,6 X:9,6 Y:±10,9 Gewinde", 0, ElementTypeNumber::Group,
     [](const Element& e) {
         const auto members = Members(e);
         ASSERT_EQ(members.size(), 3u);
         // The sizes are taken from the name, with a decimal comma: 23,6 becomes 23600. The ± in
         // front of Y puts the two screws diagonally opposite each other, not side by side.
         EXPECT_EQ(static_cast<const Hole*>(members[0])->GetDiameter(), 23600);
         EXPECT_EQ(members[1]->GetPosition(), Position(X + 9600, Y - 10900));
         EXPECT_EQ(members[2]->GetPosition(), Position(X - 9600, Y + 10900));
         for (const Element* screw : {members[1], members[2]}) {
             EXPECT_EQ(static_cast<const Hole*>(screw)->GetDiameter(), 3000);
             EXPECT_NE(static_cast<const Hole*>(screw)->GetThread(), 0);
         }
     }},
    {L"XLR-Stecker", L"Ø23,6 X:9,6 Y:±10,9 ohne", 0, ElementTypeNumber::Group,
     [](const Element& e) {
         const auto members = Members(e);
         ASSERT_EQ(members.size(), 3u);
         // Without a thread the screw holes are clearance holes of 3.2 mm, where the threaded form
         // of the same connector has 3 mm.
         EXPECT_EQ(static_cast<const Hole*>(members[1])->GetDiameter(), 3200);
         EXPECT_EQ(static_cast<const Hole*>(members[1])->GetThread(), 0);
     }},
    {L"D-Bohrungen", L"DE12,5x10,0", 0, ElementTypeNumber::DHole,
     [](const Element& e) {
         const auto& hole = static_cast<const DHole&>(e);
         // Diameter and width come from the name, 12,5x10,0. The prefix picks the shape: DE gives
         // 0 here, and the plain D of the next case gives 1.
         EXPECT_EQ(hole.GetDiameter(), 12500);
         EXPECT_EQ(hole.GetWidth(), 10000);
         EXPECT_EQ(hole.GetDHoleShape(), 0);
     }},
    {L"D-Bohrungen", L"D06,0x05,5", 0, ElementTypeNumber::DHole,
     [](const Element& e) {
         // The leading zeros of 06,0 and 05,5 are plain padding and do not change the value.
         EXPECT_EQ(static_cast<const DHole&>(e).GetDiameter(), 6000);
         EXPECT_EQ(static_cast<const DHole&>(e).GetWidth(), 5500);
         EXPECT_EQ(static_cast<const DHole&>(e).GetDHoleShape(), 1);
     }},
    {L"Stecker", L"SCART Steckverbinder", 90000, ElementTypeNumber::RectHole,
     [](const Element& e) {
         // The cut-out does not sit exactly on the record's position. Unturned, its shift of 65
         // lies along X; the quarter turn of the record moves it to Y, so the shift has to be
         // turned together with the element.
         EXPECT_EQ(e.GetPosition(), Position(X, Y + 65));
         EXPECT_EQ(static_cast<const RectHole&>(e).GetWidth(), 48980);
         EXPECT_EQ(e.GetAngle(), 90000);
     }},
    {L"Stecker", L"Rundsteckverbinder Typ A", 0, ElementTypeNumber::Group,
     [](const Element& e) {
         const auto members = Members(e);
         ASSERT_EQ(members.size(), 2u);
         EXPECT_EQ(static_cast<const DHole*>(members[0])->GetDiameter(), 18100);
         EXPECT_EQ(members[1]->GetPosition(), Position(X, Y - 8250));
     }},
    {L"Sonderformen", L"Langloch 10x5", 30000, ElementTypeNumber::RectHole,
     [](const Element& e) {
         // The size comes from the library entry, while position and angle come from the record.
         EXPECT_EQ(static_cast<const RectHole&>(e).GetWidth(), 10000);
         EXPECT_EQ(e.GetPosition(), Position(X, Y));
         EXPECT_EQ(e.GetAngle(), 30000);
     }},
    {L"sonderformen", L"SCHLÜSSELLOCH ALT", 0, ElementTypeNumber::Hole,
     [](const Element& e) { EXPECT_EQ(static_cast<const Hole&>(e).GetDiameter(), 5000); }},
};

TEST(LibElement, RecordsGiveTheirReplacements)
{
    for (const LibraryCase& c : Cases) {
        // Names the case in each failure, since the checks themselves do not say which row they
        // belong to.
        SCOPED_TRACE(wxString(c.name).utf8_string());
        const Read read = ReadRecord(Record(c.category, c.name, c.angle));
        ASSERT_NE(read.element, nullptr);
        EXPECT_EQ(read.element->GetType(), c.type);
        c.check(*read.element);
    }
}

TEST(LibElement, WithoutReplacementItStaysAndIsNoLongerSupported)
{
    // Unknown category, unknown entry, a malformed D size, letters in place of digits, a connector
    // name without its screw positions, a pole count that does not exist and an unknown fan size.
    // None of them may throw or give a half-built replacement.
    const struct {
        const wchar_t* category;
        const wchar_t* name;
    } cases[] = {{L"Foo", L"Bar"},
                 {L"Sonderformen", L"Gibt es nicht"},
                 {L"D-Bohrungen", L"D1x2"},
                 {L"D-Bohrungen", L"DEab,cx10,0"},
                 {L"XLR-Stecker", L"Ø23"},
                 {L"SubD-Stecker", L"99-polig"},
                 {L"Lüfter", L"Lüfterausbruch 1x1mm"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(wxString(c.name).utf8_string());
        // An angle other than zero, so that the byte comparisons below would notice if it were
        // lost.
        const std::vector<std::uint8_t> record = Record(c.category, c.name, 1234);
        Read read = ReadRecord(record);
        ASSERT_NE(read.element, nullptr);
        // Must hold before the cast below, hence ASSERT and not EXPECT.
        ASSERT_EQ(read.element->GetType(), ElementTypeNumber::LibElement);
        const auto& library = static_cast<const LibElement&>(*read.element);
        EXPECT_EQ(library.GetCategory(), c.category);
        EXPECT_EQ(library.GetEntryName(), c.name);
        // The angle ends at byte 153; the remaining 24 bytes of the record are zero.
        EXPECT_EQ(read.element->DoGetSaveSize(0), 177u);
        // Saving must give back the very bytes that were read, so that an entry that cannot be
        // replaced passes through the program unchanged. The copy is held to the same.
        EXPECT_EQ(PanelTest::RecordPart(*read.element), record);
        const std::unique_ptr<Element> copy = CreateElementCopy(*read.element, read.panel);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(PanelTest::RecordPart(*copy), record);
        const MessageList messages =
            read.element->Validate(ElementPanel::GetDefaultToolTable(PanelTest::TestSettings()), true, false);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages.front().text, L"Fehler: Dieses Bibliothekselement wird nicht mehr unterstützt");
    }
}

// Answers every key with a hole of its diameter for the panel and keeps the
// keys it was asked for.
class HoleEntries : public LibraryEntryLoader {
public:
    explicit HoleEntries(std::int32_t diameter) : diameter_(diameter) {}

    std::unique_ptr<Element> LoadEntry(const wxString& key, ElementPanel& panel) const override
    {
        keys.push_back(key);
        // The panel has to be a Platte owned by a shared pointer, as ReadOn makes it; otherwise
        // the cast or shared_from_this throws. The hole gets no position here: the test expects
        // the record's position on the result, so that is the task of whoever calls the loader.
        auto hole = std::make_unique<Hole>(dynamic_cast<Platte&>(panel).shared_from_this());
        hole->SetDiameter(diameter_);
        return hole;
    }

    // Mutable because LoadEntry is const in the interface and still has to note the key.
    mutable std::vector<wxString> keys;

private:
    std::int32_t diameter_;
};

// Two programs' records with loaders of their own: the library element of
// a panel takes the entry of its own record's loader; on a record without
// loader, whose entries are found nowhere, it stays a library element.
TEST(LibElement, EachPanelLoadsItsEntriesWithItsOwnRecordsLoader)
{
    // The records hold plain pointers to the loaders, which are therefore declared first and
    // outlive them.
    const HoleEntries firstLibrary(4100);
    const HoleEntries secondLibrary(6300);
    GlobalSettingsRecord first;
    GlobalSettingsRecord second;
    GlobalSettingsRecord none;
    first.LibraryEntries = &firstLibrary;
    second.LibraryEntries = &secondLibrary;
    const std::vector<std::uint8_t> record = Record(L"Sonderformen", L"Langloch 10x5", 0);

    // Both panels read the same bytes, so only the loader can make the difference. A loader shared
    // between them would give 4100 or 6300 twice.
    const Read fromSecond = ReadOn(second, record);
    const Read fromFirst = ReadOn(first, record);
    ASSERT_NE(fromFirst.element, nullptr);
    ASSERT_NE(fromSecond.element, nullptr);
    ASSERT_EQ(fromFirst.element->GetType(), ElementTypeNumber::Hole);
    ASSERT_EQ(fromSecond.element->GetType(), ElementTypeNumber::Hole);
    EXPECT_EQ(static_cast<const Hole&>(*fromFirst.element).GetDiameter(), 4100);
    EXPECT_EQ(static_cast<const Hole&>(*fromSecond.element).GetDiameter(), 6300);
    EXPECT_EQ(fromFirst.element->GetPosition(), Position(X, Y));
    // The key is category and name joined by " - ", and each loader was asked exactly once.
    EXPECT_EQ(firstLibrary.keys, std::vector<wxString>{L"Sonderformen - Langloch 10x5"});
    EXPECT_EQ(secondLibrary.keys, std::vector<wxString>{L"Sonderformen - Langloch 10x5"});

    const Read fromNone = ReadOn(none, record);
    ASSERT_NE(fromNone.element, nullptr);
    EXPECT_EQ(fromNone.element->GetType(), ElementTypeNumber::LibElement);
    // Still two requests in all: the record without a loader did not fall back on one of the
    // others.
    EXPECT_EQ(firstLibrary.keys.size() + secondLibrary.keys.size(), 2u);
}

TEST(LibElement, AShortRecordIsBadData)
{
    std::vector<std::uint8_t> record = Record(L"Foo", L"Bar", 0);
    // The cut falls inside the name field. The three letters of the name are still there, but the
    // load must fail and not accept a record with its end missing.
    record.resize(100);
    EXPECT_THROW(ReadRecord(record), TLoadError);
}

} // namespace
