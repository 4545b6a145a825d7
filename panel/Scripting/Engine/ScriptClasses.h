// The one registration table of the script interface: the script classes in
// the order the environment registers them, each with its prototype's
// parent, constructor and method table, and the global functions in the
// order it defines them. A row offered only with a hook says so; the
// environment looks at it once, when it is created.
#pragma once

#include <js/Class.h>
#include <js/PropertySpec.h>
#include <js/TypeDecls.h>

#include <cstddef>
#include <optional>
#include <span>

namespace Scripting {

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
    bool (*offered)(); // whether the environment registers it; null: always
    bool elementClass; // one of the fifteen element classes
};

struct GlobalFunctionRow {
    const char* name;
    JSNative native;
    unsigned arguments; // the count declared to the engine
    bool (*offered)();  // whether the environment defines it; null: always
};

// The classes that exist, in registration order.
std::span<const ScriptClassRow> ScriptClassTable();

// The global functions that exist, in definition order.
std::span<const GlobalFunctionRow> GlobalFunctionTable();

} // namespace Scripting
