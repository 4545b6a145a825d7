// The dialog "Welche Element-Typen auswählen?": one check box per element
// type and "Auch innerhalb von Gruppen auswählen". The canvas keeps one for
// the program's run, so that it reopens with the choices of its last use.
#pragma once

#include <cstdint>
#include <map>
#include <set>

#include <wx/dialog.h>

class wxCheckBox;

class hvnSelectTypeDlg : public wxDialog {
public:
    hvnSelectTypeDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                     long style);

    // The types whose boxes are ticked.
    std::set<std::uint32_t> GetChosenTypes() const;
    // Whether group members are selected too.
    bool GetInsideGroups() const;

    // The check box of the type; null for a type without one.
    wxCheckBox* GetTypeBox(std::uint32_t type) const;
    wxCheckBox* GetInsideGroupsBox() const { return insideGroups_; }

    // The element types that can be chosen, in the order of the boxes.
    static const std::set<std::uint32_t>& SelectableTypes();

private:
    std::map<std::uint32_t, wxCheckBox*> boxes_;
    wxCheckBox* insideGroups_ = nullptr;
};
