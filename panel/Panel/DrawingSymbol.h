// The symbol of a drawing item that holds a drawing of styled items.
#pragma once

#include "Drawing/Drawing.h"
#include "Panel/ElementDrawInfo.h"

#include <memory>
#include <utility>

namespace Halvorn::PWCore {

class DrawingSymbol : public ElementSymbol {
public:
    explicit DrawingSymbol(Halvorn::Drawing drawing_) : drawing(std::move(drawing_)) {}
    std::unique_ptr<ElementSymbol> Clone() const override { return std::make_unique<DrawingSymbol>(*this); }

    Halvorn::Drawing drawing;
};

} // namespace Halvorn::PWCore
