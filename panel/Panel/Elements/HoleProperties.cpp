// The drill hole's keyed properties: its descriptors with their read-only
// rules and the effects of setting them.
#include "Panel/Elements/Hole.h"

#include "Other/LengthUnits.h"
#include "Panel/Elements/HoleSizeTables.h"
#include "Panel/Model/Bevel.h"
#include "Panel/Model/ElementPanel.h"
#include "Panel/Model/ElementProperties.h"
#include "Panel/Model/ExchangeTexts.h"

#include <cstdlib>
#include <typeinfo>
#include <vector>

#include <wx/intl.h>
#include <wx/log.h>

namespace Halvorn::PWCore {

namespace {

// The order must match the enum below, since keys are looked up and texts are exchanged by
// position. A key added to just one of the two shifts all that follow. The closing "*" has no
// enumerator. SetProperty skips the leading "$" of an entry before it compares names.
const wchar_t* const HoleKeys[] = {
    L"$X",         L"$Y",     L"$Diameter",    L"$Countersunk",    L"$SunkSize",    L"$Thread",   L"$ThreadSize",
    L"$BlindHole", L"$Depth", L"$FreeSunk",    L"$FreeThread",     L"$ConeDia",     L"$HoleDia",  L"$SinkDepth",
    L"$ConeAngle", L"$Pitch", L"$ReverseSide", L"$MillAfterwards", L"$HelpElement", L"$ObjectID", L"*"};

// The positions of HoleKeys' keys, all exchanged.
enum : std::size_t {
    X,
    Y,
    DiameterKey,
    CountersunkKey,
    SunkSizeKey,
    ThreadKey,
    ThreadSizeKey,
    BlindHoleKey,
    DepthKey,
    FreeSunkKey,
    FreeThreadKey,
    ConeDiaKey,
    HoleDiaKey,
    SinkDepthKey,
    ConeAngleKey,
    PitchKey,
    ReverseSideKey,
    MillAfterwardsKey,
    HelpElementKey,
    ObjectIdKey
};

// Thread sizes above one inch stay in the tables but are never offered.
// A thread size this close to the diameter is the diameter's.
constexpr std::int32_t ThreadMatchTolerance = 9;

// The offered rows of the thread kind: those up to one inch, in table order.
std::vector<ThreadSizeRow> OfferedThreadRows(std::int32_t kind)
{
    // The result is a filtered copy, and its positions are the index values of the ThreadSize
    // property. GetProperty, SetOwnValue and the exchange methods must therefore all count in this
    // list and not in the full table. A kind without a table, such as 0, gives an empty list.
    std::vector<ThreadSizeRow> rows;
    for (const ThreadSizeRow& row : ThreadSizeTable(kind))
        if (row.diameter <= LargestOfferedThread)
            rows.push_back(row);
    return rows;
}

// The offered row nearest to the diameter (the first of equal distance);
// -1 without rows.
std::int32_t NearestThreadRow(const std::vector<ThreadSizeRow>& rows, std::int32_t diameter)
{
    std::int32_t nearest = -1;
    long long best = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Widened before subtracting, so that two distant 32-bit values cannot overflow. The
        // strict comparison below keeps the earlier row on a tie: a metric diameter of 7500 is 500
        // from both M7 and M8 and gets M7.
        const long long distance = std::llabs(static_cast<long long>(rows[i].diameter) - diameter);
        if (nearest < 0 || distance < best) {
            nearest = static_cast<std::int32_t>(i);
            best = distance;
        }
    }
    return nearest;
}

// The offered row a hole of the diameter shows as its thread size: the
// nearest one while it lies within the tolerance and the thread is not
// free; -1 otherwise.
std::int32_t ShownThreadRow(const std::vector<ThreadSizeRow>& rows, std::int32_t diameter, bool freeThread)
{
    // With no rows this is already -1 and is returned as it is. For the metric kind 6009 still
    // shows as M6, while 6010 is 10 away and shows no size.
    const std::int32_t nearest = NearestThreadRow(rows, diameter);
    if (freeThread || (nearest >= 0 &&
                       std::llabs(static_cast<long long>(rows[static_cast<std::size_t>(nearest)].diameter) - diameter) >
                           ThreadMatchTolerance))
        return -1;
    return nearest;
}

// Joins the designations with line breaks and leaves none at the end, so line i of the text
// belongs to rows[i]. Choice properties rely on that to pair labels with values.
template <class Row>
wxString Designations(const std::vector<Row>& rows)
{
    wxString labels;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i > 0)
            labels += "\n";
        labels += rows[i].designation;
    }
    return labels;
}

} // namespace

const std::vector<wxString>* Hole::GetPropertyNames(bool exchangeOnly) const
{
    // Built at the first call and then kept, so the address handed on stays valid after the return
    // and is the same for every hole.
    static const PropertyKeyList keys(HoleKeys);
    return SelectPropertyNames(&keys, exchangeOnly);
}

// The element base is asked first, and only keys it does not know reach the chain below. Each
// branch fills the descriptor from a field and decides whether it is read-only in the hole's
// present state. ReadExchangeTexts repeats these read-only conditions key by key, so a change to
// one must be made in the other as well. An unknown key leaves the descriptor empty.
std::optional<PropertyInfo> Hole::GetProperty(const wxString& key, bool includeReadOnly) const
{
    using namespace PropertyKind;
    // A hole without countersink, thread or blind end cannot have its reverse side set. The
    // ReverseSideKey case of ReadExchangeTexts tests the exact opposite.
    const bool plainThroughHole = countersunk_ == 0 && thread_ == 0 && !blindHole_;
    if (std::optional<PropertyInfo> base = Element::GetProperty(key, includeReadOnly))
        return AdjustProperty(key, std::move(base), includeReadOnly, IsKey(key, L"ReverseSide") && plainThroughHole);

    const wxString unit = FormatInt(LengthUnitOf());
    const bool freeSunkValues = countersunk_ != 0 && freeSunk_;
    const bool freeThreadValues = thread_ != 0 && freeThread_;
    std::optional<PropertyInfo> info;
    bool readOnly = false;
    if (IsKey(key, L"Diameter")) {
        info = PropertyInfo(L"Diameter", LengthValue, diameter_, unit, wxString());
        // A thread that is not free takes its diameter from the size table, so the diameter is
        // then changed through ThreadSize.
        readOnly = thread_ != 0 && !freeThread_;
    } else if (IsKey(key, L"Countersunk")) {
        info = PropertyInfo(L"Countersunk", IndexChoice, countersunk_, GetPropertyDisplayName(L"SunkList"), wxString());
    } else if (IsKey(key, L"SunkSize")) {
        std::vector<SunkSizeRow> rows;
        for (const SunkSizeRow& row : SunkSizeTable(countersunk_))
            rows.push_back(row);
        // The values here are row diameters and not positions: choosing M5 means 5000, which
        // SetOwnValue stores straight into diameter_. ThreadSize below works with positions
        // instead.
        std::vector<std::int32_t> values;
        for (const SunkSizeRow& row : rows)
            values.push_back(row.diameter);
        const wxString labels = Designations(rows);
        info = MakeMapChoiceProperty(L"SunkSize", diameter_, values, labels, labels);
        // A free countersink belongs to no table row, even if its diameter happens to equal one.
        if (freeSunk_)
            info->value = -1;
        readOnly = countersunk_ == 0;
    } else if (IsKey(key, L"Thread")) {
        info = PropertyInfo(L"Thread", IndexChoice, thread_, GetPropertyDisplayName(L"ThreadList"), wxString());
    } else if (IsKey(key, L"ThreadSize")) {
        const std::vector<ThreadSizeRow> rows = OfferedThreadRows(thread_);
        // The position among the offered rows, or -1 if the diameter fits none or the thread is
        // free. A metric hole of 5000 gives 9, the position of M5.
        const std::int32_t selected = ShownThreadRow(rows, diameter_, freeThread_);
        const wxString labels = Designations(rows);
        info = PropertyInfo(L"ThreadSize", IndexChoice, selected, labels, labels);
        readOnly = thread_ == 0;
    } else if (IsKey(key, L"BlindHole")) {
        info = PropertyInfo(L"BlindHole", blindHole_, wxString());
    } else if (IsKey(key, L"Depth")) {
        info = PropertyInfo(L"Depth", LengthValue, depth_, unit, wxString());
        readOnly = !blindHole_;
    } else if (IsKey(key, L"FreeSunk")) {
        info = PropertyInfo(L"FreeSunk", freeSunk_, wxString());
        readOnly = countersunk_ == 0;
    } else if (IsKey(key, L"FreeThread")) {
        info = PropertyInfo(L"FreeThread", freeThread_, wxString());
        readOnly = thread_ == 0;
    } else if (IsKey(key, L"ConeDia")) {
        info = PropertyInfo(L"ConeDia", LengthValue, coneDia_, unit, wxString());
        // Cone values can be edited only while there is a countersink and it is marked free; the
        // pitch follows the same rule with the thread.
        readOnly = !freeSunkValues;
    } else if (IsKey(key, L"HoleDia")) {
        info = PropertyInfo(L"HoleDia", LengthValue, holeDia_, unit, wxString());
        readOnly = !freeSunkValues;
    } else if (IsKey(key, L"SinkDepth")) {
        info = PropertyInfo(L"SinkDepth", LengthValue, sinkDepth_, unit, wxString());
        readOnly = !freeSunkValues;
    } else if (IsKey(key, L"ConeAngle")) {
        info = PropertyInfo(L"ConeAngle", Thousandths, coneAngle_, L"\u00b0", wxString());
        readOnly = !freeSunkValues;
    } else if (IsKey(key, L"Pitch")) {
        info = PropertyInfo(L"Pitch", LengthValue, pitch_, unit, wxString());
        readOnly = !freeThreadValues;
    }
    return AdjustProperty(key, std::move(info), includeReadOnly, readOnly);
}

// Writes the texts straight from the fields, without building a descriptor for each key. That
// holds only for an object that is exactly a Hole and has plain numbers; a derived class may treat
// its keys differently and takes the base's way. The texts must equal what the descriptors of
// GetProperty would show, so both have to change together.
void Hole::WriteExchangeTexts(ExchangeTextSink& sink) const
{
    if (typeid(*this) != typeid(Hole) || !ExchangeNumbersArePlain()) {
        Element::WriteExchangeTexts(sink);
        return;
    }
    // The key list goes to the sink before any text, because each text below names its key only by
    // the position in that list.
    static const std::vector<wxString> keys = ExchangedKeys(HoleKeys);
    sink.Keys(keys);
    // The position as the element base shows it, in the panel's unit; the
    // hole's own lengths in its unit.
    const std::shared_ptr<ElementPanel> panel = GetPanel();
    // A hole that is not on a panel has its position written in millimetres.
    const std::int32_t panelUnit = panel ? panel->GetUnitSystem() : UnitMillimeter;
    const std::int32_t unit = LengthUnitOf();
    WriteLengthText(sink, X, panelUnit, static_cast<std::int32_t>(position_.x));
    WriteLengthText(sink, Y, panelUnit, static_cast<std::int32_t>(position_.y));
    WriteLengthText(sink, DiameterKey, unit, diameter_);
    const wxString& sunkLabels = sink.Label(L"SunkList");
    sink.Text(CountersunkKey, LineAt(std::wstring_view(sunkLabels.wc_str(), sunkLabels.length()), countersunk_));
    const std::span<const SunkSizeRow> sunkRows = SunkSizeTable(countersunk_);
    std::wstring_view sunkSize;
    // Only an exact diameter names a size. A DIN 74A hole of 5000 writes M5, one of 5100 writes an
    // empty text, and so does a free countersink. The loop tests before it decrements, so the
    // unsigned index ends cleanly at 0 and an empty table is skipped.
    if (!freeSunk_)
        for (std::size_t i = sunkRows.size(); i-- > 0;)
            if (sunkRows[i].diameter == diameter_) {
                sunkSize = sunkRows[i].designation;
                break;
            }
    sink.Text(SunkSizeKey, sunkSize);
    const wxString& threadLabels = sink.Label(L"ThreadList");
    sink.Text(ThreadKey, LineAt(std::wstring_view(threadLabels.wc_str(), threadLabels.length()), thread_));
    const std::vector<ThreadSizeRow> threadRows = OfferedThreadRows(thread_);
    const std::int32_t threadRow = ShownThreadRow(threadRows, diameter_, freeThread_);
    sink.Text(ThreadSizeKey, threadRow >= 0
                                 ? std::wstring_view(threadRows[static_cast<std::size_t>(threadRow)].designation)
                                 : std::wstring_view());
    WriteBooleanText(sink, BlindHoleKey, blindHole_);
    WriteLengthText(sink, DepthKey, unit, depth_);
    WriteBooleanText(sink, FreeSunkKey, freeSunk_);
    WriteBooleanText(sink, FreeThreadKey, freeThread_);
    WriteLengthText(sink, ConeDiaKey, unit, coneDia_);
    WriteLengthText(sink, HoleDiaKey, unit, holeDia_);
    WriteLengthText(sink, SinkDepthKey, unit, sinkDepth_);
    WriteThousandthsText(sink, ConeAngleKey, coneAngle_, L"\u00b0");
    WriteLengthText(sink, PitchKey, unit, pitch_);
    WriteBooleanText(sink, ReverseSideKey, (flags_ & ElementFlags::ReverseSide) != 0);
    WriteBooleanText(sink, MillAfterwardsKey, (flags_ & ElementFlags::MillAfterwards) != 0);
    WriteBooleanText(sink, HelpElementKey, (flags_ & ElementFlags::HelpElement) != 0);
    sink.Text(ObjectIdKey, std::wstring_view(name_.wc_str(), name_.length()));
}

// The counterpart of WriteExchangeTexts, under the same condition for the direct way. Each value
// takes effect as soon as it is read, so the order in which the source delivers its keys matters:
// Depth is taken only if the hole is already blind, and Pitch only once Thread and FreeThread are
// both set.
void Hole::ReadExchangeTexts(ExchangeTextSource& source)
{
    if (typeid(*this) != typeid(Hole) || !ExchangeNumbersArePlain()) {
        Element::ReadExchangeTexts(source);
        return;
    }
    const std::vector<wxString>& keys = source.Keys();
    // A key the fields are not set from straight: through its descriptor,
    // as the element base does.
    const auto throughDescriptor = [&](std::size_t key) {
        // Read-only descriptors are not asked for, and a key that yields none leaves the hole as
        // it is. The text is first applied to the descriptor, which then carries the value back
        // through SetProperty.
        if (std::optional<PropertyInfo> property = GetProperty(keys[key], false)) {
            source.Apply(*property);
            SetProperty(*property);
        }
    };
    // A boolean's value as its descriptor reads the text: 1 or 0, or what
    // SetChoiceText gives for any other text.
    const auto boolean = [&](std::size_t key) -> std::int32_t {
        if (const std::optional<bool> truth = source.Truth())
            return *truth ? 1 : 0;
        PropertyInfo property(keys[key], false, wxString());
        source.Apply(property);
        return property.GetInt();
    };
    // Turns a label back into its position among the lines of the label list, the reverse of
    // LineAt in WriteExchangeTexts.
    const auto choice = [&](const wchar_t* labelsKey) {
        const wxString& labels = source.Label(labelsKey);
        const wxString& text = source.Text();
        return LinePosition(std::wstring_view(labels.wc_str(), labels.length()),
                            std::wstring_view(text.wc_str(), text.length()));
    };
    // The position in the panel's unit, the hole's lengths in its own; no
    // key changes either.
    const std::shared_ptr<ElementPanel> panel = GetPanel();
    const std::int32_t panelUnit = panel ? panel->GetUnitSystem() : UnitMillimeter;
    const std::int32_t unit = LengthUnitOf();
    // A length read into the field's descriptor: the field's value stays
    // for a text that is no length.
    const auto length = [&](std::int32_t lengthUnit, std::int32_t current) {
        return source.Length(lengthUnit).value_or(current);
    };
    while (const std::optional<std::size_t> index = source.Next()) {
        const std::size_t key = *index;
        // The read-only rules of GetProperty: a key read-only now is not set.
        const bool freeSunkValues = countersunk_ != 0 && freeSunk_;
        const bool freeThreadValues = thread_ != 0 && freeThread_;
        switch (key) {
        case X:
            SetPosition(Position(length(panelUnit, static_cast<std::int32_t>(position_.x)), GetPosition().y));
            break;
        case Y:
            SetPosition(Position(GetPosition().x, length(panelUnit, static_cast<std::int32_t>(position_.y))));
            break;
        case DiameterKey:
            if (thread_ == 0 || freeThread_)
                SetOwnValue(key, length(unit, diameter_));
            break;
        case CountersunkKey:
            SetOwnValue(key, choice(L"SunkList"));
            break;
        case ThreadKey:
            SetOwnValue(key, choice(L"ThreadList"));
            break;
        case SunkSizeKey:
            if (countersunk_ != 0)
                throughDescriptor(key);
            break;
        case ThreadSizeKey:
            if (thread_ != 0)
                throughDescriptor(key);
            break;
        case BlindHoleKey:
            SetOwnValue(key, boolean(key));
            break;
        case DepthKey:
            if (blindHole_)
                SetOwnValue(key, length(unit, depth_));
            break;
        case FreeSunkKey:
            if (countersunk_ != 0)
                SetOwnValue(key, boolean(key));
            break;
        case FreeThreadKey:
            if (thread_ != 0)
                SetOwnValue(key, boolean(key));
            break;
        case ConeDiaKey:
            if (freeSunkValues)
                SetOwnValue(key, length(unit, coneDia_));
            break;
        case HoleDiaKey:
            if (freeSunkValues)
                SetOwnValue(key, length(unit, holeDia_));
            break;
        case SinkDepthKey:
            if (freeSunkValues)
                SetOwnValue(key, length(unit, sinkDepth_));
            break;
        case ConeAngleKey:
            if (freeSunkValues)
                throughDescriptor(key);
            break;
        case PitchKey:
            if (freeThreadValues)
                SetOwnValue(key, length(unit, pitch_));
            break;
        case ReverseSideKey:
            if (countersunk_ != 0 || thread_ != 0 || blindHole_)
                flags_ = (boolean(key) != 0 ? ElementFlags::ReverseSide : 0) | (flags_ & ~ElementFlags::ReverseSide);
            break;
        case MillAfterwardsKey:
            // Read-only but on a coated panel of the catalogue's materials.
            if (panel && panel->HasMaterialCoating() && !panel->IsCustomerMaterial())
                throughDescriptor(key);
            break;
        case HelpElementKey:
            // The element base shows its hints for the flag.
            Element::SetProperty(PropertyInfo(keys[key], boolean(key) != 0, wxString()));
            break;
        case ObjectIdKey:
            name_ = source.Text();
            break;
        default:
            throughDescriptor(key);
            break;
        }
    }
}

// The base handles its own keys first and its result is not used. Then the hole's keys from
// Diameter to Pitch are compared, and the first match is set. The return value is true even for a
// key that matches nothing.
bool Hole::SetProperty(const PropertyInfo& descriptor)
{
    Element::SetProperty(descriptor);
    for (std::size_t key = DiameterKey; key <= PitchKey; ++key)
        if (IsKey(descriptor.key, HoleKeys[key] + 1)) {
            SetOwnValue(key, descriptor.GetInt());
            break;
        }
    return true;
}

// Both SetProperty and ReadExchangeTexts store the hole's own values here, so the side effects are
// the same on either way. It keeps a countersink and a thread from being active together: turning
// one on sets the other to 0. It does not test the read-only rules; ReadExchangeTexts does so
// before it calls.
void Hole::SetOwnValue(std::size_t key, std::int32_t value)
{
    const auto clearReverseSide = [this] { flags_ &= ~ElementFlags::ReverseSide; };
    if (key == DiameterKey) {
        diameter_ = value;
        // Comes after the new diameter is stored, because countersink dimensions depend on it.
        if (countersunk_ != 0)
            ApplyCountersinkTable();
    } else if (key == CountersunkKey) {
        countersunk_ = static_cast<std::uint16_t>(value);
        if (countersunk_ != 0)
            thread_ = 0;
        else if (thread_ == 0)
            clearReverseSide();
        ApplyCountersinkTable();
    } else if (key == SunkSizeKey) {
        diameter_ = value;
        ApplyCountersinkTable();
    } else if (key == ThreadKey) {
        thread_ = static_cast<std::uint16_t>(value);
        if (thread_ == 0) {
            if (countersunk_ == 0)
                clearReverseSide();
        } else {
            countersunk_ = 0;
            // A free thread keeps its own diameter and pitch. The kind must be stored by now,
            // since SnapToThread takes its rows from thread_.
            if (!freeThread_)
                SnapToThread();
        }
    } else if (key == ThreadSizeKey) {
        // An index beyond the offered rows changes nothing, and so does
        // any index of a kind without rows (thread kind 0 among them).
        const std::vector<ThreadSizeRow> rows = OfferedThreadRows(thread_);
        // For a kind with rows, -1 resets both diameter and pitch to 0. A valid position copies
        // both from its row: 10 in the metric kind is M6 and gives 6000 and 1000.
        if (value == -1 && !rows.empty()) {
            diameter_ = 0;
            pitch_ = 0;
        } else if (value >= 0 && static_cast<std::size_t>(value) < rows.size()) {
            diameter_ = rows[static_cast<std::size_t>(value)].diameter;
            pitch_ = rows[static_cast<std::size_t>(value)].pitch;
        }
    } else if (key == BlindHoleKey) {
        blindHole_ = value != 0;
        if (!blindHole_)
            clearReverseSide();
        else
            DropBackEdgeMachining();
    } else if (key == DepthKey) {
        depth_ = value;
    } else if (key == FreeSunkKey) {
        freeSunk_ = value != 0;
    } else if (key == FreeThreadKey) {
        freeThread_ = value != 0;
    } else if (key == ConeDiaKey) {
        coneDia_ = value;
    } else if (key == HoleDiaKey) {
        holeDia_ = value;
    } else if (key == SinkDepthKey) {
        sinkDepth_ = value;
    } else if (key == ConeAngleKey) {
        coneAngle_ = value;
    } else if (key == PitchKey) {
        pitch_ = value;
    }
}

// Moves the hole to the nearest offered size of its thread kind. A metric hole of 5300 becomes M5
// with diameter 5000 and pitch 800, and the user is warned; one of 5004 goes to 5000 silently,
// being within the tolerance. Without rows diameter and pitch stay unchanged.
void Hole::SnapToThread()
{
    const std::vector<ThreadSizeRow> rows = OfferedThreadRows(thread_);
    const std::int32_t nearest = NearestThreadRow(rows, diameter_);
    if (nearest < 0)
        return;
    const ThreadSizeRow& row = rows[static_cast<std::size_t>(nearest)];
    // Has to run before the assignment below, which overwrites the diameter it compares with.
    if (std::llabs(static_cast<long long>(row.diameter) - diameter_) > ThreadMatchTolerance)
        wxLogWarning(wxGetTranslation(L"Durchmesser wurde an das nächstmögliche Gewinde angepasst!"));
    diameter_ = row.diameter;
    pitch_ = row.pitch;
}

} // namespace Halvorn::PWCore
