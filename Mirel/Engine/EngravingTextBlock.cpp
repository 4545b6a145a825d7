/*
 * The setters only overwrite fields of settings; no line is laid out again here.
 */
#include "Engine/EngravingTextBlock.h"

namespace Halvorn::Mirel {

void EngravingTextBlock::SetHeight(std::int32_t h)
{
    settings.height = h;
}

void EngravingTextBlock::SetFont(std::int32_t number, std::int32_t kind)
{
    settings.fontNumber = number;
    settings.fontKind = kind;
}

} // namespace Halvorn::Mirel
