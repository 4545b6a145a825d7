// The symbol of a drawing item that holds a drawing of styled items and the
// attribute texts that go with the drawing's paths (none for most symbols).
#pragma once

#include "Drawing/Drawing.h"
#include "Panel/Model/ElementDrawInfo.h"

#include <memory>
#include <utility>
#include <vector>

namespace Halvorn::PWCore {

class DrawingSymbol : public ElementSymbol {
public:
    explicit DrawingSymbol(Halvorn::Drawing drawing_) : drawing(std::move(drawing_)) {}
    std::unique_ptr<ElementSymbol> Clone() const override { return std::make_unique<DrawingSymbol>(*this); }

    Halvorn::Drawing drawing;
    std::vector<wxString> attributeTexts;
};

// Appends the items, in order, to the draw record's drawing symbol; a record
// without symbol gets a new drawing of them. A symbol of another kind is
// kept and the items are dropped.
inline void AppendToDrawingSymbol(ElementDrawInfo& info, std::vector<Halvorn::DrawingItem> items)
{
    if (!info.symbol) {
        Halvorn::Drawing drawing;
        for (Halvorn::DrawingItem& item : items)
            drawing.Append(std::move(item));
        info.symbol = std::make_unique<DrawingSymbol>(std::move(drawing));
    } else if (auto* symbol = dynamic_cast<DrawingSymbol*>(info.symbol.get())) {
        for (Halvorn::DrawingItem& item : items)
            symbol->drawing.Append(std::move(item));
    }
}

} // namespace Halvorn::PWCore
