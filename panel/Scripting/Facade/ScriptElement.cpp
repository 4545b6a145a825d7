/*
 * Carries out what scripts do to a single panel element and keeps track of who must delete it. A
 * new wrapper receives its element through TakeNewElement, is named and adjusted, and hands the
 * element over in AddTo; AdoptCopyWhenRemoved lets it start again after a removal. Changes take
 * one of three routes: a property written by key, a direct call between taking a snapshot and
 * adding the undo step, or a direct call without undo. Changes of size or place end by refreshing
 * the panel's extents where needed.
 */
#include "Scripting/Facade/ScriptElement.h"

#include "Other/LengthUnits.h"
#include "Panel/Elements/ElementReading.h"
#include "Panel/Model/Bevel.h"
#include "Panel/Model/Element.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/Platte.h"
#include "Panel/UndoStep.h"
#include "Scripting/Engine/ScriptError.h"
#include "Scripting/Facade/ElementWrapping.h"
#include "Scripting/Facade/Frontpanel.h"
#include "Scripting/Facade/ScriptProperties.h"
#include "Scripting/Facade/ScriptSession.h"
#include "Scripting/Facade/ScriptUnits.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Scripting {

using Halvorn::PWCore::ElementFlags::HelpElement;
using Halvorn::PWCore::ElementFlags::ReverseSide;

namespace {

// A step over the element with its state kept, for a change about to be
// made; null when the element has no live panel.
std::unique_ptr<Halvorn::PWCore::UndoStep> SnapshotStep(Halvorn::PWCore::Element& element)
{
    const std::shared_ptr<Halvorn::PWCore::Platte> panel = Halvorn::PWCore::PanelOf(element);
    if (!panel)
        return nullptr;
    auto step = std::make_unique<Halvorn::PWCore::UndoStep>(&element, panel);
    step->Snapshot();
    return step;
}

// Second half of the pair with SnapshotStep: the snapshot comes before the change, this after it.
// A null step is accepted, so callers need no test for an element without a panel.
void AddStep(Halvorn::PWCore::Element& element, std::unique_ptr<Halvorn::PWCore::UndoStep> step)
{
    if (!step)
        return;
    if (const std::shared_ptr<Halvorn::PWCore::Platte> panel = Halvorn::PWCore::PanelOf(element))
        panel->AddUndo(std::move(step));
}

} // namespace

std::shared_ptr<Frontpanel> RequireCurrentPanel(const ScriptSession& session)
{
    const std::shared_ptr<Frontpanel>& current = session.CurrentFrontpanel();
    if (!current || !current->panel)
        throw ScriptError("No active frontpanel. Create one with 'new Frontpanel(...)' before creating elements.");
    return current;
}

// The weak pointer means that a new element does not keep its panel alive.
std::weak_ptr<Halvorn::PWCore::ElementPanel> PanelForNewElement(const ScriptSession& session)
{
    return RequireCurrentPanel(session)->panel;
}

Element::Element(ScriptSession& session_, std::int32_t typeCode_, const wxString& name_)
    : session(session_), typeCode(typeCode_), name(name_)
{
}

// The element must not be null, as the initialisers already read its type and name.
Element::Element(ScriptSession& session_, Halvorn::PWCore::Element* existingElement)
    : session(session_), typeCode(EltyFromElement(*existingElement)), name(existingElement->GetName()),
      element(existingElement), existing(true), added(true)
{
    element->SetUnitSystem(UnitMillimeter);
    if (element->GetName().empty()) {
        // The name is set first because SetName with an empty text writes the wrapper's present
        // name to the element.
        name = session.MakeDefaultElementName();
        SetName(wxString());
    }
}

Element::~Element()
{
    if (!added)
        delete element;
}

void Element::AddTo(Frontpanel& source, Frontpanel& target)
{
    if (!target.panel)
        return;
    Halvorn::PWCore::Platte& panel = *target.panel;
    // Units are matched before the element is linked or inserted, so the panel receives it already
    // in its own units.
    element->SetUnitSystem(panel.GetUnitSystem());
    if (panel.FindParentGroup(element) != nullptr) {
        element->SetPanel(target.panel);
    } else {
        // The unlinked element is released, not destroyed, because the same pointer goes into
        // InsertElement next.
        if (source.panel)
            source.panel->UnlinkElement(element).release();
        panel.InsertElement(element, false, true, true, true);
    }
    added = true;
}

void Element::TakeNewElement(std::unique_ptr<Halvorn::PWCore::Element> made)
{
    if (!added)
        delete element;
    element = made.release();
    added = false;
}

void Element::AdoptCopyWhenRemoved(const std::shared_ptr<Halvorn::PWCore::Platte>& panel)
{
    if (element == nullptr || !added || BelongsToPanel(*element))
        return;
    std::unique_ptr<Halvorn::PWCore::Element> copy = Halvorn::PWCore::CreateElementCopy(*element, panel);
    // The copy stays in a local owner until nothing more can be refused, so a throw here leaves
    // the wrapper with its old element and flags.
    if (!copy || !copy->CopyFrom(*element))
        throw ScriptError("Element::Duplicate(): Couldn't duplicate element.");
    copy->SetName(element->GetName());
    copy->SetId(element->GetId());
    copy->SetExtensionBytes(element->GetExtensionBytes());
    // The old element is not deleted, since its owner still holds it; the wrapper merely points
    // elsewhere.
    element = copy.release();
    added = false;
}

void Element::ApplyName()
{
    if (name.empty())
        name = session.MakeDefaultElementName();
    SetName(wxString());
}

void Element::SetName(const wxString& text)
{
    // An empty text cannot clear the name; it only writes the current one to the element again.
    if (!text.empty())
        name = text;
    if (element == nullptr)
        return;
    if (BelongsToPanel(*element)) {
        std::unique_ptr<Halvorn::PWCore::UndoStep> step = SnapshotStep(*element);
        element->SetName(name);
        AddStep(*element, std::move(step));
    } else {
        element->SetName(name);
    }
}

void Element::SetWidth(double width)
{
    // Lengths come in millimetres and are stored in thousandths: 12.5 is written as 12500.
    SetNumberProperty(*element, "Width", width * 1000.0);
    RefreshExtents();
}

void Element::SetHeight(double height)
{
    SetNumberProperty(*element, "Height", height * 1000.0);
    RefreshExtents();
}

void Element::Resize(double width, double height)
{
    {
        PendingWrites writes;
        SetNumberProperty(*element, "Width", width * 1000.0);
        SetNumberProperty(*element, "Height", height * 1000.0);
        CommitPendingWrites(*element);
    }
    RefreshExtents();
}

void Element::MoveTo(double x, double y)
{
    // Both coordinates are converted before the move, so a refused y does not leave the element
    // shifted in x alone.
    const Halvorn::PWCore::Element::Position point(Thousandths(x, "X"), Thousandths(y, "Y"));
    element->SetPosition(point);
    element->Update();
    RefreshExtents();
}

void Element::Rescale(double factor)
{
    // A size the model cannot hold would be cut to its longest length
    // without a word.
    const auto size = element->GetSize();
    // Called only for their refusal; the results are dropped. Both sizes are tested before the
    // snapshot, so a refused factor records no step.
    ModelThousandths(static_cast<double>(size.x) * factor, "Width");
    ModelThousandths(static_cast<double>(size.y) * factor, "Height");
    std::unique_ptr<Halvorn::PWCore::UndoStep> step = SnapshotStep(*element);
    element->Scale(factor, factor);
    element->Update();
    if (step) {
        AddStep(*element, std::move(step));
        RefreshExtents();
    }
}

std::vector<double> Element::BoundingBox() const
{
    // The turned corners are offsets from the position, and turning can swap which one is smaller,
    // hence min and max. Position (10000, 5000) with corners (2000, -1000) and (-2000, 1000) gives
    // [8, 4, 12, 6].
    const Halvorn::PWCore::Element::Position p = element->GetPosition();
    const Halvorn::PWCore::Element::Position a = element->GetTurnedBoundsMin();
    const Halvorn::PWCore::Element::Position b = element->GetTurnedBoundsMax();
    return {(p.x + std::min(a.x, b.x)) / 1000.0, (p.y + std::min(a.y, b.y)) / 1000.0,
            (p.x + std::max(a.x, b.x)) / 1000.0, (p.y + std::max(a.y, b.y)) / 1000.0};
}

void Element::MirrorX()
{
    std::unique_ptr<Halvorn::PWCore::UndoStep> step = SnapshotStep(*element);
    element->MirrorX();
    AddStep(*element, std::move(step));
}

void Element::MirrorY()
{
    std::unique_ptr<Halvorn::PWCore::UndoStep> step = SnapshotStep(*element);
    element->MirrorY();
    AddStep(*element, std::move(step));
}

void Element::PutOnReverseSide()
{
    // The first argument selects the flag and the second gives its new state, so other flags are
    // untouched; passing 0 clears it.
    element->SetFlags(ReverseSide, ReverseSide);
    element->Update();
}

void Element::PutOnFrontSide()
{
    element->SetFlags(ReverseSide, 0);
    element->Update();
    RefreshExtents();
}

void Element::SetAngle(double degrees)
{
    SetNumberProperty(*element, "Angle", degrees * 1000.0);
    RefreshExtents();
}

void Element::Rotate(double degrees)
{
    // A stored 350000 turned by 20 gives 370, reduced to 10 and written as 10000. From 10, turning
    // by -30 writes -20000, as fmod keeps the sign. SetAngle does no such reduction.
    const double angle = GetIntProperty(*element, "Angle") / 1000.0 + degrees;
    SetIntProperty(*element, "Angle", Thousandths(std::fmod(angle, 360.0)));
    RefreshExtents();
}

void Element::SetTool(std::int32_t tool)
{
    // Tests whether the element has the property at all, not whether it is switched on.
    const bool automatic = element->GetProperty("AutoTool", true).has_value();
    if (tool == -1) {
        if (automatic)
            SetIntProperty(*element, "AutoTool", 1);
        return;
    }
    // Automatic choice is switched off before the number is written, so the explicit tool is set
    // with it already off.
    if (automatic)
        SetIntProperty(*element, "AutoTool", 0);
    SetIntProperty(*element, "Tool", tool);
}

void Element::SetExtInfo(const wxString& text)
{
    const std::string bytes(text.utf8_string().c_str());
    element->SetExtensionBytes(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

wxString Element::ExtInfo() const
{
    const std::vector<std::uint8_t>& bytes = element->GetExtensionBytes();
    // The length is passed because the stored bytes carry no terminating zero. Bytes that are not
    // valid UTF-8 give an empty text.
    return wxString::FromUTF8(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

void Element::SetHelpElement(bool on)
{
    element->SetFlags(HelpElement, on ? HelpElement : 0);
    element->Update();
}

std::unique_ptr<Element> Element::Duplicate() const
{
    std::unique_ptr<Halvorn::PWCore::Element> copy;
    try {
        copy = Halvorn::PWCore::CreateElementCopy(*element, {});
    } catch (...) {
        throw ScriptError("Element::Duplicate(): Couldn't duplicate element.");
    }
    if (copy && !copy->CopyFrom(*element))
        throw ScriptError("Element::Duplicate(): Couldn't copy element.");
    // The wrapper is built around a borrowed pointer and starts with the added flag set, so if
    // wrapping fails only the local owner deletes the copy. Ownership passes over when the copy is
    // released and the flag cleared.
    std::unique_ptr<Element> wrapper = copy ? MakeElementFromElement(session, copy.get()) : nullptr;
    if (!wrapper)
        throw ScriptError("Element::Duplicate(): Couldn't MakeElementFromElement.");
    // The wrapper owns the copy until a script adds it.
    copy.release();
    wrapper->added = false;
    return wrapper;
}

void Element::SetEdgeMachining(double frontShape, double frontDepth, double rearShape, double rearDepth,
                               bool outerContourOnly)
{
    // Support is checked before anything is written, so a refusal changes nothing.
    Halvorn::PWCore::Bevel* bevel = element->GetBevel();
    if (!element->CanEdgeMachining() || bevel == nullptr)
        throw ScriptError("Element does not support bevelling.");
    // The writes are gathered so that shape, depth and contour setting go in as one change. With
    // front shape 0, rear shape 2 and rear depth 0.5, only the rear values (2 and 500) and the
    // contour setting are written.
    PendingWrites writes;
    if (frontShape != 0) {
        SetIntProperty(*bevel, "Bevel/FrontShape", ModelInteger(frontShape));
        SetNumberProperty(*bevel, "Bevel/FrontDepth", frontDepth * 1000.0);
    }
    if (rearShape != 0) {
        SetIntProperty(*bevel, "Bevel/RevShape", ModelInteger(rearShape));
        SetNumberProperty(*bevel, "Bevel/RevDepth", rearDepth * 1000.0);
    }
    SetIntProperty(*bevel, "Bevel/OuterContourOnly", outerContourOnly ? 1 : 0);
    CommitPendingWrites(*bevel);
}

void Element::RefreshExtents() const
{
    // Does nothing for an element without a live panel, which lets the setters serve a wrapper
    // whose element is not yet added.
    if (const std::shared_ptr<Halvorn::PWCore::Platte> panel = Halvorn::PWCore::PanelOf(*element))
        panel->UpdateExtents(false, false, Halvorn::Box());
}

} // namespace Scripting
