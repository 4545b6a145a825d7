// The document of one front panel: the element list with the panel outline
// first, the display unit, the panel's thickness, material and engraving
// answers read from the outline (or from the trial override while a change is
// validated), its modified flag with its change listeners, its origin and its
// display switches. A panel is always owned through shared pointers; its
// elements keep weak references to it.
#pragma once

#include "Geometry/Point.h"
#include "Other/SnapSearch.h"
#include "Panel/Closure.h"
#include "Panel/Objects/Contour.h"
#include "Panel/Objects/HPGLFile.h"
#include "Panel/PanelOverride.h"

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <vector>

namespace Halvorn::PWCore {

class Border;
class Element;
class ToolTable;

class Platte : public std::enable_shared_from_this<Platte> {
public:
    Platte() : hpglFiles_(this), contourFiles_(this) {}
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

    // The panel outline: the first element of type 2, null when there is
    // none or it is not a Border.
    Border* GetBorder() const;

    // The display unit of the panel (a LengthUnit).
    std::int32_t GetUnitSystem() const { return unitSystem_; }
    // Stores the display unit; with propagate, also in every top-level
    // element.
    void SetUnitSystem(std::int32_t unit, bool propagate = false);

    // The panel properties. Each answers the trial override when its kind is
    // in force, else the outline's value, else the value of a panel without
    // outline given with each.
    // The thickness in micrometres; the default thickness (2500).
    std::int32_t GetThickness() const;
    // The thickness of a panel without outline, in micrometres.
    void SetDefaultThickness(std::int32_t thickness) { defaultThickness_ = thickness; }
    // The engraving setting (0 automatic, 1 engrave, 2 print); -1.
    std::int32_t GetEngravingColor() const;
    // Whether the print is underlaid with white; true.
    bool GetPrintWhite() const;
    // The material number; 1.
    std::int32_t GetMaterial() const;
    // The material colour number; 1.
    std::int32_t GetMaterialColor() const;
    // Whether the outline is of the customer's material; false.
    bool IsCustomerMaterial() const;
    // Whether the material takes bolts: every material but 50 and 211; true.
    bool MaterialAllowsBolts() const;
    // The outline's material in its material list has the coating value 1;
    // false without outline, without list or for an unknown material. Never
    // reads the trial override.
    bool IsMaterialCoated() const;
    // The same material has any coating; false in the same cases.
    bool HasMaterialCoating() const;
    // Over the engravings that are produced (neither printed nor help
    // elements), group members included: 0 when there are none, 2 when all
    // are milled afterwards, 3 when none is, 1 when they are mixed.
    std::int32_t GetEngravingMillOrder() const;
    // Whether the engravings are machined after the surface treatment: true
    // when all produced engravings are milled afterwards, false when none is,
    // otherwise (none or mixed) IsMaterialCoated.
    bool IsMilledAfterCoating() const;

    // The trial override record, made with kind 7 (none) on first use; it
    // lives as long as the panel. The caller keeps and restores its value
    // and kind around a validation.
    PanelOverride& GetTrialOverride();

    // The change listeners, not owned: the newest is called first, with the
    // new modified state, whenever the flag changes.
    void AddObserver(Closure<void, bool>* observer);
    void RemoveObserver(Closure<void, bool>* observer);
    // Whether the document differs from its saved state.
    bool IsModified() const { return modified_; }
    // Sets the modified flag, telling the listeners when it was clear; gives
    // the previous flag.
    bool SetModified();
    // Clears the modified flag, telling the listeners when it was set. With
    // mark saved, the saved position becomes the current last undo step.
    void ClearModified(bool markSaved);

    // The number of fine engravings on coated material that are not milled
    // afterwards, counted in administrator mode.
    std::int32_t GetFineEngravingCount() const { return fineEngravingCount_; }
    void SetFineEngravingCount(std::int32_t count) { fineEngravingCount_ = count; }

    // The HPGL files the panel's elements show.
    THPGLFiles& GetHPGLFiles() { return hpglFiles_; }
    const THPGLFiles& GetHPGLFiles() const { return hpglFiles_; }
    // The DXF contour files the panel's elements show.
    hvnContourFiles& GetContourFiles() { return contourFiles_; }
    const hvnContourFiles& GetContourFiles() const { return contourFiles_; }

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
    // The override record when the kind in force is one of those given.
    const PanelOverride* OverrideOf(std::int32_t kind) const;
    void Notify(bool modified) const;

    std::list<Closure<void, bool>*> observers_;
    Element* first_ = nullptr;
    Element* last_ = nullptr;
    std::int32_t defaultThickness_ = 2500;
    bool modified_ = false;
    std::unique_ptr<PanelOverride> override_;
    std::int32_t unitSystem_ = 0;
    std::int32_t fineEngravingCount_ = 0;
    Halvorn::Point<long, 3u> origin_;
    THPGLFiles hpglFiles_;
    hvnContourFiles contourFiles_;
    bool showHelpElements_ = true;
    bool showOnlyHelpElements_ = false;
};

// The panel's elements in list order, group members expanded at every depth;
// a group precedes its members only with includeGroups; the outline comes
// first, and only with includeOutline. Empty without panel.
std::vector<Element*> CollectElements(const Platte* panel, bool includeOutline, bool includeGroups);
// The same list.
std::vector<Element*> GetElementList(const Platte* panel, bool includeOutline, bool includeGroups);

// For each id in order, the first element of the panel with that id (the
// outline, groups and group members included); unknown ids are skipped.
// Empty without panel.
std::vector<Element*> FindElementsByIds(const Platte* panel, const std::vector<std::uint32_t>& ids);

} // namespace Halvorn::PWCore
