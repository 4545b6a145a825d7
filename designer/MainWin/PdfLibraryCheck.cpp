#include "MainWin/PdfLibraryCheck.h"

#include <poppler-version.h>

#include <wx/intl.h>

wxString ExpectedPdfLibraryVersion()
{
    return POPPLER_VERSION;
}

wxString LoadedPdfLibraryVersion()
{
    return wxString::FromUTF8(poppler::version_string());
}

wxString PdfLibraryVersionMessage(const wxString& expected, const wxString& loaded)
{
    if (expected.utf8_string() == loaded.utf8_string())
        return wxString();
    return wxString::Format(wxGetTranslation(wxString::FromUTF8(
                                "Es ist nicht die richtige Version der DynaPDF-Bibliothek geladen.\n(Erwartet: %s, "
                                "Geladen: %s)")),
                            expected, loaded);
}
