/*
 * Searches, combines and filters lists of property entries by their keys, where slashes separate
 * groups from names. Keys may repeat after Append; Find then returns the first entry, which is
 * also one that BlankInnerDifferences clears on a conflict. MergeCommon compares two lists
 * instead, and both rely on Differs.
 */
#include "Panel/Model/PropertyList.h"

#include <wx/regex.h>

namespace Halvorn::PWCore {

namespace {

// Whether the two entries are of one unit or one set of labels and hold
// different values.
bool Differs(const PropertyInfo& a, const PropertyInfo& b)
{
    // Entries with different units or labels are not counted as differing, so they keep their
    // values.
    return a.unitOrLabels == b.unitOrLabels && !a.Equals(b);
}

} // namespace

// The pointer refers into the list; don't hold it while entries are added or replaced.
PropertyInfo* PropertyList::Find(const wxString& key)
{
    for (PropertyInfo& entry : *this)
        if (entry.key == key)
            return &entry;
    return nullptr;
}

const PropertyInfo* PropertyList::Find(const wxString& key) const
{
    return const_cast<PropertyList*>(this)->Find(key);
}

void PropertyList::Append(const PropertyList& other)
{
    insert(end(), other.begin(), other.end());
}

void PropertyList::AddKeyPrefix(const wxString& prefix, bool onlyTopLevel)
{
    for (PropertyInfo& entry : *this)
        if (!onlyTopLevel || !entry.key.Contains("/"))
            entry.key = prefix + "/" + entry.key;
}

void PropertyList::MergeCommon(const PropertyList& other)
{
    for (PropertyInfo& entry : *this) {
        const PropertyInfo* counterpart = other.Find(entry.key);
        // A blanked entry stays blank through further merges, since nothing here sets hasValue
        // again.
        if (counterpart && Differs(entry, *counterpart))
            entry.Clear();
    }
}

void PropertyList::BlankInnerDifferences()
{
    // With values 5, 5, 7 under one key, the first two are cleared and the last stays.
    for (std::size_t i = 0; i < size(); ++i)
        for (std::size_t j = i + 1; j < size(); ++j)
            if ((*this)[j].key == (*this)[i].key && Differs((*this)[i], (*this)[j]))
                (*this)[i].Clear();
}

void PropertyList::KeepGroups(const std::vector<wxString>& groups)
{
    PropertyList kept;
    // The result follows the order of groups, and an entry matching two of them appears twice.
    for (const wxString& group : groups)
        for (const PropertyInfo& entry : *this)
            if (group.empty() ? !entry.key.Contains("/") : entry.key.Contains(group + "/"))
                kept.push_back(entry);
    swap(kept);
}

wxString GetPropertyBaseName(const wxString& key)
{
    const int slash = key.Find('/', true);
    // A key ending in a slash is returned whole rather than as an empty name.
    if (slash == wxNOT_FOUND || static_cast<std::size_t>(slash) + 1 == key.length())
        return key;
    return key.Mid(slash + 1);
}

wxString GetPropertyGroupName(const wxString& key)
{
    const int slash = key.Find('/');
    return slash == wxNOT_FOUND ? wxString() : key.Left(slash);
}

bool SplitByRegex(const wxString& text, const wxString& pattern, wxString* first, wxString* second)
{
    if (first)
        first->clear();
    if (second)
        second->clear();
    wxRegEx regex;
    if (!regex.Compile(pattern, wxRE_EXTENDED) || !regex.Matches(text))
        return false;
    // The match count includes the whole match, hence the subtraction.
    const std::size_t groups = regex.GetMatchCount() - 1;
    // A group that took no part in the match gives an empty text.
    auto group = [&](std::size_t n) {
        std::size_t start = 0, length = 0;
        return n <= groups && regex.GetMatch(&start, &length, n) ? text.Mid(start, length) : wxString();
    };
    if (first && groups >= 1)
        *first = group(1) + group(2);
    if (second && groups >= 2)
        *second = group(3);
    return true;
}

} // namespace Halvorn::PWCore
