/*
 * Lets interpreter scripts reach dialogs, the order form, the basket check, the shipping data and
 * the design program. RegisterApplicationBuiltins ties each function to a Lisp name and a
 * parameter list; when called, the function fetches its arguments from the Context by variable
 * name and checks their types before using them. A wrong type raises an EvalError. Where the
 * window or the program context is absent, most functions answer with a neutral value such as NIL,
 * N/A or zero, while MODIFY-ANCHOR raises an error.
 */
#include "ui/ApplicationBuiltins.h"

#include "ui/AttachmentDialogs.h"
#include "ui/OrderForm.h"
#include "ui/OrderFront.h"

#include "Basket/BasketWatch.h"
#include "Basket/DesignerLink.h"
#include "Shipping/OrderContext.h"
#include "Shipping/ShippingMaster.h"

#include "Interpreter/Core/Builtins.h"
#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Error.h"
#include "Interpreter/Core/Object.h"
#include "Interpreter/Text/Text.h"
#include "Interpreter/Text/XmlEscape.h"

#include "Other/DefaultSettings.h"

#include <cmath>

#include <wx/intl.h>
#include <wx/msgdlg.h>

namespace {

using Expr::Context;
using Expr::Object;

// Null counts as no string, so callers can pass the result of GetVar unchecked. A true result is
// what makes the cast in TextOf valid.
bool IsString(const Object* o)
{
    return o != nullptr && Expr::Is(o, Expr::kStringType);
}

// The cast is unchecked, so IsString must have held for the object. The reference points into the
// object and lives no longer than it does.
const std::u16string& TextOf(Object* o)
{
    return static_cast<Expr::StringObject*>(o)->text;
}

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, since an empty one is found at every
// position and the loop would not end.
void ReplaceAll(std::u16string& text, std::u16string_view from, std::u16string_view to)
{
    for (std::size_t at = text.find(from); at != std::u16string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

Object* AskBasketRemove(Context&)
{
    // No is the preselected button, so pressing Enter at once keeps the position; whatever answer
    // is not Yes gives NIL.
    wxMessageDialog dialog(nullptr, _(wxString::FromUTF8("Position aus Warenkorb löschen?")),
                           _(wxString::FromUTF8("Position löschen")), wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION);
    return Expr::Truth(dialog.ShowModal() == wxID_YES);
}

Object* UserRemark(Context& context)
{
    OrderForm* form = OrderWindowOf(context);
    if (form == nullptr)
        return Expr::NIL;
    return Expr::NewString(RemarkAsHtml(Expr::ToUtf16(form->GetRemarks())));
}

Object* SetUserRemark(Context& context)
{
    OrderForm* form = OrderWindowOf(context);
    // The window is looked up before the argument is checked, so without one even a non-string
    // gives NIL and no error.
    if (form == nullptr)
        return Expr::NIL;
    Object* remark = context.GetVar(u"REMARK");
    if (!IsString(remark))
        throw Expr::EvalError(u"SET-USER-REMARK expects a string as argument.");
    form->SetRemarks(Expr::ToWxString(TextOf(remark)));
    return Expr::T;
}

Object* AttachmentQuery(Context& context)
{
    Object* file = context.GetVar(u"FNAM");
    if (!IsString(file))
        throw Expr::EvalError(u"PLW-ATTACHMENT-QUERY expects a string as argument.");
    return AskAttachmentQuery(context, Expr::ToWxString(TextOf(file)));
}

Object* AttachmentEdit(Context& context)
{
    Object* name = context.GetVar(u"NAME");
    Object* description = context.GetVar(u"DESC");
    if (!IsString(name) || !IsString(description))
        throw Expr::EvalError(u"PLW-ATTACHMENT-EDIT wants strings as first two arguments.");
    Object* purposes = context.GetVar(u"PURPS");
    // NIL is the empty list and no cons, so this one test turns down both an empty list and a
    // value that is no list.
    if (!Expr::IsCons(purposes))
        throw Expr::EvalError(u"PLW-ATTACHMENT-EDIT wants a nonempty list as third argument.");
    Object* index = context.GetVar(u"PURPI");
    if (index == nullptr || !Expr::Is(index, Expr::kIntegerType))
        throw Expr::EvalError(u"PLW-ATTACHMENT-EDIT wants an integer as fourth argument.");
    return EditAttachment(context, Expr::ToWxString(TextOf(name)), Expr::ToWxString(TextOf(description)), purposes,
                          static_cast<Expr::Integer*>(index)->value);
}

Object* ModifyAnchor(Context& context)
{
    Object* name = context.GetVar(u"A-NAME");
    Object* word = context.GetVar(u"NEW-WORD");
    if (!IsString(name) || !IsString(word))
        throw Expr::EvalError(u"MODIFY-ANCHOR wants two strings as arguments.");
    // Without a window there is no basket page, so no anchor either.
    OrderForm* form = OrderWindowOf(context);
    // The null test stands first, so the form is only asked when there is one; a missing window
    // and a missing anchor raise the same error.
    if (form == nullptr || !form->HasBasketAnchor(Expr::ToWxString(TextOf(word))))
        throw Expr::EvalError(u"Anchor not found!");
    form->LayoutBasket();
    return Expr::NIL;
}

Object* BasketModifsBuiltin(Context& context)
{
    // The design program is asked in the folders of the interpreter's
    // program; without one, of the record for what is handed none.
    const OrderContext* program = OrderContextOf(context);
    // The state reaches the script as a symbol to compare with; a result outside the three named
    // ones becomes NIL.
    switch (CheckBasketModifs(context, program != nullptr ? program->programSettings : DefaultSettings(), true)) {
    case kBasketNoModif:
        return context.Intern(u"BASKET_NO_MODIF");
    case kBasketModifReload:
        return context.Intern(u"BASKET_MODIF_RELOAD");
    case kBasketModifUnsaved:
        return context.Intern(u"BASKET_MODIF_UNSAVED");
    default:
        return Expr::NIL;
    }
}

Object* TextOrNa(const wxString& text)
{
    return Expr::NewString(text.empty() ? std::u16string(u"N/A") : Expr::ToUtf16(text));
}

// The shipping master of the interpreter's program; null without one.
const ShippingMaster* MasterOf(Context& context)
{
    const OrderContext* program = OrderContextOf(context);
    return program != nullptr ? program->shipping.get() : nullptr;
}

Object* ShippingName(Context& context)
{
    const ShippingMaster* master = MasterOf(context);
    // A missing master is passed on as an empty title, so the script sees N/A in both cases.
    return TextOrNa(master != nullptr ? master->GetServiceTitle() : wxString());
}

Object* ShippingId(Context& context)
{
    const ShippingMaster* master = MasterOf(context);
    return TextOrNa(master != nullptr ? master->GetService() : wxString());
}

Object* ShippingPrice(Context& context)
{
    const ShippingMaster* master = MasterOf(context);
    return Expr::NewFixpoint(FixpointUnits(master != nullptr ? master->GetShippingCost() : 0.0));
}

Object* ShippingWeight(Context& context)
{
    const ShippingMaster* master = MasterOf(context);
    return Expr::NewFixpoint(FixpointUnits(master != nullptr ? master->GetShippingWeight() : 0.0));
}

// (OPEN-PLW p): T when the design program of the program's folder accepted
// the panel file; NIL otherwise, and without a program context.
Object* OpenPlw(Context& context)
{
    Object* path = context.GetVar(u"P");
    // Checked before the program is looked up, so a wrong argument raises the error even where the
    // answer would be NIL.
    if (!IsString(path))
        throw Expr::EvalError(u"OPEN-PLW expects a string (pathname) as argument.");
    const OrderContext* program = OrderContextOf(context);
    if (program == nullptr)
        return Expr::NIL;
    return Expr::Truth(OpenInDesigner(Expr::ToWxString(TextOf(path)), program->programSettings));
}

} // namespace

// For example 12.34567 gives 123456 and -0.00019 gives -1. The range test is written as a negated
// "less than" because comparisons with NaN are false, so NaN ends up at 0 too.
std::int64_t FixpointUnits(double value)
{
    const double units = std::trunc(value * 10000.0);
    // Out of range (or not a number) cannot be a FIXPOINT; it counts as 0.
    if (!(std::fabs(units) < 9.2e18))
        return 0;
    // The conversion is defined here: 9.2e18 lies just below the largest 64-bit value, about
    // 9.223e18.
    return static_cast<std::int64_t>(units);
}

std::u16string RemarkAsHtml(const std::u16string& text)
{
    // Escaping has to come first. Done after the replacements, it would turn the inserted <br>
    // into visible text and escape the apostrophes again.
    std::u16string html = EscapeXml(text);
    ReplaceAll(html, u"\\n", u"<br>\n");
    ReplaceAll(html, u"&apos;", u"'");
    return html;
}

// The parameter names written here in lower case are the ones the functions read in upper case,
// such as fnam and FNAM. Renaming one means changing the GetVar call as well.
void RegisterApplicationBuiltins(Expr::BuiltinTable& table)
{
    table.AddNative(u"ASK-BASKET-REMOVE-YES-NO", u"()", AskBasketRemove);
    table.AddNative(u"USER-REMARK", u"()", UserRemark);
    table.AddNative(u"SET-USER-REMARK", u"(remark)", SetUserRemark);
    table.AddNative(u"PLW-ATTACHMENT-QUERY", u"(fnam)", AttachmentQuery);
    table.AddNative(u"PLW-ATTACHMENT-EDIT", u"(name desc purps purpi)", AttachmentEdit);
    table.AddNative(u"MODIFY-ANCHOR", u"(a-name new-word)", ModifyAnchor);
    table.AddNative(u"BASKET-MODIFS", u"()", BasketModifsBuiltin);
    table.AddNative(u"SHIPPING-NAME", u"()", ShippingName);
    table.AddNative(u"SHIPPING-ID", u"()", ShippingId);
    table.AddNative(u"SHIPPING-PRICE", u"()", ShippingPrice);
    table.AddNative(u"SHIPPING-WEIGHT", u"()", ShippingWeight);
    table.AddNative(u"OPEN-PLW", u"(p)", OpenPlw);
    // The shipping's readers make their value from the shipping's own.
    table.MarkKeepingNothing({u"SHIPPING-NAME", u"SHIPPING-ID", u"SHIPPING-PRICE", u"SHIPPING-WEIGHT"});
}
