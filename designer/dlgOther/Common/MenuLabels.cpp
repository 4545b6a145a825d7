/*
 * Turns German accelerator texts into ones the toolkit can parse; translation comes first, so a
 * translated accelerator is mapped too.
 */
#include "dlgOther/Common/MenuLabels.h"

#include <wx/intl.h>

namespace {

wxString ToolkitKeyWord(const wxString& word)
{
    static const struct {
        const char* german;
        const char* toolkit;
    } words[] = {{"Strg", "Ctrl"}, {"Umschalt", "Shift"}, {"Leer", "Space"}, {"Entf", "Del"}};
    for (const auto& w : words)
        if (word == w.german)
            return w.toolkit;
    return word;
}

} // namespace

wxString ToolkitMenuLabel(const wxString& label)
{
    const int tab = label.Find('\t');
    if (tab == wxNOT_FOUND)
        return label;
    wxString mapped = label.Left(tab + 1);
    wxString word;
    // "Strg+Umschalt+S" becomes "Ctrl+Shift+S". In "Strg++" the second plus meets an empty word
    // and is copied as it is.
    for (const wxUniChar c : label.Mid(tab + 1)) {
        if (c == '+' || c == '-') {
            mapped << ToolkitKeyWord(word) << c;
            word.clear();
        } else {
            word << c;
        }
    }
    // The last word has no separator after it and is still pending here.
    return mapped << ToolkitKeyWord(word);
}

wxString TranslatedMenuLabel(const wxString& label)
{
    return ToolkitMenuLabel(wxGetTranslation(label));
}
