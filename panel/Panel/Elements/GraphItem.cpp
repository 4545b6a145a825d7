// The printed graphic's data: construction, copying, its record, the file
// and its page, its properties.
#include "Panel/Elements/GraphItem.h"

#include "Other/GlobalSettings.h"
#include "Panel/Model/ElementHelpers.h"
#include "Panel/Model/ElementMessageTables.h"
#include "Panel/Model/ElementPanel.h"
#include "Panel/Model/ElementProperties.h"
#include "Panel/Model/PanelFileReader.h"
#include "Panel/Model/PanelFileWriter.h"
#include "Panel/Model/RecordFields.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace Halvorn::PWCore {

namespace {

const wchar_t* const Keys[] = {L"$X",
                               L"$Y",
                               L"$File",
                               L"$Angle",
                               L"$RefPoint",
                               L"$RefPen",
                               L"$EngraveRefCross",
                               L"$ScalePP",
                               L"$ScaleX",
                               L"$ScaleY",
                               L"$CropTop",
                               L"$CropRight",
                               L"$CropLeft",
                               L"$CropBottom",
                               L"$Mirror",
                               L"$MillAfterwards",
                               L"$HelpElement",
                               L"$ObjectID",
                               L"$ExternalLoadPath",
                               L"$HasGraphFile",
                               L"*"};

constexpr std::int32_t RefPointValues[] = {0, 1, 2, 3, 4};
constexpr std::int32_t FirstOwnedPage = 2;

} // namespace

GraphItem::GraphItem(std::weak_ptr<ElementPanel> panel, const Element* source)
    : PrintedElement(ElementTypeNumber::GraphItem, std::move(panel))
{
    if (source) {
        CopyFrom(*source);
        return;
    }
    Update();
}

GraphItem::GraphItem(std::weak_ptr<ElementPanel> panel, TCodeRead& reader)
    : PrintedElement(ElementTypeNumber::GraphItem, std::move(panel))
{
    Load(reader, 0);
}

GraphItem::~GraphItem()
{
    ReturnPage();
}

void GraphItem::ReturnPage()
{
    if (File && Page >= FirstOwnedPage)
        File->PushPage(Page);
    Page = 0;
}

void GraphItem::SetGraphFile(hvnGraphFile* file)
{
    ReturnPage();
    File = file;
}

bool GraphItem::CopyData(const Element& source)
{
    const auto* other = source.GetType() == GetType() ? dynamic_cast<const GraphItem*>(&source) : nullptr;
    if (!other)
        return false;
    ReturnPage();
    File = other->File;
    RefPoint = other->RefPoint;
    ScalePP = other->ScalePP;
    ScaleX = other->ScaleX;
    ScaleY = other->ScaleY;
    CropTop = other->CropTop;
    CropRight = other->CropRight;
    CropLeft = other->CropLeft;
    CropBottom = other->CropBottom;
    Mirror = other->Mirror;
    angle_ = other->angle_;
    position_ = other->position_;
    flags_ = other->flags_;
    unitSystem_ = other->unitSystem_;
    PageSnapshot = other->PageSnapshot;
    return true;
}

void GraphItem::DoSave(TCodeWrite& writer, std::uint8_t) const
{
    std::int32_t reference = NoFile;
    const std::shared_ptr<ElementPanel> panel = GetPanel();
    if (File && panel) {
        const std::int32_t index = panel->GetGraphFiles().IndexOf(File);
        if (File->SaveNumber != 0)
            reference = File->SaveNumber;
        else if (index >= 0)
            reference = -index;
    }
    std::uint8_t record[SaveSize] = {};
    PutLittleEndian<std::int32_t>(record + 0, static_cast<std::int32_t>(position_.x));
    PutLittleEndian<std::int32_t>(record + 4, static_cast<std::int32_t>(position_.y));
    PutLittleEndian<std::int32_t>(record + 8, flags_);
    record[12] = static_cast<std::uint8_t>(unitSystem_);
    record[13] = static_cast<std::uint8_t>(RefPoint);
    PutLittleEndian<std::int32_t>(record + 14, angle_);
    PutLittleEndian<std::int32_t>(record + 18, ScaleX);
    PutLittleEndian<std::int32_t>(record + 22, ScaleY);
    PutLittleEndian<std::int32_t>(record + 26, CropTop);
    PutLittleEndian<std::int32_t>(record + 30, CropRight);
    PutLittleEndian<std::int32_t>(record + 34, CropLeft);
    PutLittleEndian<std::int32_t>(record + 38, CropBottom);
    PutLittleEndian<std::int32_t>(record + 42, reference);
    record[46] = Mirror ? 1 : 0;
    record[47] = ScalePP ? 1 : 0;
    writer.Write(record, sizeof record);
}

void GraphItem::DoLoad(TCodeRead& reader, std::uint8_t)
{
    std::uint8_t record[SaveSize];
    ReadExactly(reader, record, sizeof record);
    position_ = Position(GetLittleEndian<std::int32_t>(record + 0), GetLittleEndian<std::int32_t>(record + 4));
    flags_ = GetLittleEndian<std::int32_t>(record + 8);
    unitSystem_ = static_cast<std::int8_t>(record[12]);
    RefPoint = static_cast<std::int8_t>(record[13]);
    angle_ = GetLittleEndian<std::int32_t>(record + 14);
    ScaleX = GetLittleEndian<std::int32_t>(record + 18);
    ScaleY = GetLittleEndian<std::int32_t>(record + 22);
    CropTop = GetLittleEndian<std::int32_t>(record + 26);
    CropRight = GetLittleEndian<std::int32_t>(record + 30);
    CropLeft = GetLittleEndian<std::int32_t>(record + 34);
    CropBottom = GetLittleEndian<std::int32_t>(record + 38);
    const std::int32_t reference = GetLittleEndian<std::int32_t>(record + 42);
    Mirror = record[46] != 0;
    ScalePP = record[47] != 0;

    hvnGraphFile* found = nullptr;
    if (const std::shared_ptr<ElementPanel> panel = GetPanel())
        found = dynamic_cast<hvnGraphFile*>(panel->GetGraphFiles().FindByReference(reference));
    SetGraphFile(found);
}

std::int32_t GraphItem::GetAngle() const
{
    const std::int32_t a = angle_;
    if (a > 180000)
        return a - 360000;
    if (a < -180000)
        return a + 360000;
    return a;
}

void GraphItem::MirrorX()
{
    std::int32_t angle = 360000 - GetAngle();
    if (angle >= 360000)
        angle -= 360000;
    SetAngle(angle);
    Mirror = !Mirror;
}

void GraphItem::Scale(double fx, double fy)
{
    if (!(fx > 0.0) || !(fy > 0.0))
        return;
    double sx = 0.0;
    double sy = 0.0;
    if (GetAngle() % 180000 == 0) {
        sx = std::trunc(ScaleX * fx);
        sy = std::trunc(ScaleY * fy);
    } else {
        const double bw = std::trunc(size_.x * fx);
        const double bh = std::trunc(size_.y * fy);
        const double r = GetAngle() / 1000.0 * std::numbers::pi / 180.0;
        // Exact at quarter turns: cos(pi / 2) is not 0 in doubles, and the
        // truncation below would lose a unit of the scale.
        const bool quarter = GetAngle() % 90000 == 0;
        const double u = quarter ? 0.0 : std::fabs(std::cos(r));
        const double v = quarter ? 1.0 : std::fabs(std::sin(r));
        const double t = std::fabs(u * u - v * v);
        const Halvorn::Point<double, 0u> page = File ? File->Document.PageSize : Halvorn::Point<double, 0u>();
        const double fullW = page.x * 1000.0;
        const double fullH = page.y * 1000.0;
        const double w0 = fullW - CropLeft - CropRight;
        const double h0 = fullH - CropTop - CropBottom;
        // A graphic cropped to nothing has no scale that gives the box.
        if (!(w0 > 0.0) || !(h0 > 0.0))
            return;
        if (t > 0.05) {
            double w = (u * bw - v * bh) / t;
            double h = (u * bh - v * bw) / t;
            if (w < 0.0 && h < 0.0) {
                w = -w;
                h = -h;
            } else if (w < 0.0) {
                w = fullW;
                h = std::min(bw / v - u * fullW, bh / u - v * fullW);
            } else if (h < 0.0) {
                h = fullH;
                w = std::min(bh / v - u * fullH, bw / u - v * fullH);
            }
            sx = std::trunc(w / w0 * 10000.0);
            sy = std::trunc(h / h0 * 10000.0);
        } else {
            const double k = std::min(bw, bh) * 1.4142135623730951 / (w0 * ScaleX / 10000.0 + h0 * ScaleY / 10000.0);
            sx = std::trunc(ScaleX * k);
            sy = std::trunc(ScaleY * k);
        }
    }
    const auto fits = [](double value) {
        return std::isfinite(value) && value >= std::numeric_limits<std::int32_t>::min() &&
               value <= std::numeric_limits<std::int32_t>::max();
    };
    if (!fits(sx) || !fits(sy))
        return;
    ScaleX = static_cast<std::int32_t>(sx);
    ScaleY = static_cast<std::int32_t>(sy);
}

bool GraphItem::IsFreelyScalable() const
{
    return GetAngle() % 90000 == 0 && !ScalePP;
}

Halvorn::PdfPlacement GraphItem::GetPagePlacement() const
{
    const auto points = [](std::int32_t micrometres) { return micrometres / 25400.0 * 72.0; };
    Halvorn::PdfPlacement placement;
    placement.CropLeft = points(CropLeft);
    placement.CropTop = points(CropTop);
    placement.CropBottom = points(CropBottom);
    placement.CropRight = points(CropRight);
    placement.ScaleX = ScaleX / 10000.0;
    placement.ScaleY = ScaleY / 10000.0;
    placement.Mirror = Mirror;
    placement.Rotation = GetAngle() / 1000.0 * std::numbers::pi / 180.0;
    return placement;
}

void GraphItem::Update()
{
    if (!File) {
        size_ = Position(0, 0);
        return;
    }
    if (ScalePP)
        ScaleY = ScaleX;
    if (Page == 0)
        Page = File->PopPage();
    const Halvorn::PdfPlacement placement = GetPagePlacement();
    Halvorn::PdfDocument& document = File->Document;
    const bool changed = document.SetPlacement(Page, placement);
    const Halvorn::Point<double, 0u> placed = document.GetPlacedSize(Page);
    // The snapshot's page 1 is the element's page as placed.
    if (changed || PageSnapshot.GetBuffer() != document.GetBuffer())
        PageSnapshot = Halvorn::PdfDocument::CopyForKey(document, Page);
    size_ =
        Position(Halvorn::Detail::RoundToInt32(placed.x * 1000.0), Halvorn::Detail::RoundToInt32(placed.y * 1000.0));
    NotifyChanged();

    const Halvorn::Point<double, 0u> page = document.PageSize;
    CroppedSize = Position(Halvorn::Detail::RoundToInt32(page.x * 1000.0) - CropLeft - CropRight,
                           Halvorn::Detail::RoundToInt32(page.y * 1000.0) - CropTop - CropBottom);
    if (RefPoint == 10 || (RefPoint >= 0 && RefPoint <= 4)) {
        // The cropped, scaled graphic about its reference point, mirrored in
        // x about it, then turned: the lower-left corner of its box.
        const double w = CroppedSize.x * (ScaleX / 10000.0);
        const double h = CroppedSize.y * (ScaleY / 10000.0);
        const bool right = RefPoint == 3 || RefPoint == 4;
        const bool top = RefPoint == 1 || RefPoint == 4;
        double left = right ? -w : 0.0;
        double bottom = top ? -h : 0.0;
        if (RefPoint == 2) {
            left = -w / 2.0;
            bottom = -h / 2.0;
        }
        const double c = std::cos(placement.Rotation);
        const double sn = std::sin(placement.Rotation);
        double minX = std::numeric_limits<double>::infinity();
        double minY = minX;
        for (const double x : {left, left + w})
            for (const double y : {bottom, bottom + h}) {
                const double mx = Mirror ? -x : x;
                minX = std::min(minX, mx * c - y * sn);
                minY = std::min(minY, mx * sn + y * c);
            }
        PlacementOffset = Position(Halvorn::Detail::RoundToInt32(minX), Halvorn::Detail::RoundToInt32(minY));
    }
    refOffset_ = Position(-PlacementOffset.x, -PlacementOffset.y);
    turnedMin_ = PlacementOffset;
    turnedMax_ = Position(PlacementOffset.x + size_.x, PlacementOffset.y + size_.y);
    RebuildSurfaceCache();
}

hvnGraphFile* GraphItem::GetGraphFileObject(bool archive) const
{
    const std::shared_ptr<ElementPanel> panel = GetPanel();
    if (!File || !panel)
        return nullptr;
    File->InUse = true;
    File->External = archive || (!File->ExternalStored && !panel->GetSettings().GraphicsInFile);
    return File;
}

void GraphItem::ForgetFile(const hvnFreeFormFile& file)
{
    if (File == &file) {
        File = nullptr;
        Page = 0;
    }
}

wxString GraphItem::GetFileName(const wxString& startFolder)
{
    const std::shared_ptr<ElementPanel> panel = GetPanel();
    if (!panel)
        return wxString();
    auto* file = dynamic_cast<hvnGraphFile*>(panel->GetGraphFiles().AskAndLoad(startFolder, true));
    if (!file)
        return wxString();
    SetGraphFile(file);
    Update();
    return file->Name;
}

wxString GraphItem::ReadPropertyFile(const wxString&, const wxString& startFolder)
{
    return GetFileName(startFolder);
}

const std::vector<wxString>* GraphItem::GetPropertyNames(bool exchangeOnly) const
{
    static const PropertyKeyList keys(Keys, std::size(Keys));
    return SelectPropertyNames(&keys, exchangeOnly);
}

std::optional<PropertyInfo> GraphItem::GetProperty(const wxString& key, bool includeReadOnly) const
{
    using namespace PropertyKind;
    std::optional<PropertyInfo> info = Element::GetProperty(key, false);
    const std::shared_ptr<ElementPanel> panel = GetPanel();
    const wxString unit = FormatInt(GetLengthUnit(*this));
    bool inactive = false;
    if (IsKey(key, L"File")) {
        const std::int32_t index = panel && File ? panel->GetGraphFiles().IndexOf(File) : -1;
        info = PropertyInfo(L"File", IndexChoice, index, panel ? panel->GetGraphFiles().GetNameList() : wxString(),
                            wxString());
    } else if (IsKey(key, L"RefPoint")) {
        info =
            MakeChoiceProperty(L"RefPoint", RefPoint, RefPointValues, GetPropertyDisplayName("RefGfxList"), wxString());
    } else if (IsKey(key, L"ScalePP")) {
        info = PropertyInfo(L"ScalePP", ScalePP, wxString());
    } else if (IsKey(key, L"ScaleX")) {
        info = PropertyInfo(L"ScaleX", TenThousandths, ScaleX * 100, L"%", wxString());
    } else if (IsKey(key, L"ScaleY")) {
        info = PropertyInfo(L"ScaleY", TenThousandths, ScaleY * 100, L"%", wxString());
        inactive = ScalePP;
    } else if (IsKey(key, L"CropTop")) {
        info = PropertyInfo(L"CropTop", LengthValue, CropTop, unit, wxString());
    } else if (IsKey(key, L"CropRight")) {
        info = PropertyInfo(L"CropRight", LengthValue, CropRight, unit, wxString());
    } else if (IsKey(key, L"CropLeft")) {
        info = PropertyInfo(L"CropLeft", LengthValue, CropLeft, unit, wxString());
    } else if (IsKey(key, L"CropBottom")) {
        info = PropertyInfo(L"CropBottom", LengthValue, CropBottom, unit, wxString());
    } else if (IsKey(key, L"Mirror")) {
        info = PropertyInfo(L"Mirror", Mirror, wxString());
    } else if (IsKey(key, L"ExternalLoadPath")) {
        const bool shown = IsAdminMode() && File && File->ExternalStored;
        info = PropertyInfo(L"ExternalLoadPath", TextValue, shown ? File->GetCachePath() : wxString(), wxString());
        inactive = !shown;
    } else if (IsKey(key, L"HasGraphFile")) {
        info = PropertyInfo(L"HasGraphFile", File == nullptr, wxString());
        inactive = File == nullptr;
    }
    return AdjustProperty(key, std::move(info), includeReadOnly, inactive);
}

bool GraphItem::SetProperty(const PropertyInfo& descriptor)
{
    Element::SetProperty(descriptor);
    const wxString& key = descriptor.key;
    const std::int32_t value = descriptor.GetInt();
    if (IsKey(key, L"File")) {
        // Only the owning panel's collection names files: without a panel
        // the element keeps what it has.
        if (const std::shared_ptr<ElementPanel> panel = GetPanel())
            SetGraphFile(dynamic_cast<hvnGraphFile*>(panel->GetGraphFiles().GetFile(value)));
    } else if (IsKey(key, L"RefPoint")) {
        RefPoint = value;
    } else if (IsKey(key, L"ScalePP")) {
        ScalePP = value != 0;
    } else if (IsKey(key, L"ScaleX")) {
        ScaleX = value / 100;
    } else if (IsKey(key, L"ScaleY")) {
        ScaleY = value / 100;
    } else if (IsKey(key, L"CropTop")) {
        CropTop = value;
    } else if (IsKey(key, L"CropRight")) {
        CropRight = value;
    } else if (IsKey(key, L"CropLeft")) {
        CropLeft = value;
    } else if (IsKey(key, L"CropBottom")) {
        CropBottom = value;
    } else if (IsKey(key, L"Mirror")) {
        Mirror = value != 0;
    }
    return true;
}

const MessageDefs& GraphItem::GetMessageDefs() const
{
    return GraphItemMessageDefs();
}

} // namespace Halvorn::PWCore
