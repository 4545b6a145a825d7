// The document of one front panel as its elements see it: the element list,
// the display unit, the panel's thickness, material and engraving answers,
// its origin and its display switches. A panel is always owned through
// shared pointers; its elements keep weak references to it.
//
// The panel outline and the material list are not part of the panel yet:
// until they are, every answer that comes from the outline is the answer of
// a panel without outline.
#pragma once

#include "Geometry/Point.h"
#include "Other/SnapSearch.h"
#include "Panel/Objects/FreeFormFiles.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Halvorn::PWCore {

class Element;
class ToolTable;

class Platte : public std::enable_shared_from_this<Platte> {
public:
    Platte() = default;
    Platte(const Platte&) = delete;
    Platte& operator=(const Platte&) = delete;
    // Destroys every element of the list.
    virtual ~Platte();

    // Appends the element at the end of the list, attaches it to this panel
    // (SetPanel) and gives it back. The panel must be owned by a shared
    // pointer (std::bad_weak_ptr otherwise; the element is then destroyed).
    Element* AppendElement(std::unique_ptr<Element> element);
    // The first element of the list; the others follow through their links.
    Element* GetFirstElement() const { return first_; }

    // Calls the callable for every element in list order, descending into
    // groups. Groups of the list (and those directly in them) are passed too
    // when reportGroups is set.
    void ForEachElement(const std::function<void(Element&)>& callable, bool reportGroups) const;
    // Whether the element is one of the panel's, in a group or not (a group
    // itself is not counted).
    bool ContainsElement(const Element* element) const;
    // The group that directly holds the element, searched in the groups of
    // the list before the element; null for an element at the top level.
    Element* FindParentGroup(const Element* element) const;
    // The search for the snap point nearest the target within the catch
    // distance (micrometres) among every element's snap points, groups'
    // own included.
    SnapSearch FindSnapPoint(const Halvorn::Point<long, 3u>& target, std::int32_t catchDistance) const;
    // Takes the element out of the list, or out of the group that holds it,
    // and hands it back; null when the panel does not hold it.
    std::unique_ptr<Element> UnlinkElement(const Element* element);

    // The one tool table of the system: built on the first call from the tool
    // file "Werkzeug" of the configuration folder, read as UTF-8, under a
    // once-only guard; every later call returns the same table, which lives
    // until the program ends.
    static const ToolTable& GetDefaultToolTable();

    // The display unit of the panel (a LengthUnit).
    std::int32_t GetUnitSystem() const { return unitSystem_; }
    void SetUnitSystem(std::int32_t unit) { unitSystem_ = unit; }

    // The panel thickness in micrometres: the default thickness (2500) of a
    // panel without outline.
    std::int32_t GetThickness() const { return defaultThickness_; }
    // The thickness of a panel without outline, in micrometres.
    void SetDefaultThickness(std::int32_t thickness) { defaultThickness_ = thickness; }
    // The outline's engraving setting (0 automatic, 1 engrave, 2 print);
    // -1 without outline.
    std::int32_t GetEngravingColor() const { return -1; }
    // The material's coating value is 1; false without outline.
    bool IsMaterialCoated() const { return false; }
    // The material has any coating; false without outline.
    bool HasMaterialCoating() const { return false; }
    // The outline is of the customer's material; false without outline.
    bool IsCustomerMaterial() const { return false; }

    // The number of fine engravings on coated material that are not milled
    // afterwards, counted in administrator mode.
    std::int32_t GetFineEngravingCount() const { return fineEngravingCount_; }
    void SetFineEngravingCount(std::int32_t count) { fineEngravingCount_ = count; }

    // The DXF contour files the panel's elements show.
    hvnFreeFormFiles& GetContourFiles() { return contourFiles_; }
    const hvnFreeFormFiles& GetContourFiles() const { return contourFiles_; }

    // The panel's user origin in micrometres.
    const Halvorn::Point<long, 3u>& GetOrigin() const { return origin_; }
    void SetOrigin(const Halvorn::Point<long, 3u>& origin) { origin_ = origin; }

    // Help elements shown ("Hilfselemente darstellen"), only help elements
    // shown ("Nur Hilfselemente darstellen").
    bool GetShowHelpElements() const { return showHelpElements_; }
    void SetShowHelpElements(bool show) { showHelpElements_ = show; }
    bool GetShowOnlyHelpElements() const { return showOnlyHelpElements_; }
    void SetShowOnlyHelpElements(bool only) { showOnlyHelpElements_ = only; }

private:
    Element* first_ = nullptr;
    Element* last_ = nullptr;
    std::int32_t defaultThickness_ = 2500;
    std::int32_t unitSystem_ = 0;
    std::int32_t fineEngravingCount_ = 0;
    Halvorn::Point<long, 3u> origin_;
    hvnFreeFormFiles contourFiles_;
    bool showHelpElements_ = true;
    bool showOnlyHelpElements_ = false;
};

// For each id in order, the first element of the panel with that id; unknown
// ids are skipped. Empty without panel.
std::vector<Element*> FindElementsByIds(const Platte* panel, const std::vector<std::uint32_t>& ids);

} // namespace Halvorn::PWCore
