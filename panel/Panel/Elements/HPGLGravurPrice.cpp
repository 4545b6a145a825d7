// The HPGL engraving's price and its line on the price sheet.
#include "Panel/Elements/HPGLGravur.h"

#include "Paths/PathQueries.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include <wx/intl.h>

namespace Halvorn::PWCore {

// Adds up the cost of milling the drawing pen by pen, while a printed engraving adds nothing here
// and only asks for a print. Lengths and boxes are measured on the unscaled file in millimetres
// and handed on in micrometres at the element's scale. The price share and the price line depend
// on whether a file is set.
std::optional<double> HPGLGravur::MillingPrice(MillingPricing& pricing) const
{
    if (!file_)
        return 0.0;
    const bool printed = IsPrinted();
    const double s = scaleFactor_ / 1000.0;
    double p = 0;
    for (std::int32_t i = 0; i < file_->PenCount(); ++i) {
        const HpglPen& pen = file_->PenAt(i);
        const std::vector<Halvorn::Path> paths(pen.Paths.begin(), pen.Paths.end());
        const Halvorn::Rect<double, 0u> box = Halvorn::ListBoundingBoxDefault(paths);
        // Rounds to whole micrometres before scaling: 10.0004 mm at scale 500 counts as 10000 and
        // gives 5000.
        const double w = std::round(std::round(std::abs(box.Width()) * 1000) * s);
        const double h = std::round(std::round(std::abs(box.Height()) * 1000) * s);
        // A pen beyond the end of the pen table is priced with a default setting.
        const HPGLPenSetting setting = static_cast<std::size_t>(i) < pens_.size() ? pens_[i] : HPGLPenSetting();
        if (printed)
            continue;
        double length = 0;
        for (const Halvorn::Path& path : paths)
            length += path.Length();
        const std::int32_t penTool = setting.ToolWidth;
        // Thousandths times millimetres are micrometres: 500 times 12.5 gives 6250. The box grows
        // by half a tool width per side.
        p += pricing.EngravePrice(
            static_cast<std::int32_t>(scaleFactor_ * length),
            Halvorn::Point<long, 3u>(static_cast<long>(w) + penTool, static_cast<long>(h) + penTool), penTool,
            IsEngravingFilled(*this, setting.ColorNumber));
        pricing.AddUsedColour(setting.ColorNumber);
    }
    if (printed)
        pricing.RequestPrint();
    return p;
}

PriceShare HPGLGravur::GetPriceShare() const
{
    return EngravingShare(file_ != nullptr);
}

PriceLineText HPGLGravur::GetPriceLineText(std::int32_t panelThickness) const
{
    if (!file_)
        return {wxGetTranslation(L"HPGL-Gravur"), wxGetTranslation(L"No file selected!")};
    return {wxGetTranslation(L"HPGL-Gravur"), PriceLineFileName(file_->Name)};
}

} // namespace Halvorn::PWCore
