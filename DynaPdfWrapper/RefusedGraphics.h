// The printed graphics taken in before whose render was stopped at a bound
// of the renderer's worker (its deadline or its memory, PdfWorkBounds.h):
// from then on each is drawn as a marked placeholder wherever it is shown,
// printed or exported, and its refusal is told the user once.
#pragma once

#include "Drawing/PdfDocument.h"

#include <optional>

#include <wx/string.h>

namespace Halvorn {

// Notes that a render of the graphic whose file is these bytes was stopped
// at a bound, with the refusal's message (the first one noted is kept).
// Nothing for no bytes. Safe on any thread.
void NoteRefusedGraphic(const PdfDocument::Buffer& bytes, const wxString& message);

// The message of the graphic's refusal; none when no render of these bytes
// was stopped (or the bytes are gone).
std::optional<wxString> RefusalOfGraphic(const PdfDocument::Buffer& bytes);

// Logs the graphic's refusal as an error the first time it is asked for a
// refused graphic; nothing on later calls and for graphics not refused.
void TellRefusalOnce(const PdfDocument::Buffer& bytes);

// Forgets every refusal (for the tests).
void ForgetRefusedGraphics();

// The short text of the placeholder: "PDF nicht darstellbar".
wxString PdfPlaceholderText();

} // namespace Halvorn
