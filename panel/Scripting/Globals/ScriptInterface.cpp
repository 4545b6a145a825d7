/*
 * Holds the tables that describe the script interface, one row for each class and one for each
 * global function, and hands them over as a single bundle. A row may carry a condition on the
 * session: Dialog and the order functions are tied to their hook being set, the other rows have
 * none. Hooks belong to ScriptSession, while the table's functions take the more general
 * EngineSession, so the helpers here cast down and must cope with a session of another kind.
 */
#include "Scripting/Globals/ScriptInterface.h"

#include "Scripting/Classes/BoltMethods.h"
#include "Scripting/Classes/DxfContourMethods.h"
#include "Scripting/Classes/ElementClasses.h"
#include "Scripting/Classes/ElementConstructors.h"
#include "Scripting/Classes/ElementMethods.h"
#include "Scripting/Classes/FrontpanelClass.h"
#include "Scripting/Classes/FrontpanelMethods.h"
#include "Scripting/Classes/GroupMethods.h"
#include "Scripting/Classes/HoleClasses.h"
#include "Scripting/Classes/HpglEngravingMethods.h"
#include "Scripting/Classes/PrintGraphicMethods.h"
#include "Scripting/Classes/ShapeMethods.h"
#include "Scripting/Classes/TextEngravingMethods.h"
#include "Scripting/Engine/ScriptClasses.h"
#include "Scripting/Facade/ScriptHooks.h"
#include "Scripting/Facade/ScriptSession.h"
#include "Scripting/Globals/DialogClass.h"
#include "Scripting/Globals/ListGlobals.h"
#include "Scripting/Globals/OrderGlobals.h"
#include "Scripting/Globals/PanelGlobals.h"
#include "Scripting/Globals/ScriptGlobals.h"
#include "Scripting/Globals/UndoGlobals.h"

namespace Scripting {

namespace {

// Gives a session that is not a ScriptSession a default-constructed set of hooks, so that callers
// can test a hook without first checking the kind of session. That set is static because a
// reference to it is returned.
const ScriptHooks& HooksOf(const EngineSession& session)
{
    const auto* scriptSession = dynamic_cast<const ScriptSession*>(&session);
    static const ScriptHooks none;
    return scriptSession != nullptr ? scriptSession->Hooks() : none;
}

// The condition of the Dialog row, the same test that HookSet makes for the global functions
// further down.
bool DialogHookSet(const EngineSession& session)
{
    return static_cast<bool>(HooksOf(session).Dialog);
}

// Frontpanel, Element, the fifteen element classes (DrillHole, RectHole,
// DHole, CurvedSlot, Cavity, DxfContour, TextEngraving, HpglEngraving, Line,
// Rectangle, Ellipse, Group, Bolt, PressNut, PrintGraphic), Dialog, Dummy:
// in this order. Every element class has its constructor and its methods.
const JSFunctionSpec noMethods[] = {JS_FS_END};

// Builds the row of an element class, with Element as the class it builds on and no condition. The
// index picks the JSClass from ElementTypeClasses and has to fit the id, the constructor and the
// methods, since nothing here checks the pairing: a wrong index would join one class's constructor
// to another's JSClass. The closing true marks just the rows made here; Frontpanel, Element,
// Dialog and Dummy have false.
constexpr ScriptClassRow ElementTypeRow(ScriptClassId id, std::size_t index, JSNative constructor = nullptr,
                                        unsigned arguments = 0, const JSFunctionSpec* methods = noMethods)
{
    return {id, &ElementTypeClasses[index], ScriptClassId::Element, constructor, arguments, methods, nullptr, true};
}

// The number after a constructor is its argument count, such as 6 for Frontpanel and 2 for
// DxfContour. Element stands before the rows that refer to it. The indexes run from 0 for
// DrillHole to 14 for PrintGraphic without a gap, so a new element class needs its own entry in
// ElementTypeClasses and the index of that entry here. Dummy refers to Element too but is written
// out, as its JSClass is not in that array.
const ScriptClassRow classes[] = {
    {ScriptClassId::Frontpanel, &FrontpanelClass, std::nullopt, FrontpanelConstructor, 6, FrontpanelMethods, nullptr,
     false},
    {ScriptClassId::Element, &ElementClass, std::nullopt, ElementConstructor, 1, ElementMethods, nullptr, false},
    ElementTypeRow(ScriptClassId::DrillHole, 0, DrillHoleConstructor, 1, DrillHoleMethods),
    ElementTypeRow(ScriptClassId::RectHole, 1, RectHoleConstructor, 1, RectHoleMethods),
    ElementTypeRow(ScriptClassId::DHole, 2, DHoleConstructor, 1, DHoleMethods),
    ElementTypeRow(ScriptClassId::CurvedSlot, 3, CurvedSlotConstructor, 1, CurvedSlotMethods),
    ElementTypeRow(ScriptClassId::Cavity, 4, CavityConstructor, 1, CavityMethods),
    ElementTypeRow(ScriptClassId::DxfContour, 5, DxfContourConstructor, 2, DxfContourMethods),
    ElementTypeRow(ScriptClassId::TextEngraving, 6, TextEngravingConstructor, 2, TextEngravingMethods),
    ElementTypeRow(ScriptClassId::HpglEngraving, 7, HpglEngravingConstructor, 2, HpglEngravingMethods),
    ElementTypeRow(ScriptClassId::Line, 8, LineConstructor, 1, LineMethods),
    ElementTypeRow(ScriptClassId::Rectangle, 9, RectangleConstructor, 1, RectangleMethods),
    ElementTypeRow(ScriptClassId::Ellipse, 10, EllipseConstructor, 1, EllipseMethods),
    ElementTypeRow(ScriptClassId::Group, 11, GroupConstructor, 1, GroupMethods),
    ElementTypeRow(ScriptClassId::Bolt, 12, BoltConstructor, 1, BoltMethods),
    ElementTypeRow(ScriptClassId::PressNut, 13, PressNutConstructor, 1, PressNutMethods),
    ElementTypeRow(ScriptClassId::PrintGraphic, 14, PrintGraphicConstructor, 2, PrintGraphicMethods),
    {ScriptClassId::Dialog, &DialogClass, std::nullopt, DialogConstructor, 3, DialogMethods, DialogHookSet, false},
    {ScriptClassId::Dummy, &DummyClass, ScriptClassId::Element, DummyConstructor, 0, noMethods, nullptr, false},
};

// The session's default panel hooks, for a session with hooks.
void InstallDefaultPanelHooksOf(EngineSession& session)
{
    // For a session of another kind nothing is installed and no error is raised.
    if (auto* scriptSession = dynamic_cast<ScriptSession*>(&session))
        InstallDefaultPanelHooks(*scriptSession);
}

// The hook is a template argument, so each one yields an ordinary function with the signature of
// DialogHookSet: HookSet<&ScriptHooks::OrderAddItem> looks at the OrderAddItem hook alone.
template <auto Hook>
bool HookSet(const EngineSession& session)
{
    return static_cast<bool>(HooksOf(session).*Hook);
}

// The global functions, in definition order.
const GlobalFunctionRow globals[] = {
    {"HasFrontpanel", Global::HasFrontpanel, 0, nullptr},
    {"NewFrontpanelEx", Global::NewFrontpanelEx, 5, nullptr},
    {"AddFrontpanel", Global::AddFrontpanel, 1, nullptr},
    {"EvalFile", Global::EvalFile, 1, nullptr},
    {"AppScriptPath", Global::AppScriptPath, 0, nullptr},
    {"Print", Global::Print, 1, nullptr},
    {"WriteLog", Global::WriteLog, 2, nullptr},
    {"Error", Global::Error, 1, nullptr},
    {"Halt", Global::Halt, 1, nullptr},
    {"_", Global::Translate, 1, nullptr},
    {"__", Global::LanguagePart, 1, nullptr},
    {"OrderAddFrontpanel", OrderAddFrontpanel, 2, HookSet<&ScriptHooks::OrderAddFrontpanel>},
    {"OrderAddFrontpanelFile", OrderAddFrontpanelFile, 2, HookSet<&ScriptHooks::OrderAddFrontpanelFile>},
    {"OrderAddItem", OrderAddItem, 2, HookSet<&ScriptHooks::OrderAddItem>},
    {"OrderAddItemWithLength", OrderAddItemWithLength, 3, HookSet<&ScriptHooks::OrderAddItemWithLength>},
    {"OrderSetRemark", OrderSetRemark, 1, HookSet<&ScriptHooks::OrderSetRemark>},
    {"OrderProcessQueue", OrderProcessQueue, 0, HookSet<&ScriptHooks::OrderProcessQueue>},
    {"LoadFrontpanel", Global::LoadFrontpanel, 2, nullptr},
    {"SaveFrontpanel", Global::SaveFrontpanel, 2, nullptr},
    {"LoadMacro", Global::LoadMacro, 1, nullptr},
    {"GetAvailableMaterials", Global::GetAvailableMaterials, 0, nullptr},
    {"GetAvailableColors", Global::GetAvailableColors, 1, nullptr},
    {"GetAvailableThicknesses", Global::GetAvailableThicknesses, 2, nullptr},
    {"GetInfillColors", Global::GetInfillColors, 0, nullptr},
    {"GetThreadingPresets", Global::GetThreadingPresets, 0, nullptr},
    {"GetCountersinkPresets", Global::GetCountersinkPresets, 0, nullptr},
    {"GetPressNutTypes", Global::GetPressNutTypes, 0, nullptr},
    {"GetAvailableFonts", Global::GetAvailableFonts, 0, nullptr},
    {"PanelUndo", Global::PanelUndo, 1, nullptr},
    {"PanelRedo", Global::PanelRedo, 1, nullptr},
    {"GetPanelUndoCount", Global::GetPanelUndoCount, 1, nullptr},
    {"GetPanelRedoCount", Global::GetPanelRedoCount, 1, nullptr},
    {"NestUndosSince", Global::NestUndosSince, 2, nullptr},
};

} // namespace

void InstallScriptInterface()
{
    // Error is passed on its own besides its row in globals, together with AdoptStandardError.
    // That function writes to a reserved slot of the function object defined as Error, so the
    // object has to be created with reserved slots.
    SetScriptInterface({classes, globals, Global::Error, Global::AdoptStandardError, InstallDefaultPanelHooksOf});
}

} // namespace Scripting
