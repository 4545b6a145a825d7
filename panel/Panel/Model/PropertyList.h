// The ordered list of property descriptors that an element's GetProperties
// answers, with the operations the property pane builds the list of a
// selection from, and the taking apart of property keys. The list owns its
// entries; operations that take a second list leave it unchanged.
#pragma once

#include "Panel/Model/PropertyInfo.h"

#include <vector>

#include <wx/string.h>

namespace Halvorn::PWCore {

class PropertyList : public std::vector<PropertyInfo> {
public:
    using std::vector<PropertyInfo>::vector;

    // The first entry whose key is the key (compared with case); null when
    // there is none.
    PropertyInfo* Find(const wxString& key);
    const PropertyInfo* Find(const wxString& key) const;
    // Appends copies of other's entries in order, flags included.
    void Append(const PropertyList& other);
    // Puts prefix and "/" in front of every key; with onlyTopLevel only in
    // front of keys without "/".
    void AddKeyPrefix(const wxString& prefix, bool onlyTopLevel);
    // Clears (no value) every entry whose value differs from the first entry
    // of other with its key; entries without counterpart, or whose unit or
    // labels differ from it, stay.
    void MergeCommon(const PropertyList& other);
    // Clears every entry whose value differs from a later entry of the same
    // key and the same unit or labels; the later entries are left for their
    // own turn.
    void BlankInnerDifferences();
    // The entries of the groups, group by group in the given order: for the
    // empty group the keys without "/", for any other the keys that hold the
    // group and "/" anywhere. An entry of several groups is kept once per
    // group; one of none is dropped.
    void KeepGroups(const std::vector<wxString>& groups);
};

// The key's last component; the whole key when it has no "/" or ends with
// one.
wxString GetPropertyBaseName(const wxString& key);
// The key's first component when the key has a "/"; empty otherwise.
wxString GetPropertyGroupName(const wxString& key);
// Matches the extended regular expression (case-sensitive) against the
// text. The given outs are emptied; on a match first receives groups 1 and
// 2 joined (when the pattern has a group) and second group 3 (when it has
// at least two); a group outside the match counts as empty. False when the
// text does not match or the pattern does not compile.
bool SplitByRegex(const wxString& text, const wxString& pattern, wxString* first, wxString* second);

} // namespace Halvorn::PWCore
