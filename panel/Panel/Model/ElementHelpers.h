// Element questions that are no virtual operation but that the panel, the
// validation and the shape recognition share.
#pragma once

#include "Panel/Model/PropertyInfo.h"

#include <cstdint>

namespace Halvorn::PWCore {

class Element;

// The depth the element is machined to, in micrometres: its GetDepth, and
// for an element through the panel the panel's thickness + 500 (0.5 mm
// deeper than the panel is thick); -1 for a through element whose panel no
// longer exists.
std::int32_t GetEffectiveDepth(const Element& element);

// The unit the element's lengths are shown in: the element's own unit
// system when it has one, else its panel's, else millimetres.
std::int32_t GetLengthUnit(const Element& element);

// Whether the two values (lengths or angles) differ by at most the
// tolerance.
inline bool WithinTolerance(std::int32_t a, std::int32_t b, std::int32_t tolerance)
{
    const std::int64_t d = static_cast<std::int64_t>(a) - b;
    return (d < 0 ? -d : d) <= tolerance;
}

// The thickness of the element's panel; without panel that of a panel
// without outline.
std::int32_t GetPanelThickness(const Element& element);

// While the element's AutoTool is on and it has a panel: its FindAutoTool on
// the panel's tool table applied with SetTool (a result of -1 keeps the
// tool). Nothing otherwise.
void ChoosePanelAutoTool(Element& element);

// The "Tool" choice of the milling tools of the panel's tool table that
// reach the element's effective depth, the element's tool selected; without
// panel a choice without tools and nothing selected.
PropertyInfo MakePanelToolProperty(const Element& element);

// The class the shape recognition and the import categories give the
// element: 1 a hole, 2 a threaded hole, 3 a rectangular cut-out, 4 a
// pocket, 5 a free contour; 0 for any other element and for null.
std::int32_t GetSurfaceRecognitionKind(const Element* element);

} // namespace Halvorn::PWCore
