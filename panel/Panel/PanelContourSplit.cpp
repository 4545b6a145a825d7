// Splitting a free contour whose contour file holds several contours into a
// group of free contours of one contour each, on their derived files
// "name#1.dxf", "name#2.dxf" ... with the ids of the file plus 1, 2 ...
#include "Panel/Platte.h"

#include "Other/UserNotices.h"
#include "Panel/DerivedContourFiles.h"
#include "Panel/Elements/DXFContour.h"
#include "Panel/Elements/Group.h"
#include "Panel/UndoStep.h"

#include <cmath>
#include <numbers>

namespace Halvorn::PWCore {

namespace {

using Position = Halvorn::Point<long, 3u>;

// Hints after fitting the parts' tools.
constexpr std::int32_t HintToolAdapted = 10007;
constexpr std::int32_t HintNoFittingTool = 10008;

// Callers rely on a true result to cast statically to DXFContour and to use its file without a
// null check. A contour without a file gives false, as does a file with a single contour.
bool IsMultiContour(const Element& element)
{
    const auto* contour = dynamic_cast<const DXFContour*>(&element);
    return contour && contour->GetFile() && contour->GetFile()->GetContourCount() > 1;
}

} // namespace

wxString DerivedContourFileName(const wxString& name, std::int32_t ordinal)
{
    // Older files name their contour files with Windows folders: both
    // separators end the folder part on every system.
    const size_t slash = name.find_last_of(L"/\\");
    // The folder stays in the result; start only tells whether the last dot belongs to the file
    // name. With ordinal 2, "dir\part.dxf" becomes "dir\part#2.dxf", while in "a.b/part" the dot
    // at 1 lies before start 4, so the number goes to the end: "a.b/part#2".
    const size_t start = slash == wxString::npos ? 0 : slash + 1;
    size_t dot = name.rfind(L'.');
    if (dot == wxString::npos || dot < start)
        dot = name.length();
    return name.substr(0, dot) + wxString::Format(L"#%d", ordinal) + name.substr(dot);
}

std::uint32_t DerivedContourFileId(std::uint32_t fileId, std::int32_t ordinal)
{
    // Unsigned arithmetic wraps around as the stored ids do.
    return fileId + static_cast<std::uint32_t>(ordinal);
}

// Numbers the surfaces straight through the layers: layers of 2 and 3 surfaces give ordinals 1 to
// 5. The source must have a file; the parts are handed back without being put on the panel.
std::vector<std::unique_ptr<Element>> Platte::MakeContourParts(const DXFContour& source)
{
    std::vector<std::unique_ptr<Element>> parts;
    const hvnContour& file = *source.GetFile();
    std::int32_t ordinal = 0;
    for (const hvnContour::Layer& layer : file.Contours)
        for (const Halvorn::SurfaceUnion& surface : layer) {
            ++ordinal;
            const std::uint32_t id = DerivedContourFileId(file.FileId, ordinal);
            // The id depends only on the source file's id and the ordinal, so splitting a contour
            // of the same file again shares the derived files already held instead of adding more.
            auto* derived = dynamic_cast<hvnContour*>(files_.OwnContourFiles().FindById(id));
            if (!derived) {
                std::unique_ptr<hvnFreeFormFile> made = files_.OwnContourFiles().NewFile(this);
                auto* contour = static_cast<hvnContour*>(made.get());
                contour->Contours = {hvnContour::Layer{surface}};
                contour->FileId = id;
                contour->ComputeBounds();
                contour->Name = DerivedContourFileName(file.Name, ordinal);
                derived = static_cast<hvnContour*>(
                    files_.OwnContourFiles().GetFile(files_.OwnContourFiles().Add(std::move(made))));
            }
            auto part = std::make_unique<DXFContour>(weak_from_this(), &source);
            part->SetFile(derived);
            // The surface keeps its coordinates in the derived file, so the part's place follows
            // from the centre of its own bounds. With centre (2000, 0), contour offset (-500, 0)
            // and scale factor 2000, the offset is 2 * 1500 = 3000 along x; an angle of 90000
            // turns it to (0, 3000).
            const Position centre(std::lround((derived->BoundsMin.x + derived->BoundsMax.x) / 2.0),
                                  std::lround((derived->BoundsMin.y + derived->BoundsMax.y) / 2.0));
            const double scale = source.GetScaleFactor() / 1000.0;
            Position offset(std::lround(scale * static_cast<double>(centre.x + source.GetContourOffset().x)),
                            std::lround(scale * static_cast<double>(centre.y + source.GetContourOffset().y)));
            // Mirroring has to come before the turn: (3000, 0) becomes (-3000, 0) and at 90
            // degrees ends at (0, -3000). Mirrored after the turn it would stay at (0, 3000).
            if (source.IsMirrored())
                offset.x = -offset.x;
            const double angle = source.GetAngle() / 1000.0 * std::numbers::pi / 180.0;
            const double c = std::cos(angle);
            const double s = std::sin(angle);
            const Position position = source.GetPosition();
            // The fraction is dropped toward zero here, 1499.9 to 1499 and -1499.9 to -1499, while
            // the centre and offset above are rounded.
            part->SetPosition(Position(position.x + static_cast<long>(std::trunc(offset.x * c - offset.y * s)),
                                       position.y + static_cast<long>(std::trunc(offset.x * s + offset.y * c))));
            part->SetRefPoint(RefPointKind::Centre);
            part->Update();
            parts.push_back(std::move(part));
        }
    files_.OwnContourFiles().UpdateNameList();
    return parts;
}

void Platte::FitPartTools(Group& group)
{
    const ToolTable& tools = GetDefaultToolTable(GetProgramSettings());
    bool adapted = false;
    bool failed = false;
    // Results are gathered over the whole group, so each hint shows at most once however many
    // parts it concerns; both can appear.
    for (Element* member : group.GetLeafMembers())
        if (auto* contour = dynamic_cast<DXFContour*>(member)) {
            const std::int32_t result = contour->FitTool(tools);
            if (result == 1) {
                contour->Update();
                adapted = true;
            } else if (result == 2) {
                failed = true;
            }
        }
    if (adapted)
        ShowHintMessage(GetProgramSettings(), HintToolAdapted, false, nullptr);
    if (failed)
        ShowHintMessage(GetProgramSettings(), HintNoFittingTool, false, nullptr);
}

// Takes the element over and gives back either the same one or a group in its place, so the caller
// must go on with the result.
std::unique_ptr<Element> Platte::SplitMultiContours(std::unique_ptr<Element> element, bool fitTools,
                                                    bool dropUndoHistory)
{
    if (!element)
        return element;
    if (auto* group = dynamic_cast<Group*>(element.get())) {
        bool any = false;
        group->ForEachDirectMember([&any](Element& member) { any = any || IsMultiContour(member); });
        if (!any)
            return element;
        // Each multi-contour member gives way to a group of its parts at its
        // place; deeper groups are left as they are.
        const std::int32_t angle = group->GetAngle();
        // The group stays empty until the members are added again below. Replacing them inside the
        // vector keeps their order, and each original lives until its parts have been made from
        // it.
        std::vector<std::unique_ptr<Element>> members = group->Clear();
        for (std::unique_ptr<Element>& member : members)
            if (IsMultiContour(*member)) {
                auto split = std::make_unique<Group>(weak_from_this());
                split->SetMembers(MakeContourParts(static_cast<const DXFContour&>(*member)));
                if (fitTools)
                    FitPartTools(*split);
                member = std::move(split);
            }
        for (std::unique_ptr<Element>& member : members)
            group->AddMember(std::move(member));
        group->RecomputeReference();
        group->Update();
        // The angle read before Clear goes back on last, once the reference has been worked out
        // from the new members.
        group->SetAngle(angle);
    } else if (IsMultiContour(*element)) {
        auto split = std::make_unique<Group>(weak_from_this());
        split->SetMembers(MakeContourParts(static_cast<const DXFContour&>(*element)));
        if (fitTools)
            FitPartTools(*split);
        element = std::move(split);
    } else {
        return element;
    }
    // Reached only after a split; the unchanged cases have returned above and leave the history
    // alone.
    if (dropUndoHistory)
        history_.ClearUndo();
    return element;
}

void Platte::MakeDxfContourFromElement(Element* element, bool groupResult)
{
    if (!element || !IsMultiContour(*element) || !ContainsElement(element))
        return;
    const auto& source = static_cast<const DXFContour&>(*element);
    // Looked up while the element is still in place, so that the parts go into the group it came
    // from.
    Element* parent = FindParentGroup(element);
    ClearSelection(0);
    auto removal = std::make_unique<UndoStep>(element, weak_from_this());
    removal->RemoveElements();
    std::vector<UndoStep::Entry> entries;
    for (std::unique_ptr<Element>& part : MakeContourParts(source))
        entries.push_back({part.release(), parent});
    auto insertion = std::make_unique<UndoStep>(std::move(entries), weak_from_this());
    insertion->InsertElements(true);
    // Grouping adds a third step after removal and insertion, and SplitInsertedContour counts on
    // exactly these three. Without grouping, the insertion hangs on the removal and one undo takes
    // back both.
    if (groupResult) {
        AddUndo(std::move(removal));
        AddUndo(std::move(insertion));
        GroupSelection(true);
    } else {
        removal->AddTrailingStep(std::move(insertion));
        AddUndo(std::move(removal));
        UpdateSelection();
        UpdateExtents(false, false, Halvorn::Box());
    }
}

Element* Platte::SplitInsertedContour(Element* element, bool fitTools)
{
    if (!element || !IsMultiContour(*element) || !ContainsElement(element) || history_.GetUndoCount() == 0)
        return element;
    const std::int32_t before = history_.GetUndoCount();
    MakeDxfContourFromElement(element, true);
    // With 5 steps before, a full split leaves 8, and folding the last 4 brings the count back to
    // 5. Any other count means there are no such four steps to fold, so the history is left as it
    // is.
    if (history_.GetUndoCount() != before + 3)
        return GetSelection().empty() ? element : GetSelection().front();
    // The caller's insertion, the removal of the original, the insertion of
    // the parts and their grouping make one step: undone once, the panel is
    // as it was before the insertion.
    Group* group = history_.FoldLastSteps(4, UndoKind::GroupedSelectionReset).GetGroup();
    if (fitTools && group)
        FitPartTools(*group);
    return group;
}

} // namespace Halvorn::PWCore
