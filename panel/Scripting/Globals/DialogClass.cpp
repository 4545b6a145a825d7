/*
 * Builds a dialog description from script calls: the constructor creates a DialogData in reserved
 * slot 0, and the methods append records to it in call order. The control methods here resolve the
 * description from the this object, convert their arguments and return this, so calls can be
 * chained. Nothing is displayed until Show walks the same records. Methods for controls that hold
 * a value live elsewhere but join the same method table and reach the description through
 * DialogOfThis.
 */
#include "Scripting/Globals/DialogClass.h"

#include "Scripting/Classes/NativeHelpers.h"
#include "Scripting/Globals/DialogShow.h"
#include "Scripting/Globals/DialogValueControls.h"

#include <js/Object.h>
#include <jsapi.h>

#include <memory>

namespace Scripting {

namespace {

// The object is the sole owner of its description, so it ends here; a slot that was never filled
// gives null, which delete accepts.
void FinalizeDialog(JS::GCContext*, JSObject* object)
{
    delete JS::GetMaybePtrFromReservedSlot<DialogData>(object, 0);
}

// The records hold bare pointers to script objects, which the collector cannot find by itself.
// Reporting them here keeps a parameter object alive while only the dialog still refers to it. The
// collector may also call this before the constructor has filled the slot, hence the null test.
void TraceDialog(JSTracer* tracer, JSObject* object)
{
    if (DialogData* data = JS::GetMaybePtrFromReservedSlot<DialogData>(object, 0))
        data->Trace(tracer);
}

const JSClassOps dialogOps = {
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, FinalizeDialog, nullptr, nullptr, TraceDialog,
};

// Appends a record of the kind with the first number.
Dlgelem& Append(DialogData& dialog, std::int32_t type, double num1 = 0)
{
    // The returned reference is good only until the next append, because growing the vector can
    // move its records. Callers fill in the remaining fields at once.
    Dlgelem& record = dialog.elements.emplace_back();
    record.type = type;
    record.num1 = num1;
    return record;
}

// A method without arguments that appends a record of the kind.
template <std::int32_t Type>
bool AppendMark(JSContext* cx, unsigned argc, JS::Value* vp, const char* reportName)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    DialogData* dialog = DialogOfThis(cx, args, reportName);
    if (dialog == nullptr)
        return false;
    // The append runs inside CallFacade so that a C++ exception is turned into a script exception
    // there and does not pass through the engine's frames.
    return CallFacade(cx, [&] {
        Append(*dialog, Type);
        return ReturnThis(args);
    });
}

bool Newline(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return AppendMark<DialogNewline>(cx, argc, vp, "Dialog.Newline");
}

bool NewlineC(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return AppendMark<DialogNewlineC>(cx, argc, vp, "Dialog.NewlineC");
}

bool Box(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return AppendMark<DialogBox>(cx, argc, vp, "Dialog.Box");
}

bool BoxC(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return AppendMark<DialogBoxC>(cx, argc, vp, "Dialog.BoxC");
}

bool EndBox(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return AppendMark<DialogEndBox>(cx, argc, vp, "Dialog.EndBox");
}

bool Divider(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return AppendMark<DialogDivider>(cx, argc, vp, "Dialog.Divider");
}

// Text (text, optional bold, optional size: "S/dd").
bool Text(JSContext* cx, unsigned argc, JS::Value* vp)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    DialogData* dialog = DialogOfThis(cx, args, "Dialog.Text");
    if (dialog == nullptr)
        return false;
    wxString text;
    double bold = 0;
    double size = 0;
    if (!ConvertArgumentsOr(cx, args, "Dialog.Text", "S/dd", {&text, &bold, &size}))
        return false;
    return CallFacade(cx, [&] {
        // Any non-zero number counts as bold and is stored as exactly 1: Text("A", 5, 12) gives
        // num1 1 and num2 12. Without the optional arguments both stay 0.
        Dlgelem& record = Append(*dialog, DialogText, bold != 0 ? 1 : 0);
        record.num2 = size;
        record.text = text;
        return ReturnThis(args);
    });
}

// A method with an optional size ("/d") that appends a record of the kind.
template <std::int32_t Type>
bool AppendSpace(JSContext* cx, unsigned argc, JS::Value* vp, const char* reportName)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    DialogData* dialog = DialogOfThis(cx, args, reportName);
    if (dialog == nullptr)
        return false;
    // This default remains when the script gives no size, so Spacer() appends a record with num1 0
    // and Spacer(8) one with num1 8.
    double size = 0;
    if (!ConvertArgumentsOr(cx, args, reportName, "/d", {&size}))
        return false;
    return CallFacade(cx, [&] {
        Append(*dialog, Type, size);
        return ReturnThis(args);
    });
}

bool Spacer(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return AppendSpace<DialogSpacer>(cx, argc, vp, "Dialog.Spacer");
}

bool VSpacer(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return AppendSpace<DialogVSpacer>(cx, argc, vp, "Dialog.VSpacer");
}

// DlgButton (identifier, label: "iS").
bool DlgButton(JSContext* cx, unsigned argc, JS::Value* vp)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    DialogData* dialog = DialogOfThis(cx, args, "Dialog.DlgButton");
    if (dialog == nullptr)
        return false;
    std::int32_t identifier = 0;
    wxString label;
    if (!ConvertArgumentsOr(cx, args, "Dialog.DlgButton", "iS", {&identifier, &label}))
        return false;
    return CallFacade(cx, [&] {
        // The identifier is kept as a double in num1, which holds any 32-bit integer exactly.
        Append(*dialog, DialogButton, identifier).text = label;
        return ReturnThis(args);
    });
}

// EnableIf (condition parameter, optional value: "o/d", the value 1).
bool EnableIf(JSContext* cx, unsigned argc, JS::Value* vp)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    DialogData* dialog = DialogOfThis(cx, args, "Dialog.EnableIf");
    if (dialog == nullptr)
        return false;
    // Rooted because the conversion stores a script object here and may itself run engine code
    // that collects.
    JS::RootedObject condition(cx);
    // Used when the script leaves the value out: EnableIf(p) is the same as EnableIf(p, 1).
    double value = 1.0;
    if (!ConvertArgumentsOr(cx, args, "Dialog.EnableIf", "o/d", {&condition, &value}))
        return false;
    dialog->EnableIf(condition, value);
    return ReturnThis(args);
}

} // namespace

DialogData* DialogOfThis(JSContext* cx, const JS::CallArgs& args, const char* reportName)
{
    // The cast relies on slot 0 of this class holding a DialogData and nothing else;
    // DialogConstructor is where it is stored.
    return static_cast<DialogData*>(PrivateOfThis(cx, args, &DialogClass, reportName));
}

const JSClass DialogClass = {
    "Dialog", JSCLASS_HAS_RESERVED_SLOTS(1) | JSCLASS_FOREGROUND_FINALIZE, &dialogOps, nullptr, nullptr, nullptr,
};

// The number after each function is the length property that scripts see. It does not limit the
// arguments, which the format strings in the natives decide.
const JSFunctionSpec DialogMethods[] = {
    JS_FN("Text", Text, 2, 0),
    JS_FN("Newline", Newline, 0, 0),
    JS_FN("NewlineC", NewlineC, 0, 0),
    JS_FN("Box", Box, 0, 0),
    JS_FN("BoxC", BoxC, 0, 0),
    JS_FN("EndBox", EndBox, 0, 0),
    JS_FN("TextEntry", TextEntryMethod, 2, 0),
    JS_FN("Slider", SliderMethod, 4, 0),
    JS_FN("Selection", SelectionMethod, 2, 0),
    JS_FN("SpinValue", SpinValueMethod, 4, 0),
    JS_FN("DlgButton", DlgButton, 3, 0),
    JS_FN("CheckBox", CheckBoxMethod, 2, 0),
    JS_FN("RadioBox", RadioBoxMethod, 3, 0),
    JS_FN("Divider", Divider, 0, 0),
    JS_FN("EnableIf", EnableIf, 2, 0),
    JS_FN("Spacer", Spacer, 1, 0),
    JS_FN("VSpacer", VSpacer, 1, 0),
    JS_FN("Show", DialogShow, 0, 0),
    JS_FN("Grid", GridMethod, 1, 0),
    JS_FS_END,
};

bool DialogConstructor(JSContext* cx, unsigned argc, JS::Value* vp)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    wxString title;
    // With -1 as the default, a missing size fails the test for greater than 0 below. Dialog("A",
    // 300) leaves the height at -1 and gets no size record, while Dialog("A", 300, 200) starts
    // with one that holds num1 300 and num2 200.
    double width = -1;
    double height = -1;
    if (!ConvertArgumentsOr(cx, args, "Dialog", "S/dd", {&title, &width, &height}))
        return false;
    // Rooted across the allocations that follow. From here until the slot is filled the object
    // exists without a description, which the trace and finalize hooks allow for.
    JS::RootedObject object(cx, JS_NewObjectForConstructor(cx, &DialogClass, args));
    if (!object)
        return false;
    return CallFacade(cx, [&] {
        auto dialog = std::make_unique<DialogData>();
        dialog->title = title;
        // Done before any method can run on the object, so a size record is the first in the list.
        if (width > 0 && height > 0)
            Append(*dialog, DialogSize, width).num2 = height;
        // Ownership passes to the object as the last step that matters: if an append above throws,
        // the unique_ptr still frees the description and the slot stays empty.
        JS::SetReservedSlot(object, 0, JS::PrivateValue(dialog.release()));
        args.rval().setObject(*object);
        return true;
    });
}

DialogData* DialogDataOf(JSObject* object)
{
    // Compares the class first, because the slot of a foreign object must not be read as a
    // DialogData.
    if (object == nullptr || JS::GetClass(object) != &DialogClass)
        return nullptr;
    return JS::GetMaybePtrFromReservedSlot<DialogData>(object, 0);
}

} // namespace Scripting
