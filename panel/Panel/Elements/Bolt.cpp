/*
 * Places a catalogue bolt or nut on a panel, identified by typeId_ for its type and boltId_ for
 * the concrete bolt. Property writes, loading and copying store the wanted values; Update then
 * reconciles them with the catalogue and derives dimensions, outline size, surfaces and drawings.
 * The type takes precedence over the bolt id, and the bolt over the length, so a value that does
 * not fit is replaced by the closest one offered. Update throws for a type the catalogue does not
 * hold. Validation compares the derived measures with the panel's thickness.
 */
#include "Panel/Elements/Bolt.h"

#include "Other/UserNotices.h"
#include "Panel/Elements/BoltList.h"
#include "Panel/Model/ElementMessageTables.h"
#include "Panel/Model/ElementPanel.h"
#include "Panel/Model/ElementProperties.h"
#include "Panel/Model/PanelFileReader.h"
#include "Panel/Model/PanelFileWriter.h"
#include "Panel/Model/RecordFields.h"
#include "Support/Goof.h"

#include <wx/intl.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace Halvorn::PWCore {

namespace {

const wxString DefaultBoltId = "GU30";
const wxString PressInSystem = "PIF";
// Becomes the preferred system when the type's group offers a single system, whatever that system
// is called.
const wxString SingleSystem = "GLUE";

constexpr std::int32_t RearSideFlag = 0x40;
constexpr std::int32_t MillAfterwardsFlag = 0x2000;
constexpr std::int32_t HelpElementFlag = 0x2;

// Press-in bolts can leave marks on the opposite side.
constexpr std::int32_t PressInHint = 10016;

constexpr unsigned NoBoltsMessage = 5;
constexpr unsigned TooThinMessage = 6;
constexpr unsigned NegativeOffsetMessage = 7;
constexpr unsigned RestTooThinMessage = 8;
constexpr unsigned RestThinMessage = 9;

// The id fields of the record hold this many bytes of text.
constexpr std::size_t IdBytes = 7;

const wchar_t* const BoltKeys[] = {L"$X",          L"$Y",           L"$BoltType",    L"$BoltSystem", L"$BoltThread",
                                   L"$BoltLength", L"$ReverseSide", L"$DepthOffset", L"$ObjectID",   L"*"};

std::int32_t Round(double value)
{
    return Halvorn::Detail::RoundToInt32(value);
}

wxString UnknownTypeText()
{
    return wxGetTranslation(L"Bolzen mit unbekannten Typ verwendet.");
}

bool IsNutTypeId(const wxString& id)
{
    // Only the second character from the end counts: AN1 would be a nut type, N1A would not.
    return id.length() >= 2 && id[id.length() - 2] == 'N';
}

// The type of the id without a log line.
const BoltType* FindType(const CBoltList& catalogue, const wxString& id)
{
    const auto& types = catalogue.TypesById();
    const auto found = types.find(id);
    return found == types.end() ? nullptr : &found->second;
}

const BoltInfo* FindBolt(const CBoltList& catalogue, const wxString& id)
{
    const auto& bolts = catalogue.BoltsById();
    const auto found = bolts.find(id);
    return found == bolts.end() ? nullptr : &found->second;
}

// The first bytes of the UTF-8 text, at most IdBytes, never cutting a
// character; the rest of the field zero.
void PutId(std::uint8_t* field, const wxString& id)
{
    const wxScopedCharBuffer utf8 = id.utf8_str();
    std::size_t length = std::min(utf8.length(), IdBytes);
    // The byte after the cut shows whether a character was split. Six ASCII letters and a two-byte
    // letter make 8 bytes: the cut at 7 lands on a continuation byte, so it moves back to 6 and
    // the last letter is dropped whole. Text that fits skips the loop, which would otherwise look
    // past its end.
    if (length < utf8.length())
        while (length > 0 && (static_cast<unsigned char>(utf8.data()[length]) & 0xC0) == 0x80)
            --length;
    // Clears all eight bytes, so at least one zero follows the text and ReadId finds its end.
    std::memset(field, 0, IdBytes + 1);
    std::memcpy(field, utf8.data(), length);
}

wxString ReadId(const std::uint8_t* field)
{
    // The search stops after eight bytes, so a field without a terminating zero does not run into
    // the next one.
    const std::size_t length = strnlen(reinterpret_cast<const char*>(field), IdBytes + 1);
    return wxString::FromUTF8(reinterpret_cast<const char*>(field), length);
}

// The last n characters of the text; the whole text when it is shorter.
wxString Tail(const wxString& text, std::size_t n)
{
    return text.length() <= n ? text : text.substr(text.length() - n);
}

} // namespace

Bolt::Bolt(std::weak_ptr<ElementPanel> panel, const Element* source, const GlobalSettingsRecord* settings)
    : Element(ElementTypeNumber::Bolt, std::move(panel), settings)
{
    if (source) {
        CopyFrom(*source);
        return;
    }
    boltId_ = DefaultBoltId;
    flags_ |= RearSideFlag;
    // If the catalogue lacks the default bolt, the type stays unset and the Update below throws a
    // ValueError out of the constructor.
    const BoltInfo* bolt = GetBoltList(GetProgramSettings()).GetBolt(boltId_);
    if (bolt) {
        SetType(bolt->Type);
        // SetType may have stored SingleSystem as the preference; a new bolt starts with the real
        // system of its type instead.
        if (const BoltType* type = FindType(GetBoltList(GetProgramSettings()), bolt->Type))
            preferredSystem_ = type->System;
        // Set before Update, because ChooseLength looks for the offered length nearest to the
        // current one.
        if (!bolt->Lengths.empty())
            length_ = bolt->Lengths.front();
    }
    unitSystem_ = 0;
    depthOffset_ = 0;
    Update();
}

Bolt::Bolt(std::weak_ptr<ElementPanel> panel, TCodeRead& reader) : Element(ElementTypeNumber::Bolt, std::move(panel))
{
    Load(reader, 0);
}

Bolt::~Bolt() = default;

bool Bolt::IsNut() const
{
    return IsNutTypeId(typeId_);
}

const BoltType* Bolt::Type() const
{
    return FindType(GetBoltList(GetProgramSettings()), typeId_);
}

const BoltInfo* Bolt::Info() const
{
    return FindBolt(GetBoltList(GetProgramSettings()), boltId_);
}

bool Bolt::UsesDepthOffset() const
{
    // Press-in bolts take no depth offset. A type the catalogue does not know counts as taking
    // one.
    const BoltType* type = Type();
    return !type || type->System != PressInSystem;
}

bool Bolt::CanReverseSide() const
{
    return IsNut();
}

std::int32_t Bolt::GetDepth() const
{
    // A nut reports -1 instead of a depth. Otherwise a socket height of 1500 with an offset of 200
    // gives 1700, or 1500 for a press-in bolt.
    if (IsNut())
        return -1;
    return socketHeight_ + (UsesDepthOffset() ? depthOffset_ : 0);
}

void Bolt::SetType(const wxString& typeId)
{
    // The id and the group key are stored even for an unknown type; the preference and the milling
    // flag then keep their values, and it is Update that rejects the type.
    typeId_ = typeId;
    groupKey_ = BoltTypeGroupKey(typeId);
    const BoltType* type = GetBoltList(GetProgramSettings()).GetSpecBoltType(typeId);
    if (!type)
        return;
    const BoltTypeGroup* group = GetBoltList(GetProgramSettings()).GetTypeGroup(groupKey_);
    const std::size_t systems = group ? group->TypesBySystem.size() : 0;
    preferredSystem_ = systems == 1 ? SingleSystem : type->System;
    // The milling flag follows the catalogue with each change of type. CopyData and DoLoad
    // therefore put their own value back after this call when in admin mode.
    SetFlags(MillAfterwardsFlag, type->MillAfterwards ? MillAfterwardsFlag : 0);
}

void Bolt::SetTypeGroup(const wxString& groupKey)
{
    const BoltTypeGroup* group = GetBoltList(GetProgramSettings()).GetTypeGroup(groupKey);
    // An unknown or empty group leaves the bolt as it was.
    if (!group || group->TypesBySystem.empty())
        return;
    // Stays with the preferred system if the new group offers it, else takes the group's first
    // entry. boltId_ still names a bolt of the old type until Update calls FitBoltToType.
    const wxString type = group->GetType(preferredSystem_);
    SetType(!type.empty() ? type : group->TypesBySystem.begin()->second);
}

void Bolt::FitBoltToType()
{
    const BoltInfo* current = GetBoltList(GetProgramSettings()).GetBolt(boltId_);
    if (!current)
        throw Halvorn::ValueError(UnknownTypeText());
    // With a matching type the bolt is left alone, so repeated updates do not change the choice.
    if (current->Type == typeId_)
        return;
    const BoltInfo* candidate = nullptr;
    int best = 0;
    for (const auto& [id, bolt] : GetBoltList(GetProgramSettings()).BoltsById()) {
        if (bolt.Type != typeId_)
            continue;
        // Candidates are ranked by how their id ends. With GU30 as the current id, an id ending in
        // U30 scores 3, one ending in 30 after another letter scores 2, and one ending in 40
        // scores 0.
        int score = 0;
        if (Tail(id, 2) == Tail(boltId_, 2)) {
            score = 2;
            if (id.length() > 2 && boltId_.length() > 2 && id[id.length() - 3] == boltId_[boltId_.length() - 3])
                score = 3;
        }
        // The first bolt of the type is accepted even with score 0, so a type with any bolt at all
        // gets one. On equal scores the earlier id in the map stays.
        if (!candidate || score > best) {
            candidate = &bolt;
            best = score;
        }
    }
    // The type has no bolts. The cleared id tells Update to fall back to empty dimensions.
    if (!candidate) {
        boltId_.clear();
        return;
    }
    const wxString& oldType = current->Type;
    const wxString& newType = candidate->Type;
    // Two type ids that differ only in their last character count as the same here, so AB1 to AB2
    // gives no hint while AB1 to AC1 does.
    const bool differ =
        oldType.length() != newType.length() || oldType.substr(0, oldType.length() - (oldType.empty() ? 0 : 1)) !=
                                                    newType.substr(0, newType.length() - (newType.empty() ? 0 : 1));
    if (preferredSystem_ == PressInSystem && !IsNut() && differ)
        ShowHintMessage(GetProgramSettings(), PressInHint, false, nullptr);
    boltId_ = candidate->Id;
}

void Bolt::ChooseLength(const BoltInfo& bolt)
{
    // Without offered lengths, -1 marks both lengths as not available.
    if (bolt.Lengths.empty()) {
        length_ = -1;
        threadLength_ = -1;
        return;
    }
    // Takes the exact length if offered, else the nearest. From 6000, 10000 and 16000 a wish of
    // 12000 picks 10000; a wish of 8000 is equally far from the first two and picks 6000, since
    // only a smaller distance replaces the choice.
    std::size_t chosen = 0;
    for (std::size_t i = 0; i < bolt.Lengths.size(); ++i) {
        if (bolt.Lengths[i] == length_) {
            chosen = i;
            break;
        }
        const auto distance = [&](std::size_t at) { return std::llabs(std::int64_t(bolt.Lengths[at]) - length_); };
        if (distance(i) < distance(chosen))
            chosen = i;
    }
    length_ = bolt.Lengths[chosen];
    // ThreadLengths runs parallel to Lengths but may be shorter; a bolt without an entry is
    // threaded over its full length.
    threadLength_ = chosen < bolt.ThreadLengths.size() ? bolt.ThreadLengths[chosen] : length_;
}

void Bolt::Update()
{
    // SetProperty only notes a new system. It is resolved here, so a type group set in the same
    // batch is already in place whichever of the two came first.
    if (systemChangePending_) {
        const BoltType* type = Type();
        if (!type || preferredSystem_ != type->System) {
            systemChangePending_ = false;
            const BoltTypeGroup* group = GetBoltList(GetProgramSettings()).GetTypeGroup(groupKey_);
            if (!group)
                throw Halvorn::ValueError(UnknownTypeText());
            const wxString next = group->GetType(preferredSystem_);
            // If the group has no type for the wanted system, the present type stays.
            if (!next.empty() && next != typeId_)
                SetType(next);
        }
    }
    // A type the catalogue does not hold has nothing to fit the bolt to.
    if (!Type())
        throw Halvorn::ValueError(UnknownTypeText());
    // Has to precede the lookup below, as it may replace or clear boltId_, and the lengths and
    // dimensions come from the bolt it settles on.
    FitBoltToType();

    const BoltInfo* bolt = boltId_.empty() ? nullptr : FindBolt(GetBoltList(GetProgramSettings()), boltId_);
    if (!bolt) {
        plateDiameter_ = 0;
        threadSize_ = 0;
        length_ = -1;
    } else {
        ChooseLength(*bolt);
        plateDiameter_ = bolt->PlateDiameter;
        threadSize_ = bolt->ThreadSize;
        // The bolt's own socket height wins when it is positive, else the type's applies. Type()
        // cannot be null here, as it was checked above and typeId_ has not changed since.
        socketHeight_ = bolt->SocketHeight > 0 ? bolt->SocketHeight : Type()->SocketHeight;
    }

    // The outline is a square 200 larger than the plate, with the reference point in its middle: a
    // plate of 8000 gives a side of 8200 and an offset of 4100. Nuts use P1 in place of the plate
    // diameter and so cannot do without a bolt entry.
    std::int32_t side = plateDiameter_ + 200;
    if (IsNut()) {
        if (!bolt)
            throw Halvorn::Error(wxGetTranslation(L"Fehler: Bolzen nicht vollständig initialisiert!"));
        side = bolt->P1 + 200;
    }
    size_ = Position(side, side);
    const std::int32_t half = Round(side * 0.5);
    refOffset_ = Position(half, half);
    // Both rebuilds come last because they depend on the dimensions set above.
    RebuildSurfaceCache();
    RebuildPaths();
}

void Bolt::RebuildPaths()
{
    mainDrawing_ = Halvorn::PenPartList();
    dottedDrawing_ = Halvorn::PenPartList();
    panelDrawing_ = Halvorn::PenPartList();
    const BoltType* type = Type();
    if (!type)
        return;
    const BoltInfo* bolt = Info();
    const double offset = UsesDepthOffset() ? depthOffset_ : 0.0;
    // The catalogue's drawings are SVG path texts with named variables, and this map supplies the
    // numbers. It is changed between the parses, so their order matters.
    std::map<wxString, double> values = {
        {"TD", threadSize_},         {"PD", plateDiameter_}, {"DO", offset},  {"L", length_},
        {"P1", bolt ? bolt->P1 : 0}, {"SH", socketHeight_},  {"LM", length_},
    };
    const std::shared_ptr<ElementPanel> panel = GetPanel();
    // MT exists only with a panel, which is why the panel drawing is skipped without one.
    if (panel)
        values["MT"] = panel->GetThickness();
    mainDrawing_.ParseSvgPathData(type->DrawPath, 1.0, &values);
    // For the dotted drawing L becomes the thread length, and DO is shifted by the part without
    // thread. Length 10000, thread 8000 and offset 500 give DO = -2000 + 500 = -1500. LM still
    // holds the full length.
    values["L"] = threadLength_;
    values["DO"] = (static_cast<double>(threadLength_) - length_) + offset;
    values["DL"] = offset;
    dottedDrawing_.ParseSvgPathData(type->DrawPathDotted, 1.0, &values);
    // Back to the full length and the plain offset for the panel drawing.
    values["L"] = length_;
    values["DO"] = offset;
    if (panel)
        panelDrawing_.ParseSvgPathData(type->DrawPathPanel, 1.0, &values);
}

Attributes Bolt::GetAttributes(std::int32_t kind) const
{
    Attributes attributes = Element::GetAttributes(kind);
    // The value joins id and length with a space, for example GU30 10000.
    if (kind == AttributeKind::Visibility)
        attributes.values["plw:bolt"] = boltId_ + " " + wxString::Format("%d", length_);
    return attributes;
}

bool Bolt::CopyData(const Element& source)
{
    const auto* other = dynamic_cast<const Bolt*>(&source);
    if (source.GetType() != GetType() || !other)
        return false;
    position_ = other->position_;
    flags_ = other->flags_;
    unitSystem_ = other->unitSystem_;
    preferredSystem_ = other->preferredSystem_;
    // Comes after flags_ is copied, because it overwrites the milling flag in them with the
    // catalogue's value. Only admin mode takes over the source's own flag.
    SetType(other->typeId_);
    if (InAdminMode())
        flags_ = (flags_ & ~MillAfterwardsFlag) | (other->flags_ & MillAfterwardsFlag);
    boltId_ = other->boltId_;
    length_ = other->length_;
    depthOffset_ = other->depthOffset_;
    Update();
    return true;
}

void Bolt::DoSave(TCodeWrite& writer, std::uint8_t mode) const
{
    // The record uses fixed offsets that DoLoad mirrors: position at 0 and 4, flags at 8, unit
    // system at 12, three eight-byte ids at 13, 21 and 29, length at 37 and depth offset at 41.
    std::uint8_t record[SaveSize] = {};
    PutLittleEndian<std::int32_t>(record, static_cast<std::int32_t>(position_.x));
    PutLittleEndian<std::int32_t>(record + 4, static_cast<std::int32_t>(position_.y));
    PutLittleEndian<std::uint32_t>(record + 8, static_cast<std::uint32_t>(flags_));
    PutLittleEndian<std::int8_t>(record + 12, static_cast<std::int8_t>(unitSystem_));
    const BoltType* type = Type();
    // Bit 0 of the mode is the one snapshots set. They record the preferred system, while other
    // saves record the system the catalogue gives for the type.
    const bool snapshot = (mode & 1) != 0;
    PutId(record + 13, snapshot ? preferredSystem_ : type ? type->System : wxString());
    PutId(record + 21, typeId_);
    PutId(record + 29, boltId_);
    PutLittleEndian<std::int32_t>(record + 37, length_);
    PutLittleEndian<std::int32_t>(record + 41, depthOffset_);
    writer.Write(record, sizeof record);
}

void Bolt::DoLoad(TCodeRead& reader, std::uint8_t mode)
{
    std::uint8_t record[SaveSize];
    ReadExactly(reader, record, sizeof record);
    position_ = Position(GetLittleEndian<std::int32_t>(record), GetLittleEndian<std::int32_t>(record + 4));
    // A separate copy is kept because SetType changes the milling flag in flags_ before admin mode
    // restores the loaded one.
    const std::int32_t flags = static_cast<std::int32_t>(GetLittleEndian<std::uint32_t>(record + 8));
    flags_ = flags;
    unitSystem_ = GetLittleEndian<std::int8_t>(record + 12);
    length_ = GetLittleEndian<std::int32_t>(record + 37);
    depthOffset_ = GetLittleEndian<std::int32_t>(record + 41);
    preferredSystem_ = ReadId(record + 13);
    SetType(ReadId(record + 21));
    if (InAdminMode())
        flags_ = (flags_ & ~MillAfterwardsFlag) | (flags & MillAfterwardsFlag);
    boltId_ = ReadId(record + 29);
    // Refits the loaded ids and length to the present catalogue, so a length no longer offered
    // becomes the nearest one. An unknown type makes the load throw.
    Update();
}

bool Bolt::IsEqual(const Element& other, std::int32_t tolerance) const
{
    const auto* bolt = dynamic_cast<const Bolt*>(&other);
    return Element::IsEqual(other, tolerance) && bolt && bolt->boltId_ == boltId_ && bolt->length_ == length_;
}

const std::vector<wxString>* Bolt::GetPropertyNames(bool exchangeOnly) const
{
    static const PropertyKeyList keys(BoltKeys);
    return SelectPropertyNames(&keys, exchangeOnly);
}

std::optional<PropertyInfo> Bolt::GetProperty(const wxString& key, bool includeReadOnly) const
{
    const CBoltList& catalogue = GetBoltList(GetProgramSettings());
    wxString labels;
    wxString names;
    std::int32_t selected = -1;
    std::int32_t count = 0;
    // One entry of a choice among texts.
    const auto add = [&](const wxString& value, const wxString& label, bool current) {
        // Separators depend on the count and not on the text being empty, so labels and names keep
        // the same number of lines even when a first label is empty. selected stays -1 if no entry
        // is current.
        if (count != 0) {
            labels += '\n';
            names += '\n';
        }
        labels += label;
        names += value;
        if (current)
            selected = count;
        ++count;
    };
    // Reads the lists by reference, so it has to be called after the last add.
    const auto choice = [&](const wxString& name, bool readOnly) {
        return AdjustProperty(key, PropertyInfo(name, PropertyKind::IndexChoice, selected, labels, names),
                              includeReadOnly, readOnly);
    };

    if (key.CmpNoCase("BoltType") == 0) {
        for (const auto& [groupKey, group] : catalogue.GroupsByKey()) {
            const BoltType* first = group.TypesBySystem.empty() ? nullptr
                                                                : FindType(GetBoltList(GetProgramSettings()),
                                                                           group.TypesBySystem.begin()->second);
            add(groupKey, first ? first->Name.get() : wxString(), groupKey == groupKey_);
        }
        return choice("BoltType", false);
    }
    if (key.CmpNoCase("BoltSystem") == 0) {
        const BoltTypeGroup* group = catalogue.GetTypeGroup(groupKey_);
        if (!group)
            throw Halvorn::ValueError(UnknownTypeText());
        const BoltType* type = Type();
        for (const auto& [system, typeId] : group->TypesBySystem) {
            const auto found = catalogue.SystemsById().find(system);
            add(system, found != catalogue.SystemsById().end() ? found->second.Name.get() : wxString(),
                type && system == type->System);
        }
        // A single system leaves nothing to choose, so the property is read-only; threads and
        // lengths follow the same rule.
        return choice("BoltSystem", group->TypesBySystem.size() < 2);
    }
    if (key.CmpNoCase("BoltThread") == 0) {
        std::vector<const BoltInfo*> bolts;
        for (const auto& [id, bolt] : catalogue.BoltsById())
            if (bolt.Type == typeId_)
                bolts.push_back(&bolt);
        // The map is ordered by id; the list shown follows the catalogue's Index.
        std::sort(bolts.begin(), bolts.end(), [](const BoltInfo* a, const BoltInfo* b) { return a->Index < b->Index; });
        for (const BoltInfo* bolt : bolts)
            add(bolt->Id, bolt->Name.get(), bolt->Id == boltId_);
        return choice("BoltThread", count < 2);
    }
    // Matches by ending and regardless of case, so BoltLength and any other key ending in Length
    // lead to the bolt's length.
    if (key.Upper().EndsWith("LENGTH")) {
        const BoltInfo* bolt = Info();
        const std::vector<std::int32_t> lengths = bolt ? bolt->Lengths : std::vector<std::int32_t>();
        PropertyInfo info =
            MakeMapChoiceProperty(key, length_, lengths, bolt ? bolt->GetLengthsText() : wxString(), wxString());
        return AdjustProperty(key, std::move(info), includeReadOnly, lengths.size() < 2);
    }
    if (key.CmpNoCase("DepthOffset") == 0) {
        // A press-in bolt shows 0 and is read-only, but depthOffset_ keeps its value and applies
        // again after a change to another system.
        const bool uses = UsesDepthOffset();
        PropertyInfo info("DepthOffset", PropertyKind::LengthValue, uses ? depthOffset_ : 0, FormatInt(unitSystem_),
                          wxString());
        return AdjustProperty(key, std::move(info), includeReadOnly, !uses);
    }
    return Element::GetProperty(key, includeReadOnly);
}

bool Bolt::SetProperty(const PropertyInfo& descriptor)
{
    // The branches below only store the wish; nothing is checked or derived until Update runs. The
    // result is true for any key, so ApplyPropertiesChecked treats a bolt as changed after any
    // descriptor.
    Element::SetProperty(descriptor);
    const wxString& key = descriptor.key;
    if (key.CmpNoCase("BoltType") == 0) {
        SetTypeGroup(descriptor.GetDisplayText());
    } else if (key.CmpNoCase("BoltSystem") == 0) {
        preferredSystem_ = descriptor.GetDisplayText();
        systemChangePending_ = true;
    } else if (key.CmpNoCase("BoltThread") == 0) {
        boltId_ = descriptor.GetDisplayText();
    } else if (key.Upper().EndsWith("LENGTH")) {
        length_ = descriptor.GetInt();
    } else if (key.CmpNoCase("DepthOffset") == 0) {
        depthOffset_ = descriptor.GetInt();
    }
    return true;
}

MessageList Bolt::DoValidate(const ToolTable&, bool commit)
{
    const std::shared_ptr<ElementPanel> panel = GetPanel();
    if (!panel || !panel->GetBorder())
        return MessageList();
    // Elements flagged as help elements are exempt from the material check, but not from the
    // thickness checks.
    if ((flags_ & HelpElementFlag) == 0 && !panel->MaterialAllowsBolts())
        RaiseMessage(NoBoltsMessage);
    const BoltInfo* bolt = Info();
    // A minimum of 0 in the catalogue means none is given. It is then the socket height plus 200
    // for a nut or 400 otherwise: a socket of 1500 needs 1700 or 1900.
    std::int32_t least = bolt ? bolt->MinMatThick : 0;
    if (least == 0)
        least = (IsNut() ? 200 : 400) + socketHeight_;
    const std::int32_t thickness = panel->GetThickness();
    // The figure in the message is rounded up to one decimal so that it does not understate the
    // need: 2450 gives 24.5, then 25, and is shown as 2.5.
    if (thickness < least)
        RaiseMessage(TooThinMessage, std::ceil(least / 100.0) / 10.0);
    if (UsesDepthOffset() && depthOffset_ != 0) {
        if (depthOffset_ < 0) {
            RaiseMessage(NegativeOffsetMessage);
        } else {
            // What remains beyond the minimum once the offset is taken off. With thickness 3000
            // and minimum 1900, an offset of 600 leaves 500 and raises the milder message, while
            // 1050 leaves 50 and raises the stronger one. The 64-bit type keeps a large offset
            // from overflowing the subtraction.
            const std::int64_t rest = static_cast<std::int64_t>(thickness) - least - depthOffset_;
            if (rest < 100)
                RaiseMessage(RestTooThinMessage);
            else if (rest < 600)
                RaiseMessage(RestThinMessage);
        }
    }
    return EndValidation(commit);
}

const MessageDefs& Bolt::GetMessageDefs() const
{
    return BoltMessageDefs();
}

} // namespace Halvorn::PWCore
