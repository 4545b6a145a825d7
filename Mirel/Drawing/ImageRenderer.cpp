#include "Drawing/ImageRenderer.h"

#include "Support/Goof.h"

namespace Halvorn {

std::optional<RenderedImage> ImageRenderer::RenderImage(const Printable<PdfImage>&, const Placement&,
                                                        const Rect<double, 0u>&, bool) const
{
    throw NotAvailableError("ImageRenderer: no PDF page renderer in this build.");
}

std::optional<RenderedImage> ImageRenderer::RenderGroup(const PrintableGroup<PdfImage>&, const Placement&,
                                                        const Rect<double, 0u>&, bool) const
{
    throw NotAvailableError("ImageRenderer: no PDF page renderer in this build.");
}

} // namespace Halvorn
