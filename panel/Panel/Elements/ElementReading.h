// Elements created from their records in a panel file and copied for a
// panel: the element classes by type number.
#pragma once

#include <cstdint>
#include <memory>

namespace Halvorn::PWCore {

class Element;
class ElementPanel;
class TCodeRead;

// A new element of one class for the panel; with a source, made as a copy
// of it (CopyFrom) and so for its record (Element::GetProgramSettings).
using ElementCreator = std::unique_ptr<Element> (*)(std::weak_ptr<ElementPanel> panel, const Element* source);

// Enters the class of the type number; a later entry replaces an earlier
// one. Every element class of this folder, the library element (type 7)
// among them, is known from the start.
void RegisterElementClass(std::uint32_t type, ElementCreator creator);

// A new element of the type number's class for the panel; null for a type
// without class.
std::unique_ptr<Element> CreateElement(std::uint32_t type, std::weak_ptr<ElementPanel> panel);

// Reads the next element record: its header, then the element of the
// record's type loaded with the mode; an unset unit system (-1) becomes 0.
// A record of a type without class is stepped over and gives null. Throws
// TLoadError 10 when no record header can be read or the record ends early.
std::unique_ptr<Element> ReadElement(TCodeRead& reader, std::weak_ptr<ElementPanel> panel, std::uint8_t mode);

// A new element of the source's class for the panel with the source's
// state (CopyFrom); null for type numbers above 15 and types without class.
// Without a panel the copy is made as a copy (ElementCreator's source), for
// the source's record; with one, null also when CopyFrom refuses.
std::unique_ptr<Element> CreateElementCopy(const Element& source, std::weak_ptr<ElementPanel> panel);

} // namespace Halvorn::PWCore
