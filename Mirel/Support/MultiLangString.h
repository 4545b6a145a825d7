// A display text configured in one wording and shown in the language of the
// running program, translated through the toolkit's catalogues once per
// locale and then kept.
#pragma once

#include <map>

#include <wx/string.h>

namespace Halvorn {

class MultiLangString {
public:
    // Makes text the base wording and forgets every kept translation.
    void Set(const wxString& text);

    // The text for the C library's current locale: the kept translation for
    // that locale, else the catalogues' translation of the base wording (the
    // wording itself when no catalogue knows it), which is then kept. Not for
    // use by two threads at once.
    wxString get();

private:
    wxString base_;
    std::map<wxString, wxString> translations_; // by locale name
};

} // namespace Halvorn
