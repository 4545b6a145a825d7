#include "MainWin/RecentFiles.h"

#include <algorithm>

#include <wx/config.h>
#include <wx/menu.h>

namespace {

wxString ValueName(std::size_t position)
{
    return wxString::Format("File%zu", position);
}

wxString LabelPrefix(std::size_t position)
{
    const std::size_t number = position + 1;
    if (number < 10)
        return wxString::Format("&%zu: ", number);
    if (number == 10)
        return "1&0: ";
    return wxString::Format("%zu: ", number);
}

} // namespace

void RecentFiles::SetMaximum(int maximum)
{
    maximum_ = std::max(maximum, 0);
    Trim();
}

void RecentFiles::Trim()
{
    if (entries_.size() > static_cast<std::size_t>(maximum_))
        entries_.resize(static_cast<std::size_t>(maximum_));
}

void RecentFiles::Add(const wxString& path)
{
    std::erase(entries_, path);
    entries_.insert(entries_.begin(), path);
    Trim();
}

bool RecentFiles::Remove(const wxString& path)
{
    return std::erase(entries_, path) > 0;
}

void RecentFiles::RemoveIf(const std::function<bool(const wxString&)>& gone)
{
    std::erase_if(entries_, gone);
}

void RecentFiles::Save(wxConfigBase& config) const
{
    std::size_t k = 0;
    for (; k < entries_.size(); ++k)
        config.Write(ValueName(k), entries_[k]);
    // Left-overs of a longer list, up to the first gap.
    for (;; ++k) {
        const wxString name = ValueName(k);
        if (config.HasEntry(name))
            config.DeleteEntry(name, true);
        else if (!config.HasGroup(name))
            break;
    }
    config.Flush();
}

void RecentFiles::Load(wxConfigBase& config)
{
    entries_.clear();
    for (std::size_t k = 0;; ++k) {
        const wxString value = config.Read(ValueName(k), wxString());
        if (value.empty())
            break;
        entries_.push_back(value);
    }
    Trim();
}

void RecentFiles::FillMenu(wxMenu& menu) const
{
    while (menu.GetMenuItemCount() > 0)
        menu.Destroy(menu.FindItemByPosition(0));
    for (std::size_t i = 0; i < entries_.size(); ++i)
        menu.Append(FirstId + static_cast<int>(i), LabelPrefix(i) + entries_[i], wxString());
}

wxString RecentFiles::GetFile(int id) const
{
    const int index = id - FirstId;
    if (index < 0 || static_cast<std::size_t>(index) >= entries_.size())
        return wxString();
    return entries_[static_cast<std::size_t>(index)];
}
