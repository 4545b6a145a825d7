// What the printed graphic hands the displays: its flags, its decoration
// with the image of its page, and whether it prints anything.
#include "Drawing/PdfInstance.h"
#include "DynaPdfWrapper/PdfPreview.h"
#include "Panel/Elements/Border.h"
#include "Panel/Elements/GraphItem.h"
#include "Panel/Model/ElementHelpers.h"
#include "Panel/Model/ElementPanel.h"

#include <algorithm>
#include <numbers>

namespace Halvorn::PWCore {

// Describes the graphic to the displays and tests whether its page shows anything. The decoration
// combines the file's document and hash with the page, size, offset and snapshot held by the
// element, so it shows the state of the last update. The image itself is always taken from page 1
// of the file's document, whereas the blank test renders the element's own snapshot.
DisplayFlags GraphItem::GetDisplayFlags() const
{
    DisplayFlags display;
    if (flags_ & ElementFlags::HelpElement)
        display.bits |= DisplayFlagBits::HelpElement;
    display.bits |= DisplayFlagBits::Printed;
    display.bits |= PrintWhiteDisplayBits(*this);
    display.layer = 0;
    display.side = (flags_ & ElementFlags::ReverseSide) ? 1 : 0;
    return display;
}

ElementDecoration GraphItem::GetDecoration() const
{
    if (!file_)
        return {};
    const Halvorn::PdfDocument& document = file_->Document;
    DecorationGraphic graphic;
    // These are addresses, not copies: the decoration may be used only while this element and its
    // file exist.
    graphic.document = &document;
    graphic.snapshot = &pageSnapshot_;
    graphic.element = this;
    graphic.page = page_;
    // Thousandths of a degree become radians: 90000 gives about 1.571. The turn travels
    // separately, as the image's transformation below only scales and shifts.
    graphic.rotation = GetAngle() / 1000.0 * std::numbers::pi / 180.0;
    graphic.size = size_;
    graphic.placementOffset = placementOffset_;
    graphic.contentHash = file_->ContentHash;

    // The crop window on page 1, in millimetres.
    const Halvorn::Point<double, 0u> nearCorner(cropLeft_ / 1000.0, cropBottom_ / 1000.0);
    const Halvorn::Point<double, 0u> farCorner(document.PageSize.x - cropRight_ / 1000.0,
                                               document.PageSize.y - cropTop_ / 1000.0);
    // A page 100 mm wide cropped by 10 mm left and 20 mm right has corners at 10 and 80, so cw is
    // 70.
    const double cw = std::fabs(farCorner.x - nearCorner.x);
    const double ch = std::fabs(farCorner.y - nearCorner.y);
    const double sx = (mirror_ ? -scaleX_ : scaleX_) / 10000.0;
    const double sy = scaleY_ / 10000.0;
    const double x1 = sx * cw;
    const double y1 = sy * ch;
    // The reference point to the origin.
    double tx = 0.0;
    double ty = 0.0;
    // Mirroring makes x1 negative, so the min and max swap to keep the same corner of the original
    // image. With cw 70 and scale 5000, kind 3 gives x1 35 and tx -35 unmirrored, so the image
    // covers -35 to 0; mirrored, x1 is -35 and tx 35, covering 0 to 35. Kind 0 needs no shift.
    switch (refPoint_) {
    case 1:
        tx = -(mirror_ ? std::max(0.0, x1) : std::min(0.0, x1));
        ty = -std::max(0.0, y1);
        break;
    case 2:
        tx = -(0.0 + x1) / 2.0;
        ty = -(0.0 + y1) / 2.0;
        break;
    case 3:
        tx = -(mirror_ ? std::min(0.0, x1) : std::max(0.0, x1));
        ty = -std::min(0.0, y1);
        break;
    case 4:
        tx = -(mirror_ ? std::min(0.0, x1) : std::max(0.0, x1));
        ty = -std::max(0.0, y1);
        break;
    default:
        break;
    }
    Halvorn::PdfBuffers::PdfDocument bytes;
    bytes.data = std::const_pointer_cast<std::uint8_t[]>(document.GetBuffer());
    bytes.size = document.GetSize();
    bytes.crc = file_->ContentHash;
    graphic.image.emplace(bytes, 1, Halvorn::Rect<double, 0u>(nearCorner, farCorner),
                          Halvorn::Transformation::FromAffine(sx, 0.0, 0.0, sy, tx, ty));
    return graphic;
}

bool GraphItem::IsBlank() const
{
    if (page_ == 0)
        return false;
    // Only page 1 is looked at: the other elements' pages of the snapshot
    // are left out rather than drawn for nothing.
    Halvorn::PdfDocument placed = pageSnapshot_;
    std::erase_if(placed.Placements, [](const auto& entry) { return entry.first != 1; });
    std::erase_if(placed.PlacedSizes, [](const auto& entry) { return entry.first != 1; });
    Halvorn::DynaPDFInstance instance;
    Halvorn::OpenPdfDocument(instance, placed, true);
    std::int32_t width = 0;
    std::int32_t height = 0;
    const std::unique_ptr<std::uint8_t[]> rgb =
        Halvorn::RenderPdfPreview(instance, instance.PageCount(), width, height);
    // A failed rendering counts as not blank, so it is never mistaken for an empty page.
    if (!rgb || width == 0 || height == 0)
        return false;
    // Three bytes per pixel and no padding between rows: 300 x 200 pixels are 180000 bytes.
    // Widening the first factor carries the whole product out in size_t.
    const std::uint8_t* end = rgb.get() + static_cast<std::size_t>(width) * height * 3;
    // Only white is blank: a cyan, magenta or yellow print is printed too.
    for (const std::uint8_t* p = rgb.get(); p != end; p += 3)
        if (p[0] != 255 || p[1] != 255 || p[2] != 255)
            return false;
    return true;
}

} // namespace Halvorn::PWCore
