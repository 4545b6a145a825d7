// SELECT-FILES and MESSAGE-BOX: the built-ins that show the toolkit's dialogs.
#include "ui/DialogBuiltins.h"

#include "Interpreter/Core/Builtins.h"
#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Error.h"
#include "Interpreter/Text/Text.h"

#include <wx/filedlg.h>
#include <wx/msgdlg.h>

namespace Expr {
namespace {

// Accepts a null pointer, so a variable's value can be tested directly.
bool IsString(const Object* o)
{
    return o != nullptr && Is(o, kStringType);
}

// The cast is unchecked: call it only after IsString has returned true. The reference points into
// the object and is no copy.
const std::u16string& TextOf(Object* o)
{
    return static_cast<StringObject*>(o)->text;
}

// Checks all arguments before a window opens, so a wrong call raises an error without the user
// seeing a dialog. Returns NIL when cancelled, else a list of path strings.
Object* SelectFiles(Context& context)
{
    Object* title = context.GetVar(u"TITLE");
    Object* dir = context.GetVar(u"DIR");
    Object* wildmask = context.GetVar(u"WILDMASK");
    if (!IsString(title) || !IsString(dir) || !IsString(wildmask))
        throw EvalError(std::u16string(u"SELECT-FILES expects strings as parameters for TITLE, DIR and WILDMASK."));

    bool open = true;
    bool multiple = false;
    bool prompt = false;
    // Options are taken in order and a later one overrides an earlier one: OPEN followed by SAVE
    // gives a save dialog. With no options it opens a single file.
    for (Object* rest = context.GetVar(u"REST"); rest != nullptr && Is(rest, kConsType); rest = Cdr(rest)) {
        Object* option = Car(rest);
        // Symbols are compared by identity, so the name has to go through Intern to get the one
        // object that stands for it.
        if (option == context.Intern(u"OPEN"))
            open = true;
        else if (option == context.Intern(u"SAVE"))
            open = false;
        else if (option == context.Intern(u"MULTIPLE"))
            multiple = true;
        else if (option == context.Intern(u"PROMPT"))
            prompt = true;
        else
            throw EvalError(
                std::u16string(u"SELECT-FILES expects only the symbols OPEN, SAVE or MULTIPLE as rest arguments."));
    }
    // MULTIPLE adds its flag only when opening and PROMPT only when saving: SAVE with PROMPT gives
    // wxFD_SAVE | wxFD_OVERWRITE_PROMPT.
    const long style =
        open ? (wxFD_OPEN | (multiple ? wxFD_MULTIPLE : 0)) : (wxFD_SAVE | (prompt ? wxFD_OVERWRITE_PROMPT : 0));

    wxFileDialog dialog(nullptr, ToWxString(TextOf(title)), ToWxString(TextOf(dir)), wxEmptyString,
                        ToWxString(TextOf(wildmask)), style);
    if (dialog.ShowModal() != wxID_OK)
        return NIL;
    ListBuilder paths;
    if (multiple) {
        wxArrayString chosen;
        dialog.GetPaths(chosen);
        for (const wxString& path : chosen)
            paths.Add(NewString(ToUtf16(path)));
    } else {
        // A single path is wrapped in a list too, so the caller handles one shape of result.
        paths.Add(NewString(ToUtf16(dialog.GetPath())));
    }
    return paths.List();
}

Object* MessageBoxBuiltin(Context& context)
{
    Object* type = context.GetVar(u"TYPE");
    if (type == nullptr || !Is(type, kSymbolType))
        throw EvalError(std::u16string(u"MESSAGE-BOX wants a symbol (ERROR, INFO, QUERY) as first argument."));
    Object* title = context.GetVar(u"TITLE");
    Object* message = context.GetVar(u"MSG");
    if (!IsString(title) || !IsString(message))
        throw EvalError(std::u16string(u"MESSAGE-BOX wants strings for second and third arguments."));
    Object* rest = context.GetVar(u"REST");
    // Only the first extra argument is looked at; others are ignored without an error. The tests
    // for null and NIL come before Car, which needs a cons.
    const bool cancel = rest != nullptr && rest != NIL && Car(rest) == context.Intern(u"CANCEL");

    // ERROR has just the OK button, so CANCEL changes nothing there; INFO and QUERY gain a cancel
    // button from it.
    long style;
    if (type == context.Intern(u"ERROR"))
        style = wxOK | wxICON_ERROR;
    else if (type == context.Intern(u"INFO"))
        style = wxOK | wxICON_INFORMATION | (cancel ? wxCANCEL : 0);
    else if (type == context.Intern(u"QUERY"))
        style = wxYES_NO | wxICON_QUESTION | (cancel ? wxCANCEL : 0);
    else
        throw EvalError(std::u16string(u"MESSAGE-BOX expects one of ERROR, INFO, QUERY as first argument."));

    // wxMessageBox answers with wxYES, wxOK, wxNO or wxCANCEL, not with the wxID_ values that
    // ShowModal of a dialog returns.
    switch (wxMessageBox(ToWxString(TextOf(message)), ToWxString(TextOf(title)), style, nullptr)) {
    case wxYES:
        return context.Intern(u"YES");
    case wxOK:
        return context.Intern(u"OK");
    case wxNO:
        return context.Intern(u"NO");
    case wxCANCEL:
        return context.Intern(u"CANCEL");
    default:
        return NIL;
    }
}

} // namespace

void RegisterDialogBuiltins(BuiltinTable& table)
{
    // The parameter names must match those the functions look up with GetVar; &rest collects the
    // options into REST.
    table.AddNative(u"SELECT-FILES", u"(title dir wildmask &rest rest)", SelectFiles);
    table.AddNative(u"MESSAGE-BOX", u"(type title msg &rest rest)", MessageBoxBuiltin);
}

} // namespace Expr
