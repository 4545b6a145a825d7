// The element tools of the menu "&Einfügen", the main toolbar and the
// engraving shapes' drop-down: which element type each command puts the
// canvas into inserting. A menu item and the toolbar tool of the same
// element share a pair of rows, not an id.
#pragma once

#include <array>
#include <cstdint>

struct ElementToolRow {
    int commandId;
    int secondId;    // 0 in every row: it never matches a command
    int elementType; // 0 the selection tool
    int parameter;   // the engraving shape (3 line, 4 rectangle, 5 ellipse) of type 10, else 0
};

// The 27 rows, searched in this order.
extern const std::array<ElementToolRow, 27> ElementToolTable;

// The first row whose command id or second id is the id; null when none is.
const ElementToolRow* FindElementTool(int id);
