/*
 * Fills the INI model: files are opened here and their streams handed to Parse, which stores what
 * it reads through AddSection and SetEntry. Sections and entries are each held in a map for lookup
 * beside a vector of names for file order, and both must change together, so a name joins the
 * vector only when the map holds no equal one. Loading without clearing merges: new names are
 * appended, while an equal key takes the later value.
 */
#include "Support/IniFile.h"

#include <algorithm>

#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/translation.h>
#include <wx/wfstream.h>

#include "Support/Goof.h"
#include "Support/IniText.h"

namespace Halvorn {

// Names that compare as 0 are one map key, so "Port" and "PORT" reach the same entry.
bool IniFile::NameLess::operator()(const wxString& a, const wxString& b) const
{
    return IniText::CompareNoCase(a, b) < 0;
}

IniFile::Entry::Entry(const wxString& valueText) : value(IniText::StripAsciiSpace(valueText))
{
}

IniFile::Section::Section(const wxString& name, bool translatable) : name_(name), translatable_(translatable)
{
}

IniFile::Entry& IniFile::Section::SetEntry(const wxString& key, const Entry& entry)
{
    const auto found = entries_.find(key);
    if (found != entries_.end()) {
        found->second = entry;
        return found->second;
    }
    keyOrder_.push_back(key);
    // Map elements keep their address when others are added, so Parse can hold on to this entry
    // while it reads further lines.
    return entries_.emplace(key, entry).first->second;
}

IniFile::Entry& IniFile::Section::GetOrAddEntry(const wxString& key, const Entry& entry)
{
    const auto found = entries_.find(key);
    return found != entries_.end() ? found->second : SetEntry(key, entry);
}

IniFile::IniFile(const wxString& folder, const wxString& name, const wxMBConv& conv)
{
    wxFileName main(folder, name);
    if (!main.HasExt())
        main.SetExt("ini");
    // The main file is loaded first so that the drop-in files can override its values.
    if (main.FileExists())
        Load(main.GetFullPath(), conv, false);

    const wxString dropIn = wxFileName(folder, name + ".d").GetFullPath();
    if (!wxDir::Exists(dropIn))
        return;
    wxArrayString found;
    {
        wxLogNull quiet;
        wxDir::GetAllFiles(dropIn, &found, "*.ini", wxDIR_FILES | wxDIR_HIDDEN);
    }
    std::vector<wxString> files(found.begin(), found.end());
    // The order decides which value wins: if 10-a.ini and 20-b.ini set the same key, 20-b.ini is
    // loaded later and its value stays.
    std::sort(files.begin(), files.end(),
              [](const wxString& a, const wxString& b) { return IniText::CompareOrdinal(a, b) < 0; });
    for (const wxString& file : files)
        Load(file, conv, false);
}

IniFile::IniFile(const wxString& path, const wxMBConv& conv)
{
    Load(path, conv, false);
}

void IniFile::Load(const wxString& path, const wxMBConv& conv, bool clear)
{
    if (path.empty())
        return;
    wxFFile file;
    {
        // The failure is reported by the exception, not by the toolkit's log.
        wxLogNull quiet;
        if (!file.Open(path, "rb"))
            throw IOError("Could not open " + path);
    }
    if (clear)
        Clear();
    // Set before parsing, because Parse names this path in its errors.
    fileName_ = path;
    wxFFileInputStream in(file);
    Parse(in, conv);
}

void IniFile::Load(wxInputStream* in, const wxMBConv& conv, bool clear)
{
    if (clear)
        Clear();
    if (in != nullptr)
        Parse(*in, conv);
}

void IniFile::Clear()
{
    sections_.clear();
    sectionOrder_.clear();
    fileName_.clear();
}

IniFile::Section& IniFile::AddSection(const Section& section)
{
    const auto found = sections_.find(section.Name());
    if (found != sections_.end())
        return found->second;
    sectionOrder_.push_back(section.Name());
    return sections_.emplace(section.Name(), section).first->second;
}

IniFile::Section& IniFile::CreateSection(const wxString& name)
{
    return AddSection(Section(name));
}

IniFile::Section& IniFile::GetOrAddSection(const wxString& name, bool mustExist)
{
    const auto found = sections_.find(name);
    if (found != sections_.end())
        return found->second;
    if (mustExist)
        throw KeyError(fileName_ + wxGetTranslation(": Section not found: ") + name);
    return CreateSection(name);
}

} // namespace Halvorn
