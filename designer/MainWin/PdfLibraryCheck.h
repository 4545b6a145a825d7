// The check of the PDF library at start-up: the library loaded at run time
// must be the one the program was built with.
#pragma once

#include <wx/string.h>

// The version the program was built with.
wxString ExpectedPdfLibraryVersion();
// The version of the library loaded at run time.
wxString LoadedPdfLibraryVersion();

// Empty when the two texts are equal (byte for byte); otherwise the message
// "Es ist nicht die richtige Version der DynaPDF-Bibliothek
// geladen.\n(Erwartet: <expected>, Geladen: <loaded>)", translated.
wxString PdfLibraryVersionMessage(const wxString& expected, const wxString& loaded);
