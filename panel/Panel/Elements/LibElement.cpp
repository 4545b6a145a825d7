/*
 * Turns the fixed-size record of a library reference into elements the rest of the panel can work
 * with. DoLoad keeps the raw bytes, decodes placement, flags and the two names, and
 * BuildReplacement then picks a builder by those names. A builder that returns null hands over to
 * LoadFromLibrary. The builders call Prepare on an element before they give it dimensions, and
 * shapes of several parts end as a Group that takes ownership of them. DoSave starts from the raw
 * bytes, so what was never decoded survives a load and save.
 */
#include "Panel/Elements/LibElement.h"

#include "Other/GlobalSettings.h"
#include "Panel/Elements/DHole.h"
#include "Panel/Elements/Group.h"
#include "Panel/Elements/Hole.h"
#include "Panel/Elements/RectHole.h"
#include "Panel/Elements/SlotCircle.h"
#include "Panel/Model/ElementMessageTables.h"
#include "Panel/Model/ElementPanel.h"
#include "Panel/Model/PanelFileReader.h"
#include "Panel/Model/PanelFileWriter.h"
#include "Panel/Model/RecordFields.h"
#include "Panel/Objects/Contour.h"
#include "Panel/Objects/HPGLFile.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <span>

namespace Halvorn::PWCore {

namespace {

constexpr const wchar_t* LibElementKeys[] = {L"$X", L"$Y", L"$Angle", L"$ObjectID", L"*"};
constexpr unsigned NotSupportedMessage = 5;
constexpr std::size_t NameFieldSize = 64;
// The two text fields lie back to back: 21 + 64 = 85 is the start of the name, and 85 + 64 = 149
// that of the angle. These offsets and NameFieldSize have to change together.
constexpr std::size_t CategoryAt = 21;
constexpr std::size_t NameAt = 85;
constexpr std::size_t AngleAt = 149;

struct SlotRingRow {
    const wchar_t* name;
    std::int32_t slots;
    std::int32_t gap;
    std::int32_t width;
    // Inner radii of the concentric rings, which share the row's slot count, gap and width. An
    // initializer_list only points at its values; they live as long as the namespace-scope table,
    // but would not outlive a row built locally.
    std::initializer_list<std::int32_t> radii;
};

// A name may stand in several rows, and their rings add up. The 60x60mm Ø64mm entry has two rows:
// three rings of 4 slots and one ring of 4 with a wider gap, 16 slots in all.
const SlotRingRow SlotRingRows[] = {
    {L"Schlitzkreis für Lüfter 40x40mm", 4, 1000, 3500, {10000, 15500}},
    {L"Schlitzkreis für Lüfter 50x50mm", 4, 1000, 3500, {10000, 15250, 20500}},
    {L"Schlitzkreis für Lüfter 60x60mm Ø60mm", 4, 1000, 3500, {14500, 19750, 25000}},
    {L"Schlitzkreis für Lüfter 60x60mm Ø64mm", 4, 1000, 3000, {14000, 19000, 24000}},
    {L"Schlitzkreis für Lüfter 60x60mm Ø64mm", 4, 11840, 3000, {29000}},
    {L"Schlitzkreis für Lüfter 80x80mm Ø77mm", 6, 1000, 3500, {18500, 24000, 29500, 35000}},
    {L"Schlitzkreis für Lüfter 80x80mm Ø90mm", 6, 1000, 3500, {18500, 24000, 29500, 35000}},
    {L"Schlitzkreis für Lüfter 80x80mm Ø90mm", 4, 20470, 3500, {41500}},
    {L"Schlitzkreis für Lüfter 119x119mm Ø126mm", 8, 1500, 4100, {25500, 32600, 39700, 46800, 53900}},
    {L"Schlitzkreis für Lüfter 119x119mm Ø126mm", 4, 25790, 3900, {60500}},
};

struct FanCutOutRow {
    const wchar_t* name;
    std::int32_t diameter;
    std::int32_t width;
};

const FanCutOutRow FanCutOutRows[] = {
    {L"Lüfterausbruch 40x40mm", 40000, 38000},
    {L"Lüfterausbruch 60x60mm Ø60mm", 60000, 57000},
    {L"Lüfterausbruch 60x60mm Ø64mm", 64000, 58000},
    {L"Lüfterausbruch 80x80mm Ø90mm", 90000, 77000},
    {L"Lüfterausbruch 92x92mm Ø100mm", 100000, 89000},
    {L"Lüfterausbruch 92x92mm Ø108mm", 108000, 88000},
    {L"Lüfterausbruch 119x119mm Ø125mm", 125000, 116000},
    {L"Lüfterausbruch 119x119mm Ø126mm", 126000, 116000},
};

struct SubDRow {
    const wchar_t* prefix;
    std::int32_t width;
    std::int32_t height;
    std::int32_t sideAngle;
    std::int32_t cornerRadius;
    // Full distance between the two screw holes; each sits half of it from the centre.
    std::int32_t screwDistance;
};

const SubDRow SubDRows[] = {
    {L"9-polig", 20960, 11500, -10000, 2500, 25000},  {L"15-polig", 29260, 11500, -10000, 2500, 33300},
    {L"25-polig", 42960, 11500, -10000, 2500, 47000}, {L"37-polig", 59460, 11500, -10000, 2500, 63500},
    {L"50-polig", 57060, 14400, -10000, 2500, 61100},
};

// The group reference on member 0.
constexpr std::int32_t ReferenceOnMember = 20;

// An ISO-8859-1 field ended by a zero byte.
wxString DecodeField(const std::uint8_t* field)
{
    // The zero byte is optional: a text that fills all 64 bytes ends at the field size, so the
    // scan never runs into the next field.
    std::size_t length = 0;
    while (length < NameFieldSize && field[length] != 0)
        ++length;
    return wxString(reinterpret_cast<const char*>(field), wxCSConv(wxFONTENCODING_ISO8859_1), length);
}

// A number of a name in micrometres: millimetres with a decimal comma or
// point, rounded; none for text that is no number.
std::optional<std::int32_t> Micrometres(wxString text)
{
    // ToCDouble reads a decimal point whatever the locale, so a comma is turned into one first:
    // "9,5" becomes 9.5 and then 9500.
    text.Replace(",", ".");
    double millimetres = 0.0;
    // The limit of 1e6 millimetres keeps the result at 1e9 micrometres at most, which fits 32
    // bits. The finite test also turns away texts that parse as infinity or NaN.
    if (text.empty() || !text.ToCDouble(&millimetres) || !std::isfinite(millimetres) || std::fabs(millimetres) > 1e6)
        return std::nullopt;
    return static_cast<std::int32_t>(std::lround(millimetres * 1000.0));
}

// "dd?t" of a D-hole name: dd whole millimetres, t tenths; none when the
// characters are no digits.
std::optional<std::int32_t> TenthsGroup(const wxString& group)
{
    long whole = 0;
    long tenths = 0;
    // The character between the groups is skipped without a look, so comma and point both work:
    // "12,5" gives 12 * 1000 + 5 * 100 = 12500.
    const wxString digits = group.substr(0, 2);
    const wxString tenth = group.substr(3, 1);
    if (!digits.IsNumber() || !tenth.IsNumber() || !digits.ToLong(&whole, 10) || !tenth.ToLong(&tenths, 10))
        return std::nullopt;
    return static_cast<std::int32_t>(whole * 1000 + tenths * 100);
}

// Needs Prepare to have run, because the tool table is chosen by the element's program settings.
// When no tool of the table fits, the element stays on automatic with the tool it had.
void ChooseAutomaticTool(Element& element)
{
    element.SetAutoTool(true);
    const ToolTable& tools = ElementPanel::GetDefaultToolTable(element.GetProgramSettings());
    const std::int32_t index = element.FindAutoTool(tools);
    if (index >= 0)
        element.SetTool(index, tools);
}

} // namespace

LibElement::LibElement(std::weak_ptr<ElementPanel> panel) : Element(7, std::move(panel))
{
}

LibElement::LibElement(std::weak_ptr<ElementPanel> panel, TCodeRead& reader) : Element(7, std::move(panel))
{
    // Inside the constructor the virtual DoLoad resolves to this class, so the replacement exists
    // as soon as the object does.
    Load(reader, 0);
}

LibElement::~LibElement() = default;

bool LibElement::CopyData(const Element& source)
{
    const auto* other = dynamic_cast<const LibElement*>(&source);
    if (!other)
        return false;
    category_ = other->category_;
    entryName_ = other->entryName_;
    // The raw record has to come along, since DoSave writes category and name from it and not from
    // the decoded strings.
    record_ = other->record_;
    return true;
}

void LibElement::DoLoad(TCodeRead& reader, std::uint8_t)
{
    ReadExactly(reader, record_.data(), record_.size());
    const std::uint8_t* block = record_.data();
    position_ = Position(GetLittleEndian<std::int32_t>(block), GetLittleEndian<std::int32_t>(block + 4));
    flags_ = GetLittleEndian<std::int32_t>(block + 8);
    unitSystem_ = GetLittleEndian<std::int8_t>(block + 12);
    angle_ = GetLittleEndian<std::int32_t>(block + AngleAt);
    category_ = DecodeField(block + CategoryAt);
    entryName_ = DecodeField(block + NameAt);
    // Has to be last: the builders read the position, flags, angle, category and name set above.
    replacement_ = BuildReplacement();
}

void LibElement::DoSave(TCodeWrite& writer, std::uint8_t) const
{
    // Works on a copy, as saving is const. Only the placement, flags and unit fields are
    // overwritten; the names and the undecoded bytes go out as they were read.
    std::array<std::uint8_t, SaveSize> block = record_;
    PutLittleEndian<std::int32_t>(block.data(), static_cast<std::int32_t>(position_.x));
    PutLittleEndian<std::int32_t>(block.data() + 4, static_cast<std::int32_t>(position_.y));
    PutLittleEndian<std::int32_t>(block.data() + 8, flags_);
    PutLittleEndian<std::int8_t>(block.data() + 12, static_cast<std::int8_t>(unitSystem_));
    PutLittleEndian<std::int32_t>(block.data() + AngleAt, angle_);
    writer.Write(block.data(), block.size());
}

const std::vector<wxString>* LibElement::GetPropertyNames(bool exchangeOnly) const
{
    static const PropertyKeyList keys(LibElementKeys);
    return SelectPropertyNames(&keys, exchangeOnly);
}

MessageList LibElement::DoValidate(const ToolTable&, bool commit)
{
    RaiseMessage(NotSupportedMessage);
    return EndValidation(commit);
}

const MessageDefs& LibElement::GetMessageDefs() const
{
    return LibElementMessageDefs();
}

// Puts the element on the reference position; parts that sit elsewhere get their own position
// after this call.
void LibElement::Prepare(Element& element) const
{
    element.SetProgramSettings(GetProgramSettings());
    element.SetUnitSystem(0);
    element.SetFlags(~0, flags_);
    element.SetPosition(position_);
}

// The names are compared exactly, in the German wording of the old library. The order matters only
// for the library fallback, which catches unknown categories as well as names a builder could not
// use, such as a fan cut-out size without a row.
std::unique_ptr<Element> LibElement::BuildReplacement()
{
    std::unique_ptr<Element> built;
    if (category_ == L"D-Bohrungen")
        built = BuildDHole();
    else if (category_ == L"XLR-Stecker")
        built = BuildXlrConnector();
    else if (category_ == L"Lüfter" && entryName_.StartsWith(L"Schlitz"))
        built = BuildSlotRings();
    else if (category_ == L"Lüfter" && entryName_.StartsWith(L"Lüfterausbruch"))
        built = BuildFanCutOut();
    else if (category_ == L"SubD-Stecker")
        built = BuildSubD();
    else if (category_ == L"Stecker" && entryName_ == L"SCART Steckverbinder")
        built = BuildScart();
    else if (category_ == L"Stecker" && entryName_ == L"Rundsteckverbinder Typ A")
        built = BuildRoundConnector();
    return built ? std::move(built) : LoadFromLibrary();
}

std::unique_ptr<Element> LibElement::BuildDHole()
{
    const std::size_t x = entryName_.find('x');
    // Four characters are needed on each side of the x. With x at index 6, the groups are 2 to 5
    // and 7 to 10, so the name needs at least 11 characters. Anything shorter goes to the library.
    if (x == wxString::npos || x < 4 || x + 4 >= entryName_.length())
        return nullptr;
    const std::optional<std::int32_t> diameter = TenthsGroup(entryName_.substr(x - 4, 4));
    const std::optional<std::int32_t> width = TenthsGroup(entryName_.substr(x + 1, 4));
    if (!diameter || !width)
        return nullptr;
    auto hole = std::make_unique<DHole>(panel_);
    Prepare(*hole);
    hole->SetDiameter(*diameter);
    hole->SetWidth(*width);
    hole->SetAngle(angle_);
    hole->SetAutoTool(true);
    // The second character of the name selects the shape: "DE12,0x10,5" gives shape 0, diameter
    // 12000 and width 10500; any other letter there gives shape 1.
    hole->SetDHoleShape(entryName_.length() > 1 && entryName_[1] == 'E' ? 0 : 1);
    hole->Update();
    ChooseAutomaticTool(*hole);
    return hole;
}

// Reads all dimensions from the name. "D24 X:9,5 Y:-12 Gewinde" would give a main hole of 24000,
// offsets of 9500 and 12000, and threaded screw holes. A number that cannot be read gives null
// before any element is built.
std::unique_ptr<Element> LibElement::BuildXlrConnector()
{
    const std::size_t space = entryName_.find(' ');
    const std::size_t yAt = entryName_.find(L"Y:");
    if (space == wxString::npos || space < 2 || yAt == wxString::npos || yAt < 2)
        return nullptr;
    // Skips the first character of the name and stops before the first space.
    const std::optional<std::int32_t> diameter = Micrometres(entryName_.substr(1, space - 1));
    const std::size_t xAt = entryName_.find(L"X:");
    std::optional<std::int32_t> xOffset;
    if (xAt != wxString::npos && xAt + 2 < yAt - 1)
        xOffset = Micrometres(entryName_.substr(xAt + 2, yAt - 1 - (xAt + 2)));
    else if (xAt == wxString::npos)
        xOffset = Micrometres(entryName_.substr(1, yAt - 2));
    // The number after "Y:" is read without its first character and has to be ended by a space, so
    // restSpace must be at least 2 for one digit to remain.
    const wxString rest = entryName_.substr(yAt + 2);
    const std::size_t restSpace = rest.find(' ');
    if (!diameter || !xOffset || restSpace == wxString::npos || restSpace < 2)
        return nullptr;
    const std::optional<std::int32_t> yOffset = Micrometres(rest.substr(1, restSpace - 1));
    if (!yOffset)
        return nullptr;
    const bool threaded = rest.Find(L"Gewinde") != wxNOT_FOUND;

    std::vector<std::unique_ptr<Element>> members;
    auto main = std::make_unique<Hole>(panel_);
    Prepare(*main);
    main->SetDiameter(*diameter);
    main->Update();
    members.push_back(std::move(main));
    // The two screws lie point-symmetric about the main hole, on opposite corners: one at plus x
    // and minus y, the other at minus x and plus y.
    const Position screws[] = {Position(position_.x + *xOffset, position_.y - *yOffset),
                               Position(position_.x - *xOffset, position_.y + *yOffset)};
    for (const Position& at : screws) {
        auto screw = std::make_unique<Hole>(panel_);
        Prepare(*screw);
        screw->SetPosition(at);
        // A threaded hole takes the nominal 3 mm together with thread standard 1 (metric); a plain
        // one gets 0.2 mm of clearance.
        screw->SetDiameter(threaded ? 3000 : 3200);
        if (threaded)
            screw->SetPropertyInt("Thread", 1);
        screw->Update();
        members.push_back(std::move(screw));
    }
    auto group = std::make_unique<Group>(panel_);
    Prepare(*group);
    group->SetMembers(std::move(members));
    group->Update();
    // The members are laid out unturned; the angle is given once, to the finished group, so that
    // they turn as one.
    group->SetAngle(angle_);
    return group;
}

// Unlike the other builders this one never returns null: a name that begins with "Schlitz" but has
// no row gives a group without members, and the library is not asked.
std::unique_ptr<Element> LibElement::BuildSlotRings()
{
    std::vector<std::unique_ptr<Element>> slots;
    for (const SlotRingRow& row : SlotRingRows) {
        // The loop goes on after a match, because further rows of the same name add their rings.
        if (entryName_ != row.name)
            continue;
        // The slot counts in the table, 4, 6 and 8, divide the full turn of 360000 without
        // remainder.
        const std::int32_t step = 360000 / row.slots;
        for (const std::int32_t radius : row.radii) {
            // The gap is turned into an angle on the slot's centre line. For gap 1000, radius
            // 10000 and width 3500 this is asin(1000 / 11750), about 4.882 degrees; twice that is
            // 9764, so each arc is 90000 - 9764 = 80236.
            const double halfGap = std::asin(static_cast<double>(row.gap) / (radius + row.width / 2));
            const std::int32_t arc =
                step - static_cast<std::int32_t>(std::lround(2000.0 * halfGap * 180.0 / std::numbers::pi));
            for (std::int32_t j = 0; j < row.slots; ++j) {
                auto slot = std::make_unique<SlotCircle>(panel_);
                Prepare(*slot);
                slot->SetInnerR(radius);
                slot->SetWidth(row.width);
                slot->SetCornerR(row.width / 2);
                slot->SetArcLength(arc);
                // The element's angle goes into each slot here, so the group is not turned again.
                // With 4 slots and angle 0 they stand at 45000, 135000, 225000 and 315000.
                slot->SetAngle(angle_ + step / 2 + j * step);
                ChooseAutomaticTool(*slot);
                slot->Update();
                slots.push_back(std::move(slot));
            }
        }
    }
    auto group = std::make_unique<Group>(panel_);
    Prepare(*group);
    if (!slots.empty())
        group->SetMembers(std::move(slots));
    group->Update();
    return group;
}

// Needs the full name of a row; other sizes give null and are left to the library.
std::unique_ptr<Element> LibElement::BuildFanCutOut()
{
    for (const FanCutOutRow& row : FanCutOutRows) {
        if (entryName_ != row.name)
            continue;
        auto hole = std::make_unique<DHole>(panel_);
        Prepare(*hole);
        hole->SetDiameter(row.diameter);
        hole->SetWidth(row.width);
        hole->SetHeight(row.width);
        hole->SetDHoleShape(3);
        hole->SetAngle(angle_);
        ChooseAutomaticTool(*hole);
        hole->Update();
        return hole;
    }
    return nullptr;
}

// The first row whose prefix begins the name decides; the text behind it only matters for the
// screw holes.
std::unique_ptr<Element> LibElement::BuildSubD()
{
    for (const SubDRow& row : SubDRows) {
        if (!entryName_.StartsWith(row.prefix))
            continue;
        auto cutOut = std::make_unique<RectHole>(panel_);
        Prepare(*cutOut);
        cutOut->SetSize(row.width, row.height);
        cutOut->SetCornerR(row.cornerRadius);
        cutOut->SetSideAngles(row.sideAngle, row.sideAngle);
        ChooseAutomaticTool(*cutOut);
        cutOut->Update();
        // Without screw holes the cut-out stays a single element and takes the angle itself, as
        // there is no group to turn it.
        if (entryName_.Find(L"ohne Bohrungen") != wxNOT_FOUND) {
            cutOut->SetAngle(angle_);
            cutOut->Update();
            return cutOut;
        }
        std::vector<std::unique_ptr<Element>> members;
        // The cut-out has to be the first member, because the group's reference below names member
        // 0.
        members.push_back(std::move(cutOut));
        for (const std::int32_t side : {1, -1}) {
            auto screw = std::make_unique<Hole>(panel_);
            Prepare(*screw);
            // For 9 poles the holes lie 12500 to either side of the centre. The distances in the
            // table are even, so halving loses nothing.
            screw->SetPosition(Position(position_.x + side * row.screwDistance / 2, position_.y));
            screw->SetDiameter(3200);
            screw->Update();
            members.push_back(std::move(screw));
        }
        auto group = std::make_unique<Group>(panel_);
        Prepare(*group);
        group->SetMembers(std::move(members));
        group->SetPropertyInt("RefPoint", ReferenceOnMember);
        group->SetPropertyInt("RefObjNo", 0);
        group->Update();
        group->SetAngle(angle_);
        return group;
    }
    return nullptr;
}

// Not grouped, so both the angle and the small shift of the centre are applied to the cut-out
// directly.
std::unique_ptr<Element> LibElement::BuildScart()
{
    auto cutOut = std::make_unique<RectHole>(panel_);
    Prepare(*cutOut);
    cutOut->SetSize(48980, 17500);
    cutOut->SetCornerR(3800);
    cutOut->SetSideAngles(-13000, 0);
    ChooseAutomaticTool(*cutOut);
    // The 65 micrometre shift runs along the turned x axis and is therefore rotated by hand: angle
    // 0 moves the cut-out by (65, 0), angle 90000 by (0, 65).
    const double alpha = angle_ / 1000.0 * std::numbers::pi / 180.0;
    cutOut->SetPosition(
        Position(position_.x + std::lround(65.0 * std::cos(alpha)), position_.y + std::lround(65.0 * std::sin(alpha))));
    cutOut->SetAngle(angle_);
    cutOut->Update();
    return cutOut;
}

// A D-shaped hole with a square key notch on its edge, joined into one group.
std::unique_ptr<Element> LibElement::BuildRoundConnector()
{
    std::vector<std::unique_ptr<Element>> members;
    auto hole = std::make_unique<DHole>(panel_);
    Prepare(*hole);
    hole->SetAutoTool(true);
    hole->SetDHoleShape(1);
    hole->SetDiameter(18100);
    hole->SetWidth(17000);
    hole->Update();
    ChooseAutomaticTool(*hole);
    members.push_back(std::move(hole));
    auto key = std::make_unique<RectHole>(panel_);
    Prepare(*key);
    ChooseAutomaticTool(*key);
    key->SetCornerR(1200);
    key->SetSize(3500, 3500);
    // 8250 is less than the hole's radius of 18100 / 2 = 9050, so the notch overlaps the hole and
    // the two form one opening.
    key->SetPosition(Position(position_.x, position_.y - 8250));
    key->Update();
    members.push_back(std::move(key));
    auto group = std::make_unique<Group>(panel_);
    Prepare(*group);
    group->SetMembers(std::move(members));
    // The notch makes the group's outline lopsided, so the reference is tied to the hole, which
    // was added first, and not to the outline.
    group->SetPropertyInt("RefPoint", ReferenceOnMember);
    group->SetPropertyInt("RefObjNo", 0);
    group->Update();
    group->SetAngle(angle_);
    return group;
}

// Returns null when the panel is gone, the program has no loader or the library lacks the entry;
// the element then stays without a replacement.
std::unique_ptr<Element> LibElement::LoadFromLibrary()
{
    const std::shared_ptr<ElementPanel> panel = GetPanel();
    if (!panel)
        return nullptr;
    const LibraryEntryLoader* loader = panel->GetProgramSettings().LibraryEntries;
    if (loader == nullptr)
        return nullptr;
    THPGLFiles& hpglFiles = panel->GetHPGLFiles();
    hvnContourFiles& contourFiles = panel->GetContourFiles();
    // The entry is loaded in the middle of the panel's own load, and both collections keep running
    // load numbers. They are remembered here and put back on every way out, so the outer load goes
    // on where it stood.
    const std::int32_t hpglNext = hpglFiles.NextLoadNumber;
    const std::int32_t contourNext = contourFiles.NextLoadNumber;
    hpglFiles.LoadNumberOffset = hpglNext - 1;
    contourFiles.LoadNumberOffset = contourNext - 1;
    std::unique_ptr<Element> element;
    // The cleanup stands twice because an exception would otherwise leave the nested load open and
    // the counters moved. The exception itself is passed on.
    try {
        element = loader->LoadEntry(category_ + " - " + entryName_, *panel);
    } catch (...) {
        hpglFiles.NextLoadNumber = hpglNext;
        contourFiles.NextLoadNumber = contourNext;
        hpglFiles.EndNestedLoad();
        contourFiles.EndNestedLoad();
        throw;
    }
    // The entry brings its own placement, which is replaced by that of the reference.
    if (element) {
        element->SetPosition(position_);
        element->SetAngle(angle_);
    }
    hpglFiles.NextLoadNumber = hpglNext;
    contourFiles.NextLoadNumber = contourNext;
    hpglFiles.EndNestedLoad();
    contourFiles.EndNestedLoad();
    return element;
}

} // namespace Halvorn::PWCore
