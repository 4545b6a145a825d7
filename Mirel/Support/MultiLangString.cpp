/*
 * Keeps translations under the locale name that get reads on each call, so a changed locale leads
 * to another entry. Set empties the map because its entries derive from the old wording.
 */
#include "Support/MultiLangString.h"

#include "Support/Goof.h"
#include "Support/TextConversion.h"

#include <clocale>

#include <wx/strconv.h>
#include <wx/translation.h>

namespace Halvorn {

void MultiLangString::Set(const wxString& text)
{
    translations_.clear();
    base_ = text;
}

wxString MultiLangString::get()
{
    // A null second argument makes setlocale report the locale without changing it.
    const char* name = std::setlocale(LC_ALL, nullptr);
    const wxString locale = FromNarrow(name ? name : "", wxConvLibc).value_or(wxString());
    if (const auto found = translations_.find(locale); found != translations_.end())
        return found->second;
    const auto [inserted, ok] = translations_.emplace(locale, wxGetTranslation(base_));
    if (!ok)
        throw Failure("MultiLangString::get() failed to insert translation");
    return inserted->second;
}

} // namespace Halvorn
