// The script-side wrapper of one panel element, the base of the fifteen
// element wrappers. A wrapper that a script constructor made owns its
// element until the element goes into a panel, a group or an undo step of a
// panel; the added flag says that it no longer does, and the destructor
// deletes the element only while the flag is clear. Wrappers of elements
// taken from a panel start with the flag set.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <wx/string.h>

namespace Halvorn::PWCore {
class Element;
class ElementPanel;
class Platte;
} // namespace Halvorn::PWCore

namespace Scripting {

class Frontpanel;
class ScriptSession;

// The script element types, one per element class; 0 when none fits.
namespace ScriptElementType {
inline constexpr std::int32_t None = 0;
inline constexpr std::int32_t DrillHole = 1;
inline constexpr std::int32_t RectHole = 2;
inline constexpr std::int32_t DHole = 3;
inline constexpr std::int32_t CurvedSlot = 4;
inline constexpr std::int32_t Cavity = 5;
inline constexpr std::int32_t DxfContour = 6;
inline constexpr std::int32_t TextEngraving = 7;
inline constexpr std::int32_t HpglEngraving = 8;
inline constexpr std::int32_t Line = 9;
inline constexpr std::int32_t Rectangle = 10;
inline constexpr std::int32_t Ellipse = 11;
inline constexpr std::int32_t Group = 12;
inline constexpr std::int32_t Bolt = 13;
inline constexpr std::int32_t PressNut = 14;
inline constexpr std::int32_t PrintGraphic = 15;
inline constexpr std::int32_t Last = PrintGraphic;
} // namespace ScriptElementType

// The session's current panel's handle; throws ScriptError "No active
// frontpanel. Create one with 'new Frontpanel(...)' before creating
// elements." when there is none or it has no panel.
std::shared_ptr<Frontpanel> RequireCurrentPanel(const ScriptSession& session);
// The panel of RequireCurrentPanel, as new elements take it.
std::weak_ptr<Halvorn::PWCore::ElementPanel> PanelForNewElement(const ScriptSession& session);

class Element {
public:
    // A wrapper that a script constructor of the session fills: the type
    // code and the name given, no element yet, both flags clear.
    Element(ScriptSession& session, std::int32_t typeCode, const wxString& name);
    // A wrapper of an element that exists, for the session: the type by
    // EltyFromElement, the element's name, both flags set, the element's
    // units millimetres; an unnamed element gets the session's next default
    // name (through an undo step when it belongs to its panel).
    Element(ScriptSession& session, Halvorn::PWCore::Element* existingElement);
    // Deletes the element while the added flag is clear.
    virtual ~Element();
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    // Makes the element part of the target's panel: the target's units;
    // linked only when one of the target's groups holds it, else taken out
    // of the source's panel (when it has one) and inserted into the target
    // with one undo step, validated; then added.
    virtual void AddTo(Frontpanel& source, Frontpanel& target);

    // Construction: the element the class constructor made for the panel
    // becomes the wrapper's (owned); one it had before is deleted while it
    // still owned it.
    void TakeNewElement(std::unique_ptr<Halvorn::PWCore::Element> made);
    // A wrapper that no longer owns an element outside every panel (an undo
    // step owns it: a removal, through this wrapper or another one) takes a
    // copy of it for the panel, with its name, identifier and extra
    // information, which it owns until the copy goes in. Throws ScriptError
    // "Element::Duplicate(): Couldn't duplicate element." when no copy can
    // be made. Nothing for any other wrapper.
    void AdoptCopyWhenRemoved(const std::shared_ptr<Halvorn::PWCore::Platte>& panel);
    // An empty name becomes the session's next default name
    // (ScriptSession::MakeDefaultElementName, which constructors and wrappers
    // of unnamed elements share); then SetName("").
    void ApplyName();
    // A non-empty text becomes the wrapper's name; then the wrapper's name
    // becomes the element's, through an undo step when the element belongs
    // to its panel. Nothing for the element without one.
    void SetName(const wxString& text);

    // Size and place, in millimetres. The setters write "Width" and
    // "Height" by key (validated, undo steps); Resize writes both as one
    // change. Each then refreshes the panel's extents.
    void SetWidth(double width);
    void SetHeight(double height);
    void Resize(double width, double height);
    // Moves the reference point to (x, y) rounded to micrometres, updates, and
    // refreshes the extents; no undo step. A coordinate without a 32-bit
    // micrometre value throws "Ungültige Eigenschaft." before anything
    // moves.
    void MoveTo(double x, double y);
    // Scales by the factor, with one undo step while the element has a
    // panel. A factor that gives a width or height the model cannot hold
    // throws ModelThousandths's refusal ("Width", "Height") before anything
    // changes.
    void Rescale(double factor);
    // [min x, min y, max x, max y] of the turned box in millimetres.
    std::vector<double> BoundingBox() const;
    // Mirrors with one undo step while the element has a panel.
    void MirrorX();
    void MirrorY();
    // The reverse-side flag, without check or undo step; the front side
    // also refreshes the extents.
    void PutOnReverseSide();
    void PutOnFrontSide();
    // "Angle" by key: degrees x 1000 as given, or the angle plus the
    // degrees taken modulo 360 (sign kept); then the extents.
    void SetAngle(double degrees);
    void Rotate(double degrees);
    // -1: the automatic tool when the element has one (else nothing);
    // another number: no automatic tool, then "Tool".
    void SetTool(std::int32_t tool);
    // The UTF-8 bytes of the text up to a first zero as the element's extra
    // information.
    void SetExtInfo(const wxString& text);
    wxString ExtInfo() const;
    // The help-element flag, then Update.
    void SetHelpElement(bool on);
    // A copy of the element in no panel, for the wrapper's session, with a
    // new default name; throws
    // ScriptError "Element::Duplicate(): Couldn't duplicate element.",
    // "... Couldn't copy element." or "... Couldn't MakeElementFromElement.".
    std::unique_ptr<Element> Duplicate() const;
    // The edge machining of the element: a side whose shape is 0 keeps its
    // values; the outer-contour setting always. Throws ScriptError "Element
    // does not support bevelling." for an element without edge machining.
    void SetEdgeMachining(double frontShape, double frontDepth, double rearShape, double rearDepth,
                          bool outerContourOnly);
    // Platte::UpdateExtents of the element's panel while it exists.
    void RefreshExtents() const;

    // The session whose scripts the wrapper serves; it outlives the wrapper.
    ScriptSession& session;
    // The script element type (ScriptElementType).
    std::int32_t typeCode = ScriptElementType::None;
    wxString name;
    Halvorn::PWCore::Element* element = nullptr;
    // Made around an element that already existed.
    bool existing = false;
    // The wrapper no longer owns the element (see above). An element that
    // is then in no panel is owned by an undo step (a removal): adding it
    // again adds a copy.
    bool added = false;
};

} // namespace Scripting
