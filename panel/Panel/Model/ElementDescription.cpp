// The one-line description of an element for the element tree, the DXF
// import and the export attributes.
#include "Panel/Model/Element.h"

#include "Panel/Model/ElementProperties.h"

#include <wx/translation.h>

namespace Halvorn::PWCore {

namespace {

wxString P(const Element& element, const wxString& key)
{
    return GetPropertyText(element, key, true);
}

// The kind name and, in the long form, the dimension of the key behind it.
wxString NameAndSize(const Element& element, bool longForm, const wxString& name, const wxString& key,
                     const wxString& format = "%s %s")
{
    // The dimension is read only in the long form; the short form is the translated name alone.
    // The name fills the first %s and the property text the second, so "%s d=%s" with "Bohrung"
    // and a Diameter text of "5" gives "Bohrung d=5".
    return longForm ? wxString::Format(format, wxGetTranslation(name), P(element, key)) : wxGetTranslation(name);
}

} // namespace

// Form 0 gives the long form and any other value the short one. Types without a case of their own,
// such as 7, 12 and 60, end in the default branch.
wxString Element::GetDescription(std::int32_t form) const
{
    const Element& element = *this;
    const bool longForm = form == 0;
    // Tested before the type, so a hole that is a help element is described as "Hilfselement" with
    // its BoxSize, not as a hole with its diameter.
    if (GetPropertyInt(element, L"HelpElement") != 0)
        return NameAndSize(element, longForm, L"Hilfselement", L"BoxSize");
    switch (element.GetType()) {
    case 1:
        return NameAndSize(element, longForm, L"Gruppe", L"BoxSize");
    case 2:
        return NameAndSize(element, longForm, L"Frontplatte", L"BoxSize");
    case 3:
        // Thread is tested before Countersunk: a hole with both is described by its thread, and
        // the sinking is not mentioned.
        if (GetPropertyInt(element, L"Thread") != 0)
            return NameAndSize(element, longForm, L"Gewindebohrung", L"ThreadSize");
        // The long form puts the size between two separately translated texts, which NameAndSize
        // cannot do; the short form translates one combined text.
        if (GetPropertyInt(element, L"Countersunk") != 0)
            return longForm ? wxString::Format("%s %s %s", wxGetTranslation(L"Bohrung"), P(element, L"SunkSize"),
                                               wxGetTranslation(L"(mit Senkung)"))
                            : wxGetTranslation(L"Bohrung mit Senkung");
        return NameAndSize(element, longForm, L"Bohrung", L"Diameter", "%s d=%s");
    case 4:
        return NameAndSize(element, longForm, L"Rechteck-Durchbruch", L"BoxSize");
    case 5:
        return NameAndSize(element, longForm, L"Planfläche", L"BoxSize");
    case 6:
        return wxGetTranslation(L"Text Gravur");
    case 8:
        return NameAndSize(element, longForm, L"HPGL-Gravur", L"BoxSize");
    case 9:
        return NameAndSize(element, longForm, L"D-Bohrung", L"Diameter", "%s d=%s");
    case 10:
        return NameAndSize(element, longForm, L"Gravurelement", L"BoxSize");
    case 11:
        return NameAndSize(element, longForm, L"Schlitzkreis", L"InnerR", "%s r=%s");
    case 13:
        return NameAndSize(element, longForm,
                           GetPropertyInt(element, L"AsCavity") != 0 ? L"Freiform-Planfläche" : L"Freiform-Durchbruch",
                           L"BoxSize");
    case 14:
        // The form is not consulted here: the short description of a bolt also carries type,
        // thread and system.
        return wxString::Format("%s %s (%s)", P(element, L"BoltType"), P(element, L"BoltThread"),
                                P(element, L"BoltSystem"));
    case 15:
        return NameAndSize(element, longForm, L"Grafikelement", L"BoxSize");
    default:
        return NameAndSize(element, longForm, L"Sonstiges Element", L"BoxSize");
    }
}

} // namespace Halvorn::PWCore
