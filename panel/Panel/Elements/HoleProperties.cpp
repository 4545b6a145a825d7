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
    const std::int32_t nearest = NearestThreadRow(rows, diameter);
    if (freeThread || (nearest >= 0 &&
                       std::llabs(static_cast<long long>(rows[static_cast<std::size_t>(nearest)].diameter) - diameter) >
                           ThreadMatchTolerance))
        return -1;
    return nearest;
}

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
    static const PropertyKeyList keys(HoleKeys);
    return SelectPropertyNames(&keys, exchangeOnly);
}

std::optional<PropertyInfo> Hole::GetProperty(const wxString& key, bool includeReadOnly) const
{
    using namespace PropertyKind;
    const bool plainThroughHole = Countersunk == 0 && Thread == 0 && !BlindHole;
    if (std::optional<PropertyInfo> base = Element::GetProperty(key, includeReadOnly))
        return AdjustProperty(key, std::move(base), includeReadOnly, IsKey(key, L"ReverseSide") && plainThroughHole);

    const wxString unit = FormatInt(LengthUnitOf());
    const bool freeSunkValues = Countersunk != 0 && FreeSunk;
    const bool freeThreadValues = Thread != 0 && FreeThread;
    std::optional<PropertyInfo> info;
    bool readOnly = false;
    if (IsKey(key, L"Diameter")) {
        info = PropertyInfo(L"Diameter", LengthValue, Diameter, unit, wxString());
        readOnly = Thread != 0 && !FreeThread;
    } else if (IsKey(key, L"Countersunk")) {
        info = PropertyInfo(L"Countersunk", IndexChoice, Countersunk, GetPropertyDisplayName(L"SunkList"), wxString());
    } else if (IsKey(key, L"SunkSize")) {
        std::vector<SunkSizeRow> rows;
        for (const SunkSizeRow& row : SunkSizeTable(Countersunk))
            rows.push_back(row);
        std::vector<std::int32_t> values;
        for (const SunkSizeRow& row : rows)
            values.push_back(row.diameter);
        const wxString labels = Designations(rows);
        info = MakeMapChoiceProperty(L"SunkSize", Diameter, values, labels, labels);
        if (FreeSunk)
            info->value = -1;
        readOnly = Countersunk == 0;
    } else if (IsKey(key, L"Thread")) {
        info = PropertyInfo(L"Thread", IndexChoice, Thread, GetPropertyDisplayName(L"ThreadList"), wxString());
    } else if (IsKey(key, L"ThreadSize")) {
        const std::vector<ThreadSizeRow> rows = OfferedThreadRows(Thread);
        const std::int32_t selected = ShownThreadRow(rows, Diameter, FreeThread);
        const wxString labels = Designations(rows);
        info = PropertyInfo(L"ThreadSize", IndexChoice, selected, labels, labels);
        readOnly = Thread == 0;
    } else if (IsKey(key, L"BlindHole")) {
        info = PropertyInfo(L"BlindHole", BlindHole, wxString());
    } else if (IsKey(key, L"Depth")) {
        info = PropertyInfo(L"Depth", LengthValue, Depth, unit, wxString());
        readOnly = !BlindHole;
    } else if (IsKey(key, L"FreeSunk")) {
        info = PropertyInfo(L"FreeSunk", FreeSunk, wxString());
        readOnly = Countersunk == 0;
    } else if (IsKey(key, L"FreeThread")) {
        info = PropertyInfo(L"FreeThread", FreeThread, wxString());
        readOnly = Thread == 0;
    } else if (IsKey(key, L"ConeDia")) {
        info = PropertyInfo(L"ConeDia", LengthValue, ConeDia, unit, wxString());
        readOnly = !freeSunkValues;
    } else if (IsKey(key, L"HoleDia")) {
        info = PropertyInfo(L"HoleDia", LengthValue, HoleDia, unit, wxString());
        readOnly = !freeSunkValues;
    } else if (IsKey(key, L"SinkDepth")) {
        info = PropertyInfo(L"SinkDepth", LengthValue, SinkDepth, unit, wxString());
        readOnly = !freeSunkValues;
    } else if (IsKey(key, L"ConeAngle")) {
        info = PropertyInfo(L"ConeAngle", Thousandths, ConeAngle, L"\u00b0", wxString());
        readOnly = !freeSunkValues;
    } else if (IsKey(key, L"Pitch")) {
        info = PropertyInfo(L"Pitch", LengthValue, Pitch, unit, wxString());
        readOnly = !freeThreadValues;
    }
    return AdjustProperty(key, std::move(info), includeReadOnly, readOnly);
}

void Hole::WriteExchangeTexts(ExchangeTextSink& sink) const
{
    if (typeid(*this) != typeid(Hole) || !ExchangeNumbersArePlain()) {
        Element::WriteExchangeTexts(sink);
        return;
    }
    static const std::vector<wxString> keys = ExchangedKeys(HoleKeys);
    sink.Keys(keys);
    // The position as the element base shows it, in the panel's unit; the
    // hole's own lengths in its unit.
    const std::shared_ptr<ElementPanel> panel = GetPanel();
    const std::int32_t panelUnit = panel ? panel->GetUnitSystem() : UnitMillimeter;
    const std::int32_t unit = LengthUnitOf();
    WriteLengthText(sink, X, panelUnit, static_cast<std::int32_t>(position_.x));
    WriteLengthText(sink, Y, panelUnit, static_cast<std::int32_t>(position_.y));
    WriteLengthText(sink, DiameterKey, unit, Diameter);
    const wxString& sunkLabels = sink.Label(L"SunkList");
    sink.Text(CountersunkKey, LineAt(std::wstring_view(sunkLabels.wc_str(), sunkLabels.length()), Countersunk));
    const std::span<const SunkSizeRow> sunkRows = SunkSizeTable(Countersunk);
    std::wstring_view sunkSize;
    if (!FreeSunk)
        for (std::size_t i = sunkRows.size(); i-- > 0;)
            if (sunkRows[i].diameter == Diameter) {
                sunkSize = sunkRows[i].designation;
                break;
            }
    sink.Text(SunkSizeKey, sunkSize);
    const wxString& threadLabels = sink.Label(L"ThreadList");
    sink.Text(ThreadKey, LineAt(std::wstring_view(threadLabels.wc_str(), threadLabels.length()), Thread));
    const std::vector<ThreadSizeRow> threadRows = OfferedThreadRows(Thread);
    const std::int32_t threadRow = ShownThreadRow(threadRows, Diameter, FreeThread);
    sink.Text(ThreadSizeKey, threadRow >= 0
                                 ? std::wstring_view(threadRows[static_cast<std::size_t>(threadRow)].designation)
                                 : std::wstring_view());
    WriteBooleanText(sink, BlindHoleKey, BlindHole);
    WriteLengthText(sink, DepthKey, unit, Depth);
    WriteBooleanText(sink, FreeSunkKey, FreeSunk);
    WriteBooleanText(sink, FreeThreadKey, FreeThread);
    WriteLengthText(sink, ConeDiaKey, unit, ConeDia);
    WriteLengthText(sink, HoleDiaKey, unit, HoleDia);
    WriteLengthText(sink, SinkDepthKey, unit, SinkDepth);
    WriteThousandthsText(sink, ConeAngleKey, ConeAngle, L"\u00b0");
    WriteLengthText(sink, PitchKey, unit, Pitch);
    WriteBooleanText(sink, ReverseSideKey, (flags_ & ElementFlags::ReverseSide) != 0);
    WriteBooleanText(sink, MillAfterwardsKey, (flags_ & ElementFlags::MillAfterwards) != 0);
    WriteBooleanText(sink, HelpElementKey, (flags_ & ElementFlags::HelpElement) != 0);
    sink.Text(ObjectIdKey, std::wstring_view(name_.wc_str(), name_.length()));
}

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
        const bool freeSunkValues = Countersunk != 0 && FreeSunk;
        const bool freeThreadValues = Thread != 0 && FreeThread;
        switch (key) {
        case X:
            SetPosition(Position(length(panelUnit, static_cast<std::int32_t>(position_.x)), GetPosition().y));
            break;
        case Y:
            SetPosition(Position(GetPosition().x, length(panelUnit, static_cast<std::int32_t>(position_.y))));
            break;
        case DiameterKey:
            if (Thread == 0 || FreeThread)
                SetOwnValue(key, length(unit, Diameter));
            break;
        case CountersunkKey:
            SetOwnValue(key, choice(L"SunkList"));
            break;
        case ThreadKey:
            SetOwnValue(key, choice(L"ThreadList"));
            break;
        case SunkSizeKey:
            if (Countersunk != 0)
                throughDescriptor(key);
            break;
        case ThreadSizeKey:
            if (Thread != 0)
                throughDescriptor(key);
            break;
        case BlindHoleKey:
            SetOwnValue(key, boolean(key));
            break;
        case DepthKey:
            if (BlindHole)
                SetOwnValue(key, length(unit, Depth));
            break;
        case FreeSunkKey:
            if (Countersunk != 0)
                SetOwnValue(key, boolean(key));
            break;
        case FreeThreadKey:
            if (Thread != 0)
                SetOwnValue(key, boolean(key));
            break;
        case ConeDiaKey:
            if (freeSunkValues)
                SetOwnValue(key, length(unit, ConeDia));
            break;
        case HoleDiaKey:
            if (freeSunkValues)
                SetOwnValue(key, length(unit, HoleDia));
            break;
        case SinkDepthKey:
            if (freeSunkValues)
                SetOwnValue(key, length(unit, SinkDepth));
            break;
        case ConeAngleKey:
            if (freeSunkValues)
                throughDescriptor(key);
            break;
        case PitchKey:
            if (freeThreadValues)
                SetOwnValue(key, length(unit, Pitch));
            break;
        case ReverseSideKey:
            if (Countersunk != 0 || Thread != 0 || BlindHole)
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

void Hole::SetOwnValue(std::size_t key, std::int32_t value)
{
    const auto clearReverseSide = [this] { flags_ &= ~ElementFlags::ReverseSide; };
    if (key == DiameterKey) {
        Diameter = value;
        if (Countersunk != 0)
            ApplyCountersinkTable();
    } else if (key == CountersunkKey) {
        Countersunk = static_cast<std::uint16_t>(value);
        if (Countersunk != 0)
            Thread = 0;
        else if (Thread == 0)
            clearReverseSide();
        ApplyCountersinkTable();
    } else if (key == SunkSizeKey) {
        Diameter = value;
        ApplyCountersinkTable();
    } else if (key == ThreadKey) {
        Thread = static_cast<std::uint16_t>(value);
        if (Thread == 0) {
            if (Countersunk == 0)
                clearReverseSide();
        } else {
            Countersunk = 0;
            if (!FreeThread)
                SnapToThread();
        }
    } else if (key == ThreadSizeKey) {
        // An index beyond the offered rows changes nothing, and so does
        // any index of a kind without rows (thread kind 0 among them).
        const std::vector<ThreadSizeRow> rows = OfferedThreadRows(Thread);
        if (value == -1 && !rows.empty()) {
            Diameter = 0;
            Pitch = 0;
        } else if (value >= 0 && static_cast<std::size_t>(value) < rows.size()) {
            Diameter = rows[static_cast<std::size_t>(value)].diameter;
            Pitch = rows[static_cast<std::size_t>(value)].pitch;
        }
    } else if (key == BlindHoleKey) {
        BlindHole = value != 0;
        if (!BlindHole)
            clearReverseSide();
        else
            DropBackEdgeMachining();
    } else if (key == DepthKey) {
        Depth = value;
    } else if (key == FreeSunkKey) {
        FreeSunk = value != 0;
    } else if (key == FreeThreadKey) {
        FreeThread = value != 0;
    } else if (key == ConeDiaKey) {
        ConeDia = value;
    } else if (key == HoleDiaKey) {
        HoleDia = value;
    } else if (key == SinkDepthKey) {
        SinkDepth = value;
    } else if (key == ConeAngleKey) {
        ConeAngle = value;
    } else if (key == PitchKey) {
        Pitch = value;
    }
}

void Hole::SnapToThread()
{
    const std::vector<ThreadSizeRow> rows = OfferedThreadRows(Thread);
    const std::int32_t nearest = NearestThreadRow(rows, Diameter);
    if (nearest < 0)
        return;
    const ThreadSizeRow& row = rows[static_cast<std::size_t>(nearest)];
    if (std::llabs(static_cast<long long>(row.diameter) - Diameter) > ThreadMatchTolerance)
        wxLogWarning(wxGetTranslation(L"Durchmesser wurde an das nächstmögliche Gewinde angepasst!"));
    Diameter = row.diameter;
    Pitch = row.pitch;
}

} // namespace Halvorn::PWCore
