/*
 * Adds the controls that carry a value to a dialog description. A method converts its arguments,
 * takes the starting value from the parameter object, and then appends a record that also
 * remembers this object so that Show can write the result back. Grid differs: its starting values
 * come from the layout array, which ReadGridLayout turns into cells. Reading and checking come
 * before the append throughout, so a rejected call leaves the description as it was. Errors are
 * thrown as ScriptError inside CallFacade, which hands them to the script.
 */
#include "Scripting/Globals/DialogValueControls.h"

#include "Scripting/Classes/NativeHelpers.h"
#include "Scripting/Engine/JsStrings.h"
#include "Scripting/Globals/DialogClass.h"
#include "Scripting/Globals/ParamValues.h"

#include <js/Array.h>
#include <js/Conversions.h>
#include <js/PropertyAndElement.h>
#include <jsapi.h>

#include <wx/intl.h>

namespace Scripting {

namespace {

// Shared by the structural checks of a grid; a wrong value inside a well-formed row gets a message
// that names its cell kind.
const wxString BrokenLayout = "Dialog.Grid(): broken layout";

// The value message of a method, from the message catalogue.
ScriptError ValueMessage(const wxString& translated)
{
    return ScriptError(translated);
}

// The parameter's number; throws the message when its get gives none.
double NumberOf(JSContext* cx, JS::HandleObject parameter, const wxString& message)
{
    const JS::Value value = getparamval(cx, parameter);
    // Tests the type without converting, so a parameter whose get returns the string "5" is
    // refused.
    if (!value.isNumber())
        throw ValueMessage(message);
    return value.toNumber();
}

// Keeps the bare object pointer, which the dialog's trace hook must report to the collector. The
// reference is valid until the next append to the same dialog.
Dlgelem& Append(DialogData& dialog, std::int32_t type, JSObject* parameter)
{
    Dlgelem& record = dialog.elements.emplace_back();
    record.type = type;
    record.param = parameter;
    return record;
}

// The element of the object at the index; throws the broken layout when it
// cannot be read.
JS::Value ElementAt(JSContext* cx, JS::HandleObject object, std::uint32_t index)
{
    JS::RootedValue value(cx);
    if (!JS_GetElement(cx, object, index, &value)) {
        // The engine's own exception is dropped so that the script sees the layout message thrown
        // next and not two competing errors.
        JS_ClearPendingException(cx);
        throw ScriptError(BrokenLayout);
    }
    // Leaves the rooted scope as a plain value, so a caller that keeps it across further engine
    // calls has to root it again, as ReadGridLayout does.
    return value;
}

// The array-like object's length; throws the broken layout when it cannot be
// read.
std::uint32_t LengthOf(JSContext* cx, JS::HandleObject object)
{
    std::uint32_t length = 0;
    if (!JS::GetArrayLength(cx, object, &length)) {
        // Cleared for the same reason as in ElementAt: the ScriptError replaces the engine's
        // exception.
        JS_ClearPendingException(cx);
        throw ScriptError(BrokenLayout);
    }
    return length;
}

// The numbers at 1 ... count of the description into the cell, or the
// message.
void ReadNumbers(JSContext* cx, JS::HandleObject description, int count, GridCell& cell, const char* message)
{
    // Maps position to field. A slider description [1, 5, 0, 10] is read with count 3 and gives
    // num1 5, num2 0 and num3 10; num4 is left alone.
    double* fields[] = {&cell.num1, &cell.num2, &cell.num3, &cell.num4};
    for (int i = 0; i < count; ++i) {
        // Index 0 holds the kind, so the numbers start one further on. A description that is too
        // short yields undefined here and fails the number test.
        const JS::Value value = ElementAt(cx, description, static_cast<std::uint32_t>(i + 1));
        if (!value.isNumber())
            throw ScriptError(message);
        *fields[i] = value.toNumber();
    }
}

} // namespace

// Expects rows of the form [label, [kind, values...], unit] and returns one cell per row of a
// known kind, in row order. It collects into a local vector, so an error in a late row discards
// the earlier ones too.
std::vector<GridCell> ReadGridLayout(JSContext* cx, JS::HandleObject layout)
{
    // A null object has no length to read, so it is refused before the engine is asked.
    if (!layout)
        throw ScriptError(BrokenLayout);
    std::vector<GridCell> cells;
    const std::uint32_t rows = LengthOf(cx, layout);
    for (std::uint32_t index = 0; index < rows; ++index) {
        // The row and its parts are rooted because each further element read can run a getter or
        // allocate, and either may start a collection.
        JS::RootedValue row(cx, ElementAt(cx, layout, index));
        if (!row.isObject())
            throw ScriptError(BrokenLayout);
        JS::RootedObject rowObject(cx, &row.toObject());
        JS::RootedValue label(cx, ElementAt(cx, rowObject, 0));
        JS::RootedValue description(cx, ElementAt(cx, rowObject, 1));
        JS::RootedValue unit(cx, ElementAt(cx, rowObject, 2));
        // Missing entries arrive as undefined and are caught here as well, so a row needs a unit
        // string even if it is empty.
        if (!label.isString() || !description.isObject() || !unit.isString())
            throw ScriptError(BrokenLayout);
        JS::RootedObject descriptionObject(cx, &description.toObject());
        JS::RootedValue kind(cx, ElementAt(cx, descriptionObject, 0));
        if (!kind.isNumber())
            throw ScriptError(BrokenLayout);
        std::int32_t type = 0;
        // Cuts fractions toward zero, so a kind of 1.9 is treated as 1, and NaN becomes 0.
        if (!JS::ToInt32(cx, kind, &type)) {
            JS_ClearPendingException(cx);
            throw ScriptError(BrokenLayout);
        }
        GridCell cell;
        cell.type = type;
        switch (type) {
        case 0: {
            JS::RootedValue text(cx, ElementAt(cx, descriptionObject, 1));
            if (!text.isString())
                throw ScriptError("Dialog.Grid(): grid_textentry needs a string parameter");
            cell.text = JsStringToWxString(cx, text.toString());
            break;
        }
        case 1:
            ReadNumbers(cx, descriptionObject, 3, cell, "Dialog.Grid(): grid_slider needs 3 double parameters");
            break;
        case 2:
            ReadNumbers(cx, descriptionObject, 4, cell, "Dialog.Grid(): grid_spinvalue needs 4 double parameters");
            break;
        default:
            // A row of an unknown kind is left out without an error, though its label, description
            // and unit had to pass the checks above. A layout with kinds 0, 7, 1 gives two cells.
            continue;
        }
        cell.label = JsStringToWxString(cx, label.toString());
        cell.unit = JsStringToWxString(cx, unit.toString());
        cells.push_back(std::move(cell));
    }
    return cells;
}

// The argument order is line count first, then parameter, unlike the methods below that begin with
// the parameter.
bool TextEntryMethod(JSContext* cx, unsigned argc, JS::Value* vp)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    DialogData* dialog = DialogOfThis(cx, args, "Dialog.TextEntry");
    if (dialog == nullptr)
        return false;
    std::int32_t lines = 0;
    JS::RootedObject parameter(cx);
    if (!ConvertArgumentsOr(cx, args, "Dialog.TextEntry", "io", {&lines, &parameter}))
        return false;
    return CallFacade(cx, [&] {
        // The get is called before the append because it can run script code, which might add
        // records to this same dialog and move the one being filled.
        JS::RootedValue value(cx, getparamval(cx, parameter));
        if (!value.isString())
            throw ValueMessage(
                wxGetTranslation(wxString::FromUTF8("Dialog.TextEntry(): Parameter 2 muss ein String sein")));
        // Copied out of the engine string, so the record does not depend on the string staying
        // alive.
        const wxString text = JsStringToWxString(cx, value.toString());
        Dlgelem& record = Append(*dialog, DialogTextEntry, parameter);
        record.num1 = lines;
        record.text = text;
        return ReturnThis(args);
    });
}

bool SliderMethod(JSContext* cx, unsigned argc, JS::Value* vp)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    DialogData* dialog = DialogOfThis(cx, args, "Dialog.Slider");
    if (dialog == nullptr)
        return false;
    JS::RootedObject parameter(cx);
    double minimum = 0;
    double maximum = 0;
    wxString format;
    if (!ConvertArgumentsOr(cx, args, "Dialog.Slider", "oddS", {&parameter, &minimum, &maximum, &format}))
        return false;
    return CallFacade(cx, [&] {
        // Only the parameter's value can raise this message; minimum and maximum were already
        // converted with the arguments.
        const double value = NumberOf(
            cx, parameter,
            wxGetTranslation(wxString::FromUTF8("Dialog.Slider(): Parameter value, min, max müssen Zahlen sein")));
        Dlgelem& record = Append(*dialog, DialogSlider, parameter);
        // The current value goes first and the limits after it. With a parameter at 5 and limits 0
        // and 10 the fields are 5, 0, 10, the same layout that a slider cell of a grid uses. The
        // value is not clamped to the limits here.
        record.num1 = value;
        record.num2 = minimum;
        record.num3 = maximum;
        record.text = format;
        return ReturnThis(args);
    });
}

bool SelectionMethod(JSContext* cx, unsigned argc, JS::Value* vp)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    DialogData* dialog = DialogOfThis(cx, args, "Dialog.Selection");
    if (dialog == nullptr)
        return false;
    wxString choices;
    JS::RootedObject parameter(cx);
    if (!ConvertArgumentsOr(cx, args, "Dialog.Selection", "So", {&choices, &parameter}))
        return false;
    return CallFacade(cx, [&] {
        const double value = NumberOf(
            cx, parameter,
            wxGetTranslation(wxString::FromUTF8("Dialog.Selection(): Parameter 'value' muss eine Zahl sein.")));
        Dlgelem& record = Append(*dialog, DialogSelection, parameter);
        // The number is stored as the parameter gives it and is not compared with the list of
        // choices.
        record.num1 = value;
        record.text = choices;
        return ReturnThis(args);
    });
}

bool SpinValueMethod(JSContext* cx, unsigned argc, JS::Value* vp)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    DialogData* dialog = DialogOfThis(cx, args, "Dialog.SpinValue");
    if (dialog == nullptr)
        return false;
    JS::RootedObject parameter(cx);
    double minimum = 0;
    double maximum = 0;
    double step = 0;
    if (!ConvertArgumentsOr(cx, args, "Dialog.SpinValue", "oddd", {&parameter, &minimum, &maximum, &step}))
        return false;
    return CallFacade(cx, [&] {
        const double value = NumberOf(
            cx, parameter, wxGetTranslation(wxString::FromUTF8("Dialog.SpinValue(): Parameter müssen Zahlen sein.")));
        Dlgelem& record = Append(*dialog, DialogSpinValue, parameter);
        // Same field order as a slider with the step added in num4: a value of 2, limits 0 and 8
        // and step 0.5 become 2, 0, 8, 0.5.
        record.num1 = value;
        record.num2 = minimum;
        record.num3 = maximum;
        record.num4 = step;
        return ReturnThis(args);
    });
}

bool CheckBoxMethod(JSContext* cx, unsigned argc, JS::Value* vp)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    DialogData* dialog = DialogOfThis(cx, args, "Dialog.CheckBox");
    if (dialog == nullptr)
        return false;
    JS::RootedObject parameter(cx);
    wxString label;
    if (!ConvertArgumentsOr(cx, args, "Dialog.CheckBox", "oS", {&parameter, &label}))
        return false;
    return CallFacade(cx, [&] {
        // The state is handled as a number, so a parameter that returns true or false is refused.
        const double value =
            NumberOf(cx, parameter,
                     wxGetTranslation(wxString::FromUTF8("Dialog.CheckBox(): Parameter 'value' muss eine Zahl sein.")));
        Dlgelem& record = Append(*dialog, DialogCheckBox, parameter);
        record.num1 = value;
        record.text = label;
        return ReturnThis(args);
    });
}

bool RadioBoxMethod(JSContext* cx, unsigned argc, JS::Value* vp)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    DialogData* dialog = DialogOfThis(cx, args, "Dialog.RadioBox");
    if (dialog == nullptr)
        return false;
    JS::RootedObject parameter(cx);
    wxString text;
    // Stays 0 when the script omits the column count, and 0 passes the check below.
    double columns = 0;
    if (!ConvertArgumentsOr(cx, args, "Dialog.RadioBox", "oS/d", {&parameter, &text, &columns}))
        return false;
    return CallFacade(cx, [&] {
        const double value =
            NumberOf(cx, parameter,
                     wxGetTranslation(wxString::FromUTF8("Dialog.RadioBox(): Parameter 'value' muss eine Zahl sein.")));
        // Tested after the value, so a call with both wrong reports the value. A count of -1 is
        // refused, while 0 and fractions such as 1.5 are kept as given.
        if (columns < 0)
            throw ValueMessage(wxGetTranslation(wxString::FromUTF8(
                "Dialog.RadioBox(): Parameter 'numCols' bestimmt die maximale Anzahl der Spalten und "
                "muss eine nicht-negative Zahl sein.")));
        Dlgelem& record = Append(*dialog, DialogRadioBox, parameter);
        record.num1 = value;
        record.num2 = columns;
        record.text = text;
        return ReturnThis(args);
    });
}

bool GridMethod(JSContext* cx, unsigned argc, JS::Value* vp)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    DialogData* dialog = DialogOfThis(cx, args, "Dialog.Grid");
    if (dialog == nullptr)
        return false;
    JS::RootedObject parameter(cx);
    JS::RootedObject layout(cx);
    if (!ConvertArgumentsOr(cx, args, "Dialog.Grid", "oo", {&parameter, &layout}))
        return false;
    return CallFacade(cx, [&] {
        // The whole layout is read before the record exists, since reading can throw and can run
        // script getters. The parameter's get is not called; the object is stored just for the
        // write-back.
        std::vector<GridCell> cells = ReadGridLayout(cx, layout);
        // Moves the cells into the new record at once, while the reference from Append is still
        // valid.
        Append(*dialog, DialogGrid, parameter).cells = std::move(cells);
        return ReturnThis(args);
    });
}

} // namespace Scripting
