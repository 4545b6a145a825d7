#include "Scripting/ScriptClasses.h"

#include "Scripting/DialogClass.h"
#include "Scripting/FrontpanelClass.h"
#include "Scripting/ScriptHooks.h"

namespace Scripting {

namespace {

bool DialogHookSet()
{
    return static_cast<bool>(Hooks.Dialog);
}

// Frontpanel, Element, the fifteen element classes (DrillHole, RectHole,
// DHole, CurvedSlot, Cavity, DxfContour, TextEngraving, HpglEngraving, Line,
// Rectangle, Ellipse, Group, Bolt, PressNut, PrintGraphic), Dialog, Dummy:
// each class enters its row here, in this order, when it comes.
const ScriptClassRow classes[] = {
    {ScriptClassId::Frontpanel, &FrontpanelClass, std::nullopt, FrontpanelConstructor, 0, FrontpanelMethods, nullptr,
     false},
    {ScriptClassId::Dialog, &DialogClass, std::nullopt, DialogConstructor, 3, DialogMethods, DialogHookSet, false},
};

} // namespace

std::span<const ScriptClassRow> ScriptClassTable()
{
    return classes;
}

// The global functions enter their rows in this order when they come:
// HasFrontpanel 0, NewFrontpanelEx 5, AddFrontpanel 1, EvalFile 1,
// AppScriptPath 0, Print 1, WriteLog 2, Error 1, Halt 1, _ 1, __ 1, the order
// functions offered only with their hooks (OrderAddFrontpanel 2,
// OrderAddFrontpanelFile 2, OrderAddItem 2, OrderAddItemWithLength 3,
// OrderSetRemark 1, OrderProcessQueue 0), LoadFrontpanel 2, SaveFrontpanel 2,
// LoadMacro 1, GetAvailableMaterials 0, GetAvailableColors 1,
// GetAvailableThicknesses 2, GetInfillColors 0, GetThreadingPresets 0,
// GetCountersinkPresets 0, GetPressNutTypes 0, GetAvailableFonts 0,
// PanelUndo 1, PanelRedo 1, GetPanelUndoCount 1, GetPanelRedoCount 1,
// NestUndosSince 2.
std::span<const GlobalFunctionRow> GlobalFunctionTable()
{
    return {};
}

} // namespace Scripting
