/*
 * Runs a script-built dialog in three steps: it resets the control marks, lets the application's
 * hook display the records, then passes the resulting values to the parameter objects. The hook
 * works on the dialog's own records, so what it changes in them is what DialogValue later turns
 * into script values. The marks decide which records are written back, and writing follows record
 * order.
 */
#include "Scripting/Globals/DialogShow.h"

#include "Scripting/Classes/NativeHelpers.h"
#include "Scripting/Engine/JsStrings.h"
#include "Scripting/Facade/ScriptHooks.h"
#include "Scripting/Facade/ScriptSession.h"
#include "Scripting/Globals/DialogClass.h"
#include "Scripting/Globals/ParamValues.h"

#include <js/Array.h>
#include <js/PropertyAndElement.h>
#include <jsapi.h>

#include <wx/defs.h>

namespace Scripting {

namespace {

bool AppendGridValues(JSContext* cx, const Dlgelem& record, JS::MutableHandleValue value)
{
    JS::RootedObject array(cx, JS::NewArrayObject(cx, 0));
    if (!array)
        return false;
    // Counts written items, not cells, so a skipped cell leaves no hole: kinds 0, 5, 2 give an
    // array of length 2.
    std::uint32_t index = 0;
    for (const GridCell& cell : record.cells) {
        JS::RootedValue item(cx);
        if (cell.type == 0) {
            JSString* text = NewScriptString(cx, cell.text);
            if (text == nullptr)
                return false;
            item.setString(text);
        } else if (cell.type == 1 || cell.type == 2) {
            item.setNumber(cell.num1);
        } else {
            continue;
        }
        if (!JS_SetElement(cx, array, index++, item))
            return false;
    }
    value.setObject(*array);
    return true;
}

} // namespace

bool DialogValue(JSContext* cx, const Dlgelem& record, JS::MutableHandleValue value, bool& writes)
{
    // Set before the value is made; the return value reports failure only, so a kind without a
    // value returns true with writes false.
    writes = true;
    switch (record.type) {
    case DialogTextEntry: {
        JSString* text = NewScriptString(cx, record.text);
        if (text == nullptr)
            return false;
        value.setString(text);
        return true;
    }
    case DialogSlider:
    case DialogSelection:
    case DialogSpinValue:
    case DialogCheckBox:
    case DialogRadioBox:
        value.setNumber(record.num1);
        return true;
    case DialogGrid:
        return AppendGridValues(cx, record, value);
    default:
        writes = false;
        return true;
    }
}

std::int32_t DialogResult(std::int32_t code)
{
    // Cancel becomes 0 so that a script can test the result as a condition; other codes pass
    // through, for instance wxID_OK stays as it is.
    return code == wxID_CANCEL ? 0 : code;
}

bool DialogShow(JSContext* cx, unsigned argc, JS::Value* vp)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    auto* dialog = static_cast<DialogData*>(PrivateOfThis(cx, args, &DialogClass, "Dialog.Show"));
    if (dialog == nullptr)
        return false;
    return CallFacade(cx, [&] {
        // Marks from an earlier Show would otherwise point to controls of that dialog and make
        // their records look displayed again.
        for (Dlgelem& record : dialog->elements) {
            record.control = nullptr;
            record.valueLabel = nullptr;
            for (GridCell& cell : record.cells)
                cell.control = nullptr;
        }
        // Tested first because calling an empty std::function would throw an exception of its own
        // instead of this message.
        if (!ScriptSessionOf(cx).Hooks().Dialog)
            throw ScriptError("Dialog.Show: no dialogs can be shown.");
        const std::int32_t code = ScriptSessionOf(cx).Hooks().Dialog(dialog->title, dialog->elements);
        // By index: a set may append to this very dialog.
        for (std::size_t i = 0; i < dialog->elements.size(); ++i) {
            const Dlgelem& record = dialog->elements[i];
            // Write-back depends on these two pointers and not on the code, so the hook decides by
            // its marks whether a cancelled dialog still writes.
            if (record.control == nullptr || record.param == nullptr)
                continue;
            JS::RootedValue value(cx);
            bool writes = false;
            if (!DialogValue(cx, record, &value, writes))
                return false;
            // Rooted before the set is called, which can run script code and so trigger a
            // collection. The record reference is not used after that call, since an append may
            // have moved the records.
            JS::RootedObject parameter(cx, record.param);
            if (writes && !setparamval(cx, parameter, value))
                return false;
        }
        return ReturnInteger(args, DialogResult(code));
    });
}

} // namespace Scripting
