/*
 * Turns script records into a modal window and carries the entries back. ShowScriptDialog creates
 * the window and lets DialogBuilder walk the records once, noting controls in the records as it
 * makes them. WireEnableIf finds the controls through those notes, so it has to run after the
 * building. The window then takes over the finished layout and the modal loop runs. ReadBack goes
 * through the same records while the controls still exist, since the window is destroyed on
 * leaving.
 */
#include "Scripting/ScriptDialog.h"

#include "Scripting/Engine/ScriptError.h"
#include "Scripting/SliderLabel.h"

#include "Other/SpinCtrlDbl.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clntdata.h>
#include <wx/event.h>
#include <wx/intl.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tokenzr.h>

#include <cmath>
#include <memory>

using Scripting::Dlgelem;

namespace {

// A number of a record cut toward zero.
int Cut(double value)
{
    // NaN is the one value unequal to itself. It becomes 0 here because the range tests below
    // would let it through to the cast.
    if (!(value == value))
        return 0;
    // Casting a double outside the int range is undefined behaviour, so such values stop at the
    // limits: 1e10 gives 2147483647. Inside the range the fraction is dropped, so 2.9 gives 2 and
    // -2.9 gives -2.
    if (value >= 2147483647.0)
        return 2147483647;
    if (value <= -2147483648.0)
        return -2147483647 - 1;
    return static_cast<int>(value);
}

// The lines of the text, empty ones left out.
wxArrayString Lines(const wxString& text)
{
    // wxTOKEN_STRTOK merges neighbouring separators, so "A\n\nB" gives two lines and "B" has index
    // 1. Selection indices in the records count these remaining lines, not the lines of the text.
    return wxStringTokenize(text, "\n", wxTOKEN_STRTOK);
}

// What a slider keeps for its value label.
struct SliderLabelData : wxClientData {
    // A wxClientData, so that the slider it is set on deletes it. The label is only pointed to; it
    // belongs to the dialog window.
    SliderLabelData(wxString format, wxStaticText* label) : format(std::move(format)), label(label) {}
    wxString format;
    wxStaticText* label;
};

// The building state of one dialog: the current column and row, the ones
// saved by the open boxes, the columns that are in no layout.
class DialogBuilder {
public:
    explicit DialogBuilder(Halvorn::Scripting::ScriptDialog* window) : window_(window) {}
    ~DialogBuilder() = default;

    void Build(std::vector<Dlgelem>& records)
    {
        // The outer box gives the records a column to start in. An EndBox too many closes this
        // box, and the EndBox call below then finds nothing saved and throws.
        BeginBox(false);
        for (Dlgelem& record : records)
            Add(record);
        EndBox();
    }

    // The first column, the dialog's layout, which the builder hands over.
    wxBoxSizer* ReleaseTop()
    {
        // Gives up the builder's ownership of the first column; the caller must hand it to a
        // window. Until this call an exception frees it together with the builder.
        for (std::unique_ptr<wxSizer>& sizer : unplaced_)
            if (sizer.get() == top_)
                sizer.release();
        return top_;
    }

private:
    void BeginBox(bool fixed)
    {
        // Saves the enclosing column and row before they are replaced, so that EndBox can go on in
        // the same row, to the right of the closed box.
        saved_.emplace_back(box_, row_);
        auto* box = new wxBoxSizer(wxVERTICAL);
        // A box opened inside a row belongs to that row's sizer. Without a row there is no parent
        // sizer, so the builder owns it. A fixed box gets proportion 0 and keeps its width, the
        // others share the spare width.
        if (row_ != nullptr)
            row_->Add(box, fixed ? 0 : 1, wxEXPAND, 0);
        else
            unplaced_.emplace_back(box);
        if (top_ == nullptr)
            top_ = box;
        box_ = box;
        // A new box has no row yet. Until a newline record opens one, control records in it are
        // passed over and get no control.
        row_ = nullptr;
    }

    void EndBox()
    {
        if (saved_.empty())
            throw Scripting::ScriptError("Superfluous EndBox.");
        box_ = saved_.back().first;
        row_ = saved_.back().second;
        saved_.pop_back();
    }

    void Add(Dlgelem& record)
    {
        // Structure records are handled here because they work on the column or on the saved
        // state. What is left needs an open row and goes to AddToRow.
        switch (record.type) {
        case Scripting::DialogBox:
        case Scripting::DialogBoxC:
            BeginBox(record.type == Scripting::DialogBoxC);
            return;
        case Scripting::DialogEndBox:
            EndBox();
            return;
        case Scripting::DialogNewline:
        case Scripting::DialogNewlineC:
            if (box_ != nullptr) {
                // Later controls go into this new row; the previous one stays in the column as it
                // is. A plain newline gives the row a share of the spare height, the C form keeps
                // it at its own height.
                row_ = new wxBoxSizer(wxHORIZONTAL);
                box_->Add(row_, record.type == Scripting::DialogNewline ? 1 : 0, wxEXPAND, 0);
            }
            return;
        case Scripting::DialogVSpacer:
            if (box_ != nullptr)
                AddSpace(box_, record.num1);
            return;
        default:
            break;
        }
        if (row_ != nullptr)
            AddToRow(record);
    }

    static void AddSpace(wxSizer* sizer, double size)
    {
        // Exactly 0 asks for a stretching gap. The test comes before the cut, so 0.4 gives a fixed
        // gap of 0 pixels and not a stretching one.
        if (size != 0)
            sizer->AddSpacer(Cut(size));
        else
            sizer->AddStretchSpacer(1);
    }

    // Expects row_ to be set; Add checks that. A record whose control is stored takes part in the
    // enabling conditions and, for input types, in ReadBack.
    void AddToRow(Dlgelem& record)
    {
        switch (record.type) {
        case Scripting::DialogText: {
            auto* text = new wxStaticText(window_, wxID_ANY, record.text);
            wxFont font = text->GetFont();
            if (record.num1 != 0)
                font.SetWeight(wxFONTWEIGHT_BOLD);
            if (record.num2 > 0)
                font.SetPointSize(Cut(record.num2));
            text->SetFont(font);
            record.control = text;
            row_->Add(text, 0, wxALL | wxALIGN_CENTER_VERTICAL, 2);
            return;
        }
        case Scripting::DialogTextEntry: {
            // The cut comes before the comparison, so 1.9 still gives a single-line field and 2 a
            // multi-line one.
            auto* field = new wxTextCtrl(window_, wxID_ANY, record.text, wxDefaultPosition, wxDefaultSize,
                                         Cut(record.num1) >= 2 ? wxTE_MULTILINE : 0);
            record.control = field;
            row_->Add(field, 1, wxEXPAND | wxALL, 2);
            return;
        }
        case Scripting::DialogSlider:
            AddSlider(record);
            return;
        case Scripting::DialogSelection: {
            const wxArrayString choices = Lines(record.text);
            auto* choice = new wxChoice(window_, wxID_ANY, wxDefaultPosition, wxDefaultSize, choices);
            // An index outside the list leaves the choice without a selection. ReadBack then
            // stores 0, so a record that came in with -1 goes out with 0.
            const int index = Cut(record.num1);
            if (index >= 0 && index < static_cast<int>(choices.size()))
                choice->SetSelection(index);
            record.control = choice;
            row_->Add(choice, 1, wxEXPAND | wxALL, 2);
            return;
        }
        case Scripting::DialogSpinValue: {
            auto* spin = new wxSpinCtrlDbl(window_, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0,
                                           record.num2, record.num3, record.num1, record.num4, -1, "wxSpinCtrlDbl");
            record.control = spin;
            row_->Add(spin, 1, wxEXPAND | wxALL, 2);
            return;
        }
        case Scripting::DialogButton: {
            // The number travels in the id: button 3 gets id 20003, and OnDlgButton subtracts the
            // base again to end the dialog with 3. The record's control is not set, so an enabling
            // condition has no effect on a button.
            const int id = ScriptDialogButtonIdBase + Cut(record.num1);
            auto* button = new wxButton(window_, id, record.text);
            row_->Add(button, 0, wxEXPAND | wxALL, 2);
            window_->Bind(wxEVT_BUTTON, &Halvorn::Scripting::ScriptDialog::OnDlgButton, window_, id);
            return;
        }
        case Scripting::DialogCheckBox: {
            auto* box = new wxCheckBox(window_, wxID_ANY, record.text);
            box->SetValue(Cut(record.num1) != 0);
            record.control = box;
            row_->Add(box, 0, wxALL | wxALIGN_CENTER_VERTICAL, 2);
            return;
        }
        case Scripting::DialogRadioBox: {
            // The first non-empty line is the frame's label and the rest are the choices:
            // "Size\nSmall\nLarge" gives the label "Size" and two buttons, with index 0 for
            // "Small".
            wxArrayString parts = Lines(record.text);
            wxString label;
            if (!parts.empty()) {
                label = parts[0];
                parts.RemoveAt(0);
            }
            // Rounded here, not cut, so 1.6 means two columns. Counts outside 1 to 999 become 0,
            // for which the toolkit takes the number of choices. With no choices that would be 0
            // again, so 1 is passed instead.
            const long columns = std::lround(record.num2);
            const int major = columns > 0 && columns < 1000 ? static_cast<int>(columns) : 0;
            auto* radio = new wxRadioBox(window_, wxID_ANY, label, wxDefaultPosition, wxDefaultSize, parts,
                                         major == 0 && parts.empty() ? 1 : major, wxRA_SPECIFY_COLS);
            const int index = Cut(record.num1);
            if (index >= 0 && index < static_cast<int>(parts.size()))
                radio->SetSelection(index);
            record.control = radio;
            row_->Add(radio, 1, wxEXPAND | wxALL, 2);
            return;
        }
        case Scripting::DialogDivider:
            row_->Add(new wxStaticLine(window_, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL), 1,
                      wxEXPAND, 0);
            return;
        case Scripting::DialogSpacer:
            AddSpace(row_, record.num1);
            return;
        case Scripting::DialogGrid:
            AddGrid(record);
            return;
        default:
            return;
        }
    }

    void AddSlider(Dlgelem& record)
    {
        // The default is written into the record, so the record keeps "%d" after the dialog has
        // closed.
        if (record.text.empty())
            record.text = "%d";
        int minimum = Cut(record.num2);
        int maximum = Cut(record.num3);
        // Each slider needs its own id because the scroll handlers are bound on the window by id.
        // The first slider gets 20100, the second 20101.
        const int id = nextSliderId_++;
        // The bounds may come in either order: num2 = 10 with num3 = 0 gives a slider from 0 to
        // 10.
        auto* slider = new wxSlider(window_, id, Cut(record.num1), std::min(minimum, maximum),
                                    std::max(minimum, maximum), wxDefaultPosition, wxDefaultSize, wxSL_HORIZONTAL);
        record.control = slider;
        row_->Add(slider, 1, wxEXPAND | wxALL, 2);
        row_->AddSpacer(5);
        // The first text shows num3 and an extra blank, not the current value, so that the layout
        // reserves room for it. The event queued below replaces it.
        auto* label = new wxStaticText(window_, wxID_ANY, SliderLabel(record.text + " ", maximum));
        record.valueLabel = label;
        row_->Add(label, 0, wxALIGN_CENTER_VERTICAL, 0);
        slider->SetClientObject(new SliderLabelData(record.text, label));
        window_->Bind(wxEVT_SCROLL_THUMBTRACK, &Halvorn::Scripting::ScriptDialog::OnSliderScroll, window_, id);
        window_->Bind(wxEVT_SCROLL_THUMBRELEASE, &Halvorn::Scripting::ScriptDialog::OnSliderScroll, window_, id);
        window_->Bind(wxEVT_SCROLL_CHANGED, &Halvorn::Scripting::ScriptDialog::OnSliderScroll, window_, id);
        // Queued, not sent at once: it is handled when the modal loop runs, after the layout has
        // been measured. The event object must be set because OnSliderScroll finds the slider
        // through it. The queue deletes the event.
        auto* changed = new wxScrollEvent(wxEVT_SCROLL_CHANGED, id, slider->GetValue(), wxHORIZONTAL);
        changed->SetEventObject(slider);
        slider->GetEventHandler()->QueueEvent(changed);
    }

    // The grid's rows on a panel of their own, which is the record's
    // control: an enabling condition enables or disables the whole grid.
    void AddGrid(Dlgelem& record)
    {
        auto* holder = new wxPanel(window_, wxID_ANY);
        auto* grid = new wxFlexGridSizer(3, 0, 0);
        grid->AddGrowableCol(1, 1);
        // Each cell fills one grid row with label, control and unit. The controls are children of
        // the panel, so disabling the panel disables them too.
        for (Scripting::GridCell& cell : record.cells) {
            wxWindow* control = nullptr;
            int proportion = 0;
            int flags = 0;
            switch (cell.type) {
            case 0:
                control = new wxTextCtrl(holder, wxID_ANY, cell.text);
                break;
            case 1:
                control = new wxSlider(holder, wxID_ANY, Cut(cell.num1), std::min(Cut(cell.num2), Cut(cell.num3)),
                                       std::max(Cut(cell.num2), Cut(cell.num3)), wxDefaultPosition, wxDefaultSize,
                                       wxSL_HORIZONTAL);
                proportion = 1;
                flags = wxEXPAND;
                break;
            case 2:
                control = new wxSpinCtrlDbl(holder, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0,
                                            cell.num2, cell.num3, cell.num1, cell.num4, -1, "wxSpinCtrlDbl");
                proportion = 1;
                flags = wxEXPAND;
                break;
            default:
                // Leaves the whole cell out before anything is added to the grid. A label added
                // without its control would shift all later cells by a column.
                continue;
            }
            grid->Add(new wxStaticText(holder, wxID_ANY, cell.label), 0, 0, 0);
            grid->Add(control, proportion, flags, 0);
            grid->Add(new wxStaticText(holder, wxID_ANY, cell.unit), 0, 0, 0);
            cell.control = control;
        }
        holder->SetSizer(grid);
        row_->Add(holder, 1, wxEXPAND | wxALL, 2);
        record.control = holder;
    }

    Halvorn::Scripting::ScriptDialog* window_;
    wxBoxSizer* box_ = nullptr;
    wxBoxSizer* row_ = nullptr;
    wxBoxSizer* top_ = nullptr;
    std::vector<std::pair<wxBoxSizer*, wxBoxSizer*>> saved_;
    // Columns opened outside a row. Those not released are deleted with the builder, which frees
    // only the sizers; the controls in them belong to the window.
    std::vector<std::unique_ptr<wxSizer>> unplaced_;
    int nextSliderId_ = ScriptDialogFirstSliderId;
};

// Ties each record's control to the control of its enabling condition.
void WireEnableIf(Halvorn::Scripting::ScriptDialog& window, const std::vector<Dlgelem>& records)
{
    // Keyed by the identity of the parameter object, not by its contents. All controls are
    // collected first, so a condition may name a control that comes later in the list. If two
    // records share a parameter, the later control counts.
    std::map<JSObject*, wxWindow*> controls;
    for (const Dlgelem& record : records)
        if (record.param != nullptr && record.control != nullptr)
            controls[record.param.get()] = record.control;
    for (const Dlgelem& record : records) {
        if (record.enableIf == nullptr || record.control == nullptr)
            continue;
        const auto controller = controls.find(record.enableIf.get());
        if (controller != controls.end())
            window.AddDependent(controller->second, record.control, record.enableValue);
    }
    // Goes by controller, so one with several dependants is bound once. A controller of another
    // kind gets no handler; its value counts as 0, so its dependants keep the state set here.
    for (const auto& [controller, dependants] : window.Dependencies()) {
        if (dynamic_cast<wxCheckBox*>(controller) != nullptr)
            controller->Bind(wxEVT_CHECKBOX, &Halvorn::Scripting::ScriptDialog::OnControllerChanged, &window);
        else if (dynamic_cast<wxRadioBox*>(controller) != nullptr)
            controller->Bind(wxEVT_RADIOBOX, &Halvorn::Scripting::ScriptDialog::OnControllerChanged, &window);
        else if (dynamic_cast<wxChoice*>(controller) != nullptr)
            controller->Bind(wxEVT_CHOICE, &Halvorn::Scripting::ScriptDialog::OnControllerChanged, &window);
        // Sets the state the dialog opens with. UpdateDependents looks the controller up without
        // inserting, so the map stays unchanged during this loop.
        window.UpdateDependents(controller);
    }
}

// The entered values into the records.
void ReadBack(std::vector<Dlgelem>& records)
{
    for (Dlgelem& record : records) {
        // Records that got no control keep the values they came with. The casts below rely on
        // AddToRow having made the control that belongs to the record's type.
        if (record.control == nullptr)
            continue;
        switch (record.type) {
        case Scripting::DialogTextEntry:
            record.text = static_cast<wxTextCtrl*>(record.control)->GetValue();
            break;
        case Scripting::DialogSlider:
            record.num1 = static_cast<wxSlider*>(record.control)->GetValue();
            break;
        case Scripting::DialogSelection: {
            const int index = static_cast<wxChoice*>(record.control)->GetSelection();
            // The toolkit's "no selection" is -1; the record gets 0 instead.
            record.num1 = index == wxNOT_FOUND ? 0 : index;
            break;
        }
        case Scripting::DialogSpinValue:
            record.num1 = static_cast<wxSpinCtrlDbl*>(record.control)->GetValue();
            break;
        case Scripting::DialogCheckBox:
            record.num1 = static_cast<wxCheckBox*>(record.control)->GetValue() ? 1 : 0;
            break;
        case Scripting::DialogRadioBox:
            record.num1 = static_cast<wxRadioBox*>(record.control)->GetSelection();
            break;
        case Scripting::DialogGrid:
            for (Scripting::GridCell& cell : record.cells) {
                // Cells of an unknown type never got a control and stay as they were.
                if (cell.control == nullptr)
                    continue;
                if (cell.type == 0)
                    cell.text = static_cast<wxTextCtrl*>(cell.control)->GetValue();
                else if (cell.type == 1)
                    cell.num1 = static_cast<wxSlider*>(cell.control)->GetValue();
                else if (cell.type == 2)
                    cell.num1 = static_cast<wxSpinCtrlDbl*>(cell.control)->GetValue();
            }
            break;
        default:
            break;
        }
    }
}

} // namespace

namespace Halvorn::Scripting {

ScriptDialog::ScriptDialog(wxWindow* parent, const wxString& title, const wxSize& size)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, size, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER,
               "ScriptDialog")
{
    // The key hook reaches the dialog before the focused control gets the key, so Escape also
    // works while a text field has the focus.
    Bind(wxEVT_CHAR_HOOK, &ScriptDialog::OnCharHook, this);
}

void ScriptDialog::OnCharHook(wxKeyEvent& event)
{
    // The toolkit turns Escape into a click of a cancel button, which a
    // script's dialog does not have: Escape cancels as a button 0 does.
    if (event.GetKeyCode() == WXK_ESCAPE && event.GetModifiers() == wxMOD_NONE && IsModal()) {
        EndModal(0);
        return;
    }
    // Without the skip the focused control would not receive the key, and typing in the dialog
    // would stop.
    event.Skip();
}

void ScriptDialog::AddDependent(wxWindow* controller, wxWindow* dependent, double value)
{
    dependencies_[controller].emplace_back(dependent, value);
}

void ScriptDialog::UpdateDependents(wxWindow* controller)
{
    const auto found = dependencies_.find(controller);
    if (found == dependencies_.end())
        return;
    const double value = GetControllerValue(controller);
    // Exact comparison of doubles: index 2 matches a required 2.0 but not 2.5. Only direct
    // dependants change. Disabling a control leaves its value alone, so what depends on that
    // control stays as it is.
    for (const auto& [dependent, required] : found->second)
        dependent->Enable(value == required);
}

void ScriptDialog::OnControllerChanged(wxCommandEvent& event)
{
    if (auto* window = dynamic_cast<wxWindow*>(event.GetEventObject()))
        UpdateDependents(window);
    event.Skip();
}

void ScriptDialog::OnSliderScroll(wxScrollEvent& event)
{
    auto* slider = dynamic_cast<wxSlider*>(event.GetEventObject());
    if (slider == nullptr)
        return;
    // Sliders inside a grid carry no such data and have no value label to update.
    if (auto* data = dynamic_cast<SliderLabelData*>(slider->GetClientObject()))
        data->label->SetLabel(SliderLabel(data->format, slider->GetValue()));
}

void ScriptDialog::OnDlgButton(wxCommandEvent& event)
{
    EndModal(event.GetId() - ScriptDialogButtonIdBase);
}

} // namespace Halvorn::Scripting

std::int32_t ShowScriptDialog(wxWindow* parent, const wxString& title, std::vector<Dlgelem>& records)
{
    wxSize size(600, 400);
    // The first size record decides and later ones are ignored; without one the size handed to the
    // window is 600 by 400.
    for (const Dlgelem& record : records)
        if (record.type == Scripting::DialogSize) {
            size = wxSize(Cut(record.num1), Cut(record.num2));
            break;
        }
    auto* window = new Halvorn::Scripting::ScriptDialog(parent, title.empty() ? _("Scriptdialog") : title, size);
    // Destroys the window on every way out, including the exception for a surplus EndBox. It is
    // declared before the builder, so the builder's remaining sizers are gone before the window
    // is.
    struct Destroyer {
        wxWindow* window;
        ~Destroyer() { window->Destroy(); }
    } destroyer{window};
    {
        DialogBuilder builder(window);
        builder.Build(records);
        WireEnableIf(*window, records);
        // Released only once building and wiring are done, because up to here the builder frees
        // the column if something throws. SetSizer then makes the window its owner.
        wxBoxSizer* top = builder.ReleaseTop();
        window->SetSizer(top);
        top->SetSizeHints(window);
        top->Layout();
    }
    window->SetAutoLayout(true);
    window->Layout();
    const int code = window->ShowModal();
    // Button 0 and Escape leave the records' values as they were. Any other code, the close box
    // included, stores the entries.
    if (code != 0)
        ReadBack(records);
    return code;
}

double GetControllerValue(wxWindow* window)
{
    // The kind is found at run time because controllers are kept as plain windows. The third entry
    // of a drop-down gives 2, so a condition on it requires the value 2.
    if (auto* box = dynamic_cast<wxCheckBox*>(window))
        return box->GetValue() ? 1 : 0;
    if (auto* radio = dynamic_cast<wxRadioBox*>(window))
        return radio->GetSelection();
    if (auto* choice = dynamic_cast<wxChoice*>(window))
        return choice->GetSelection();
    return 0;
}
