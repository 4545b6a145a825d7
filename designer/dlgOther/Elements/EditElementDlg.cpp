// The element dialog base: creation with its preview panel and work copy,
// the transfers between the controls and the work copy's properties, the
// change flow with validation and the message line, the unit labels, help,
// the edge-machining dialog and the destruction.
#include "dlgOther/Elements/EditElementDlg.h"

#include "dlgOther/Common/DialogHost.h"
#include "dlgOther/Common/SelectCategory.h"
#include "dlgOther/Elements/ElementDialogTable.h"

#include "IO/ToolTable.h"
#include "Other/GlobalSettings.h"
#include "Other/LengthUnits.h"
#include "Other/SpinCtrlDbl.h"
#include "Other/TextLists.h"
#include "Other/UserNotices.h"
#include "Panel/Model/Bevel.h"
#include "Panel/Model/Element.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/Model/PropertyInfo.h"
#include "Panel/Platte.h"
#include "UI/HelpController.h"

#include <algorithm>
#include <cstdlib>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dcclient.h>
#include <wx/filename.h>
#include <wx/grid.h>
#include <wx/log.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

using Halvorn::PWCore::Element;
using Halvorn::PWCore::MessageList;
using Halvorn::PWCore::Platte;
using Halvorn::PWCore::PropertyInfo;
namespace Id = ElementDialogId;

namespace {

// The hints of the display switches that a stored element turns back on.
constexpr std::int32_t HelpElementsShownHint = 10002;
constexpr std::int32_t HelpElementsNoLongerOnlyHint = 10004;
// The edge-machining dialog: its type, id and caption.
constexpr std::uint32_t EdgeMachiningType = 60;
constexpr int EdgeMachiningDialogId = 10056;

// Both ends of the range belong to it. The ids of the single radio buttons are tested with it as
// well, when a change is written back.
bool IsRefPointRow(int id)
{
    return id >= Id::FirstRefPointRow && id <= Id::LastRefPointRow;
}

// The panel of the element while it still exists; null otherwise.
std::shared_ptr<Platte> PanelOfElement(const Element* element)
{
    return element != nullptr ? Halvorn::PWCore::PanelOf(*element) : nullptr;
}

// One label per line of the text: "A\nB" gives two entries, and their positions are the values the
// property stores. An empty text gives no labels, which leaves a combo box empty.
std::vector<wxString> ChoiceLabels(const PropertyInfo& property)
{
    std::vector<wxString> labels;
    if (!property.unitOrLabels.empty())
        SplitString(property.unitOrLabels, labels, '\n');
    return labels;
}

// Compares count, text and order, so that a box with the right entries already in it is not
// cleared and filled again.
bool SameEntries(const wxComboBox& box, const std::vector<wxString>& labels)
{
    if (box.GetCount() != labels.size())
        return false;
    for (unsigned i = 0; i < box.GetCount(); ++i)
        if (box.GetString(i) != labels[i])
            return false;
    return true;
}

// The window counts as enabled only while its parents up to the dialog are.
bool IsEnabledWithParents(const wxWindow* window)
{
    // The walk ends after testing the dialog itself. Its owner is not asked, so a main window that
    // is disabled while the dialog runs modally doesn't hide the dialog's controls.
    for (const wxWindow* w = window; w != nullptr; w = w->GetParent()) {
        if (!w->IsThisEnabled())
            return false;
        if (w->IsTopLevel())
            break;
    }
    return true;
}

} // namespace

wxIMPLEMENT_ABSTRACT_CLASS(hvnEditElementDlg, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(hvnEditElementDlg, wxDialog)
    EVT_BUTTON(ElementDialogId::Help, hvnEditElementDlg::OnHelp)
    EVT_BUTTON(ElementDialogId::EdgeMachining, hvnEditElementDlg::OnEdgeMachining)
    EVT_MOUSEWHEEL(hvnEditElementDlg::OnMouseWheel)
wxEND_EVENT_TABLE()
// clang-format on

void hvnEditElementDlg::Init()
{
    previewBoxMin = {0, 0};
    previewBoxMax = {0, 0};
    element = nullptr;
    workElement = nullptr;
    previewPanel.reset();
    categoryControls.clear();
    eventsBound = false;
    controlsLoaded = false;
    unitLabelsFirstTime = true;
    previewDrawable = true;
    modified = false;
    refocusCanvas = false;
    // host_ has to be set before Init runs. Without a host this stays null, but Create can't do
    // without one.
    mainFrame = host_ != nullptr ? host_->MainWindow() : nullptr;
    parentFrozen_ = false;
    previewFailureLogged_ = false;
}

// Makes the private preview panel first, then the window, then the work copy inside that panel.
// CreateWorkElement and GetElementType are virtual, so this must be called from the derived
// constructor's body or later; in the base's constructor they would give null and 0.
bool hvnEditElementDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position,
                               const wxSize& size, long style, const wxString& name)
{
    DialogHost& host = *host_;
    const std::shared_ptr<Platte> current = host.CurrentPanel();
    // The preview is of the shown document's program, without a document
    // of the program the host names.
    previewPanel = std::make_shared<Platte>(current ? current->GetProgramSettings() : host.ProgramSettings());
    if (current) {
        previewPanel->GetSettings() = current->GetSettings();
        previewPanel->BorrowOutline(current);
        // Asked before the dialog's window exists, because the dialog takes the focus away; the
        // destructor gives it back to the canvas.
        refocusCanvas = host.CanvasHasFocus();
    }
    // On failure there is no work copy and the parent isn't frozen, so the destructor has nothing
    // to thaw.
    if (!wxDialog::Create(parent, id, caption, position, size, style, name))
        return false;
    Bind(wxEVT_CHAR_HOOK, &hvnEditElementDlg::OnCharHook, this);
    // A derived class may hand over an element of its own, which is inserted into the preview
    // panel; otherwise the panel makes one from the type number. Either way workElement is
    // afterwards a plain pointer to an element in the preview panel and must not be deleted here.
    if (std::unique_ptr<Element> made = CreateWorkElement()) {
        workElement = made.release();
        previewPanel->InsertElement(workElement, false, false, false, true);
    } else {
        workElement = previewPanel->CreateElement(static_cast<std::uint32_t>(GetElementType()), 0, {0, 0}, false);
    }
    if (parent != nullptr) {
        // The parent stays frozen for the whole life of the dialog; the flag makes sure that the
        // destructor undoes just a freeze made here.
        parent->Freeze();
        parentFrozen_ = true;
    }
    return true;
}

hvnEditElementDlg::~hvnEditElementDlg()
{
    // Thaw must match an earlier Freeze, so the parent's present state is tested besides the flag.
    if (parentFrozen_ && GetParent() != nullptr && GetParent()->IsFrozen())
        GetParent()->Thaw();
    if (previewPanel)
        previewPanel->ClearModified(false);
    // Uses the host once more, which is why the host must outlive the dialog.
    if (refocusCanvas)
        host_->FocusCanvas();
    // The pointer refers to an element in the preview panel, so it is dropped before the panel is.
    workElement = nullptr;
    previewPanel.reset();
}

void hvnEditElementDlg::OnPreviewMouse(wxMouseEvent&)
{
}

// Keeps the pointer without taking ownership. It has to be set before the dialog is shown, since
// the transfer to the window copies from it, and the element must live until the transfer back.
void hvnEditElementDlg::SetElement(Element* edited)
{
    element = edited;
}

// From here on the controls work on the copy, so cancelling leaves the edited element as it was.
// With no edited element the work copy keeps the state it was created in.
void hvnEditElementDlg::LoadWorkCopy()
{
    if (element != nullptr && workElement != nullptr)
        workElement->CopyFrom(*element);
}

void hvnEditElementDlg::StoreWorkCopy()
{
    if (element != nullptr && workElement != nullptr)
        element->CopyFrom(*workElement);
}

wxPoint hvnEditElementDlg::GetPreviewOrigin() const
{
    return wxPoint(0, 0);
}

int hvnEditElementDlg::GetElementType() const
{
    return 0;
}

// Null tells Create to let the preview panel make the element from GetElementType.
std::unique_ptr<Element> hvnEditElementDlg::CreateWorkElement()
{
    return nullptr;
}

// With null, PropertyToControl returns before it reaches the grids and before it marks the
// controls as loaded, and ControlToProperty then writes nothing. A dialog that has grids alone
// therefore still needs a table, if only with the -1 row.
const PropertyControlRow* hvnEditElementDlg::GetPropertyControlTable() const
{
    return nullptr;
}

const DependencyRow* hvnEditElementDlg::GetDependencyTable() const
{
    return nullptr;
}

const VisibilityRow* hvnEditElementDlg::GetVisibilityTable() const
{
    return nullptr;
}

const GridDescriptor* hvnEditElementDlg::DoGetGridTables() const
{
    return nullptr;
}

wxString hvnEditElementDlg::GetHelpTopic() const
{
    return wxString();
}

// Runs when the dialog is initialised. The order matters: panel data, work copy, controls, event
// binding, then one pass of the change flow. Binding after filling keeps the first filling from
// being handled as the user's input.
bool hvnEditElementDlg::TransferDataToWindow()
{
    // Thickness, file collections and outline come from the element's own panel, and must be in
    // place before the work copy is loaded and updated.
    if (const std::shared_ptr<Platte> panel = PanelOfElement(element); panel && previewPanel) {
        previewPanel->SetThickness(panel->GetThickness());
        previewPanel->BorrowFileCollections(panel);
        previewPanel->BorrowOutline(panel);
    }
    LoadWorkCopy();
    // -1 means that no unit system has been set yet, so units and a default size are given first.
    // An element with a unit system keeps its stored dimensions.
    if (workElement != nullptr && workElement->GetUnitSystem() == -1) {
        workElement->SyncUnits();
        workElement->SetDefaultSize();
        workElement->Update();
    }
    UpdatePreviewExtents();
    PropertyToControl(-1, -1);
    BindControlEvents();
    // -99 matches no control, so no property is written. The pass still updates the work copy,
    // validates it and sets the message line, the size label, OK and the edge-machining button for
    // the first display.
    OnValueChanged(-99);
    if (GetSizer() != nullptr)
        GetSizer()->SetSizeHints(this);
    Layout();
    // A first row without a window of that id leaves the focus where it is.
    if (const PropertyControlRow* table = GetPropertyControlTable(); table != nullptr && table[0].id != -1)
        if (wxWindow* first = FindWindow(table[0].id))
            first->SetFocus();
    return true;
}

void hvnEditElementDlg::BindControlEvents()
{
    categoryControls.clear();
    // A repeated transfer to the window must not bind again, or one change would run the handler
    // twice.
    if (eventsBound)
        return;
    eventsBound = true;
    FitPreview();
    UpdatePreviewExtents();
    Bind(wxEVT_COMBOBOX, &hvnEditElementDlg::OnControlChanged, this, Id::Unit);
    // With the matching admin flags, each bound control shows the key of its property as its tool
    // tip.
    const bool propertyTips =
        previewPanel && (previewPanel->GetProgramSettings().AdminFlags & AdminPropertyKeysMask) != 0;
    if (const PropertyControlRow* table = GetPropertyControlTable()) {
        for (const PropertyControlRow* row = table; row->id != -1; ++row) {
            // One property is spread over several radio buttons, so each existing button is bound
            // under its own id instead of the row's.
            if (IsRefPointRow(row->id)) {
                for (const RefPointRadio& radio : RefPointRadios)
                    if (wxWindow* button = FindWindow(radio.id)) {
                        Bind(wxEVT_RADIOBUTTON, &hvnEditElementDlg::OnControlChanged, this, radio.id);
                        if (propertyTips)
                            button->SetToolTip(row->property);
                    }
                continue;
            }
            wxWindow* control = FindWindow(row->id);
            if (control == nullptr)
                continue;
            // The tests below don't exclude one another, so the last class that matches decides
            // the event type. A control that matches none of them is bound to text changes.
            wxEventType type = wxEVT_TEXT;
            if (dynamic_cast<wxSpinCtrlDbl*>(control) != nullptr)
                type = wxEVT_SPINCTRL;
            if (auto* box = dynamic_cast<wxComboBox*>(control)) {
                type = wxEVT_COMBOBOX;
                // The entries were filled in just before, so the best size computed now fits the
                // longest label.
                if (box->GetCount() > 0)
                    box->SetInitialSize(wxDefaultSize);
            }
            if (dynamic_cast<wxCheckBox*>(control) != nullptr)
                type = wxEVT_CHECKBOX;
            if (dynamic_cast<wxTextCtrl*>(control) != nullptr)
                type = wxEVT_TEXT;
            if (dynamic_cast<wxRadioBox*>(control) != nullptr)
                type = wxEVT_RADIOBOX;
            if (dynamic_cast<hvnSelectCategory*>(control) != nullptr) {
                type = wxEVT_COMBOBOX;
                categoryControls.push_back(control);
            }
            // Bound on the dialog and filtered by id: command events rise from the control to the
            // dialog, which lets one handler serve all rows.
            Bind(wxEventTypeTag<wxCommandEvent>(type), &hvnEditElementDlg::OnControlChanged, this, row->id);
            if (propertyTips)
                control->SetToolTip(row->property);
        }
    }
    if (const GridDescriptor* grids = DoGetGridTables()) {
        for (const GridDescriptor* grid = grids; grid->gridId != -1; ++grid) {
            wxWindow* control = FindWindow(grid->gridId);
            if (control == nullptr)
                continue;
            if (dynamic_cast<wxGrid*>(control) != nullptr)
                Bind(
                    wxEVT_GRID_CELL_CHANGED,
                    [this](wxGridEvent& event) {
                        // The shared handler takes command events, so the grid event is repacked
                        // with its id and source. Skipping inside the handler affects just this
                        // copy, hence the separate Skip on the original below.
                        wxCommandEvent changed(wxEVT_GRID_CELL_CHANGED, event.GetId());
                        changed.SetEventObject(event.GetEventObject());
                        OnControlChanged(changed);
                        event.Skip();
                    },
                    grid->gridId);
            else
                Bind(wxEVT_TEXT, &hvnEditElementDlg::OnControlChanged, this, grid->gridId);
            if (propertyTips)
                control->SetToolTip(grid->property);
        }
    }
}

// Loads the control of one row, or everything with id -1. exceptId names a control to leave alone,
// usually the one the user is working in, whose text and cursor must not be overwritten.
void hvnEditElementDlg::PropertyToControl(int id, int exceptId)
{
    // Setting a text control's value sends a change event. While this flag is false
    // ControlToProperty returns at once, so half-loaded controls can't write back into the work
    // copy.
    controlsLoaded = false;
    if (workElement == nullptr)
        return;
    // The unit choice is handled apart from the table because the unit system is set on the
    // element directly, not through a named property.
    if (auto* unit = dynamic_cast<wxComboBox*>(FindWindow(Id::Unit));
        unit != nullptr && (id == Id::Unit || id == -1) && exceptId != Id::Unit) {
        unit->SetSelection(workElement->GetUnitSystem());
        UpdateUnitLabels();
    }
    const PropertyControlRow* table = GetPropertyControlTable();
    if (table == nullptr)
        return;
    for (const PropertyControlRow* row = table; row->id != -1; ++row) {
        if ((id != -1 && row->id != id) || row->id == exceptId)
            continue;
        const std::optional<PropertyInfo> property = workElement->GetProperty(row->property, true);
        if (IsRefPointRow(row->id)) {
            if (property)
                RefPointToRadios(*property);
            else
                for (const RefPointRadio& radio : RefPointRadios)
                    if (wxWindow* button = FindWindow(radio.id))
                        button->Disable();
            continue;
        }
        wxWindow* control = FindWindow(row->id);
        if (control == nullptr)
            continue;
        // A property the element doesn't have disables its control, and UpdateVisibility later
        // hides rows on that basis.
        if (!property) {
            control->Disable();
            continue;
        }
        if (auto* spin = dynamic_cast<wxSpinCtrlDbl*>(control)) {
            // Whole numbers get no decimals, lengths in unit 1 get four with a step of 0.01, and
            // the rest get two with a step of 0.5.
            int digits = 2;
            double step = -0.5;
            if (property->kind == Halvorn::PWCore::PropertyKind::IntegerValue) {
                digits = 0;
                step = -1;
            } else if (property->kind == Halvorn::PWCore::PropertyKind::LengthValue && property->GetUnit() == 1) {
                digits = 4;
                step = -0.01;
            }
            spin->SetDigits(digits);
            // A negative increment marks a step that follows the property. As the new one is
            // negative too, it is replaced again when the unit changes, say from -0.5 to -0.01. A
            // field with a positive increment keeps it.
            if (spin->GetIncrement() < 0)
                spin->SetIncrement(step);
            spin->SetValue(property->GetDouble());
        }
        if (auto* spin = dynamic_cast<wxSpinCtrl*>(control))
            spin->SetValue(property->GetInt());
        if (auto* box = dynamic_cast<wxComboBox*>(control)) {
            const std::vector<wxString> labels = ChoiceLabels(*property);
            if (!SameEntries(*box, labels)) {
                box->Clear();
                for (const wxString& label : labels)
                    box->Append(label);
            }
            const int selected = property->value;
            // An index outside the list clears the selection: with three labels, 0 to 2 are
            // selected and 3 gives wxNOT_FOUND.
            box->SetSelection(selected >= 0 && selected < static_cast<int>(box->GetCount()) ? selected : wxNOT_FOUND);
        }
        if (auto* check = dynamic_cast<wxCheckBox*>(control))
            check->SetValue(property->GetInt() != 0);
        if (auto* text = dynamic_cast<wxTextCtrl*>(control))
            text->SetValue(property->GetText(true));
        // A radio box must be given a valid index, so a value out of range leaves the present
        // choice standing.
        if (auto* radios = dynamic_cast<wxRadioBox*>(control))
            if (property->value >= 0 && property->value < static_cast<int>(radios->GetCount()))
                radios->SetSelection(property->value);
        if (auto* category = dynamic_cast<hvnSelectCategory*>(control))
            category->SelectIndex(property->value);
        // A static text just shows the value; the other controls are enabled or disabled by the
        // property's read-only mark.
        if (auto* label = dynamic_cast<wxStaticText*>(control))
            label->SetLabel(property->GetText(true));
        else
            control->Enable(!property->readOnly);
    }
    if (const GridDescriptor* grids = DoGetGridTables())
        for (const GridDescriptor* grid = grids; grid->gridId != -1; ++grid)
            if ((id == -1 || grid->gridId == id) && grid->gridId != exceptId)
                PropertyToGrid(*grid);
    // Has to follow the loop, because visibility is derived from the enabled states just set.
    UpdateVisibility();
    controlsLoaded = true;
}

// Writes one control, or all with id -1, into the work copy, updates it and then reloads the
// dependent controls. An id that matches nothing still brings the update, which callers use on
// purpose.
void hvnEditElementDlg::ControlToProperty(int id)
{
    if (!controlsLoaded || workElement == nullptr)
        return;
    if (auto* unit = dynamic_cast<wxComboBox*>(FindWindow(Id::Unit)); unit != nullptr && (id == Id::Unit || id == -1)) {
        // An empty selection would be -1, so the unit system stays unchanged then.
        if (unit->GetSelection() >= 0)
            workElement->SetUnitSystem(unit->GetSelection());
        UpdateUnitLabels();
    }
    const PropertyControlRow* table = GetPropertyControlTable();
    if (table == nullptr)
        return;
    for (const PropertyControlRow* row = table; row->id != -1; ++row) {
        std::optional<PropertyInfo> property = workElement->GetProperty(row->property, false);
        if (!property || property->readOnly)
            continue;
        if (IsRefPointRow(row->id)) {
            // A click arrives with the id of the radio button, not of the row, so an id anywhere
            // in the reference point range writes this property.
            if (id == -1 || IsRefPointRow(id)) {
                RadiosToRefPoint(*property);
                workElement->SetProperty(*property);
            }
            continue;
        }
        if (id != -1 && id != row->id)
            continue;
        wxWindow* control = FindWindow(row->id);
        if (control == nullptr)
            continue;
        if (auto* spin = dynamic_cast<wxSpinCtrlDbl*>(control))
            property->SetDouble(spin->GetValue());
        else if (auto* intSpin = dynamic_cast<wxSpinCtrl*>(control))
            property->SetInt(intSpin->GetValue());
        else if (auto* category = dynamic_cast<hvnSelectCategory*>(control))
            property->value = category->GetSelectedIndex();
        else if (auto* box = dynamic_cast<wxComboBox*>(control))
            property->value = box->GetSelection();
        else if (auto* check = dynamic_cast<wxCheckBox*>(control))
            property->SetInt(check->GetValue() ? 1 : 0);
        else if (auto* text = dynamic_cast<wxTextCtrl*>(control))
            property->SetText(text->GetValue());
        else if (auto* radios = dynamic_cast<wxRadioBox*>(control))
            property->value = radios->GetSelection();
        else
            continue;
        // If the work copy refuses the value, the control is loaded again and shows what is really
        // stored.
        if (!workElement->SetProperty(*property))
            PropertyToControl(row->id, -1);
    }
    if (const GridDescriptor* grids = DoGetGridTables())
        for (const GridDescriptor* grid = grids; grid->gridId != -1; ++grid)
            if (id == -1 || grid->gridId == id)
                GridToProperty(*grid, id != -1);
    // Must come before the dependent controls are reloaded, so that they read recalculated values.
    workElement->Update();
    UpdateDependentControls(id);
}

// Several rows may start with the same id, and all of them are used. The reload doesn't follow the
// rows of the reloaded controls, so indirect dependencies need their own entries.
void hvnEditElementDlg::UpdateDependentControls(int id)
{
    const DependencyRow* table = GetDependencyTable();
    if (table == nullptr)
        return;
    for (const DependencyRow* row = table; row->ids[0] != -1; ++row) {
        if (row->ids[0] != id)
            continue;
        if (row->ids[1] == Id::AllControls) {
            PropertyToControl(-1, id);
            continue;
        }
        // A row holds up to 20 dependents at indices 1 to 20, with -1 ending a shorter one. The
        // changed control is passed as the exception, so it isn't overwritten while in use.
        for (int i = 1; i < 21 && row->ids[i] != -1; ++i)
            PropertyToControl(row->ids[i], id);
    }
}

void hvnEditElementDlg::UpdateVisibility()
{
    bool changed = false;
    if (const VisibilityRow* table = GetVisibilityTable()) {
        for (const VisibilityRow* row = table; row->ids[0] != -1; ++row) {
            wxWindow* window = FindWindow(row->ids[0]);
            if (window == nullptr)
                continue;
            bool show = false;
            // One enabled partner is enough to show the window; a row without partners hides it.
            for (int i = 1; i < 11 && row->ids[i] != -1; ++i)
                if (const wxWindow* partner = FindWindow(row->ids[i]); partner && IsEnabledWithParents(partner))
                    show = true;
            if (window->IsShown() != show) {
                window->Show(show);
                changed = true;
            }
        }
    }
    if (changed) {
        // The message line is shown with two lines of text while the new minimum size is computed,
        // so its room is included even when it is hidden. Its text and state are put back
        // afterwards.
        wxWindow* line = FindWindow(Id::MessageLine);
        wxString label;
        bool shown = false;
        if (line != nullptr) {
            label = line->GetLabel();
            shown = line->IsShown();
            line->SetLabel("1\n2");
            line->Show();
        }
        if (GetSizer() != nullptr)
            GetSizer()->SetSizeHints(this);
        Layout();
        if (line != nullptr) {
            line->SetLabel(label);
            line->Show(shown);
        }
    }
    FitPreview();
}

// The common path after a change: write to the work copy, recompute and redraw the preview,
// validate, then refresh the size label and buttons. With -1 everything is written and then loaded
// again.
void hvnEditElementDlg::OnValueChanged(int id)
{
    ControlToProperty(id);
    if (id == -1)
        PropertyToControl(-1, -1);
    UpdatePreviewExtents();
    if (wxWindow* preview = FindWindow(Id::Preview))
        preview->Refresh();
    // With the automatic choice on, another dimension may lead to another tool, so the tool is
    // read again after the work copy's update.
    if (auto* automatic = dynamic_cast<wxCheckBox*>(FindWindow(Id::AutoTool)); automatic && automatic->GetValue())
        PropertyToControl(Id::Tool, -1);
    ValidateWorkElement();
    UpdateSizeLabel();
    if (wxWindow* edge = FindWindow(Id::EdgeMachining))
        edge->Enable(workElement != nullptr && workElement->CanEdgeMachining());
}

void hvnEditElementDlg::UpdateSizeLabel()
{
    auto* label = dynamic_cast<wxStaticText*>(FindWindow(Id::SizeLabel));
    if (label == nullptr || workElement == nullptr)
        return;
    const Element::Position size = workElement->GetSize();
    // Only when both extents are zero is the label emptied; one zero extent is still shown.
    if (size.x == 0 && size.y == 0) {
        label->SetLabel(wxString());
        return;
    }
    const std::int32_t unit = workElement->GetUnitSystem();
    // Extents can be negative, so the sign is dropped: x = -800 and y = 500 are formatted as 800
    // and 500.
    label->SetLabel(FormatLength(unit, static_cast<std::int32_t>(std::labs(size.x)), true) + L" \u00d7 " +
                    FormatLength(unit, static_cast<std::int32_t>(std::labs(size.y)), true));
}

void hvnEditElementDlg::ValidateWorkElement()
{
    if (workElement == nullptr)
        return;
    MessageList messages;
    // The tool table follows from the program settings of the edited element, which are asked for
    // just when it is on a panel. Otherwise validation runs against an empty tool table.
    if (PanelOfElement(element))
        messages = workElement->Validate(Platte::GetDefaultToolTable(element->GetProgramSettings()), false, false);
    else
        messages = workElement->Validate(Halvorn::PWCore::ToolTable(), false, false);
    ShowFirstMessage(std::move(messages));
}

void hvnEditElementDlg::KeepMessageLineRoom(wxStaticText& line)
{
    // Once is enough, as the room and the sizer flag stay with the line.
    if (messageLineRoomKept_)
        return;
    messageLineRoomKept_ = true;
    // Two lines of room from the start, shown or hidden: the dialog keeps
    // its size at the first message, and OK stays under the pointer.
    wxClientDC dc(&line);
    dc.SetFont(line.GetFont());
    const int twoLines = dc.GetMultiLineTextExtent("Dummy\nDummy").GetHeight();
    // Raises the minimum height to two lines but doesn't lower a larger one; the minimum width is
    // kept.
    line.SetMinSize(wxSize(line.GetMinSize().GetWidth(), std::max(line.GetMinSize().GetHeight(), twoLines)));
    if (wxSizer* sizer = GetSizer())
        if (wxSizerItem* item = sizer->GetItem(&line, true))
            item->SetFlag(item->GetFlag() | wxRESERVE_SPACE_EVEN_IF_HIDDEN);
}

void hvnEditElementDlg::ShowFirstMessage(MessageList messages)
{
    // The code below looks at the front message alone, for the text, the preview and OK, so
    // sorting has to come first.
    messages.SortByPrecedence();
    if (auto* line = dynamic_cast<wxStaticText*>(FindWindow(Id::MessageLine))) {
        KeepMessageLineRoom(*line);
        const bool wasShown = line->IsShown();
        line->Show(!messages.empty());
        if (!messages.empty()) {
            // Wrap puts line breaks into the label itself, so the full text is set anew before
            // each wrapping.
            line->SetLabel(messages.front().text);
            // A long message wraps within the line's room instead of
            // widening the dialog.
            if (const int width = line->GetSize().GetWidth(); width > 0)
                line->Wrap(width);
            line->SetForegroundColour(GetSeverityColour(messages.front()));
            // Severity 5 also recomputes the dialog's minimum size. For the others a layout is
            // enough, and just when the line was hidden before.
            if (messages.front().GetSeverity() == 5) {
                if (GetSizer() != nullptr)
                    GetSizer()->SetSizeHints(this);
                Layout();
            } else if (!wasShown) {
                Layout();
            }
        }
    }
    wxWindow* ok = FindWindow(Id::Ok);
    if (messages.empty()) {
        previewDrawable = true;
        if (ok != nullptr)
            ok->Enable();
        return;
    }
    // Up to severity 4 the preview may still be drawn. OK follows the message's own blocking mark
    // instead, so the two can differ.
    previewDrawable = messages.front().GetSeverity() <= 4;
    if (ok != nullptr)
        ok->Enable(!messages.front().IsBlocking());
}

namespace {

// Whether Enter on the control is the dialog's OK: controls that would
// otherwise open their list (a choice, a fixed list) or do nothing with it
// (the "-/+" buttons of a number field).
bool EnterMeansOk(const wxWindow* focus)
{
    if (focus == nullptr)
        return false;
    if (dynamic_cast<const wxSpinButton*>(focus) != nullptr || dynamic_cast<const wxChoice*>(focus) != nullptr)
        return true;
    const auto* combo = dynamic_cast<const wxComboBox*>(focus);
    // An editable combo box is left out, so Enter there keeps its usual effect.
    return combo != nullptr && combo->HasFlag(wxCB_READONLY);
}

} // namespace

void hvnEditElementDlg::OnCharHook(wxKeyEvent& event)
{
    // The hook sees the key before the focused control does, which is what allows Enter to be
    // taken from a list that would open.
    const int code = event.GetKeyCode();
    if ((code == WXK_RETURN || code == WXK_NUMPAD_ENTER) && !event.HasAnyModifiers() &&
        EnterMeansOk(wxWindow::FindFocus())) {
        // With OK disabled by a blocking message, the key goes on to the control and the dialog
        // stays open.
        if (auto* ok = dynamic_cast<wxButton*>(FindWindow(Id::Ok)); ok != nullptr && ok->IsEnabled()) {
            wxCommandEvent click(wxEVT_BUTTON, Id::Ok);
            click.SetEventObject(ok);
            // The made-up click takes the same way as a real one, including the transfer from the
            // window. Returning without Skip uses up the key.
            ok->GetEventHandler()->ProcessEvent(click);
            return;
        }
    }
    event.Skip();
}

void hvnEditElementDlg::UpdateUnitLabels()
{
    auto* unit = dynamic_cast<wxComboBox*>(FindWindow(Id::Unit));
    if (unit == nullptr)
        return;
    const wxString text = unit->GetStringSelection();
    // Unit labels are found by counting up from the first id and stopping at the first gap, so
    // their ids must follow one another without a hole.
    for (int id = Id::FirstUnitLabel;; ++id) {
        wxWindow* label = FindWindow(id);
        if (label == nullptr)
            break;
        // Fixes the size the label was laid out with, before its first new text, so that a shorter
        // unit name doesn't shift the fields beside it.
        if (unitLabelsFirstTime)
            label->SetMinSize(label->GetSize());
        label->SetLabel(text);
    }
    unitLabelsFirstTime = false;
}

void hvnEditElementDlg::RefPointToRadios(const PropertyInfo& property)
{
    for (const RefPointRadio& radio : RefPointRadios) {
        auto* button = dynamic_cast<wxRadioButton*>(FindWindow(radio.id));
        if (button == nullptr)
            continue;
        button->SetValue(property.GetInt() == radio.value);
        // A button can be chosen only if its value is among those the property offers at the
        // moment. Its mark is set regardless of that.
        bool offered = false;
        for (const std::int32_t value : property.values)
            offered = offered || value == radio.value;
        button->Enable(offered);
    }
}

void hvnEditElementDlg::RadiosToRefPoint(PropertyInfo& property)
{
    // If no button is marked, the property keeps the value it came with.
    for (const RefPointRadio& radio : RefPointRadios)
        if (auto* button = dynamic_cast<wxRadioButton*>(FindWindow(radio.id)); button && button->GetValue())
            property.SetInt(radio.value);
}

void hvnEditElementDlg::OnControlChanged(wxCommandEvent& event)
{
    const bool wasModified = modified;
    modified = true;
    // A text set by the program also sends this event, but leaves the control's own modified mark
    // off. Such an event doesn't mark the dialog as changed; a mark set earlier stays.
    if (event.GetEventType() == wxEVT_TEXT && !wasModified)
        if (auto* text = dynamic_cast<wxTextCtrl*>(event.GetEventObject()); text && !text->IsModified())
            modified = false;
    OnValueChanged(event.GetId());
    event.Skip();
}

// Copies the work copy into the edited element, then makes sure that the stored element can be
// seen on its panel. An element without a panel needs just the first step.
bool hvnEditElementDlg::TransferDataFromWindow()
{
    StoreWorkCopy();
    const std::shared_ptr<Platte> panel = PanelOfElement(element);
    if (!panel || workElement == nullptr)
        return true;
    const bool help = (workElement->GetFlags() & Halvorn::PWCore::ElementFlags::HelpElement) != 0;
    // A help element stored while help elements are hidden would vanish at once, so they are
    // switched on and a hint tells the user. The other branch covers an ordinary element while
    // only help elements are shown.
    if (help && !panel->GetShowHelpElements()) {
        panel->SetShowHelpElements(true);
        ShowHintMessage(panel->GetProgramSettings(), HelpElementsShownHint, false, nullptr);
    } else if (!help && panel->GetShowOnlyHelpElements()) {
        panel->SetShowOnlyHelpElements(false);
        ShowHintMessage(panel->GetProgramSettings(), HelpElementsNoLongerOnlyHint, false, nullptr);
    }
    return true;
}

void hvnEditElementDlg::OnHelp(wxCommandEvent&)
{
    // The program sets up its help controller at start-up.
    if (const HelpController* help = host_->Help())
        help->OpenContext(GetHelpTopic());
}

// Edits the bevel of the work copy, so even after OK in the inner dialog the real element changes
// just when this dialog is confirmed too.
void hvnEditElementDlg::OnEdgeMachining(wxCommandEvent&)
{
    if (workElement == nullptr || workElement->GetBevel() == nullptr)
        return;
    const ElementDialogRow* row = FindElementDialogRow(EdgeMachiningType);
    if (row == nullptr)
        return;
    hvnEditElementDlg* dialog =
        row->make(*host_, nullptr, EdgeMachiningDialogId, wxGetTranslation(L"Eigenschaften der Kantenbearbeitung"),
                  wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
    if (dialog == nullptr)
        return;
    // Must precede ShowModal, which loads the inner dialog's controls from this element.
    dialog->SetElement(workElement->GetBevel());
    if (dialog->ShowModal() == wxID_OK) {
        // Confirming without a change doesn't mark this dialog as modified, though the change flow
        // runs in both cases.
        if (dialog->IsModified())
            modified = true;
        OnValueChanged(0);
    }
    // A modal dialog made with new isn't removed when it closes, so it is destroyed here after OK
    // and Cancel alike.
    dialog->Destroy();
}

void hvnEditElementDlg::OnMouseWheel(wxMouseEvent& event)
{
    // The wheel event is offered to each category control; Skip then lets its normal handling go
    // on.
    for (wxWindow* control : categoryControls)
        if (auto* category = dynamic_cast<hvnSelectCategory*>(control))
            category->ForwardMouseWheel(event);
    event.Skip();
}

void hvnEditElementDlg::ReadFileInto(int fileControl, int folderSlot)
{
    // A control id that names no control: the change flow without writing.
    constexpr int noControl = -3;
    if (workElement == nullptr)
        return;
    DialogHost& host = *host_;
    const wxString path = workElement->ReadPropertyFile("File", host.RememberedFolder(folderSlot));
    // An empty path ends it here, with the modified mark and the remembered folder unchanged.
    if (path.empty())
        return;
    // The file property is already set in the work copy, so data flows from there to the control
    // and its dependents. The change flow after it runs with an id that writes nothing back.
    PropertyToControl(fileControl, -1);
    UpdateDependentControls(fileControl);
    OnValueChanged(noControl);
    // Set by hand because no control event reports this change.
    modified = true;
    // The volume is kept so that the folder is complete on Windows: C:\Parts\door.dxf gives
    // C:\Parts, not \Parts.
    host.RememberFolder(folderSlot, wxFileName(path).GetPath(wxPATH_GET_VOLUME));
}
