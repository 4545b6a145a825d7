// Installs the engine's font selection and glyph figures of this folder as
// the drawing that engraving glyphs are set up with (Engine/Engraving/GlyphDrawing.h).
#pragma once

namespace Halvorn::Mirel {

// Idempotent; the drawing lives until the process ends.
void InstallGlyphDrawing();

} // namespace Halvorn::Mirel
