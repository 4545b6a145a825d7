#include "Exchange/PlwxKeyTable.h"

#include "Exchange/PlwxFile.h"

#include <map>
#include <memory>

namespace {

// The key as the reader compares attribute names, upper-cased ("PEN1.TOOL").
wxString MatchForm(const wxString& name)
{
    return PlwxAttributeName(name).Upper();
}

} // namespace

PlwxKeyTable::PlwxKeyTable(const std::vector<wxString>& list) : list_(list)
{
    for (const wxString& key : list) {
        if (key.StartsWith("*"))
            break;
        const std::ptrdiff_t index = static_cast<std::ptrdiff_t>(keys_.size());
        keys_.push_back(key);
        const wxString name = PlwxAttributeName(key);
        const wxScopedCharBuffer bytes = name.utf8_str();
        starts_.push_back(std::string(bytes.data(), bytes.length()) + "=\"");
        // The first key of an upper-cased name answers for every later one.
        const std::ptrdiff_t first = upper_.emplace(MatchForm(key), index).first->second;
        exact_.emplace(name, first);
        names_.push_back(name);
        answers_.push_back(first);
        nameBytes_.emplace_back(bytes.data(), bytes.length());
        exactBytes_.emplace(nameBytes_.back(), first);
        upperBytes_.emplace(MatchForm(key).utf8_string(), first);
    }
}

const PlwxKeyTable& PlwxKeyTable::Of(std::uint32_t elementType, const std::vector<wxString>& list)
{
    // An element type's list mostly stays the same; one whose keys vary
    // (the pens of an HPGL engraving) has a table for each list met.
    thread_local std::map<std::uint32_t, std::vector<std::unique_ptr<PlwxKeyTable>>> tables;
    std::vector<std::unique_ptr<PlwxKeyTable>>& ofType = tables[elementType];
    for (const std::unique_ptr<PlwxKeyTable>& table : ofType)
        if (table->list_ == list)
            return *table;
    // A bound on the lists kept, should a file vary them without end.
    constexpr std::size_t kept = 8;
    if (ofType.size() >= kept)
        ofType.erase(ofType.begin());
    ofType.push_back(std::make_unique<PlwxKeyTable>(list));
    return *ofType.back();
}

std::ptrdiff_t PlwxKeyTable::Find(const wxString& attributeName, std::size_t hint) const
{
    if (hint < names_.size() && names_[hint] == attributeName)
        return answers_[hint];
    if (const auto exact = exact_.find(attributeName); exact != exact_.end())
        return exact->second;
    if (const auto upper = upper_.find(MatchForm(attributeName)); upper != upper_.end())
        return upper->second;
    return -1;
}

std::ptrdiff_t PlwxKeyTable::FindUtf8(std::string_view attributeName, std::size_t hint) const
{
    if (hint < nameBytes_.size() && nameBytes_[hint] == attributeName)
        return answers_[hint];
    if (const auto exact = exactBytes_.find(attributeName); exact != exactBytes_.end())
        return exact->second;
    // An ASCII name upper-cases letter by letter, as the toolkit does it;
    // any other goes through the toolkit's case mapping.
    std::string upper(attributeName);
    for (char& c : upper) {
        if ((c & 0x80) != 0)
            return Find(wxString::FromUTF8(attributeName.data(), attributeName.size()), hint);
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        else if (c == '/')
            c = '.';
    }
    if (const auto found = upperBytes_.find(std::string_view(upper)); found != upperBytes_.end())
        return found->second;
    return -1;
}
