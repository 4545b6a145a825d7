/*
 * Moves labels by swapping the text and copying the rest, so a moved-from label has an empty text
 * but keeps its other values.
 */
#include "Drawing/GraphicalLabel.h"

namespace Halvorn {

GraphicalLabel::GraphicalLabel(GraphicalLabel&& other) noexcept
    : font(other.font), position(other.position), angle(other.angle), hAlign(other.hAlign), vAlign(other.vAlign),
      color(other.color)
{
    text.swap(other.text);
}

GraphicalLabel& GraphicalLabel::operator=(GraphicalLabel&& other) noexcept
{
    // Without this test a self-assignment would clear the label's own text.
    if (this != &other) {
        text.swap(other.text);
        other.text.clear();
        font = other.font;
        position = other.position;
        angle = other.angle;
        hAlign = other.hAlign;
        vAlign = other.vAlign;
        color = other.color;
    }
    return *this;
}

} // namespace Halvorn
