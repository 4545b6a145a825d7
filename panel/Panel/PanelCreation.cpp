// Making new elements for a panel: from the templates, by dragging a box,
// taken over from another panel, and the low-level insertion every path
// ends in.
#include "Panel/Platte.h"

#include "Other/UserNotices.h"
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

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <unordered_map>
#include <unordered_set>
#include <vector>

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
    // Relies on the numeric order of the type numbers: whatever lies between Group and GraphItem
    // is accepted unless it is excluded here by name or number.
    return type >= ElementTypeNumber::Group && type <= ElementTypeNumber::GraphItem && type != 7 &&
           type != ElementTypeNumber::MacroObject;
}

// Halves go away from zero on both sides: 2.5 gives 3 and -2.5 gives -3.
long RoundHalfAway(double value)
{
    return std::lround(value);
}

// The file an element refers to, and the element pointed at another
// without anything else changing: the contour and HPGL elements' field, the
// graphic's front.
template <class Kind>
const hvnFreeFormFile* FileOf(const Kind& element)
{
    return element.GetFile();
}
const hvnFreeFormFile* FileOf(const GraphItem& element)
{
    return element.GetGraphFile();
}
template <class Kind, class FileKind>
void RepointFile(Kind& element, FileKind* file)
{
    element.SetFile(file);
}
void RepointFile(GraphItem& element, hvnGraphFile* file)
{
    element.RepointGraphFile(file);
}

// Moves the files of the elements from one collection to another: each
// one the first collection holds is taken out (all in one pass), an
// identical file of the other reused, else the file appended there; an
// element whose file the first collection does not hold keeps it, one whose
// file an element before it moved takes what that one got. Each element is
// left referring to its file's new place.
template <class Kind, class FileKind>
void MoveFiles(const std::vector<Kind*>& elements, hvnFreeFormFiles& from, hvnFreeFormFiles& to)
{
    if (elements.empty())
        return;
    std::vector<const hvnFreeFormFile*> files;
    files.reserve(elements.size());
    for (const Kind* element : elements)
        files.push_back(FileOf(*element));
    // The result runs parallel to files, with null for a file that is not held or was already
    // taken for an earlier element. For files A, B, A of which only A is held, taken is A, null,
    // null; the map then knows A alone, so the first and third elements are repointed and the
    // second keeps B.
    std::vector<std::unique_ptr<hvnFreeFormFile>> taken = from.RemoveFiles(files);
    std::vector<std::size_t> moved;
    std::vector<std::unique_ptr<hvnFreeFormFile>> moving;
    for (std::size_t i = 0; i < taken.size(); ++i)
        if (taken[i]) {
            moved.push_back(i);
            moving.push_back(std::move(taken[i]));
        }
    const std::vector<std::int32_t> places = to.AddFiles(std::move(moving));
    // The keys are the files' old addresses and serve for comparison only: a file replaced by an
    // identical one in the other collection may no longer exist, so they must not be dereferenced.
    std::unordered_map<const hvnFreeFormFile*, FileKind*> now;
    for (std::size_t k = 0; k < moved.size(); ++k)
        now.emplace(files[moved[k]], dynamic_cast<FileKind*>(to.GetFile(places[k])));
    for (Kind* element : elements)
        if (const auto found = now.find(FileOf(*element)); found != now.end())
            RepointFile(*element, found->second);
}

// The contour, graphics and HPGL files of the elements moved from the one
// panel's collections to the other's (MoveFiles).
void MoveImportFiles(const std::vector<Element*>& elements, hvnContourFiles& contoursFrom, hvnContourFiles& contoursTo,
                     hvnGraphFiles& graphicsFrom, hvnGraphFiles& graphicsTo, THPGLFiles& engravingsFrom,
                     THPGLFiles& engravingsTo)
{
    std::vector<DXFContour*> contours;
    std::vector<GraphItem*> graphics;
    std::vector<HPGLGravur*> engravings;
    // Elements of other types are passed over, groups among them, so a caller with a group has to
    // pass its members.
    for (Element* element : elements) {
        if (auto* contour = dynamic_cast<DXFContour*>(element))
            contours.push_back(contour);
        else if (auto* graphic = dynamic_cast<GraphItem*>(element))
            graphics.push_back(graphic);
        else if (auto* engraving = dynamic_cast<HPGLGravur*>(element))
            engravings.push_back(engraving);
    }
    MoveFiles<DXFContour, hvnContour>(contours, contoursFrom, contoursTo);
    MoveFiles<GraphItem, hvnGraphFile>(graphics, graphicsFrom, graphicsTo);
    MoveFiles<HPGLGravur, THPGLFile>(engravings, engravingsFrom, engravingsTo);
}

} // namespace

void Platte::MakeIdsUnique(Element& element)
{
    // Members and group are entered into the same set, so their ids differ from one another as
    // well as from those entered before.
    if (const auto* group = dynamic_cast<const Group*>(&element))
        for (Element* member : group->GetAllMembers(true))
            EnterUniqueId(*member, elementIds_);
    EnterUniqueId(element, elementIds_);
}

// Expects an element that is not entered yet: one whose own id is already in the set counts as a
// clash and gets a new id. The loop repeats because a fresh id can be taken too.
void Platte::EnterUniqueId(Element& element, std::set<std::uint32_t>& ids)
{
    while (ids.count(element.GetId()))
        element.SetId(NewElementId());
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
            // The flag is set on the template itself, not on the new element: the copy made below
            // takes it over.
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
    // A border is made afresh even when a template for it exists.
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
            // Other kinds leave the shape as the template or the constructor gave it.
            if (kind == 3)
                shape->SetGravurShape(GravurShape::Line);
            else if (kind == 4)
                shape->SetGravurShape(GravurShape::Rectangle);
            else if (kind == 5)
                shape->SetGravurShape(GravurShape::Ellipse);
            shape->Update();
        }
    // Only an element made without a template needs a tool picked here; a copy starts from the
    // template's settings.
    if (withHook && !pattern &&
        (type == ElementTypeNumber::RectHole || type == ElementTypeNumber::DHole ||
         type == ElementTypeNumber::SlotCircle)) {
        const ToolTable& tools = GetDefaultToolTable(GetProgramSettings());
        element->SetTool(element->FindAutoTool(tools), tools);
    }
    // The hook runs before the element reaches the panel, so its answer 2 drops the element
    // without an undo step to take back.
    if (withHook && EditHook && EditHook(*element) == 2)
        return nullptr;
    Element* placed = PlaceNewElement(std::move(element), point);
    // PlaceNewElement has just added the insertion as the newest undo step, which
    // SplitInsertedContour folds into its own. The result can therefore be a group instead of the
    // contour.
    if (type == ElementTypeNumber::DXFContour)
        return SplitInsertedContour(placed, true);
    return placed;
}

Element* Platte::PlaceNewElement(std::unique_ptr<Element> element, const Halvorn::Point<long, 3u>& point)
{
    if (!element)
        return nullptr;
    // Copied before the position is set, so the next element of this type starts with these
    // settings but not with this point.
    if (std::unique_ptr<Element> pattern = CreateElementCopy(*element, weak_from_this()))
        templates_.Set(std::move(pattern));
    element->SetPosition(point);
    Element* placed = element.release();
    auto step = std::make_unique<UndoStep>(placed, weak_from_this());
    step->InsertElements(true);
    AddUndo(std::move(step));
    LastAction& last = selection_.GetLastAction();
    last.Value = static_cast<std::int32_t>(placed->GetType());
    // Mirrors the previous insertion in the new one, which gives the point one equal step further
    // on: after (100, 50) and (300, 50) it is (500, 50). It must be worked out before
    // PreviousInsertion is overwritten below.
    last.Point =
        Halvorn::Point<long, 3u>(2 * point.x - last.PreviousInsertion.x, 2 * point.y - last.PreviousInsertion.y);
    last.Kind = 1;
    last.PreviousInsertion = point;
    placed->RebuildSurfaceCache();
    return placed;
}

Element* Platte::CreateElementByDrag(std::uint32_t type, std::int32_t kind, const Halvorn::Point<long, 3u>& first,
                                     const Halvorn::Point<long, 3u>& second, std::int32_t unitSystem)
{
    const Halvorn::Point<long, 3u> centre(RoundHalfAway((first.x + second.x) * 0.5),
                                          RoundHalfAway((first.y + second.y) * 0.5));
    // Absolute values let the box be dragged from any corner.
    const std::int32_t width = static_cast<std::int32_t>(std::labs(first.x - second.x));
    const std::int32_t height = static_cast<std::int32_t>(std::labs(first.y - second.y));
    const std::weak_ptr<Platte> self = weak_from_this();
    const ToolTable& tools = GetDefaultToolTable(GetProgramSettings());
    std::unique_ptr<Element> element;
    switch (type) {
    case ElementTypeNumber::Hole: {
        auto hole = std::make_unique<Hole>(self, templates_.Get(type));
        hole->SetCountersunk(0);
        hole->SetThread(0);
        // The diameter comes from the width alone; the height of the box does not count.
        hole->SetDiameter(width);
        element = std::move(hole);
        break;
    }
    case ElementTypeNumber::RectHole: {
        auto cutOut = std::make_unique<RectHole>(self, templates_.Get(type));
        cutOut->SetSize(width, height);
        // The corner radius taken from the template is cut to half the shorter side: a box of 3000
        // by 1000 with radius 800 gets 500. The tool is picked afterwards, when size and radius
        // are final.
        if (cutOut->GetCornerR() > height / 2)
            cutOut->SetCornerR(height / 2);
        if (cutOut->GetCornerR() > width / 2)
            cutOut->SetCornerR(width / 2);
        cutOut->SetTool(cutOut->FindAutoTool(tools), tools);
        element = std::move(cutOut);
        break;
    }
    case ElementTypeNumber::GravurItem: {
        auto shape = std::make_unique<GravurItem>(self, templates_.Get(type));
        if (kind == 4 || kind == 5) {
            shape->SetGravurShape(kind == 4 ? GravurShape::Rectangle : GravurShape::Ellipse);
            shape->SetSize(width, height);
            // The dragged box lies along the axes, so an angle taken from the template is cleared.
            shape->SetAngle(0);
        } else if (kind == 3) {
            // A line without length has no direction to take an angle from.
            if (first.x == second.x && first.y == second.y)
                return nullptr;
            shape->SetGravurShape(GravurShape::Line);
            const double dx = static_cast<double>(second.x - first.x);
            const double dy = static_cast<double>(second.y - first.y);
            // Signed differences keep the direction of the drag: from (0, 0) to (3000, 4000) the
            // angle is 53130 and the length 5000, dragged the other way the angle is -126870. The
            // height stays as the template gave it.
            shape->SetAngle(
                static_cast<std::int32_t>(RoundHalfAway(std::atan2(dy, dx) * 180.0 / std::numbers::pi * 1000.0)));
            shape->SetSize(static_cast<std::int32_t>(RoundHalfAway(std::hypot(dx, dy))), shape->GetHeight());
        }
        element = std::move(shape);
        break;
    }
    default:
        return nullptr;
    }
    element->Update();
    // Blocking messages end the drag before the template, the element list or the undo history has
    // changed.
    if (HasBlockingMessages(element->Validate(tools, false, false)))
        return nullptr;
    element->SetUnitSystem(unitSystem);
    element->Update();
    return PlaceNewElement(std::move(element), centre);
}

// The caller must have released the element, since the append path wraps the bare pointer in a new
// owner. withUndo wins over append; with neither, the element is not put into the list here,
// though its panel, the selection and the outline are still seen to. A null element counts as
// success.
bool Platte::InsertElement(Element* element, bool select, bool withUndo, bool validate, bool append)
{
    if (!element)
        return true;
    if (element->GetPanel().get() != this)
        element->SetPanel(weak_from_this());
    if (validate) {
        const MessageList messages = ValidateElement(*element, GetDefaultToolTable(GetProgramSettings()), true);
        // Blocking messages only bring up the warning; the insertion goes on regardless.
        if (HasBlockingMessages(messages))
            ShowMessageBox(GetProgramSettings(),
                           wxGetTranslation(L"Das Einfügen des Elementes führt zu Fehlern, die vor dem nächsten "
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
    // A null element and an element without a panel end in the same error.
    const std::shared_ptr<Platte> owner = element ? PanelOf(*element) : nullptr;
    if (!owner)
        throw Halvorn::ValueError("Platte::TakeOverImportFile: Owner must not be null.");
    if (owner.get() == this)
        return;
    MoveImportFiles({element}, owner->files_.OwnContourFiles(), files_.OwnContourFiles(), owner->files_.OwnGraphFiles(),
                    files_.OwnGraphFiles(), owner->files_.OwnHPGLFiles(), files_.OwnHPGLFiles());
}

// The files move first, then the element is unlinked or copied, then inserted. This way it already
// refers to this panel's files when it is copied or joins the list.
Element* Platte::TakeOverElement(Element* element, bool select)
{
    if (!element)
        throw Halvorn::ValueError("Platte::TakeOverElement: Element must not be null.");
    const std::shared_ptr<Platte> owner = PanelOf(*element);
    if (!owner)
        throw Halvorn::ValueError("Platte::TakeOverElement: Owner must not be null.");
    owner->GetElementSelection().Deselect(element);
    if (element->GetType() == ElementTypeNumber::Group) {
        const auto* group = dynamic_cast<const Group*>(element);
        if (!group)
            throw Halvorn::Error("Platte::TakeOverElement: Element is supposed to be a group but isn't.");
        // The members' files in one move, not one by one: thousands of
        // members would each search the files moved before theirs.
        std::vector<Element*> members;
        group->ForEachDirectMember([&members](Element& member) { members.push_back(&member); });
        bool sameOwner = true;
        for (const Element* member : members) {
            const std::shared_ptr<Platte> memberOwner = PanelOf(*member);
            if (!memberOwner)
                throw Halvorn::ValueError("Platte::TakeOverImportFile: Owner must not be null.");
            sameOwner = sameOwner && memberOwner == owner;
        }
        // One move between two panels' collections serves only if all these members belong to the
        // group's panel. Otherwise each member's file is fetched from that member's own panel.
        // With this panel as the common owner there is nothing to move.
        if (!sameOwner) {
            for (Element* member : members)
                TakeOverImportFile(member);
        } else if (owner.get() != this) {
            MoveImportFiles(members, owner->files_.OwnContourFiles(), files_.OwnContourFiles(),
                            owner->files_.OwnGraphFiles(), files_.OwnGraphFiles(), owner->files_.OwnHPGLFiles(),
                            files_.OwnHPGLFiles());
        }
    } else {
        TakeOverImportFile(element);
    }
    if (element->GetType() > ElementTypeNumber::GraphItem)
        return nullptr;
    // An element of another panel's list moves over as it is (a group with
    // its thousands of members is not copied member by member); one of this
    // panel or inside a group stays and is copied.
    std::unique_ptr<Element> taken =
        owner.get() != this && owner->IsListed(element) ? owner->UnlinkElement(element) : nullptr;
    if (!taken)
        taken = CreateElementCopy(*element, weak_from_this());
    if (!taken)
        return nullptr;
    Element* inserted = taken.release();
    // Appends without validation and without an undo step, so a caller that wants the transfer
    // undoable has to record it. InsertElement also points the element to this panel and replaces
    // ids already in use here, which one coming from another panel may carry.
    InsertElement(inserted, false, false, false, true);
    if (select)
        AddToSelection(inserted, true, true);
    return inserted;
}

} // namespace Halvorn::PWCore
