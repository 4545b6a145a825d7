/*
 * Builds a dialog with one check box per selectable element type and one for group members, and
 * reads the ticks back as a set of type numbers. SelectableTypes supplies the types, the
 * constructor turns them into boxes filed in boxes_, and the getters read the live controls, so
 * the controls themselves hold the choices.
 */
#include "dlgOther/SelectTypeDlg.h"

#include "Panel/Model/ElementFlags.h"
#include "Panel/Model/ElementNames.h"

#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

const std::set<std::uint32_t>& hvnSelectTypeDlg::SelectableTypes()
{
    namespace Types = Halvorn::PWCore::ElementTypeNumber;
    // Built on the first call and shared afterwards. A std::set sorts by type number, so the boxes
    // appear in that order and not in the order written here.
    static const std::set<std::uint32_t> types = {
        Types::Group, Types::Hole,       Types::RectHole,   Types::Plane,      Types::TextGravur, Types::HPGLGravur,
        Types::DHole, Types::GravurItem, Types::SlotCircle, Types::DXFContour, Types::Bolt,       Types::GraphItem};
    return types;
}

hvnSelectTypeDlg::hvnSelectTypeDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                   const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(
        new wxStaticText(this, wxID_ANY, wxGetTranslation(wxString::FromUTF8("Welche Element-Typen auswählen?"))), 0,
        wxALL, 5);
    auto* grid = new wxGridSizer(2, 4, 8);
    for (const std::uint32_t type : SelectableTypes()) {
        auto* box =
            new wxCheckBox(this, wxID_ANY, Halvorn::PWCore::GetElementTypeName(static_cast<std::int32_t>(type)));
        // The dialog, as parent window, owns the box; the map only keeps a pointer for looking it
        // up by type.
        boxes_[type] = box;
        grid->Add(box);
    }
    column->Add(grid, 1, wxEXPAND | wxALL, 5);
    insideGroups_ =
        new wxCheckBox(this, wxID_ANY, wxGetTranslation(wxString::FromUTF8("Auch innerhalb von Gruppen auswählen")));
    column->Add(insideGroups_, 0, wxALL, 5);
    // wxWidgets may return null here on platforms where dialogs have no such button row.
    if (wxSizer* buttons = CreateSeparatedButtonSizer(wxOK | wxCANCEL))
        column->Add(buttons, 0, wxEXPAND | wxALL, 5);
    SetSizer(column);
}

std::set<std::uint32_t> hvnSelectTypeDlg::GetChosenTypes() const
{
    std::set<std::uint32_t> chosen;
    for (const auto& [type, box] : boxes_)
        if (box->GetValue())
            chosen.insert(type);
    return chosen;
}

bool hvnSelectTypeDlg::GetInsideGroups() const
{
    return insideGroups_->GetValue();
}

wxCheckBox* hvnSelectTypeDlg::GetTypeBox(std::uint32_t type) const
{
    const auto found = boxes_.find(type);
    return found == boxes_.end() ? nullptr : found->second;
}
