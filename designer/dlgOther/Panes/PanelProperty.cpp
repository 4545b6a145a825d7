// The property pane: its grid, the rows of the descriptors, and a changed
// row tried and applied on the selection.
#include "dlgOther/Panes/PanelProperty.h"

#include "dlgOther/Common/DialogHost.h"
#include "dlgOther/Common/WindowsWithin.h"
#include "dlgOther/Panes/ElementErrorDlg.h"

#include "Other/TextLists.h"
#include "Other/UserNotices.h"
#include "Panel/Model/ElementMessage.h"
#include "Panel/Model/ElementProperties.h"
#include "Panel/Platte.h"

#include <algorithm>
#include <set>
#include <vector>

#include <wx/intl.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>
#include <wx/sizer.h>

using Halvorn::PWCore::PropertyInfo;
namespace Kind = Halvorn::PWCore::PropertyKind;

hvnPanelProperty* PropertyPaneOf(wxWindow* window)
{
    return FindWithinTopLevel<hvnPanelProperty>(window);
}

namespace {

constexpr int ElementErrorDialogId = 10238;

// A line break shown in a one-line cell.
wxString EscapeLineBreaks(wxString text)
{
    text.Replace("\n", "\\n");
    return text;
}

std::vector<wxString> ChoiceLabels(const PropertyInfo& property)
{
    std::vector<wxString> labels;
    SplitString(property.unitOrLabels, labels, '\n');
    return labels;
}

// The grid row of the descriptor; null for a choice without labels.
wxPGProperty* MakeRow(const PropertyInfo& property)
{
    const wxString label = Halvorn::PWCore::GetPropertyDisplayName(Halvorn::PWCore::GetPropertyBaseName(property.key));
    wxPGProperty* row = nullptr;
    switch (property.kind) {
    case Kind::BooleanValue: {
        wxPGChoices choices;
        choices.Add(wxGetTranslation(L"Ja"), 1);
        choices.Add(wxGetTranslation(L"Nein"), 0);
        row = new wxEnumProperty(label, property.key, choices, property.GetInt());
        break;
    }
    case Kind::TextValue:
        return new wxLongStringProperty(label, property.key, EscapeLineBreaks(property.GetText(true)));
    case Kind::IndexChoice:
    case Kind::ValueChoice: {
        const std::vector<wxString> labels = ChoiceLabels(property);
        if (labels.empty())
            return nullptr;
        wxPGChoices choices;
        for (std::size_t i = 0; i < labels.size(); ++i) {
            int value = static_cast<int>(i);
            if (property.kind == Kind::ValueChoice)
                value = i < property.values.size() ? property.values[i] : -1;
            choices.Add(labels[i], value);
        }
        row = new wxEnumProperty(label, property.key, choices, property.GetInt());
        break;
    }
    default:
        return new wxStringProperty(label, property.key, property.GetText(true));
    }
    // Differing values, or a choice without entry: no entry shown.
    if (!property.hasValue || (property.kind != Kind::BooleanValue && property.value < 0))
        row->SetValueToUnspecified();
    return row;
}

// Sets the flag while it lives, then gives it its former value back.
class HintsSuppressedScope {
public:
    HintsSuppressedScope() : before_(SuppressHints) { SuppressHints = true; }
    ~HintsSuppressedScope() { SuppressHints = before_; }
    HintsSuppressedScope(const HintsSuppressedScope&) = delete;
    HintsSuppressedScope& operator=(const HintsSuppressedScope&) = delete;

private:
    bool before_;
};

bool IsInside(const wxWindow* window, const wxWindow* container)
{
    for (const wxWindow* w = window; w != nullptr; w = w->GetParent())
        if (w == container)
            return true;
    return false;
}

} // namespace

wxIMPLEMENT_CLASS(hvnPanelProperty, wxPanel);

// clang-format off
wxBEGIN_EVENT_TABLE(hvnPanelProperty, wxPanel)
    EVT_PG_CHANGED(PropertyGridId, hvnPanelProperty::OnPropertyChanged)
    EVT_SET_FOCUS(hvnPanelProperty::OnSetFocus)
    EVT_KILL_FOCUS(hvnPanelProperty::OnKillFocus)
wxEND_EVENT_TABLE()
// clang-format on

hvnPanelProperty::hvnPanelProperty(DialogHost& host, wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                   const wxSize& size, long style, const wxString& name)
    : wxPanel(parent, id, pos, size, style, name), host_(&host)
{
    CreateControls();
}

void hvnPanelProperty::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);
    // The splitter follows the labels (see the fill below), not the middle.
    grid_ = new wxPropertyGrid(this, PropertyGridId, wxDefaultPosition, wxDefaultSize, 0, "wxPropertyGrid");
    sizer->Add(grid_, 1, wxEXPAND | wxALL, 0);
    grid_->Bind(wxEVT_SET_FOCUS, &hvnPanelProperty::OnSetFocus, this);
    grid_->Bind(wxEVT_KILL_FOCUS, &hvnPanelProperty::OnKillFocus, this);
    // Up and Down move between the rows, also while an editor is open.
    grid_->AddActionTrigger(wxPG_ACTION_PREV_PROPERTY, WXK_UP);
    grid_->AddActionTrigger(wxPG_ACTION_NEXT_PROPERTY, WXK_DOWN);
    grid_->DedicateKey(WXK_UP);
    grid_->DedicateKey(WXK_DOWN);
    properties_.reset();
}

void hvnPanelProperty::UpdateProperties()
{
    updating_ = true;
    wxString selected;
    if (properties_ && grid_->GetSelection() != nullptr)
        selected = grid_->GetSelection()->GetName();
    grid_->Clear();
    properties_.reset();
    if (!Panel) {
        updating_ = false;
        return;
    }
    std::optional<Halvorn::PWCore::PropertyList> list = Panel->GetSelectionProperties();
    if (!list) {
        updating_ = false;
        return;
    }
    properties_ = std::make_unique<Halvorn::PWCore::PropertyList>(std::move(*list));

    grid_->Freeze();
    std::set<wxString> categories;
    // A key comes once: the selection's list may hold it twice (a group's
    // own administrator flags and its members' common ones, both under
    // "Flags"), and the first, which a change of the row sets, is shown.
    std::set<wxString> keys;
    for (PropertyInfo& property : *properties_) {
        if (!keys.insert(property.key).second)
            continue;
        const wxString base = Halvorn::PWCore::GetPropertyBaseName(property.key);
        if (base == "X")
            property.SetInt(property.GetInt() - static_cast<std::int32_t>(Origin.x));
        else if (base == "Y")
            property.SetInt(property.GetInt() - static_cast<std::int32_t>(Origin.y));
        if (property.key.Contains("/")) {
            const wxString category = Halvorn::PWCore::GetPropertyGroupName(property.key);
            if (categories.insert(category).second)
                grid_->Append(new wxPropertyCategory(Halvorn::PWCore::GetPropertyDisplayName(category), category));
            else
                grid_->SetCurrentCategory(category);
        }
        if (wxPGProperty* row = MakeRow(property))
            grid_->Append(row);
    }
    // The label column as wide as its longest label, but the values keep
    // the room their widest text needs as long as the labels keep half of
    // the pane: a long label does not cut every value.
    grid_->SetSplitterLeft(false);
    const int width = grid_->GetClientSize().x;
    int widestValue = 0;
    for (wxPropertyGridIterator it = grid_->GetIterator(wxPG_ITERATE_VISIBLE); !it.AtEnd(); ++it)
        if (!(*it)->IsCategory())
            widestValue = std::max(widestValue, grid_->GetTextExtent((*it)->GetValueAsString()).x);
    // The value cell's margins and the room of its editor's button.
    constexpr int ValueMargins = 32;
    const int valuesNeed = width - widestValue - ValueMargins;
    if (width > 0 && grid_->GetSplitterPosition() > valuesNeed)
        grid_->SetSplitterPosition(std::max(width / 2, valuesNeed));
    grid_->Thaw();

    if (!selected.empty())
        if (wxPGProperty* row = grid_->GetPropertyByName(selected))
            grid_->SelectProperty(row, IsInside(wxWindow::FindFocus(), this));
    updating_ = false;
}

void hvnPanelProperty::OnPropertyChanged(wxPropertyGridEvent& event)
{
    if (updating_ || !properties_ || properties_->empty())
        return;
    ApplyPropertyChange(event.GetPropertyName(), event.GetValue());
}

void hvnPanelProperty::ApplyPropertyChange(const wxString& name, const wxVariant& value)
{
    if (updating_ || !properties_ || !Panel)
        return;
    const PropertyInfo* stored = properties_->Find(name);
    if (stored == nullptr)
        return;
    PropertyInfo work = *stored;
    if (work.kind == Kind::IndexChoice || work.kind == Kind::ValueChoice) {
        PropertyInfo chosen = work;
        chosen.SetInt(static_cast<std::int32_t>(value.GetLong()));
        if (chosen.GetInt() == work.GetInt() && work.hasValue)
            return;
        work.SetInt(chosen.GetInt());
        work.hasValue = true;
    } else {
        wxString text = work.kind == Kind::BooleanValue ? wxString::Format("%ld", value.GetLong()) : value.GetString();
        const wxString shown = work.GetText(true);
        // A long text is shown with its line breaks as "\n".
        if (work.hasValue && (text == shown || text == EscapeLineBreaks(shown)))
            return;
        text.Replace("\\n", "\n");
        work.SetText(text);
    }
    const wxString base = Halvorn::PWCore::GetPropertyBaseName(work.key);
    if (base == "X")
        work.SetInt(work.GetInt() + static_cast<std::int32_t>(Origin.x));
    else if (base == "Y")
        work.SetInt(work.GetInt() + static_cast<std::int32_t>(Origin.y));

    const std::shared_ptr<Halvorn::PWCore::Platte> panel = Panel;
    Halvorn::PWCore::MessageList messages;
    {
        HintsSuppressedScope quiet;
        messages = panel->TrySelectionProperty(work);
    }
    if (Halvorn::PWCore::HasBlockingMessages(messages)) {
        ElementErrorDlg dialog(*host_, this, ElementErrorDialogId,
                               wxGetTranslation(wxString::FromUTF8("Fehler bei Eigenschafts-Änderungen")),
                               wxDefaultPosition, wxDefaultSize,
                               wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxMAXIMIZE_BOX |
                                   wxTAB_TRAVERSAL | wxCLIP_CHILDREN);
        messages.RemoveMinor();
        messages.SortByPrecedence();
        dialog.ShowErrors(messages, *panel, true, false);
        return;
    }
    if (!panel->SetSelectionProperty(work))
        return;
    if (ChangeHook != nullptr)
        ChangeHook();
    host_->RefreshErrorPane();
}

void hvnPanelProperty::OnSetFocus(wxFocusEvent& event)
{
    host_->SetAcceleratorsWanted(false);
    event.Skip();
}

void hvnPanelProperty::OnKillFocus(wxFocusEvent& event)
{
    event.Skip();
}
