/*
 * Turns script calls on a panel handle into changes of the shared panel model, taking lengths in
 * millimetres and handing the model thousandths of them. Thickness, material and colour are tried
 * on the panel first and written only once CheckElementMessages has let the messages pass, while
 * width, height, contour, edges and corners go through the outline's property keys. Moving,
 * removing, ungrouping and selecting ask IsInPanel first; those that change the panel build an
 * UndoStep, carry it out and hand it to the panel. The wrapper's added flag then records that the
 * wrapper no longer owns its element. Setters and queries put up with a handle without panel,
 * whereas AddElement and SaveFrontpanel throw.
 */
#include "Scripting/Facade/Frontpanel.h"

#include "Other/LengthUnits.h"
#include "Panel/Elements/Border.h"
#include "Panel/Elements/DXFContour.h"
#include "Panel/Elements/EngravedElement.h"
#include "Panel/Elements/Group.h"
#include "Panel/Model/Element.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/Model/PanelFileWriter.h"
#include "Panel/PanelOverride.h"
#include "Panel/Platte.h"
#include "Panel/UndoStep.h"
#include "Scripting/Engine/ScriptError.h"
#include "Scripting/Facade/ElementMessages.h"
#include "Scripting/Facade/ElementWrapping.h"
#include "Scripting/Facade/ScriptElement.h"
#include "Scripting/Facade/ScriptProperties.h"
#include "Scripting/Facade/ScriptUnits.h"

#include <utility>

#include <wx/filename.h>
#include <wx/intl.h>

namespace Scripting {

using Halvorn::PWCore::Platte;
using Position = Halvorn::Point<long, 3u>;

namespace {

// Puts one value of the panel's trial override in force for as long as it
// lives.
class TrialOverride {
public:
    // The override is the panel's own object, held by reference, so checks run on the panel see
    // the trial value at once. Only the field that belongs to the kind is replaced; the other
    // keeps what it held.
    TrialOverride(Platte& panel, std::int32_t kind, std::int32_t value)
        : override_(panel.GetTrialOverride()), saved_(override_)
    {
        if (kind == Halvorn::PWCore::PanelOverride::KindMaterial)
            override_.Material = value;
        else
            override_.MaterialColor = value;
        override_.Kind = kind;
    }
    // Runs on an exception too, so a check that throws cannot leave the trial value in force.
    ~TrialOverride() { override_ = saved_; }
    // A copy would save the trial value as if it were the real one, or put the old one back twice.
    TrialOverride(const TrialOverride&) = delete;
    TrialOverride& operator=(const TrialOverride&) = delete;

private:
    // Must stay declared before saved_, because members are initialised in this order and saved_
    // is copied through this reference.
    Halvorn::PWCore::PanelOverride& override_;
    Halvorn::PWCore::PanelOverride saved_;
};

// Whether the element lies in this panel (its list or a group of it).
bool IsInPanel(const Halvorn::PWCore::Element& element, const Platte& panel)
{
    // Holding the right panel pointer is not enough: an element can name this panel as its own
    // without having been inserted yet, so both conditions are asked.
    return BelongsToPanel(element) && Halvorn::PWCore::PanelOf(element).get() == &panel;
}

} // namespace

Frontpanel::Frontpanel(std::shared_ptr<Platte> panel_, const wxString& name_) : panel(std::move(panel_)), name(name_)
{
}

// If one of the checked setters throws, construction fails and the panel made here is released
// with the member, so a script never gets a half-made handle.
Frontpanel::Frontpanel(const GlobalSettingsRecord& programSettings, const wxString& name_, double thickness,
                       double width, double height, std::int32_t material, std::int32_t colour)
    : panel(std::make_shared<Platte>(programSettings)), name(name_)
{
    auto made = std::make_unique<Halvorn::PWCore::Border>(panel);
    // Taken before the move below empties made; from then on the panel owns the outline and this
    // pointer only refers to it.
    Halvorn::PWCore::Border* outline = made.get();
    panel->PlaceNewElement(std::move(made), Position(0, 0));
    outline->SetUnitSystem(UnitMillimeter);
    outline->SetDefaultSize();
    // Gives the outline 3 mm to start with; the requested thickness comes later through
    // SetThickness, which can refuse it.
    outline->SetThickness(3000);
    SetIntProperty(*outline, "Width", Thousandths(width));
    SetIntProperty(*outline, "Height", Thousandths(height));
    // Comes after the writes by key, so that the steps they record for setting up the outline
    // cannot be undone by the user.
    panel->GetUndoHistory().ClearUndo();
    panel->ClearSelection(0);
    SetThickness(thickness);
    SetMaterial(material);
    SetMaterialColor(colour);
    outline->Update();
}

Frontpanel::~Frontpanel() = default;

void Frontpanel::SetOrigin(double x, double y)
{
    if (!panel)
        return;
    // Both coordinates are converted before the call, so one that is refused leaves the origin and
    // the modified flag alone.
    panel->SetOrigin(Position(Thousandths(x), Thousandths(y)));
    panel->SetModified();
}

void Frontpanel::SetGrid(bool on)
{
    if (panel)
        panel->GetSettings().GridView = on;
}

Halvorn::PWCore::Border* Frontpanel::Outline() const
{
    // Asked from the panel on each call and not kept, and still owned by the panel: callers must
    // not delete it.
    return panel ? panel->GetBorder() : nullptr;
}

double Frontpanel::Thickness() const
{
    const Halvorn::PWCore::Border* outline = Outline();
    // The divisor is a double so that fractions survive: 2500 gives 2.5, where whole-number
    // division would give 2.
    return outline ? outline->GetThickness() / 1000.0 : 0;
}

double Frontpanel::Width() const
{
    const Halvorn::PWCore::Border* outline = Outline();
    return outline ? outline->GetWidth() / 1000.0 : 0;
}

double Frontpanel::Height() const
{
    const Halvorn::PWCore::Border* outline = Outline();
    return outline ? outline->GetHeight() / 1000.0 : 0;
}

void Frontpanel::SetThickness(double millimetres)
{
    if (!panel)
        return;
    const std::int32_t thickness = Thousandths(millimetres);
    // Throws on a blocking message, so it has to stand before the first change below. For 2.5 mm
    // the elements are checked with 2500.
    CheckElementMessages(
        panel->ValidateWithThickness(thickness, false),
        wxString::Format(wxGetTranslation(L"Konnte Dicke der Frontplatte nicht auf %f setzen."), millimetres),
        wxGetTranslation(L"Meldungen beim Setzen der Dicke:"));
    panel->CheckThicknessChange(thickness);
    if (Halvorn::PWCore::Border* outline = Outline())
        outline->SetThickness(thickness);
}

void Frontpanel::SetWidth(double millimetres)
{
    // Hands over the product without rounding it here, unlike the constructor, which rounds with
    // Thousandths and writes an integer.
    if (Halvorn::PWCore::Border* outline = Outline())
        SetNumberProperty(*outline, "Width", millimetres * 1000.0);
}

void Frontpanel::SetHeight(double millimetres)
{
    if (Halvorn::PWCore::Border* outline = Outline())
        SetNumberProperty(*outline, "Height", millimetres * 1000.0);
}

void Frontpanel::SetMaterial(std::int32_t material)
{
    Halvorn::PWCore::Border* outline = Outline();
    if (outline == nullptr)
        return;
    const wxString heading = wxGetTranslation(L"Meldungen beim Setzen des Materials:");
    // Declared outside the block so that the messages outlive the trial.
    Halvorn::PWCore::MessageList messages;
    {
        // The block ends the trial before the messages are judged and before the outline takes the
        // value, so the rest of the method works on the panel's real state.
        TrialOverride trial(*panel, Halvorn::PWCore::PanelOverride::KindMaterial, material);
        messages = panel->ValidateMaterialChange();
    }
    CheckElementMessages(
        messages, wxString::Format(wxGetTranslation(L"Konnte Material der Frontplatte nicht auf %i setzen."), material),
        heading);
    // The -1 fills the place of the colour, which is not being set here; SetMaterialColor passes
    // it in the place of the material.
    outline->UpdateMat(material, -1);
    panel->SetMillAfterwardsForCoating(true);
    panel->CheckThicknessChange(panel->GetThickness());
    panel->RevalidateOutline();
    // A second check, on the outline as it now stands. When it throws inside the constructor, the
    // colour is never reached.
    CheckElementMessages(outline->GetMessages(1), wxGetTranslation(L"Fehler nach Setzen der Materials."), heading);
}

void Frontpanel::SetMaterialColor(std::int32_t colour)
{
    Halvorn::PWCore::Border* outline = Outline();
    if (outline == nullptr)
        return;
    Halvorn::PWCore::MessageList messages;
    {
        TrialOverride trial(*panel, Halvorn::PWCore::PanelOverride::KindMaterialColor, colour);
        messages = panel->ValidateMaterialChange();
    }
    CheckElementMessages(
        messages,
        wxString::Format(wxGetTranslation(L"Konnte Materialfarbe der Frontplatte nicht auf %i setzen."), colour),
        wxGetTranslation(L"Meldungen beim Setzen der Materialfarbe:"));
    outline->UpdateMat(-1, colour);
}

std::int32_t Frontpanel::Count() const
{
    std::int32_t count = 0;
    if (panel)
        for (const Halvorn::PWCore::Element* e = panel->GetFirstElement(); e != nullptr; e = e->GetNext())
            ++count;
    // One entry is taken off for the outline: a list of four gives 3, and an empty list gives 0
    // instead of -1.
    return count > 0 ? count - 1 : 0;
}

void Frontpanel::AddElement(Element& wrapper, double x, double y)
{
    if (!panel)
        throw ScriptError("No frontpanel");
    if (wrapper.element == nullptr)
        return;
    // Converted ahead of everything that changes the wrapper or the panel, so a refused coordinate
    // has no effect.
    const Position point(Thousandths(x, "X"), Thousandths(y, "Y"));
    // May give the wrapper another element, which is why the reference below is taken only
    // afterwards.
    wrapper.AdoptCopyWhenRemoved(panel);
    Halvorn::PWCore::Element& element = *wrapper.element;
    element.SetPosition(point);
    // Only engravings the script made itself follow the panel here; an existing one keeps its
    // flag. The first argument names the bit and the second its value, so 0 clears it.
    if (!wrapper.existing && dynamic_cast<Halvorn::PWCore::EngravedElement*>(&element) != nullptr)
        element.SetFlags(Halvorn::PWCore::ElementFlags::MillAfterwards,
                         panel->IsMilledAfterCoating() ? Halvorn::PWCore::ElementFlags::MillAfterwards : 0);
    if (element.GetUnitSystem() == -1)
        element.SyncUnits();
    // Three cases follow. An element of another live panel goes over through the virtual AddTo,
    // which lets a group bring its members along. One that is not in this panel, or whose panel is
    // gone, is inserted. One already held here has only been given its new position above.
    const std::shared_ptr<Platte> owner = Halvorn::PWCore::PanelOf(element);
    if (owner && owner != panel) {
        Frontpanel source(owner, wxString());
        wrapper.AddTo(source, *this);
    } else if (!IsInPanel(element, *panel)) {
        panel->InsertElement(&element, false, true, true, true);
    }
    wrapper.added = true;
    element.Update();
    panel->UpdateExtents(false, false, Halvorn::Box());
}

bool Frontpanel::MoveElement(Element& wrapper, double x, double y)
{
    if (wrapper.element == nullptr)
        return false;
    // Without a step here, the wrapper moves its element by itself, and false tells the caller
    // that this panel recorded nothing.
    if (!panel || !IsInPanel(*wrapper.element, *panel)) {
        wrapper.MoveTo(x, y);
        return false;
    }
    const Position point(Thousandths(x, "X"), Thousandths(y, "Y"));
    // The step is built and given a zero move while the element still stands at its old place;
    // SetPosition does the real move. Setting the position first would hand the step an element
    // that has already moved.
    auto step = std::make_unique<Halvorn::PWCore::UndoStep>(wrapper.element, panel);
    step->Move(Position(0, 0), false);
    panel->AddUndo(std::move(step));
    wrapper.element->SetPosition(point);
    wrapper.element->Update();
    panel->UpdateExtents(false, false, Halvorn::Box());
    return true;
}

bool Frontpanel::RemoveElement(Element& wrapper)
{
    if (wrapper.element == nullptr || !panel || !IsInPanel(*wrapper.element, *panel))
        return false;
    auto step = std::make_unique<Halvorn::PWCore::UndoStep>(wrapper.element, panel);
    step->RemoveElements();
    panel->AddUndo(std::move(step));
    // The element now belongs to the undo step, so the wrapper must not delete it. Adding it again
    // later goes through AdoptCopyWhenRemoved in AddElement.
    wrapper.added = true;
    return true;
}

bool Frontpanel::Ungroup(Element& wrapper)
{
    auto* group = dynamic_cast<Halvorn::PWCore::Group*>(wrapper.element);
    // The type number is compared as well, because the cast alone also accepts classes derived
    // from Group. A wrapper without element ends here too, since casting null gives null.
    if (group == nullptr || group->GetType() != Halvorn::PWCore::ElementTypeNumber::Group || !panel ||
        !IsInPanel(*group, *panel))
        return false;
    // Collected before the step runs, because dissolving the group changes the very membership
    // being walked. The step is built over the members, not over the group.
    std::vector<Halvorn::PWCore::Element*> members;
    group->ForEachDirectMember([&members](Halvorn::PWCore::Element& member) { members.push_back(&member); });
    auto step = std::make_unique<Halvorn::PWCore::UndoStep>(members, panel);
    step->Ungroup(group);
    panel->AddUndo(std::move(step));
    // The step owns the group while it is done; the wrapper must not.
    wrapper.added = true;
    return true;
}

Halvorn::PWCore::Element* Frontpanel::GroupSelection(const wxString& groupName)
{
    if (!panel || panel->GetSelection().empty())
        return nullptr;
    auto step = std::make_unique<Halvorn::PWCore::UndoStep>(panel->GetSelection(), panel);
    step->Group(true, false);
    // Grouping changes the selection, so it is read again: a new group is expected at its front,
    // and its type decides whether there is one.
    Halvorn::PWCore::Element* first = panel->GetSelection().empty() ? nullptr : panel->GetSelection().front();
    const bool grouped = first != nullptr && first->GetType() == Halvorn::PWCore::ElementTypeNumber::Group;
    if (grouped && !groupName.empty())
        first->SetName(groupName);
    panel->AddUndo(std::move(step));
    return grouped ? first : nullptr;
}

void Frontpanel::Select(Element& wrapper)
{
    if (wrapper.element != nullptr && panel && IsInPanel(*wrapper.element, *panel))
        panel->SelectElement(wrapper.element, false, true, true);
}

void Frontpanel::SelectElement(Element& wrapper)
{
    if (!panel)
        return;
    // Clears before Select checks the element, so the old selection goes even when the element is
    // not one of this panel.
    panel->ClearSelection(0);
    Select(wrapper);
}

Halvorn::PWCore::Element* Frontpanel::FindElement(const wxString& elementName) const
{
    if (panel)
        for (Halvorn::PWCore::Element* e = panel->GetFirstElement(); e != nullptr; e = e->GetNext())
            if (e->GetName() == elementName)
                return e;
    return nullptr;
}

// The corners are in millimetres and are not sorted: (x1, y1) must be the lower left one, and
// swapped corners find nothing.
std::vector<Halvorn::PWCore::Element*> Frontpanel::ElementsInBoundingBox(double x1, double y1, double x2,
                                                                         double y2) const
{
    std::vector<Halvorn::PWCore::Element*> inside;
    if (!panel)
        return inside;
    const Halvorn::PWCore::Element* outline = Outline();
    for (Halvorn::PWCore::Element* e = panel->GetFirstElement(); e != nullptr; e = e->GetNext()) {
        if (e == outline || e->GetType() == Halvorn::PWCore::ElementTypeNumber::Border)
            continue;
        const Position p = e->GetPosition();
        const Position s = e->GetSize();
        // Position and size are whole thousandths: position 10000 with size 4000 spans 8.0 to
        // 12.0. The halves are cut towards zero, so a size of 1001 counts as 500 on either side.
        const double left = (p.x + s.x / -2) / 1000.0;
        const double right = (p.x + s.x / 2) / 1000.0;
        const double bottom = (p.y + s.y / -2) / 1000.0;
        const double top = (p.y + s.y / 2) / 1000.0;
        if (x1 <= left && y1 <= bottom && x2 >= right && y2 >= top)
            inside.push_back(e);
    }
    return inside;
}

void Frontpanel::SetBorderContour(Element& contour)
{
    if (!panel || contour.element == nullptr)
        return;
    // The contour moves over before its file is looked up, because the index written below counts
    // in this panel's own list of contour files.
    const std::shared_ptr<Platte> owner = Halvorn::PWCore::PanelOf(*contour.element);
    if (owner && owner != panel) {
        Frontpanel source(owner, wxString());
        contour.AddTo(source, *this);
    }
    const auto* element = dynamic_cast<const Halvorn::PWCore::DXFContour*>(contour.element);
    if (element == nullptr || element->GetFile() == nullptr)
        throw ScriptError("SetBorderContour: Invalid DXFFile");
    const std::int32_t index = panel->GetContourFiles().IndexOf(element->GetFile());
    if (index == -1)
        throw ScriptError("SetBorderContour: Couldn't find DXFFile.");
    // The file is written before the shape, so the outline already names its contour when the
    // shape turns to 100.
    if (Halvorn::PWCore::Border* outline = Outline()) {
        SetIntProperty(*outline, "DXFFile", index);
        SetIntProperty(*outline, "Shape", 100);
    }
    // The result is ignored on purpose: a contour that was never inserted has nothing to be taken
    // out of.
    RemoveElement(contour);
    panel->UpdateExtents(false, false, Halvorn::Box());
}

void Frontpanel::SetEdgeMachining(double frontShape, double frontDepth, double rearShape, double rearDepth)
{
    Halvorn::PWCore::Border* outline = Outline();
    // Has to exist before the first write, so that up to four keys reach the outline together in
    // CommitPendingWrites. With (1, 0.5, 0, 2) the front gets shape 1 and depth 500, and the rear
    // depth 2 is ignored.
    PendingWrites writes;
    if (outline != nullptr) {
        if (frontShape != 0) {
            SetIntProperty(*outline, "Bevel/FrontShape", ModelInteger(frontShape));
            SetNumberProperty(*outline, "Bevel/FrontDepth", frontDepth * 1000.0);
        }
        if (rearShape != 0) {
            SetIntProperty(*outline, "Bevel/RevShape", ModelInteger(rearShape));
            SetNumberProperty(*outline, "Bevel/RevDepth", rearDepth * 1000.0);
        }
        CommitPendingWrites(*outline);
    }
}

void Frontpanel::SetCornerRadii(double r1, double r2, double r3, double r4)
{
    Halvorn::PWCore::Border* outline = Outline();
    if (outline == nullptr)
        return;
    // Four separate writes, not gathered as in SetEdgeMachining; the first key carries no number.
    SetNumberProperty(*outline, "CornerR", r1 * 1000.0);
    SetNumberProperty(*outline, "CornerR2", r2 * 1000.0);
    SetNumberProperty(*outline, "CornerR3", r3 * 1000.0);
    SetNumberProperty(*outline, "CornerR4", r4 * 1000.0);
}

void Frontpanel::SaveFrontpanel(const wxString& fileName, bool overwrite)
{
    if (!panel)
        throw ScriptError("SaveFrontpanel(): no frontpanel");
    Halvorn::PWCore::PanelInfoBlock block{};
    Platte::FillPanelInfo(*panel, block, true);
    const wxFileName file(fileName);
    const wxString path = file.GetFullPath();
    // Made once up front, so that a refusal before the save and a failure during it give the
    // script the same error.
    const ScriptError refused(wxString::Format("SaveFrontpanel(): Couldn't write file %s", path));
    // Only the right to write is asked: opening the file here would empty it
    // before the save, which replaces it whole.
    if (path.empty() || (file.FileExists() && (!overwrite || !wxFileName::IsFileWritable(path))))
        throw refused;
    // Stays false when SaveToFile throws, which is how the swallowed exception still ends in the
    // error below.
    bool saved = false;
    try {
        wxString archive;
        saved = panel->SaveToFile(path, &block, archive, false, true);
    } catch (...) {
        // Whatever stopped the save, the script learns that it failed.
    }
    if (!saved)
        throw refused;
}

std::shared_ptr<Frontpanel> DefaultNewFrontpanel(const GlobalSettingsRecord& programSettings)
{
    // Without an outline the size queries give 0, and SetWidth, SetHeight, SetMaterial and
    // SetMaterialColor do nothing.
    return std::make_shared<Frontpanel>(std::make_shared<Platte>(programSettings), wxString());
}

std::shared_ptr<Frontpanel> DefaultNewFrontpanelEx(const GlobalSettingsRecord& programSettings, const wxString& name,
                                                   double thickness, double width, double height, std::int32_t material,
                                                   std::int32_t colour)
{
    return std::make_shared<Frontpanel>(programSettings, name, thickness, width, height, material, colour);
}

} // namespace Scripting
