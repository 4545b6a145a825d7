// What the insertion tool puts on the panel: the element type, the
// engraving shape of an engraved shape and the type's name, and the
// position typed last for an insertion.
#pragma once

#include "Geometry/Point.h"

#include <wx/string.h>

class ElementInsertion {
public:
    // Records the element type (0 for none, the selection tool), the
    // engraving shape (3 line, 4 rectangle, 5 ellipse for type 10, else
    // any) and the type's name.
    void Choose(int type, int engravingShape, const wxString& name);
    int GetElementType() const { return type_; }
    int GetEngravingShape() const { return engravingShape_; }
    const wxString& GetName() const { return name_; }

    // The position the coordinate dialog offers for the next typed
    // insertion: the last one typed, (0, 0) at first.
    const Halvorn::Point<long, 3u>& GetLastTypedPosition() const { return lastTyped_; }
    void SetLastTypedPosition(const Halvorn::Point<long, 3u>& position) { lastTyped_ = position; }

private:
    int type_ = 0;
    int engravingShape_ = 0;
    wxString name_;
    Halvorn::Point<long, 3u> lastTyped_;
};
