// Making new elements for a panel: from the templates, by dragging a box,
// taken over from another panel, and the low-level insertion every path
// ends in.
#include "Panel/Platte.h"

#include "Other/Hooks.h"
#include "Panel/Elements/Border.h"
#include "Panel/Elements/DXFContour.h"
#include "Panel/Elements/ElementReading.h"
#include "Panel/Elements/EngravedElement.h"
#include "Panel/Elements/GraphItem.h"
#include "Panel/Elements/GravurItem.h"
#include "Panel/Elements/Group.h"
#include "Panel/Elements/HPGLGravur.h"
#include "Panel/Elements/Hole.h"
#include "Panel/Elements/RectHole.h"
#include "Panel/Model/Element.h"
#include "Panel/Model/ElementValidation.h"
#include "Panel/UndoStep.h"
#include "Support/Goof.h"
#include "Support/RandomNumbers.h"

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <unordered_set>

#include <wx/intl.h>
#include <wx/msgdlg.h>

namespace Halvorn::PWCore {

namespace {

bool IsEngravingKind(std::uint32_t type)
{
    return type == ElementTypeNumber::TextGravur || type == ElementTypeNumber::HPGLGravur ||
           type == ElementTypeNumber::GravurItem;
}

// The types Platte::CreateElement makes.
bool IsCreatable(std::uint32_t type)
{
    return type >= ElementTypeNumber::Group && type <= ElementTypeNumber::GraphItem && type != 7 &&
           type != ElementTypeNumber::MacroObject;
}

long RoundHalfAway(double value)
{
    return std::lround(value);
}

// Moves the file from one collection to another: an identical file there is
// reused. The file the element should refer to afterwards.
hvnFreeFormFile* MoveFile(hvnFreeFormFile* file, hvnFreeFormFiles& from, hvnFreeFormFiles& to)
{
    if (!file)
        return nullptr;
    const std::int32_t index = from.IndexOf(file);
    std::unique_ptr<hvnFreeFormFile> taken = index >= 0 ? from.RemoveAt(index) : nullptr;
    if (!taken)
        return file;
    return to.GetFile(to.Add(std::move(taken)));
}

} // namespace

void Platte::AddToSelection(Element* element, bool update, bool refuseOutline)
{
    if (!element || IsSelected(element))
        return;
    if (refuseOutline && element->GetType() == ElementTypeNumber::Border)
        return;
    selection_.push_back(element);
    if (update)
        UpdateSelection();
}

void Platte::AddToSelection(const std::vector<Element*>& elements)
{
    std::unordered_set<const Element*> selected(selection_.begin(), selection_.end());
    for (Element* element : elements)
        if (element && element->GetType() != ElementTypeNumber::Border && selected.insert(element).second)
            selection_.push_back(element);
    UpdateSelection();
}

void Platte::MakeIdsUnique(Element& element)
{
    if (const auto* group = dynamic_cast<const Group*>(&element))
        for (Element* member : group->GetAllMembers(true))
            EnterUniqueId(*member, elementIds_);
    EnterUniqueId(element, elementIds_);
}

void Platte::EnterUniqueId(Element& element, std::set<std::uint32_t>& ids)
{
    while (ids.count(element.GetId()))
        element.SetId(Halvorn::NextRandomNumber());
    ids.insert(element.GetId());
}

Element* Platte::CreateElement(std::uint32_t type, std::int32_t kind, const Halvorn::Point<long, 3u>& point,
                               bool withHook)
{
    if (!IsCreatable(type))
        return nullptr;
    const std::weak_ptr<Platte> self = weak_from_this();
    Element* const pattern = templates_.Get(type);
    if (pattern && IsEngravingKind(type) && GetBorder() && HasMaterialCoating()) {
        switch (GetEngravingMillOrder()) {
        case 2:
            pattern->SetFlags(ElementFlags::MillAfterwards, ElementFlags::MillAfterwards);
            break;
        case 3:
            // A fine engraving on material of coating value 1 keeps its flag.
            if (!(IsMaterialCoated() && !pattern->IsCoarseOrNotEngraving()))
                pattern->SetFlags(ElementFlags::MillAfterwards, 0);
            break;
        default:
            break;
        }
    }
    std::unique_ptr<Element> element;
    if (type == ElementTypeNumber::Border)
        element = std::make_unique<Border>(self);
    else if (pattern)
        element = CreateElementCopy(*pattern, self);
    else
        element = PWCore::CreateElement(type, self);
    if (!element)
        return nullptr;
    if (type == ElementTypeNumber::GravurItem)
        if (auto* shape = dynamic_cast<GravurItem*>(element.get())) {
            if (kind == 3)
                shape->Shape = GravurShape::Line;
            else if (kind == 4)
                shape->Shape = GravurShape::Rectangle;
            else if (kind == 5)
                shape->Shape = GravurShape::Ellipse;
            shape->Update();
        }
    if (withHook && !pattern &&
        (type == ElementTypeNumber::RectHole || type == ElementTypeNumber::DHole ||
         type == ElementTypeNumber::SlotCircle)) {
        const ToolTable& tools = GetDefaultToolTable();
        element->SetTool(element->FindAutoTool(tools), tools);
    }
    if (withHook && EditHook && EditHook(*element) == 2)
        return nullptr;
    Element* placed = PlaceNewElement(std::move(element), point);
    if (type == ElementTypeNumber::DXFContour)
        return SplitInsertedContour(placed, true);
    return placed;
}

Element* Platte::PlaceNewElement(std::unique_ptr<Element> element, const Halvorn::Point<long, 3u>& point)
{
    if (!element)
        return nullptr;
    if (std::unique_ptr<Element> pattern = CreateElementCopy(*element, weak_from_this()))
        templates_.Set(std::move(pattern));
    element->SetPosition(point);
    Element* placed = element.release();
    auto step = std::make_unique<UndoStep>(placed, weak_from_this());
    step->InsertElements(true);
    AddUndo(std::move(step));
    lastAction_.Value = static_cast<std::int32_t>(placed->GetType());
    lastAction_.Point = Halvorn::Point<long, 3u>(2 * point.x - lastAction_.PreviousInsertion.x,
                                                 2 * point.y - lastAction_.PreviousInsertion.y);
    lastAction_.Kind = 1;
    lastAction_.PreviousInsertion = point;
    placed->RebuildSurfaceCache();
    return placed;
}

Element* Platte::CreateElementByDrag(std::uint32_t type, std::int32_t kind, const Halvorn::Point<long, 3u>& first,
                                     const Halvorn::Point<long, 3u>& second, std::int32_t unitSystem)
{
    const Halvorn::Point<long, 3u> centre(RoundHalfAway((first.x + second.x) * 0.5),
                                          RoundHalfAway((first.y + second.y) * 0.5));
    const std::int32_t width = static_cast<std::int32_t>(std::labs(first.x - second.x));
    const std::int32_t height = static_cast<std::int32_t>(std::labs(first.y - second.y));
    const std::weak_ptr<Platte> self = weak_from_this();
    const ToolTable& tools = GetDefaultToolTable();
    std::unique_ptr<Element> element;
    switch (type) {
    case ElementTypeNumber::Hole: {
        auto hole = std::make_unique<Hole>(self, templates_.Get(type));
        hole->Countersunk = 0;
        hole->Thread = 0;
        hole->Diameter = width;
        element = std::move(hole);
        break;
    }
    case ElementTypeNumber::RectHole: {
        auto cutOut = std::make_unique<RectHole>(self, templates_.Get(type));
        cutOut->Height = height;
        cutOut->Width = width;
        if (cutOut->CornerR > height / 2)
            cutOut->CornerR = height / 2;
        if (cutOut->CornerR > width / 2)
            cutOut->CornerR = width / 2;
        cutOut->SetTool(cutOut->FindAutoTool(tools), tools);
        element = std::move(cutOut);
        break;
    }
    case ElementTypeNumber::GravurItem: {
        auto shape = std::make_unique<GravurItem>(self, templates_.Get(type));
        if (kind == 4 || kind == 5) {
            shape->Shape = kind == 4 ? GravurShape::Rectangle : GravurShape::Ellipse;
            shape->Height = height;
            shape->Width = width;
            shape->SetAngle(0);
        } else if (kind == 3) {
            if (first.x == second.x && first.y == second.y)
                return nullptr;
            shape->Shape = GravurShape::Line;
            const double dx = static_cast<double>(second.x - first.x);
            const double dy = static_cast<double>(second.y - first.y);
            shape->SetAngle(
                static_cast<std::int32_t>(RoundHalfAway(std::atan2(dy, dx) * 180.0 / std::numbers::pi * 1000.0)));
            shape->Width = static_cast<std::int32_t>(RoundHalfAway(std::hypot(dx, dy)));
        }
        element = std::move(shape);
        break;
    }
    default:
        return nullptr;
    }
    element->Update();
    if (HasBlockingMessages(element->Validate(tools, false, false)))
        return nullptr;
    element->SetUnitSystem(unitSystem);
    element->Update();
    return PlaceNewElement(std::move(element), centre);
}

bool Platte::InsertElement(Element* element, bool select, bool withUndo, bool validate, bool append)
{
    if (!element)
        return true;
    if (element->GetPanel().get() != this)
        element->SetPanel(weak_from_this());
    if (validate) {
        const MessageList messages = ValidateElement(*element, GetDefaultToolTable(), true);
        if (HasBlockingMessages(messages))
            ShowMessageBox(wxGetTranslation(L"Das Einfügen des Elementes führt zu Fehlern, die vor dem nächsten "
                                            L"Speichern behoben werden müssen.\nBitte beachten Sie die Hinweise im "
                                            L"Meldungsfenster"),
                           wxGetTranslation(L"Achtung"), wxOK | wxICON_WARNING);
    }
    if (withUndo) {
        auto step = std::make_unique<UndoStep>(element, weak_from_this());
        step->InsertElements(select);
        AddUndo(std::move(step));
    } else if (append) {
        AppendElement(std::unique_ptr<Element>(element));
        UpdateExtentsAfterInsertion();
        MakeIdsUnique(*element);
    }
    if (select)
        AddToSelection(element, true, true);
    if (dynamic_cast<const EngravedElement*>(element))
        RevalidateOutline();
    return true;
}

void Platte::TakeOverImportFile(Element* element)
{
    const std::shared_ptr<Platte> owner = element ? PanelOf(*element) : nullptr;
    if (!owner)
        throw Halvorn::ValueError("Platte::TakeOverImportFile: Owner must not be null.");
    if (owner.get() == this)
        return;
    if (auto* contour = dynamic_cast<DXFContour*>(element))
        contour->File = dynamic_cast<hvnContour*>(MoveFile(contour->File, owner->contourFiles_, contourFiles_));
    else if (auto* graphic = dynamic_cast<GraphItem*>(element))
        graphic->File = dynamic_cast<hvnGraphFile*>(MoveFile(graphic->File, owner->graphFiles_, graphFiles_));
    else if (auto* hpgl = dynamic_cast<HPGLGravur*>(element))
        hpgl->File = dynamic_cast<THPGLFile*>(MoveFile(hpgl->File, owner->hpglFiles_, hpglFiles_));
}

Element* Platte::TakeOverElement(Element* element, bool select)
{
    if (!element)
        throw Halvorn::ValueError("Platte::TakeOverElement: Element must not be null.");
    const std::shared_ptr<Platte> owner = PanelOf(*element);
    if (!owner)
        throw Halvorn::ValueError("Platte::TakeOverElement: Owner must not be null.");
    owner->Deselect(element);
    if (element->GetType() == ElementTypeNumber::Group) {
        const auto* group = dynamic_cast<const Group*>(element);
        if (!group)
            throw Halvorn::Error("Platte::TakeOverElement: Element is supposed to be a group but isn't.");
        group->ForEachDirectMember([this](Element& member) { TakeOverImportFile(&member); });
    } else {
        TakeOverImportFile(element);
    }
    std::unique_ptr<Element> copy = CreateElementCopy(*element, weak_from_this());
    if (!copy)
        return nullptr;
    Element* inserted = copy.release();
    InsertElement(inserted, false, false, false, true);
    if (select)
        AddToSelection(inserted, true, true);
    return inserted;
}

} // namespace Halvorn::PWCore
