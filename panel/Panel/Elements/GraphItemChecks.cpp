// The printed graphic's checks: file, material, fonts, crops, angle, scales
// and resolution.
#include "IO/MaterialList.h"
#include "Panel/Elements/Border.h"
#include "Panel/Elements/GraphItem.h"
#include "Panel/Model/ElementPanel.h"

namespace Halvorn::PWCore {

// Gathers the conditions that spoil a printed graphic and raises a numbered message for each, so
// one run can report several at once. Only a graphic without file stops early, because the later
// checks read the file's document. The material checks need a panel with an outline and are passed
// over without one.
MessageList GraphItem::DoValidate(const ToolTable&, bool commit)
{
    if (!file_) {
        RaiseMessage(5);
        return EndValidation(commit);
    }
    const Halvorn::PdfDocument& document = file_->Document;
    const double dpiX = document.MinResolutionX / (scaleX_ / 10000.0);
    const double dpiY = document.MinResolutionY / (scaleY_ / 10000.0);

    const std::shared_ptr<ElementPanel> panel = GetPanel();
    if (const Border* outline = panel ? panel->GetBorder() : nullptr) {
        const MaterialList* materials = outline->GetMaterials();
        if (!(flags_ & ElementFlags::HelpElement)) {
            if (materials && !materials->IsMaterialPrintable(panel->GetMaterial()))
                RaiseMessage(6);
            else if (panel->IsCustomerMaterial())
                RaiseMessage(7);
        }
        if (!outline->IsPrintUPWhite() && !outline->IsPrintFloodWhite() && materials &&
            materials->IsColorPrintable(panel->GetMaterial(), panel->GetMaterialColor()))
            RaiseMessage(13);
    }
    if (!document.FontsUsable)
        RaiseMessage(8);
    // The crops are summed in 64 bits: two large crops overflow 32.
    const double onePoint = 0.35277777777;
    // Page size is in millimetres, crops in thousandths: 100 mm less crops of 60000 and 39800
    // leaves 0.2 mm, which raises 9.
    const double width = document.PageSize.x - (std::int64_t(cropRight_) + cropLeft_) / 1000.0;
    const double height = document.PageSize.y - (std::int64_t(cropBottom_) + cropTop_) / 1000.0;
    if (width <= onePoint || height <= onePoint)
        RaiseMessage(9);
    if (GetAngle() > 180000 || GetAngle() < -180000)
        RaiseMessage(10);
    if (scaleX_ <= 0 || scaleY_ <= 0)
        RaiseMessage(11);
    // 300 dpi printed at 10100 gives 297 and is reported. A scale of 0 or less gives an infinite,
    // undefined or negative value for a positive resolution, fails these tests and is left to
    // message 11.
    if ((dpiX > 0.0 && dpiX < 299.5) || (dpiY > 0.0 && dpiY < 299.5))
        RaiseMessage(12, dpiX, dpiY);
    return EndValidation(commit);
}

} // namespace Halvorn::PWCore
