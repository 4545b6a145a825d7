/*
 * Holds one GlyphDrawing pointer for all threads, null until a caller assigns through the returned
 * reference; the object is not owned here.
 */
#include "Engine/Engraving/GlyphDrawing.h"

namespace Halvorn::Mirel {

GlyphDrawing*& InstalledGlyphDrawing()
{
    static GlyphDrawing* drawing = nullptr;
    return drawing;
}

} // namespace Halvorn::Mirel
