// The printed graphic's data: construction, copying, its record, the file
// and its page, its properties.
#include "Panel/Elements/GraphItem.h"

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

// The reference points offered for choice. Update also accepts 10, which is not offered here.
constexpr std::int32_t RefPointValues[] = {0, 1, 2, 3, 4};
// Page numbers below this are not given back to the file: 0 means that no page is held, and page 1
// is not one that an element owns.
constexpr std::int32_t FirstOwnedPage = 2;

} // namespace

GraphItem::GraphItem(std::weak_ptr<ElementPanel> panel, const Element* source)
    : PrintedElement(ElementTypeNumber::GraphItem, std::move(panel))
{
    if (source) {
        // CopyFrom brings in the source's state, so the update for a fresh element is skipped.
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
    // The file has to be alive here unless ForgetFile has cleared the pointer before.
    ReturnPage();
}

// A page number has meaning only within the present file, so this must run before file_ is
// changed. Page 0 afterwards makes the next Update take a new page.
void GraphItem::ReturnPage()
{
    if (file_ && page_ >= FirstOwnedPage)
        file_->PushPage(page_);
    page_ = 0;
}

// Changes only the file and gives up the page; the sizes and offsets stay those of the old file
// until Update runs.
void GraphItem::SetGraphFile(hvnGraphFile* file)
{
    ReturnPage();
    file_ = file;
}

// Copies the settings and shares the file, but not the source's page: two elements with different
// scale or crop need separate placements. The sizes and offsets are not copied either and come
// from Update.
bool GraphItem::CopyData(const Element& source)
{
    const auto* other = source.GetType() == GetType() ? dynamic_cast<const GraphItem*>(&source) : nullptr;
    if (!other)
        return false;
    ReturnPage();
    file_ = other->file_;
    refPoint_ = other->refPoint_;
    scalePP_ = other->scalePP_;
    scaleX_ = other->scaleX_;
    scaleY_ = other->scaleY_;
    cropTop_ = other->cropTop_;
    cropRight_ = other->cropRight_;
    cropLeft_ = other->cropLeft_;
    cropBottom_ = other->cropBottom_;
    mirror_ = other->mirror_;
    angle_ = other->angle_;
    position_ = other->position_;
    flags_ = other->flags_;
    unitSystem_ = other->unitSystem_;
    pageSnapshot_ = other->pageSnapshot_;
    return true;
}

void GraphItem::DoSave(TCodeWrite& writer, std::uint8_t) const
{
    // The file is stored as a reference: its save number when it has one, else its index in the
    // panel's collection with the sign turned, so index 3 is written as -3. Without a panel, or
    // for a file outside the collection, NoFile remains.
    std::int32_t reference = NoFile;
    const std::shared_ptr<ElementPanel> panel = GetPanel();
    if (file_ && panel) {
        const std::int32_t index = panel->GetGraphFiles().IndexOf(file_);
        if (file_->SaveNumber != 0)
            reference = file_->SaveNumber;
        else if (index >= 0)
            reference = -index;
    }
    // Zeroed so that bytes no field covers are written as 0. The fields are packed without gaps,
    // the angle starting at offset 14, and DoLoad must read them at the same offsets.
    std::uint8_t record[SaveSize] = {};
    PutLittleEndian<std::int32_t>(record + 0, static_cast<std::int32_t>(position_.x));
    PutLittleEndian<std::int32_t>(record + 4, static_cast<std::int32_t>(position_.y));
    PutLittleEndian<std::int32_t>(record + 8, flags_);
    record[12] = static_cast<std::uint8_t>(unitSystem_);
    record[13] = static_cast<std::uint8_t>(refPoint_);
    PutLittleEndian<std::int32_t>(record + 14, angle_);
    PutLittleEndian<std::int32_t>(record + 18, scaleX_);
    PutLittleEndian<std::int32_t>(record + 22, scaleY_);
    PutLittleEndian<std::int32_t>(record + 26, cropTop_);
    PutLittleEndian<std::int32_t>(record + 30, cropRight_);
    PutLittleEndian<std::int32_t>(record + 34, cropLeft_);
    PutLittleEndian<std::int32_t>(record + 38, cropBottom_);
    PutLittleEndian<std::int32_t>(record + 42, reference);
    record[46] = mirror_ ? 1 : 0;
    record[47] = scalePP_ ? 1 : 0;
    writer.Write(record, sizeof record);
}

void GraphItem::DoLoad(TCodeRead& reader, std::uint8_t)
{
    std::uint8_t record[SaveSize];
    ReadExactly(reader, record, sizeof record);
    position_ = Position(GetLittleEndian<std::int32_t>(record + 0), GetLittleEndian<std::int32_t>(record + 4));
    flags_ = GetLittleEndian<std::int32_t>(record + 8);
    // Read back as signed, so that an unset unit system of -1, stored as the byte 255, is -1
    // again.
    unitSystem_ = static_cast<std::int8_t>(record[12]);
    refPoint_ = static_cast<std::int8_t>(record[13]);
    angle_ = GetLittleEndian<std::int32_t>(record + 14);
    scaleX_ = GetLittleEndian<std::int32_t>(record + 18);
    scaleY_ = GetLittleEndian<std::int32_t>(record + 22);
    cropTop_ = GetLittleEndian<std::int32_t>(record + 26);
    cropRight_ = GetLittleEndian<std::int32_t>(record + 30);
    cropLeft_ = GetLittleEndian<std::int32_t>(record + 34);
    cropBottom_ = GetLittleEndian<std::int32_t>(record + 38);
    const std::int32_t reference = GetLittleEndian<std::int32_t>(record + 42);
    mirror_ = record[46] != 0;
    scalePP_ = record[47] != 0;

    // The reference is resolved in the owning panel's collection. Without a panel, or when it
    // leads to something other than a graphic file, the element ends up without a file.
    hvnGraphFile* found = nullptr;
    if (const std::shared_ptr<ElementPanel> panel = GetPanel())
        found = dynamic_cast<hvnGraphFile*>(panel->GetGraphFiles().FindByReference(reference));
    // Goes through SetGraphFile so that a page held from an earlier file is given back first.
    SetGraphFile(found);
}

// Thousandths of a degree, folded by one turn at most: 270000 becomes -90000 and 180000 stays. A
// stored angle of more than one and a half turns is not brought fully into range.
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
    // Mirroring reverses the sense of the rotation, so the angle is negated and brought to 0 up to
    // but not including 360000: 30000 gives 330000, 0 gives 0 and -90000 gives 90000.
    std::int32_t angle = 360000 - GetAngle();
    if (angle >= 360000)
        angle -= 360000;
    SetAngle(angle);
    mirror_ = !mirror_;
}

// Finds the scales that make the turned graphic's box fx by fy times its present size. It starts
// from size_, so Update must have run for the present settings, and it leaves the new size to the
// next Update. If no usable scale results, both scales keep their values.
void GraphItem::Scale(double fx, double fy)
{
    // Written as negated comparisons so that NaN is refused along with zero and negative factors.
    if (!(fx > 0.0) || !(fy > 0.0))
        return;
    double sx = 0.0;
    double sy = 0.0;
    // Unturned or upside down, the graphic's sides lie along the box's sides, and each factor
    // applies directly to its own scale.
    if (GetAngle() % 180000 == 0) {
        sx = std::trunc(scaleX_ * fx);
        sy = std::trunc(scaleY_ * fy);
    } else {
        const double bw = std::trunc(size_.x * fx);
        const double bh = std::trunc(size_.y * fy);
        const double r = GetAngle() / 1000.0 * std::numbers::pi / 180.0;
        // Exact at quarter turns: cos(pi / 2) is not 0 in doubles, and the
        // truncation below would lose a unit of the scale.
        const bool quarter = GetAngle() % 90000 == 0;
        // For a graphic of w by h the box measures w * u + h * v across and w * v + h * u up, with
        // u and v the absolute cosine and sine. The code below solves these two equations for w
        // and h.
        const double u = quarter ? 0.0 : std::fabs(std::cos(r));
        const double v = quarter ? 1.0 : std::fabs(std::sin(r));
        const double t = std::fabs(u * u - v * v);
        const Halvorn::Point<double, 0u> page = file_ ? file_->Document.PageSize : Halvorn::Point<double, 0u>();
        const double fullW = page.x * 1000.0;
        const double fullH = page.y * 1000.0;
        const double w0 = fullW - cropLeft_ - cropRight_;
        const double h0 = fullH - cropTop_ - cropBottom_;
        // A graphic cropped to nothing has no scale that gives the box.
        if (!(w0 > 0.0) || !(h0 > 0.0))
            return;
        // The divisor is the absolute cosine of twice the angle and vanishes at 45 degrees, where
        // both equations become the same. Within about 1.4 degrees of that the solution would blow
        // up, so a common factor is used instead.
        if (t > 0.05) {
            double w = (u * bw - v * bh) / t;
            double h = (u * bh - v * bw) / t;
            // The divisor has lost its sign, so beyond 45 degrees a valid solution comes out with
            // both sides negative and is turned round. At a quarter turn with a box of 30000 by
            // 20000, w is -20000 and h is -30000, which become 20000 and 30000.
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
            // Scales are in ten-thousandths, 10000 being full size; the side found is set against
            // the cropped but unscaled side.
            sx = std::trunc(w / w0 * 10000.0);
            sy = std::trunc(h / h0 * 10000.0);
        } else {
            // At 45 degrees both box sides are (w + h) / sqrt(2). Scaled sides of 30000 and 10000
            // give a box of about 28284; if the smaller target is 14142, k is 0.5, and both scales
            // are halved, which keeps their ratio.
            const double k = std::min(bw, bh) * 1.4142135623730951 / (w0 * scaleX_ / 10000.0 + h0 * scaleY_ / 10000.0);
            sx = std::trunc(scaleX_ * k);
            sy = std::trunc(scaleY_ * k);
        }
    }
    // Converting a double outside the range of the integer is undefined behaviour. Infinity and
    // NaN, as from scales of 0 in the division above, are refused here too.
    const auto fits = [](double value) {
        return std::isfinite(value) && value >= std::numeric_limits<std::int32_t>::min() &&
               value <= std::numeric_limits<std::int32_t>::max();
    };
    // Both are tested before either is stored, so the graphic is not left with only one new scale.
    if (!fits(sx) || !fits(sy))
        return;
    scaleX_ = static_cast<std::int32_t>(sx);
    scaleY_ = static_cast<std::int32_t>(sy);
}

bool GraphItem::IsFreelyScalable() const
{
    // At quarter turns the box's width and height each depend on one scale alone. At other angles
    // both scales affect both sides, and with scalePP_ the y scale follows the x scale.
    return GetAngle() % 90000 == 0 && !scalePP_;
}

Halvorn::PdfPlacement GraphItem::GetPagePlacement() const
{
    // The document works in points, 72 to the inch of 25400 micrometres: a crop of 12700 becomes
    // 36.
    const auto points = [](std::int32_t micrometres) { return micrometres / 25400.0 * 72.0; };
    Halvorn::PdfPlacement placement;
    placement.CropLeft = points(cropLeft_);
    placement.CropTop = points(cropTop_);
    placement.CropBottom = points(cropBottom_);
    placement.CropRight = points(cropRight_);
    placement.ScaleX = scaleX_ / 10000.0;
    placement.ScaleY = scaleY_ / 10000.0;
    placement.Mirror = mirror_;
    placement.Rotation = GetAngle() / 1000.0 * std::numbers::pi / 180.0;
    return placement;
}

// Derives everything that depends on the file and the settings. The order matters: the y scale is
// settled and a page is held before the placement is set, and the placed size is read only
// afterwards. It has to run again after a change to the file, scale, crop, angle, mirroring or
// reference point.
void GraphItem::Update()
{
    if (!file_) {
        size_ = Position(0, 0);
        return;
    }
    if (scalePP_)
        scaleY_ = scaleX_;
    // A page is taken only when needed and kept over later updates, so repeated calls do not use
    // up pages.
    if (page_ == 0)
        page_ = file_->PopPage();
    const Halvorn::PdfPlacement placement = GetPagePlacement();
    Halvorn::PdfDocument& document = file_->Document;
    const bool changed = document.SetPlacement(page_, placement);
    const Halvorn::Point<double, 0u> placed = document.GetPlacedSize(page_);
    // The snapshot's page 1 is the element's page as placed.
    if (changed || pageSnapshot_.GetBuffer() != document.GetBuffer())
        pageSnapshot_ = Halvorn::PdfDocument::CopyForKey(document, page_);
    size_ =
        Position(Halvorn::Detail::RoundToInt32(placed.x * 1000.0), Halvorn::Detail::RoundToInt32(placed.y * 1000.0));
    NotifyChanged();

    const Halvorn::Point<double, 0u> page = document.PageSize;
    // The cropped size before scaling and turning: a page 100 mm wide with 5000 cut on the left
    // and on the right gives 90000.
    croppedSize_ = Position(Halvorn::Detail::RoundToInt32(page.x * 1000.0) - cropLeft_ - cropRight_,
                            Halvorn::Detail::RoundToInt32(page.y * 1000.0) - cropTop_ - cropBottom_);
    // For other reference points placementOffset_ keeps its previous value, and the lines after
    // this block use that.
    if (refPoint_ == 10 || (refPoint_ >= 0 && refPoint_ <= 4)) {
        // The cropped, scaled graphic about its reference point, mirrored in
        // x about it, then turned: the lower-left corner of its box.
        const double w = croppedSize_.x * (scaleX_ / 10000.0);
        const double h = croppedSize_.y * (scaleY_ / 10000.0);
        // With the origin in the reference point, 0 is the lower left corner, 1 the upper left, 2
        // the centre, 3 the lower right and 4 the upper right; 10 is treated like 0.
        const bool right = refPoint_ == 3 || refPoint_ == 4;
        const bool top = refPoint_ == 1 || refPoint_ == 4;
        double left = right ? -w : 0.0;
        double bottom = top ? -h : 0.0;
        if (refPoint_ == 2) {
            left = -w / 2.0;
            bottom = -h / 2.0;
        }
        const double c = std::cos(placement.Rotation);
        const double sn = std::sin(placement.Rotation);
        double minX = std::numeric_limits<double>::infinity();
        double minY = minX;
        // Turns the four corners and keeps the smallest x and y. For 100000 by 50000 about the
        // lower left corner at 90 degrees the corners reach from -50000 to 0 in x and from 0 to
        // 100000 in y, so the offset is (-50000, 0).
        for (const double x : {left, left + w})
            for (const double y : {bottom, bottom + h}) {
                const double mx = mirror_ ? -x : x;
                minX = std::min(minX, mx * c - y * sn);
                minY = std::min(minY, mx * sn + y * c);
            }
        placementOffset_ = Position(Halvorn::Detail::RoundToInt32(minX), Halvorn::Detail::RoundToInt32(minY));
    }
    // The same distance seen from the box's corner to the reference point, hence the turned signs.
    refOffset_ = Position(-placementOffset_.x, -placementOffset_.y);
    turnedMin_ = placementOffset_;
    turnedMax_ = Position(placementOffset_.x + size_.x, placementOffset_.y + size_.y);
    RebuildSurfaceCache();
}

// Besides returning the file it marks it for saving, so the flags change although the method is
// const. A file is external for an archive, or when it is not already stored externally and the
// settings keep graphics out of the panel file.
hvnGraphFile* GraphItem::GetGraphFileObject(bool archive) const
{
    const std::shared_ptr<ElementPanel> panel = GetPanel();
    if (!file_ || !panel)
        return nullptr;
    file_->InUse = true;
    file_->External = archive || (!file_->ExternalStored && !panel->GetSettings().GraphicsInFile);
    return file_;
}

// The page is dropped without being pushed back, unlike in ReturnPage. With the pointer cleared,
// later calls and the destructor no longer touch the file.
void GraphItem::ForgetFile(const hvnFreeFormFile& file)
{
    if (file_ == &file) {
        file_ = nullptr;
        page_ = 0;
    }
}

// Does more than return a name: the file chosen becomes the element's file and the geometry is
// updated. An empty result means that the element still has its former file.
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
    // The base answers first and the branches below replace its result; keys without a branch,
    // such as "Angle", keep the base's answer.
    std::optional<PropertyInfo> info = Element::GetProperty(key, false);
    const std::shared_ptr<ElementPanel> panel = GetPanel();
    const wxString unit = FormatInt(GetLengthUnit(*this));
    bool inactive = false;
    if (IsKey(key, L"File")) {
        // Index -1 stands for no selection, when there is no file or no panel.
        const std::int32_t index = panel && file_ ? panel->GetGraphFiles().IndexOf(file_) : -1;
        info = PropertyInfo(L"File", IndexChoice, index, panel ? panel->GetGraphFiles().GetNameList() : wxString(),
                            wxString());
    } else if (IsKey(key, L"RefPoint")) {
        info = MakeChoiceProperty(L"RefPoint", refPoint_, RefPointValues, GetPropertyDisplayName("RefGfxList"),
                                  wxString());
    } else if (IsKey(key, L"ScalePP")) {
        info = PropertyInfo(L"ScalePP", scalePP_, wxString());
    } else if (IsKey(key, L"ScaleX")) {
        // The property is a percentage in ten-thousandths, a hundred times finer than the stored
        // scale: 10000 is shown as 1000000, that is 100 %. SetProperty divides by 100 again.
        info = PropertyInfo(L"ScaleX", TenThousandths, scaleX_ * 100, L"%", wxString());
    } else if (IsKey(key, L"ScaleY")) {
        info = PropertyInfo(L"ScaleY", TenThousandths, scaleY_ * 100, L"%", wxString());
        // While scalePP_ is on, Update would overwrite the value, so it is offered as inactive.
        inactive = scalePP_;
    } else if (IsKey(key, L"CropTop")) {
        info = PropertyInfo(L"CropTop", LengthValue, cropTop_, unit, wxString());
    } else if (IsKey(key, L"CropRight")) {
        info = PropertyInfo(L"CropRight", LengthValue, cropRight_, unit, wxString());
    } else if (IsKey(key, L"CropLeft")) {
        info = PropertyInfo(L"CropLeft", LengthValue, cropLeft_, unit, wxString());
    } else if (IsKey(key, L"CropBottom")) {
        info = PropertyInfo(L"CropBottom", LengthValue, cropBottom_, unit, wxString());
    } else if (IsKey(key, L"Mirror")) {
        info = PropertyInfo(L"Mirror", mirror_, wxString());
    } else if (IsKey(key, L"ExternalLoadPath")) {
        const bool shown = InAdminMode() && file_ && file_->ExternalStored;
        info = PropertyInfo(L"ExternalLoadPath", TextValue, shown ? file_->GetCachePath() : wxString(), wxString());
        inactive = !shown;
    } else if (IsKey(key, L"HasGraphFile")) {
        info = PropertyInfo(L"HasGraphFile", file_ == nullptr, wxString());
        inactive = file_ == nullptr;
    }
    return AdjustProperty(key, std::move(info), includeReadOnly, inactive);
}

// Stores values without calling Update, so several properties can be set before the geometry is
// derived once. The result is true for unknown keys as well.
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
        refPoint_ = value;
    } else if (IsKey(key, L"ScalePP")) {
        scalePP_ = value != 0;
    } else if (IsKey(key, L"ScaleX")) {
        // Whole-number division drops what the stored scale cannot hold: 1000050 becomes 10000.
        scaleX_ = value / 100;
    } else if (IsKey(key, L"ScaleY")) {
        scaleY_ = value / 100;
    } else if (IsKey(key, L"CropTop")) {
        cropTop_ = value;
    } else if (IsKey(key, L"CropRight")) {
        cropRight_ = value;
    } else if (IsKey(key, L"CropLeft")) {
        cropLeft_ = value;
    } else if (IsKey(key, L"CropBottom")) {
        cropBottom_ = value;
    } else if (IsKey(key, L"Mirror")) {
        mirror_ = value != 0;
    }
    return true;
}

const MessageDefs& GraphItem::GetMessageDefs() const
{
    return GraphItemMessageDefs();
}

} // namespace Halvorn::PWCore
