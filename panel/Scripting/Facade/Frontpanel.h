// The script-side handle of one panel document: it shares the panel with
// the windows that show it and gives it the name that scripts see. Its
// operations are the panel side of the scripting facade: size, thickness,
// material and colour with their checks, the outline's shape, corners,
// edge machining and remark, the origin and grid, the modified flag, the
// selection and grouping, and adding, moving, removing and finding
// elements. Values of the outline go through its property keys (validated,
// one undo step each). The application derives its own handle, which also
// moves and refreshes the document window.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <wx/string.h>

struct GlobalSettingsRecord;

namespace Halvorn::PWCore {
class Border;
class Element;
class Platte;
} // namespace Halvorn::PWCore

namespace Scripting {

class Element;

class Frontpanel {
public:
    Frontpanel() = default;
    // A handle of the panel (which may be empty) under the name.
    Frontpanel(std::shared_ptr<Halvorn::PWCore::Platte> panel, const wxString& name);
    // A new panel on the program's settings record (lengths in
    // millimetres): its outline placed at (0, 0) in millimetres with the
    // unit's default size, width and height written by key, the history
    // cleared, then thickness, material and colour set with their checks.
    // Throws ScriptError when one of them is refused.
    Frontpanel(const GlobalSettingsRecord& programSettings, const wxString& name, double thickness, double width,
               double height, std::int32_t material, std::int32_t colour);
    virtual ~Frontpanel();
    Frontpanel(const Frontpanel&) = delete;
    Frontpanel& operator=(const Frontpanel&) = delete;

    // Sets the panel's origin to (x, y) millimetres, stored as whole
    // micrometres rounded to the nearest, and marks the panel modified; nothing
    // without a panel. A coordinate that is not finite or does not fit 32
    // bits as micrometres throws ScriptError "Ungültige Eigenschaft.".
    virtual void SetOrigin(double x, double y);

    // Shows or hides the panel's grid; nothing without a panel.
    virtual void SetGrid(bool on);

    // The outline; null without panel or outline.
    Halvorn::PWCore::Border* Outline() const;

    // Thickness, width and height of the outline in millimetres; 0 without
    // outline.
    double Thickness() const;
    double Width() const;
    double Height() const;
    // Checks every element with the thickness first: a blocking message
    // leaves everything as it was and throws "Konnte Dicke der Frontplatte
    // nicht auf <mm, %f> setzen. | " and the messages (heading "Meldungen
    // beim Setzen der Dicke:" and the messages in the error buffer); else
    // the elements' tools follow the thickness and the outline takes it.
    void SetThickness(double millimetres);
    // "Width" and "Height" of the outline by key; nothing without outline.
    void SetWidth(double millimetres);
    void SetHeight(double millimetres);
    // Checks every element with the material (or colour) in trial: a
    // blocking message leaves everything and throws "Konnte Material der
    // Frontplatte nicht auf <n> setzen." (or "Konnte Materialfarbe ...")
    // with the messages. Else the outline takes it; after a material the
    // fine engravings on coated material are milled afterwards, the
    // thickness is checked again and a blocking message of the outline
    // throws "Fehler nach Setzen der Materials." (the material stays).
    void SetMaterial(std::int32_t material);
    void SetMaterialColor(std::int32_t colour);

    // The top-level elements that a script sees: the outline and types
    // without script class left out.
    std::int32_t Count() const;
    // Adds the wrapped element at (x, y) millimetres: placed there (rounded to
    // micrometres; a value without a 32-bit one throws "Ungültige
    // Eigenschaft." first), engravings made by a script milled after the
    // coating as the panel is, unset units synchronised, then moved over
    // from another live panel, only moved when this panel already holds it,
    // else inserted with one undo step and validated. An element that an
    // undo step owns (removed) is added as a copy, which the wrapper then
    // wraps. Throws ScriptError "No frontpanel" without panel.
    void AddElement(Element& wrapper, double x, double y);
    // Places the reference point at (x, y) with one move step when the
    // element belongs to this panel, else moves it as Element::MoveTo.
    // Whether the panel changed (a step was recorded).
    bool MoveElement(Element& wrapper, double x, double y);
    // Takes an element of this panel out with one removal step, which then
    // owns it; nothing for an element this panel does not hold. Whether it
    // was taken out.
    bool RemoveElement(Element& wrapper);
    // Dissolves a group of this panel with one step; nothing for another
    // element. Whether it was dissolved.
    bool Ungroup(Element& wrapper);
    // Groups the selection (the group named when the name is not empty);
    // the new group, null when the selection was empty or no group came of
    // it.
    Halvorn::PWCore::Element* GroupSelection(const wxString& name);
    // Selects an element of this panel (SelectElement clears first).
    void Select(Element& wrapper);
    void SelectElement(Element& wrapper);
    // The first top-level element of exactly that name; null when none.
    Halvorn::PWCore::Element* FindElement(const wxString& name) const;
    // The top-level elements (the outline left out) whose box, taken around
    // the reference point, lies in the box of the corners; edges inside.
    std::vector<Halvorn::PWCore::Element*> ElementsInBoundingBox(double x1, double y1, double x2, double y2) const;
    // The outline takes the free contour's file as its shape ("DXFFile",
    // "Shape" 100) and the contour leaves the panel with one step. Throws
    // "SetBorderContour: Invalid DXFFile" without file and
    // "SetBorderContour: Couldn't find DXFFile." for a file the panel does
    // not hold.
    void SetBorderContour(Element& contour);
    // The edge machining of the outline as one change: a side with shape 0
    // keeps its values.
    void SetEdgeMachining(double frontShape, double frontDepth, double rearShape, double rearDepth);
    // The outline's four corner radii in millimetres, in order.
    void SetCornerRadii(double r1, double r2, double r3, double r4);

    // Writes the panel to the panel file of the name (exactly as given), as
    // a document save does, with its panel information (the ground edge in
    // the old entry). Throws ScriptError "SaveFrontpanel(): no frontpanel"
    // without panel, and "SaveFrontpanel(): Couldn't write file <path>"
    // (the name's full path form) for an empty name, an existing file
    // without overwrite, an existing file that may not be written, and a
    // save that fails or throws.
    void SaveFrontpanel(const wxString& fileName, bool overwrite);

    std::shared_ptr<Halvorn::PWCore::Platte> panel;
    wxString name;
    // Set while this handle is the global frontpanel of a running script.
    bool busy = false;
};

// The default NewFrontpanel hook of a session on the program's settings
// record: a handle with an empty name around a new, empty panel without
// outline made on that record.
std::shared_ptr<Frontpanel> DefaultNewFrontpanel(const GlobalSettingsRecord& programSettings);

// The default NewFrontpanelEx hook of a session on the program's settings
// record: Frontpanel::Frontpanel of the record and the values.
std::shared_ptr<Frontpanel> DefaultNewFrontpanelEx(const GlobalSettingsRecord& programSettings, const wxString& name,
                                                   double thickness, double width, double height, std::int32_t material,
                                                   std::int32_t colour);

} // namespace Scripting
