// Element questions that are no virtual operation but that the panel, the
// validation and the shape recognition share.
#pragma once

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

// The class the shape recognition and the import categories give the
// element: 1 a hole, 2 a threaded hole, 3 a rectangular cut-out, 4 a
// pocket, 5 a free contour; 0 for any other element and for null.
std::int32_t GetSurfaceRecognitionKind(const Element* element);

} // namespace Halvorn::PWCore
