// The helpers of the element model that live above it, with the element
// classes: the description of an element that its export attributes carry.
// The element classes install them once for the process
// (InstallElementModelHelpers in Elements/); every program that links the
// panel library has them installed before its first element is made.
#pragma once

#include <cstdint>

#include <wx/string.h>

namespace Halvorn::PWCore {

class Element;

struct ElementModelHelpers {
    // The one-line description of an element in the long form (form 0) or
    // the short form (any other form).
    wxString (*describe)(const Element& element, std::int32_t form) = nullptr;
};

// The helpers installed for the process; none until they are installed, and
// then an element's export attributes carry empty descriptions. Not
// synchronised: installed before the first element is made.
ElementModelHelpers& InstalledElementModelHelpers();

} // namespace Halvorn::PWCore
