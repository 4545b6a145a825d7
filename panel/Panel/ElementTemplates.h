// The templates of a panel's new elements: for each creatable type the
// element last created, whose values the next one of that type starts
// from. The outline has none; the library element's is kept but never used
// as a template.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

namespace Halvorn::PWCore {

class Element;

class ElementTemplates {
public:
    ElementTemplates();
    ElementTemplates(const ElementTemplates&) = delete;
    ElementTemplates& operator=(const ElementTemplates&) = delete;
    ~ElementTemplates();

    // The template of the type; null while there is none or for a type
    // without template.
    Element* Get(std::uint32_t type) const;
    // Keeps the element as the template of its type, destroying the one
    // before; an element of a type without template is destroyed.
    void Set(std::unique_ptr<Element> element);
    // Every template, in the slot order hole, D-hole, curved slot, cut-out,
    // pocket, text engraving, library element, HPGL engraving, engraved
    // shape, group, free contour, printed graphic, bolt; null slots
    // included.
    const std::array<std::unique_ptr<Element>, 13>& GetAll() const { return slots_; }

private:
    std::array<std::unique_ptr<Element>, 13> slots_;
};

} // namespace Halvorn::PWCore
