// The process's PDF rasteriser: areas of placed PDF pages rendered into
// picture tiles on one job thread at a time. Jobs hand back toolkit images;
// the user-interface thread makes window bitmaps of them.
#pragma once

#include "Drawing/DynaPDFDocPrintable.h"
#include "Drawing/Rasterizer.h"

#include <wx/image.h>

namespace Halvorn {

class DynaPDFRasterizer : public Rasterizer<DynaPDFDocPrintable, wxImage> {
public:
    explicit DynaPDFRasterizer(std::uint32_t maxThreads = 1);
    ~DynaPDFRasterizer() override;

protected:
    // Page 1 as the printable's placement for target page 1 draws it,
    // rendered at the resolution at which the area is size.x x size.y
    // pixels, coloured with the printable's print colour and options. A page
    // that cannot be rendered gives a clear tile, and so does the page of a
    // file whose render was stopped at its deadline or memory bound, now
    // (its refusal noted, RefusedGraphics.h) or before; a request cancelled
    // before or while the pixels are converted an empty picture. Throws
    // Halvorn::ValueError "No placement for target page 1" when the
    // printable has no placement for page 1.
    Out Render(DynaPDFDocPrintable printable, const BitmapCache::Area& area, const Point<long, 0u>& size,
               const std::atomic<std::int32_t>& state, std::any& abortHandle) override;
    // The render's worker is stopped as soon as the job's state says it is
    // cancelled (it is read every few milliseconds while it renders), and
    // the job reads the state before every converted row.
    void Abort(std::any& abortHandle) override;
};

// The process's rasteriser, made on first use (on the user-interface
// thread, which also readies the PDF library there), with one job thread.
DynaPDFRasterizer& GetPdfRasterizer();

// Stops the process's rasteriser and joins its threads, and the renderer's
// idle workers; later requests fail at once as cancelled. Idempotent; nothing when it was never made.
// Programs (and tests) call it before they end: a job still rendering while
// the toolkit and the PDF libraries' statics are destroyed would use them.
void ShutdownPdfRasterizer();

} // namespace Halvorn
