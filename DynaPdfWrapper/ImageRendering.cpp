#include "DynaPdfWrapper/ImageRendering.h"

#include "Drawing/ImageRenderer.h"
#include "DynaPdfWrapper/DynaPdfWrapper.h"

#include <mutex>

namespace Halvorn {

namespace {

BitmapTemplate<unsigned int> RenderPage(const PdfBuffers::PdfDocument& document, std::int32_t page,
                                        const Rect<double, 0u>& clip, const Transformation& placement,
                                        Rect<double, 0u>& area, bool mode, std::int32_t dotsPerInch)
{
    const DynaPdfWrapper pdf(document.data, document.size);
    return pdf.RenderToRasterBuffer(page, clip, placement, area, mode, dotsPerInch);
}

} // namespace

void InstallPdfImageRendering()
{
    static std::once_flag installed;
    std::call_once(installed, [] { InstallPdfPageRasterizer(&RenderPage); });
}

} // namespace Halvorn
