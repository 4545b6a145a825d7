// The rendering a graphics file's PDF meets on a panel: opened as the
// element draws it (every placement as a page of its own) and its first
// page rendered as the preview, whatever the library makes of it.
#pragma once

#include "Drawing/PdfDocument.h"
#include "Drawing/PdfInstance.h"
#include "DynaPdfWrapper/PdfPreview.h"

#include <cstdint>
#include <memory>

namespace FuzzSupport {

inline void RenderGraphic(const Halvorn::PdfDocument& document)
{
    Halvorn::DynaPDFInstance instance;
    Halvorn::OpenPdfDocument(instance, document, true);
    std::int32_t width = 0;
    std::int32_t height = 0;
    const std::unique_ptr<std::uint8_t[]> rgb =
        Halvorn::RenderPdfPreview(instance, instance.PageCount(), width, height);
    if (rgb && (width <= 0 || height <= 0))
        __builtin_trap();
}

} // namespace FuzzSupport
