// A drill hole read from an exchange tag with its fields set straight ends
// as it does through its descriptors, key for key: every countersink and
// thread row, free values, blind holes on the back, units, keys in another
// order or case, bad values, the messages logged, in the C and the German
// number format.
#include "ExchangeFiles.h"
#include "LogRecorder.h"

#include "Exchange/PlwxKeyTable.h"
#include "Exchange/PlwxLengthTexts.h"
#include "Exchange/PlwxTextSource.h"
#include "Exchange/PlwxXmlTags.h"

#include "Panel/Elements/Hole.h"
#include "Panel/Elements/HoleSizeTables.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/Model/ElementProperties.h"
#include "Panel/Model/ExchangeTexts.h"

#include <clocale>
#include <string>
#include <utility>
#include <vector>

#include <wx/log.h>

using namespace Halvorn::PWCore;

namespace {

// Everything a hole keeps after reading, and what was logged.
struct HoleState {
    // Filled in the fixed order of the list in ReadHole. Tests pick values by index (8 is the
    // blind depth, 13 the blind hole, 14 the flags), so a new value belongs at the end.
    std::vector<long long> fields;
    wxString name;
    std::string written;
    std::vector<wxString> messages;
    // Compares all members, so a member added later takes part without further code.
    bool operator==(const HoleState&) const = default;
};

// Lets a failed EXPECT_EQ print both states in readable form.
std::ostream& operator<<(std::ostream& out, const HoleState& state)
{
    for (const long long field : state.fields)
        out << field << " ";
    out << state.name.utf8_string() << "\n" << state.written;
    for (const wxString& message : state.messages)
        out << message.utf8_string() << "\n";
    return out;
}

// A coated material of the shipped list (powder-coated aluminium).
constexpr std::int32_t CoatedMaterial = 10;

// The hole tag's attributes read into a new hole of a panel in the unit,
// with the fields set straight or through the descriptors.
HoleState ReadHole(const std::string& attributes, std::int32_t panelUnit, bool straight, bool coated = false)
{
    PlwxXmlTags tags;
    HoleState state;
    // A malformed tag would give an empty state both ways, and the two would compare equal. The
    // failure is therefore recorded here; ASSERT macros cannot be used in a function that returns
    // a value.
    if (!tags.Read("<DrillHole " + attributes + "/>")) {
        ADD_FAILURE() << "not well-formed: " << attributes;
        return state;
    }
    auto panel = ExchangeTest::MakeOutlinedPanel();
    panel->SetUnitSystem(panelUnit);
    // Coated before the hole is read, since the coating decides whether MillAfterwards is kept.
    if (coated) {
        panel->GetBorder()->SetMaterial(CoatedMaterial);
        EXPECT_TRUE(panel->HasMaterialCoating());
    }
    Hole hole(panel);
    hole.SyncUnits();
    const PlwxKeyTable& table = PlwxKeyTable::Of(hole.GetType(), *hole.GetPropertyNames(true));
    PlwxLengthTexts lengths;
    ExchangeLabels labels;
    PlwxTextSource source(table, tags, 0, lengths, labels);
    {
        // The recorder lives only in this block, so messages from building the panel or from the
        // later Update are not among those compared.
        wxLog::EnableLogging(true);
        const PanelTest::LogRecorder logged;
        // The qualified call in the else branch runs the base class's version, the way through the
        // descriptors, although Hole has its own.
        if (straight)
            hole.ReadExchangeTexts(source);
        else
            hole.Element::ReadExchangeTexts(source);
        // Flushed before the entries are read, so that a message wxLog still holds back is not
        // missed.
        wxLog::FlushActive();
        // With their level and without the time the log would put before
        // them (two reads may fall into two seconds).
        for (const auto& [level, text] : logged.Entries())
            state.messages.push_back(wxString::Format("%lu %s", static_cast<unsigned long>(level), text));
    }
    // Done after either way of reading, so the states compared are those a hole has after Update.
    hole.Update();
    state.fields = {hole.GetPosition().x,   hole.GetPosition().y,  hole.GetDiameter(),  hole.GetPitch(),
                    hole.GetHoleDia(),      hole.GetConeDia(),     hole.GetSinkDepth(), hole.GetConeAngle(),
                    hole.GetBlindDepth(),   hole.GetCountersunk(), hole.GetThread(),    hole.IsFreeSunk(),
                    hole.IsFreeThread(),    hole.IsBlindHole(),    hole.GetFlags(),     hole.GetConeDepth(),
                    hole.GetCoreDiameter(), hole.GetUnitSystem()};
    state.name = hole.GetName();
    WritePlwxElement(state.written, hole, 0);
    return state;
}

// The attributes the writer gives the hole: the name and its value.
std::string WrittenAttributes(const Hole& hole)
{
    // Cuts between the first space and the last "/>": from <DrillHole X="1"/> the space is at 10
    // and the end at 16, which leaves the five characters X="1". The tag must open the text, as a
    // leading space would be taken for the end of its name. Without a space or an end the result
    // is empty.
    std::string text;
    WritePlwxElement(text, hole, 0);
    const std::size_t start = text.find(' ');
    const std::size_t end = text.rfind("/>");
    return start == std::string::npos || end == std::string::npos ? std::string()
                                                                  : text.substr(start + 1, end - start - 1);
}

// The text at a position of a display list, so that the cases need not spell out labels. The line
// is only a view into labels, which has to live until the copy is made.
std::string Label(const wchar_t* list, std::int32_t position)
{
    const wxString labels = GetPropertyDisplayName(list);
    const std::wstring_view line = LineAt(std::wstring_view(labels.wc_str(), labels.length()), position);
    return wxString(line.data(), line.size()).utf8_string();
}

// The attributes are the inside of the tag only; ReadHole adds the tag name and the end. Cases
// made through the writer leave coated false.
struct Case {
    std::string name;
    std::int32_t panelUnit;
    std::string attributes;
    bool coated = false;
};

std::vector<Case> Cases()
{
    std::vector<Case> cases;
    // Sets up a hole, writes it and keeps only its attributes and the panel's unit, so that the
    // tag is read in the unit it was written in. The hole itself is dropped: a case shows that
    // both ways of reading agree, not that the values set here come back.
    const auto written = [&](const std::string& name, std::int32_t panelUnit, auto&& setup) {
        auto panel = ExchangeTest::MakeOutlinedPanel();
        panel->SetUnitSystem(panelUnit);
        Hole hole(panel);
        setup(hole);
        hole.Update();
        cases.push_back({name, panelUnit, WrittenAttributes(hole)});
    };
    written("plain", 0, [](Hole& h) {
        h.SetPosition({12345, -6789});
        h.SetDiameter(4321);
        // The ampersand and the angle brackets need escaping by the writer, or the tag would not
        // be well-formed when read.
        h.SetName(wxString::FromUTF8("Bohrung \xC3\x84 & <1>"));
        h.SetFlags(ElementFlags::HelpElement | ElementFlags::MillAfterwards,
                   ElementFlags::HelpElement | ElementFlags::MillAfterwards);
    });
    // Here the hole's unit differs from the panel's; the case with a panel in inches has it the
    // other way round.
    written("blind on the back in inches", 0, [](Hole& h) {
        h.SetPosition({25400, 1270});
        h.SetBlindHole(true, 1234);
        h.SetUnitSystem(1);
        h.SetFlags(ElementFlags::ReverseSide, ElementFlags::ReverseSide);
    });
    written("panel in points", 2, [](Hole& h) { h.SetPosition({999, 1001}); });
    written("panel in inches, hole in millimetres", 1, [](Hole& h) {
        h.SetPosition({3175, 6350});
        h.SetUnitSystem(0);
    });
    written("free countersink", 0, [](Hole& h) {
        h.SetCountersunk(2);
        h.SetDiameter(3333);
        h.SetCountersinkValues(true, {.holeDia = 3456, .coneDia = 6543, .sinkDepth = 789, .coneAngle = 75250});
        h.SetFlags(ElementFlags::ReverseSide, ElementFlags::ReverseSide);
    });
    written("countersink beyond the list", 0, [](Hole& h) { h.SetCountersunk(9); });
    written("free thread", 0, [](Hole& h) {
        h.SetThread(1);
        h.SetDiameter(3100);
        h.SetThreadSize(true, 550);
    });
    // Standards count from 1 up to and including the count. The setup runs inside the call, so
    // capturing the loop variables by reference is fine.
    for (std::int32_t standard = 1; standard <= SunkStandardCount; ++standard)
        for (const SunkSizeRow& row : SunkSizeTable(standard))
            written("countersink row", 0, [&](Hole& h) {
                h.SetCountersunk(static_cast<std::uint16_t>(standard));
                h.SetDiameter(row.diameter);
            });
    for (std::int32_t standard = 1; standard <= ThreadStandardCount; ++standard)
        for (const ThreadSizeRow& row : ThreadSizeTable(standard))
            for (const std::int32_t off : {0, 9, -10})
                written("thread row", 0, [&](Hole& h) {
                    // Three holes for each row: on its diameter, 9 above and 10 below. A row of
                    // 3300 gives 3300, 3309 and 3290. Only the two beside the row are blind, with
                    // the depth they already have.
                    h.SetThread(static_cast<std::uint16_t>(standard));
                    h.SetDiameter(row.diameter + off);
                    h.SetBlindHole(off != 0, h.GetBlindDepth());
                    h.SetFlags(ElementFlags::ReverseSide, ElementFlags::ReverseSide);
                });
    // Written by hand: keys in another order and case, repeated, and
    // values the descriptors refuse or read in their own way.
    const std::string sunk = Label(L"SunkList", 1);
    const std::string thread = Label(L"ThreadList", 2);
    // XML forbids the same attribute twice, but names that differ in case are different names, so
    // the tag stays well-formed. Both ways must agree on which of the two Countersunk values
    // counts.
    cases.push_back({"reverse side before the countersink", 0,
                     "ReverseSide=\"true\" BlindHole=\"TRUE\" Countersunk=\"" + sunk +
                         "\" reverseside=\"True\" "
                         "COUNTERSUNK=\"" +
                         Label(L"SunkList", 0) + "\""});
    // Y and Depth carry no unit, X and Diameter name their own, so both ways must choose the same
    // unit for a bare number.
    cases.push_back({"keys in any case", 1,
                     "y=\"1.5\" X=\"2 mm\" DIAMETER=\"0.2 inch\" blindhole=\"fAlSe\" objectid=\"x\" Depth=\"3\""});
    // The messages logged are part of the state, so refused values must also be reported alike, in
    // the same order.
    cases.push_back({"bad values", 0,
                     "X=\"abc\" Y=\"\" Diameter=\"3 parsecs\" BlindHole=\"yes\" Depth=\"-\" ReverseSide=\"1\" "
                     "HelpElement=\"0\" MillAfterwards=\"maybe\" Countersunk=\"no such\" SunkSize=\"M99\" "
                     "FreeSunk=\"2\" ConeDia=\"x\" ConeAngle=\"?\""});
    // BlindHole starts like TRUE but ends beyond ASCII, which would show a comparison that stops
    // after the first letters.
    cases.push_back(
        {"beyond ASCII", 0, "X=\"\xC3\x84\" BlindHole=\"TRU\xC3\x89\" ObjectID=\"\xE2\x82\xAC\" Thread=\"\xC3\xA4\""});
    // The diameter comes twice, 3.3 mm ahead of FreeThread and 3.4 mm after it, and the thread
    // changes at the end, so the result depends on the order in which the keys are applied.
    cases.push_back({"thread snapped, then free", 0,
                     "Diameter=\"3.3 mm\" Thread=\"" + thread +
                         "\" ThreadSize=\"\" FreeThread=\"true\" "
                         "diameter=\"3.4 mm\" Pitch=\"0.6 mm\" thread=\"" +
                         Label(L"ThreadList", 0) + "\""});
    // Mixes bare numbers, points and millimetres on a panel in points.
    cases.push_back({"free countersink by hand", 2,
                     "Countersunk=\"" + sunk +
                         "\" FreeSunk=\"true\" ConeDia=\"20\" HoleDia=\"10 pt\" "
                         "SinkDepth=\"1.5 mm\" ConeAngle=\"82.5\" SunkSize=\"\" HelpElement=\"true\" ObjectID=\"\""});
    // Unknown names stand before, between and after X and Y, which must still be read.
    cases.push_back({"unknown attributes", 0, "Foo=\"1\" X=\"1\" Flags=\"3\" Y=\"2\" Bar=\"\""});
    // Besides true and false, a word that is neither is tried while the coating is there.
    for (const char* afterwards : {"true", "false", "later"})
        cases.push_back({"milled afterwards on a coated panel", 0,
                         std::string("MillAfterwards=\"") + afterwards + "\" HelpElement=\"false\"", true});
    return cases;
}

} // namespace

TEST(PlwxHoleReading, SetsWhatTheDescriptorsSet)
{
    // Copied into a string because a later setlocale call may overwrite the text behind the
    // returned pointer.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    // Built once, before the locale changes, so both number formats read the very same texts.
    const std::vector<Case> cases = Cases();
    for (const char* locale : {"C", "de_DE.UTF-8"}) {
        // A locale the system does not have is skipped without a failure; the cases then run in
        // the other one only.
        if (std::setlocale(LC_NUMERIC, locale) == nullptr)
            continue;
        for (const Case& c : cases) {
            const HoleState straight = ReadHole(c.attributes, c.panelUnit, true, c.coated);
            EXPECT_EQ(straight, ReadHole(c.attributes, c.panelUnit, false, c.coated))
                << locale << " " << c.name << ": " << c.attributes;
        }
    }
    // The locale belongs to the whole process and would otherwise carry over into later tests.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(PlwxHoleReading, ReadsTheFieldsOfATag)
{
    // Distinct values in every field the plain path sets, so that a field
    // read into another fails.
    const HoleState state = ReadHole("X=\"12.50 mm\" Y=\"-3.25 mm\" Diameter=\"4.10 mm\" BlindHole=\"true\" "
                                     "Depth=\"0.75 mm\" ReverseSide=\"true\" HelpElement=\"true\" ObjectID=\"H 7\"",
                                     0, true);
    // Lengths are kept in thousandths of a millimetre, so 12.50 mm reads as 12500 and -3.25 mm as
    // -3250. These fixed numbers catch an error that both ways of reading share, which comparing
    // them cannot.
    EXPECT_EQ(state.fields[0], 12500);
    EXPECT_EQ(state.fields[1], -3250);
    EXPECT_EQ(state.fields[2], 4100);
    EXPECT_EQ(state.fields[8], 750);
    EXPECT_EQ(state.fields[13], 1);
    // Masked, so that other flags a new hole may carry do not matter.
    EXPECT_EQ(state.fields[14] & (ElementFlags::ReverseSide | ElementFlags::HelpElement),
              ElementFlags::ReverseSide | ElementFlags::HelpElement);
    EXPECT_EQ(state.name, "H 7");
}

TEST(PlwxHoleReading, MillsAfterwardsOnlyOnACoatedPanel)
{
    // The last argument decides whether the border gets the coated material: the same attribute
    // sets the flag with it and leaves it clear without.
    EXPECT_NE(ReadHole("MillAfterwards=\"true\"", 0, true, true).fields[14] & ElementFlags::MillAfterwards, 0);
    EXPECT_EQ(ReadHole("MillAfterwards=\"true\"", 0, true, false).fields[14] & ElementFlags::MillAfterwards, 0);
}
