/*
 * Gathers what the actions' conditions ask about the current page. ReadToolState fills the part
 * about the tool, and ReadPageState starts from it and adds the selection, history, printing and
 * view. These are values of that moment, but the production flags are fetched from the panel
 * later, at the first ask. A state must therefore not be used after its page is gone.
 */
#include "MainWin/Actions/PageState.h"

#include "Canvas/CanvasPlatte.h"

#include "IO/MaterialList.h"
#include "Panel/Elements/Border.h"
#include "Panel/Model/ElementNames.h"
#include "Panel/Platte.h"

namespace {

using Halvorn::PWCore::Platte;

// Printing: a panel without outline prints; customer material never; else
// the material's printing flag.
bool PrintingPossible(const Platte& panel)
{
    const Halvorn::PWCore::Border* outline = panel.GetBorder();
    if (outline == nullptr)
        return true;
    if (panel.IsCustomerMaterial())
        return false;
    // An outline without its own material list is judged by the list that belongs to the panel's
    // program settings.
    const Halvorn::PWCore::MaterialList& materials =
        outline->GetMaterials() != nullptr ? *outline->GetMaterials()
                                           : Halvorn::PWCore::GetOutlineMaterialList(panel.GetProgramSettings());
    return materials.IsMaterialPrintable(outline->GetMaterial());
}

} // namespace

bool PageState::Inserts(std::uint32_t type) const
{
    // toolParameter is compared with an element type only while the insertion tool is active.
    return document && tool == hvnCanvasPlatte::InsertionTool && toolParameter == static_cast<int>(type);
}

const PageState::Production& PageState::ReadProduction() const
{
    // The answer is kept in a mutable member, so that const callers can fill it. A later change of
    // the selection is not seen by this state; a new one must be read.
    if (!production_) {
        Production read;
        // One call delivers both values: the flags as its result, the priority through the
        // pointer.
        if (panel != nullptr)
            read.flags = panel->GetElementSelection().GetPriority(&read.priority);
        production_ = read;
    }
    return *production_;
}

std::int32_t PageState::ProductionFlags() const
{
    return ReadProduction().flags;
}

std::int32_t PageState::Priority() const
{
    return ReadProduction().priority;
}

bool PageState::WantsPoint() const
{
    return document && (tool == hvnCanvasPlatte::InsertionTool || tool == hvnCanvasPlatte::OriginTool);
}

PageState ReadToolState(hvnCanvasPlatte* canvas)
{
    PageState state;
    if (canvas == nullptr)
        return state;
    state.document = true;
    state.canvas = canvas;
    // A plain pointer, which does not keep the panel alive.
    state.panel = canvas->GetPanel().get();
    state.tool = canvas->GetTool();
    state.toolParameter = canvas->GetToolParameter();
    state.coordinateInputMode = canvas->GetCoordinateInputMode();
    return state;
}

PageState ReadPageState(hvnCanvasPlatte* canvas, int openDocuments)
{
    PageState state = ReadToolState(canvas);
    // Set before the test for null, so that the number of open documents is right even without a
    // current page.
    state.openDocuments = openDocuments;
    if (canvas == nullptr)
        return state;
    Platte& panel = *canvas->GetPanel();
    state.selected = panel.GetSelectionCount();
    state.undoCount = panel.GetUndoCount();
    state.undoKind = panel.GetUndoHistory().GetUndoKind();
    state.redoCount = panel.GetRedoCount();
    state.redoKind = panel.GetUndoHistory().GetRedoKind();
    state.repeatKind = panel.GetElementSelection().GetLastAction().Kind;
    state.allScalable = panel.GetElementSelection().IsScalable();
    state.canMirror = panel.SelectionCanMirror();
    state.nested = panel.SelectionHasNestedElements();
    // One group among the selected elements is enough, whatever the others are.
    for (const Halvorn::PWCore::Element* element : panel.GetSelection())
        state.groupSelected = state.groupSelected || element->GetType() == Halvorn::PWCore::ElementTypeNumber::Group;
    state.canSave = canvas->CanSave();
    state.printable = PrintingPossible(panel);
    // The tests for conversion and combining look at this flattened list, while the group test
    // above looks at the selected elements themselves.
    const std::vector<Halvorn::PWCore::Element*> flat = Halvorn::PWCore::CollectSelectedElements(panel.GetSelection());
    using namespace Halvorn::PWCore::ElementTypeNumber;
    // These types are those of the next two tests together; a type added to one of them belongs
    // here too, or CanConvert would hold back its item.
    state.convertible = Halvorn::PWCore::ListHasElementType(flat, {Hole, RectHole, Plane}, false);
    state.holesOrCutouts = Halvorn::PWCore::ListHasElementType(flat, {Hole, RectHole}, false);
    state.pockets = Halvorn::PWCore::ListHasElementType(flat, {Plane}, false);
    // The second argument chooses the question: 1 for combining with the outline, 0 for combining
    // to a new element.
    state.combineWithOutline = Halvorn::PWCore::CanCombine(flat, 1);
    state.combineToNew = Halvorn::PWCore::CanCombine(flat, 0);
    state.view = panel.GetSettings();
    return state;
}
