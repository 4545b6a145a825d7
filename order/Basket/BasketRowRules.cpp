/*
 * Checks the values of a stored row against the article's own and words what is wrong in the
 * user's language. The checks return a text, and an empty one means the rule is met. A parameter
 * is compared with the own value first by kind and then, when it is a number, by bounds; the count
 * and repeated names have separate checks. The problems gathered from the rows are joined at the
 * end into one message. Nothing here changes an article or keeps state between calls.
 */
#include "Basket/BasketRowRules.h"

#include "Articles/Article.h"

#include "Interpreter/Core/Object.h"
#include "Interpreter/Syntax/Printer.h"
#include "Interpreter/Text/Text.h"

#include <cmath>
#include <optional>
#include <set>

#include <wx/intl.h>

namespace {

wxString Translated(const char* utf8)
{
    // The literals hold UTF-8 such as "größer", so they are decoded explicitly and do not depend
    // on the locale's encoding.
    return wxGetTranslation(wxString::FromUTF8(utf8));
}

bool IsNumber(const Expr::Object* o)
{
    return o != nullptr &&
           (Expr::Is(o, Expr::kIntegerType) || Expr::Is(o, Expr::kFloatType) || Expr::Is(o, Expr::kFixpointType));
}

// The value of a number as a double; none for anything else.
std::optional<double> NumberOf(const Expr::Object* o)
{
    if (o == nullptr)
        return std::nullopt;
    if (Expr::Is(o, Expr::kIntegerType))
        return static_cast<const Expr::Integer*>(o)->value;
    if (Expr::Is(o, Expr::kFloatType))
        return static_cast<const Expr::Float*>(o)->value;
    // A fixpoint counts ten-thousandths: a stored 12500 is 1.25.
    if (Expr::Is(o, Expr::kFixpointType))
        return static_cast<double>(static_cast<const Expr::Fixpoint*>(o)->value) / 10000.0;
    return std::nullopt;
}

bool IsSymbol(const Expr::Object* o)
{
    return o != nullptr && Expr::Is(o, Expr::kSymbolType);
}

// What the value must be, as the own value shows, in the user's language;
// empty when the stored value is of that kind.
wxString KindProblem(Expr::Object* stored, Expr::Object* own)
{
    // An own value of NIL shows no kind, so whatever is stored passes here; a number still has to
    // meet the bounds afterwards.
    if (own == nullptr || own == Expr::NIL)
        return wxString();
    // Tested before the general number case, which is looser: an own 10 refuses a stored 10.0,
    // while an own 10.0 accepts a stored 10.
    if (Expr::Is(own, Expr::kIntegerType))
        return stored != nullptr && Expr::Is(stored, Expr::kIntegerType) ? wxString()
                                                                         : Translated("ist keine ganze Zahl");
    if (IsNumber(own)) {
        const std::optional<double> value = NumberOf(stored);
        // NaN must be stopped here, because it compares false with every bound and would pass
        // BoundProblem.
        return value && std::isfinite(*value) ? wxString() : Translated("ist keine Zahl");
    }
    if (Expr::Is(own, Expr::kStringType))
        return stored != nullptr && Expr::Is(stored, Expr::kStringType) ? wxString() : Translated("ist kein Text");
    if (IsSymbol(own))
        return IsSymbol(stored) ? wxString() : Translated("ist kein Name");
    // NIL is accepted as the empty list.
    if (Expr::IsCons(own))
        return Expr::IsCons(stored) || stored == Expr::NIL ? wxString() : Translated("ist keine Liste");
    return Expr::TypeOf(stored) == Expr::TypeOf(own) ? wxString() : Translated("ist nicht von der Art des Artikels");
}

// A bound of the own parameter: the property's value when it is a number,
// else null.
Expr::Object* Bound(const ArticleParameter& own, const char16_t* key)
{
    // The first property of that name decides; if its value is not a number, the parameter counts
    // as having no such bound.
    for (const auto& [name, value] : own.properties)
        if (name != nullptr && name->name == key)
            return IsNumber(value) ? value : nullptr;
    return nullptr;
}

// Where the number lies outside the own parameter's bounds, in the user's
// language; empty when within.
wxString BoundProblem(double value, const ArticleParameter& own)
{
    Expr::Object* minimum = Bound(own, u"MIN-VALUE");
    Expr::Object* maximum = Bound(own, u"MAX-VALUE");
    // Bound gives only numbers or null, so NumberOf has a value here. Both limits are inclusive: a
    // minimum of 10 accepts 10 and refuses 9.5.
    if (minimum != nullptr && value < *NumberOf(minimum))
        return wxString::Format(Translated("ist kleiner als %s"), DatumText(minimum));
    if (maximum != nullptr && value > *NumberOf(maximum))
        return wxString::Format(Translated("ist größer als %s"), DatumText(maximum));
    // A stated minimum replaces the rule by sign below: with MIN-VALUE -5, a stored -3 passes even
    // if the own value is 100.
    if (minimum != nullptr)
        return wxString();
    const std::optional<double> ownValue = NumberOf(own.value);
    // Without a minimum the own value's sign sets the floor: an own 100 refuses 0, an own 0
    // accepts 0 but refuses -1, and a negative one sets no floor.
    if (ownValue && *ownValue > 0 && value <= 0)
        return Translated("ist nicht größer als 0");
    if (ownValue && *ownValue >= 0 && value < 0)
        return Translated("ist kleiner als 0");
    return wxString();
}

} // namespace

wxString DatumText(Expr::Object* datum)
{
    if (datum == nullptr)
        return wxString();
    if (Expr::Is(datum, Expr::kFloatType)) {
        const double value = static_cast<Expr::Float*>(datum)->value;
        // Whole floats of 2147483648 and more in size are written with all their digits, so
        // 3000000000 appears in a message as it would be typed.
        if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) >= 2147483648.0)
            return wxString::Format("%.0f", value);
    }
    return Expr::ToWxString(Expr::WriteToString(datum)->text);
}

wxString QuantityProblem(Expr::Object* quantity)
{
    // Only the INTEGER type counts, so 2.0 is refused although it is whole; null is refused too
    // and leaves the number in the message blank.
    if (quantity != nullptr && Expr::Is(quantity, Expr::kIntegerType)) {
        const std::int32_t value = static_cast<Expr::Integer*>(quantity)->value;
        if (value >= kMinRowQuantity && value <= kMaxRowQuantity)
            return wxString();
    }
    return wxString::Format(Translated("Die Anzahl %s ist keine ganze Zahl von %d bis %d."), DatumText(quantity),
                            kMinRowQuantity, kMaxRowQuantity);
}

wxString ParameterProblem(const ArticleParameter& stored, const ArticleParameter* own)
{
    // The price is worked out with every parameter bound by its name: one
    // the article does not have would stand for whatever the price rules
    // read by that name. The attachments are the program's own parameter,
    // with rules of their own.
    if (own == nullptr)
        return stored.name->name == u"ATTACHED-FILES"
                   ? wxString()
                   : wxString::Format(Translated("Der Parameter %s gehört nicht zum Artikel."),
                                      Expr::ToWxString(stored.name->name));
    // Bounds are asked only once the kind fits, so the message names the first failure; a value
    // that is no number has no bounds to meet.
    wxString problem = KindProblem(stored.value, own->value);
    if (problem.empty())
        if (const std::optional<double> value = NumberOf(stored.value))
            problem = BoundProblem(*value, *own);
    if (problem.empty())
        return wxString();
    // The problem is the end of this sentence: -5 for a LENGTH whose own value is 100, without a
    // minimum, gives "Der Wert -5 des Parameters LENGTH ist nicht größer als 0."
    return wxString::Format(Translated("Der Wert %s des Parameters %s %s."), DatumText(stored.value),
                            Expr::ToWxString(stored.name->name), problem);
}

wxString TwiceGivenParameter(const Article& article)
{
    // Names are compared as symbol objects, not by spelling; the first repeat in the article's
    // order is reported.
    std::set<const Expr::Symbol*> seen;
    for (const ArticleParameter& parameter : article.parameters)
        if (!seen.insert(parameter.name).second)
            return wxString::Format(Translated("Der Parameter %s ist zweimal angegeben."),
                                    Expr::ToWxString(parameter.name->name));
    return wxString();
}

wxString BasketFileProblemsMessage(const wxString& path, const std::vector<BasketFileProblem>& problems, bool taken)
{
    wxString message =
        wxString::Format(Translated("Aus der Warenkorb-Datei \"%s\" wurde nicht alles übernommen:"), path);
    message += "\n";
    for (const BasketFileProblem& problem : problems) {
        const wxString row = problem.article.empty()
                                 ? wxString::Format(Translated("Zeile %d"), problem.row)
                                 : wxString::Format(Translated("Zeile %d (%s)"), problem.row, problem.article);
        message += "\n" + row + ": " + problem.text;
    }
    // The caller tells through taken whether the remaining rows went into the basket; it changes
    // only this closing sentence.
    message += "\n\n" + (taken ? Translated("Die übrigen Zeilen sind im Warenkorb.")
                               : Translated("Der Warenkorb bleibt, wie er war."));
    return message;
}
