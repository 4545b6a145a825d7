// The display names of element types, undo steps, repeatable actions and the
// categories of the import element tree. The sources are German texts looked
// up in the program's message catalogues, which give the text itself when
// they have no translation.
#pragma once

#include <cstdint>

#include <wx/string.h>

namespace Halvorn::PWCore {

// The translated name of the element type ("Bohrung" for 3, "Kantenbearbeitung"
// for 60, "HPGL-Datei" for 100, "Fehler!!!" for 0); empty for numbers that
// name no type. Translated anew on every call.
wxString GetElementTypeName(std::int32_t type);

// The translated name of the undo step kind (1 to 14; 1 and 11 are both
// "Einfügen"); empty for other kinds.
wxString GetUndoActionName(std::int32_t kind);

// The translated name of the repeatable action: 1 "Einfügen", 2 "Verschieben",
// 3 "Drehen"; empty for other numbers.
wxString GetRepeatActionName(std::int32_t action);

// The translated name of the import-tree category 0 to 11. The names are
// translated once, at the first call, and keep that language. Throws
// std::out_of_range for another number.
wxString GetElementCategoryName(std::int32_t category);

} // namespace Halvorn::PWCore
