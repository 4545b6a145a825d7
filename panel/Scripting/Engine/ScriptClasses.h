// The one registration table of the script interface: the script classes in
// the order the environment registers them, each with its prototype's
// parent, constructor and method table, and the global functions in the
// order it defines them. A row offered only with a hook says so; the
// environment looks at it once, when it is created. The engine holds the
// table in a slot that the folders above it fill.
#pragma once

#include <js/Class.h>
#include <js/PropertySpec.h>
#include <js/TypeDecls.h>

#include <cstddef>
#include <optional>
#include <span>

namespace Scripting {

class EngineSession;

// The script classes, in registration order.
enum class ScriptClassId {
    Frontpanel,
    Element,
    DrillHole,
    RectHole,
    DHole,
    CurvedSlot,
    Cavity,
    DxfContour,
    TextEngraving,
    HpglEngraving,
    Line,
    Rectangle,
    Ellipse,
    Group,
    Bolt,
    PressNut,
    PrintGraphic,
    Dialog,
    Dummy,
};
inline constexpr std::size_t ScriptClassCount = static_cast<std::size_t>(ScriptClassId::Dummy) + 1;

struct ScriptClassRow {
    ScriptClassId id;
    const JSClass* jsClass;
    std::optional<ScriptClassId> parent; // the class whose prototype the prototype inherits from
    JSNative constructor;                // null: a prototype without constructor or global name
    unsigned constructorArguments;       // the count declared to the engine
    const JSFunctionSpec* methods;
    bool (*offered)(const EngineSession& session); // whether the environment registers it; null: always
    bool elementClass;                             // one of the fifteen element classes
};

struct GlobalFunctionRow {
    const char* name;
    JSNative native;
    unsigned arguments;                            // the count declared to the engine
    bool (*offered)(const EngineSession& session); // whether the environment defines it; null: always
};

// The script interface that the environment registers: the two tables and
// what it calls around them. The engine declares it and the folders above
// fill it (Scripting/Globals/ScriptInterface.h); every member may be empty.
struct ScriptInterface {
    std::span<const ScriptClassRow> classes;
    std::span<const GlobalFunctionRow> globals;
    // The global function that takes the place of the engine's own Error: the
    // environment defines it as a constructor; null when none does.
    JSNative error = nullptr;
    // Called once the global functions are defined, with the engine's own
    // Error as it was before: lets the global Error construct as that one;
    // false, with the engine's exception pending, when it cannot.
    bool (*adoptStandardError)(JSContext* cx, JS::HandleObject global, JS::HandleValue standard) = nullptr;
    // Called once the global functions are defined: gives the session's
    // hooks still empty their defaults.
    void (*installDefaultHooks)(EngineSession& session) = nullptr;
};

// Makes the interface the one that every environment made afterwards
// registers. The tables are not copied: they must stay while any
// environment may be made.
void SetScriptInterface(const ScriptInterface& scriptInterface);

// The interface installed last; all members empty before the first
// SetScriptInterface.
const ScriptInterface& InstalledScriptInterface();

// The classes that exist, in registration order: those of the installed
// interface.
std::span<const ScriptClassRow> ScriptClassTable();

// The global functions that exist, in definition order: those of the
// installed interface.
std::span<const GlobalFunctionRow> GlobalFunctionTable();

} // namespace Scripting
