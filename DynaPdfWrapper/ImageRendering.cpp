/*
 * Adapts the page renderer to the plain function that the drawing output calls for PDF images.
 */
#include "DynaPdfWrapper/ImageRendering.h"

#include "DynaPdfWrapper/DynaPdfWrapper.h"

namespace Halvorn {

namespace {

BitmapTemplate<unsigned int> RenderPage(const PdfBuffers::PdfDocument& document, std::int32_t page,
                                        const Rect<double, 0u>& clip, const Transformation& placement,
                                        Rect<double, 0u>& area, bool mode, std::int32_t dotsPerInch)
{
    // Made anew for each call, so no state passes between renders; the area is changed through the
    // reference for the caller.
    const DynaPdfWrapper pdf(document.data, document.size);
    return pdf.RenderToRasterBuffer(page, clip, placement, area, mode, dotsPerInch);
}

} // namespace

PdfPageRasterizer PdfImageRasterizer()
{
    return &RenderPage;
}

} // namespace Halvorn
