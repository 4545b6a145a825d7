// The one-line description of an element for the element tree, the DXF
// import and the export attributes: its kind and, in the long form, its
// main dimension.
#pragma once

#include <cstdint>

#include <wx/string.h>

namespace Halvorn::PWCore {

class Element;

// The long form (form 0) or the short form (any other form): the translated
// kind name ("Bohrung", "Gruppe", ...; help elements "Hilfselement" whatever
// their type), the long form followed by the dimension the kind is known by
// ("BoxSize", "Diameter", "ThreadSize", ...), as display text with its
// unit. A key the element does not have gives an empty dimension text. A
// bolt answers its type, thread and system (untranslated) in both forms.
wxString GetElementDescription(const Element& element, std::int32_t form);

} // namespace Halvorn::PWCore
