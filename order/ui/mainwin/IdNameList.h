// The scripts' country and region lists as the address page shows them.
#pragma once

#include <vector>

#include <wx/string.h>

namespace Expr {
struct Object;
}

// An entry of the scripts' country and region lists.
struct IdAndName {
    wxString id;
    wxString name;
};

// The entries of a vector of (id name) lists; anything that is not a
// vector gives none, and an element that is not such a list is left out.
std::vector<IdAndName> IdNameList(Expr::Object* list);
