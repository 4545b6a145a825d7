// The texts of the printed order overview.
#pragma once

#include <wx/string.h>

// The order view's page as it is printed: every "&euro;" written as "€"
// and every anchor of plain text, "<a href=" up to the next "</a>" without
// another tag between, replaced by "<!-- a href removed -->"; anchors in
// capitals or with a tag in their text stay.
wxString PrintableOverview(const wxString& page);

// The header of every printed page: "@TITLE@" at the left, "Seite
// @PAGENUM@ von @PAGESCNT@" (the words translated) at the right, a rule
// below.
wxString OverviewPrintHeader();
