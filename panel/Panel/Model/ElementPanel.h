// The panel an element lies on, as the element model, the element classes,
// the imported files and the price calculation ask it: its outline and
// element list, the material answers, the settings stored with it, its
// imported-file collections and the engraving bookkeeping. The panel
// document (Platte) is the one implementation; elements keep a weak
// reference to it, so that a panel that no longer exists counts as no panel.
#pragma once

#include "Geometry/Point.h"
#include "Panel/Model/ElementIdSource.h"
#include "Panel/Model/PanelSettings.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <wx/string.h>

struct GlobalSettingsRecord;
class EscapeWarning;
class hvnContourFiles;
class hvnGraphFiles;
class THPGLFiles;

namespace Halvorn::PWCore {

class Border;
class Element;
class ToolTable;

class ElementPanel {
public:
    // The thickness of a new panel without outline, in micrometres.
    static constexpr std::int32_t DefaultThickness = 2500;

    virtual ~ElementPanel() = default;

    // The tool table of the record's configuration folder: built on the
    // first call for that folder from its tool file "Werkzeug", read as
    // UTF-8, under a lock; every later call for the folder returns the same
    // table, which lives until the program ends.
    static const ToolTable& GetDefaultToolTable(const GlobalSettingsRecord& settings);

    // The first element of the list; the others follow through their links.
    virtual Element* GetFirstElement() const = 0;
    // Calls the callable for every element in list order, descending into
    // groups. Groups of the list (and those directly in them) are passed too
    // when reportGroups is set.
    virtual void ForEachElement(const std::function<void(Element&)>& callable, bool reportGroups) const = 0;
    // The group that directly holds the element when it lies, through
    // groups of type 1, in a group of the list; null for an element at the
    // top level or in a group off the panel.
    virtual Element* FindParentGroup(const Element* element) const = 0;
    // Takes the element out of the list, or out of the group that holds it,
    // and hands it back; null when the panel does not hold it.
    virtual std::unique_ptr<Element> UnlinkElement(const Element* element) = 0;
    // For each id in order, the first element of the panel with that id (the
    // outline, groups and group members included); unknown ids are skipped.
    virtual std::vector<Element*> FindElementsById(const std::vector<std::uint32_t>& ids) const = 0;
    // The panel outline: the first element of type 2, null when there is
    // none or it is not a Border.
    virtual Border* GetBorder() const = 0;

    // The panel properties. Each answers the trial override when its kind is
    // in force, else the outline's value, else the value of a panel without
    // outline given with each.
    // The thickness in micrometres; the default thickness (2500).
    virtual std::int32_t GetThickness() const = 0;
    // The engraving setting (0 automatic, 1 engrave, 2 print); -1.
    virtual std::int32_t GetEngravingColor() const = 0;
    // Whether the print is underlaid with white; true.
    virtual bool GetPrintWhite() const = 0;
    // The material number; 1.
    virtual std::int32_t GetMaterial() const = 0;
    // The material colour number; 1.
    virtual std::int32_t GetMaterialColor() const = 0;
    // Whether the outline is of the customer's material; false.
    virtual bool IsCustomerMaterial() const = 0;
    // Whether the material takes bolts: every material but 50 and 211; true.
    virtual bool MaterialAllowsBolts() const = 0;
    // The outline's material in its material list has the coating value 1;
    // false without outline, without list or for an unknown material. Never
    // reads the trial override.
    virtual bool IsMaterialCoated() const = 0;
    // The same material has any coating; false in the same cases.
    virtual bool HasMaterialCoating() const = 0;
    // Over the engravings that are produced (neither printed nor help
    // elements), group members included: 0 when there are none, 2 when all
    // are milled afterwards, 3 when none is, 1 when they are mixed.
    virtual std::int32_t GetEngravingMillOrder() const = 0;
    // Whether the engravings are machined after the surface treatment: true
    // when all produced engravings are milled afterwards, false when none is,
    // otherwise (none or mixed) IsMaterialCoated.
    virtual bool IsMilledAfterCoating() const = 0;
    // The size in micrometres of the printed part of the panel (which has
    // an outline); (0, 0) when nothing is printed.
    virtual Halvorn::Point<long, 3u> GetPrintExtent() = 0;

    // The settings record of the program the panel belongs to, as the panel
    // was handed it when made: what the program's options dialog changes is
    // seen at once.
    virtual const GlobalSettingsRecord& GetProgramSettings() const = 0;
    // The panel's settings, stored in its panel information block.
    virtual PanelSettings& GetSettings() = 0;
    virtual const PanelSettings& GetSettings() const = 0;
    // The display unit of the panel (a LengthUnit).
    std::int32_t GetUnitSystem() const { return GetSettings().Units; }
    // The panel's user origin in micrometres.
    const Halvorn::Point<long, 3u>& GetOrigin() const { return GetSettings().Origin; }
    // Help elements shown ("Hilfselemente darstellen"), only help elements
    // shown ("Nur Hilfselemente darstellen").
    bool GetShowHelpElements() const { return GetSettings().ShowHelpElements; }
    void SetShowHelpElements(bool show) { GetSettings().ShowHelpElements = show; }
    bool GetShowOnlyHelpElements() const { return GetSettings().HelpElementsOnly; }
    void SetShowOnlyHelpElements(bool only) { GetSettings().HelpElementsOnly = only; }
    // Sets the modified flag, telling the listeners when it was clear; gives
    // the previous flag.
    virtual bool SetModified() = 0;

    // The imported files the panel's elements show: HPGL files, DXF contour
    // files, graphics files.
    virtual THPGLFiles& GetHPGLFiles() = 0;
    virtual const THPGLFiles& GetHPGLFiles() const = 0;
    virtual hvnContourFiles& GetContourFiles() = 0;
    virtual const hvnContourFiles& GetContourFiles() const = 0;
    virtual hvnGraphFiles& GetGraphFiles() = 0;
    virtual const hvnGraphFiles& GetGraphFiles() const = 0;
    // The folder where the external copies of the panel's graphics files
    // are looked for: a path prefix to which their names are appended as
    // they are (no separator is added).
    virtual const wxString& GetExternalFilesFolder() const = 0;

    // The number of fine engravings on coated material that are not milled
    // afterwards, counted in administrator mode.
    virtual std::int32_t GetFineEngravingCount() const = 0;
    virtual void SetFineEngravingCount(std::int32_t count) = 0;
    // The document's warning of a suspicious escape in a text engraving
    // (Font/EscapeWarning.h), given once until the load that clears it.
    virtual EscapeWarning& GetEscapeWarning() = 0;
    // Set when text engravings of an older file had their heights and line
    // distances recalculated while loading; the canvas tells the user.
    virtual void SetCorrectedTextEngravings(bool corrected) = 0;

    // A new id for an element of the panel, from the panel's own random
    // source; any thread.
    std::uint32_t NewElementId() { return elementIds_.Next(); }

private:
    ElementIdSource elementIds_;
};

} // namespace Halvorn::PWCore
