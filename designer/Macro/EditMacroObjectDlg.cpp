// The macro element dialog: its controls and tables, and the store of the
// selection as a new macro element.
#include "Macro/EditMacroObjectDlg.h"

#include "Macro/MacroSideBar.h"
#include "Macro/TransGrid.h"
#include "dlgOther/Common/DialogButtons.h"
#include "dlgOther/Common/DialogHost.h"
#include "dlgOther/Common/SelectCategory.h"
#include "dlgOther/Elements/PreviewPanel.h"
#include "dlgOther/Elements/RefPointBox.h"

#include "Macro/MacroDatabase.h"
#include "Macro/MacroItemData.h"
#include "Macro/MacroObject.h"
#include "Panel/Elements/Group.h"
#include "Panel/Model/ElementProperties.h"
#include "Panel/Model/PanelFileWriter.h"
#include "Panel/Model/SaveError.h"
#include "Panel/Platte.h"

#include <vector>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/collpane.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace Mo = MacroObjectDialogId;
namespace Gd = GroupDialogId;
namespace Id = ElementDialogId;
using Halvorn::PWCore::Element;
using Halvorn::PWCore::Group;
using Halvorn::PWCore::Platte;

// Stores the panel's selection as a macro element in the database of the category the user picks.
// EditSelectionAsMacro edits a single selected group directly and wraps any other selection in a
// TemporaryGroup, then runs the dialog on that group. After OK, StoreMacro saves the panel's data
// to memory, attaches it to the TMacroObject work copy and hands that to the database. The order
// matters: the work copy and the temporary group must both last until StoreMacro is done, and the
// dialog must let go of the group before it is dissolved.
wxIMPLEMENT_DYNAMIC_CLASS(hvnEditMacroObjectDlg, hvnEditGroupDlg);

// clang-format off
wxBEGIN_EVENT_TABLE(hvnEditMacroObjectDlg, hvnEditGroupDlg)
    EVT_BUTTON(wxID_OK, hvnEditMacroObjectDlg::OnOK)
wxEND_EVENT_TABLE()
// clang-format on

namespace {

const PropertyControlRow PropertyControls[] = {
    {Gd::RefPoint, L"RefPoint"},
    {Mo::Name, L"Name"},
    {Mo::Category, L"Category"},
    {-1, nullptr},
};

const DependencyRow Dependencies[] = {
    {{Mo::Name, Mo::Grid, -1}},
    {{Mo::Grid, Mo::Name, -1}},
    {{-1}},
};

const GridDescriptor Grids[] = {
    {Mo::Grid, L"TranslationList", {L"Name", L"*"}},
    {-1, nullptr, {L"*"}},
};

// The byte of the panel-info block that tells the writer to put the
// graphics files into the data.
constexpr std::size_t GraphicsInFileByte = 32;

// The literals are UTF-8 and serve as translation keys, so texts such as "&Nächstes >>" must be
// decoded as UTF-8 before the lookup.
wxString T(const char* text)
{
    return wxGetTranslation(wxString::FromUTF8(text));
}

// The macro side bar of the main window: the side bar around the host's
// macro tree; null without one.
hvnSdbMacros* MainSideBar(const DialogHost& host)
{
    // The search starts at the tree itself and climbs from parent to parent, so it does not depend
    // on how deeply the tree is nested in the side bar.
    for (wxWindow* window = host.MacroTree(); window != nullptr; window = window->GetParent())
        if (auto* sideBar = dynamic_cast<hvnSdbMacros*>(window))
            return sideBar;
    return nullptr;
}

// The temporary group of a selection that is not one group: it holds the
// panel's elements without owning them, and is dissolved at the end, the
// selection restored by id.
class TemporaryGroup {
public:
    // While this object lives, each member has two owners on paper, the panel and the group, so
    // the group must never be destroyed with members still in it. The ids are noted first, because
    // the destructor needs them to select the same elements again.
    TemporaryGroup(const std::shared_ptr<Platte>& panel, const std::vector<Element*>& selection)
        : panel_(panel), group_(std::make_unique<Group>(panel))
    {
        for (Element* element : selection) {
            ids_.push_back(element->GetId());
            group_->AddMember(std::unique_ptr<Element>(element));
        }
        group_->Update();
        // With three elements selected, the group takes their place as the panel's one selected
        // element. A single element that is not a group stays selected itself, although it is
        // wrapped as well.
        if (selection.size() > 1) {
            panel_->ClearSelection(0);
            panel_->SelectElement(group_.get(), false, true, false);
        }
    }
    ~TemporaryGroup()
    {
        // The selection may still refer to the group, so it is cleared before the group goes. The
        // members are then released, not deleted, and the old selection is set again once the
        // group is gone.
        panel_->ClearSelection(0);
        // The panel owns the members.
        for (std::unique_ptr<Element>& member : group_->Clear())
            static_cast<void>(member.release());
        group_.reset();
        panel_->SelectByIds(ids_, true);
    }
    TemporaryGroup(const TemporaryGroup&) = delete;
    TemporaryGroup& operator=(const TemporaryGroup&) = delete;

    Group& Get() const { return *group_; }

private:
    // Shared, so that the panel is still there when the destructor restores the selection.
    std::shared_ptr<Platte> panel_;
    std::unique_ptr<Group> group_;
    std::vector<std::uint32_t> ids_;
};

} // namespace

hvnEditMacroObjectDlg::hvnEditMacroObjectDlg()
{
    ownControlsSuppressed = true;
}

hvnEditMacroObjectDlg::hvnEditMacroObjectDlg(DialogHost& host, wxWindow* parent, wxWindowID id, const wxString& caption,
                                             const wxPoint& position, const wxSize& size, long style)
    : hvnEditGroupDlg(host)
{
    // Set before the base's Create runs, as this class builds its controls itself in
    // CreateControls afterwards.
    ownControlsSuppressed = true;
    hvnEditGroupDlg::Create(parent, id, caption, position, size, style);
    CreateControls();
    if (GetSizer() != nullptr)
        GetSizer()->SetSizeHints(this);
    // Centred last, when the size hints have settled the dialog's size.
    Centre(wxBOTH);
}

void hvnEditMacroObjectDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    top->Add(new wxStaticText(this, wxID_STATIC, T("Vorschau:")), 0, wxGROW | wxLEFT | wxRIGHT | wxTOP, 5);
    auto* preview = new hvnPreviewPanel(this, Id::Preview, wxDefaultPosition,
                                        wxSize(-1, ConvertDialogToPixels(wxSize(0, 92)).y), wxSUNKEN_BORDER, "panel");
    preview->SetBackgroundColour(*wxWHITE);
    auto* previewSizer = new wxBoxSizer(wxHORIZONTAL);
    previewSizer->AddStretchSpacer();
    previewSizer->AddStretchSpacer();
    preview->SetSizer(previewSizer);
    top->Add(preview, 1, wxGROW | wxALL, 5);

    auto* fields = new wxFlexGridSizer(0, 2, 0, 0);
    fields->AddGrowableCol(1);
    top->Add(fields, 0, wxGROW | wxALL, 5);
    fields->Add(new wxStaticText(this, wxID_STATIC, T("&Kategorie:")), 0,
                wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // Kept as a member because StoreMacro takes the target database from the picker's selected
    // entry.
    picker_ =
        new hvnSelectCategory(*host_, this, Mo::Category, wxString(), wxDefaultPosition, wxDefaultSize, wxCB_READONLY);
    fields->Add(picker_, 1, wxGROW | wxALL, 5);
    fields->Add(new wxStaticText(this, wxID_STATIC, T("&Name:")), 0, wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL | wxALL, 5);
    fields->Add(new wxTextCtrl(this, Mo::Name), 1, wxGROW | wxALL, 5);

    // The fixed reference points and the walk through the members; the
    // pane stays hidden, the preview click chooses the member.
    auto* refPane = new wxCollapsiblePane(this, Mo::RefPointPane, T("Bezugspunkt"), wxDefaultPosition, wxDefaultSize,
                                          wxCP_DEFAULT_STYLE | wxTAB_TRAVERSAL);
    refPane->Hide();
    top->Add(refPane, 0, wxGROW | wxALL, 5);
    auto* refSizer = new wxBoxSizer(wxVERTICAL);
    refPane->GetPane()->SetSizer(refSizer);
    wxStaticBoxSizer* refPoint = CreateRefPointBox(refPane->GetPane(), T("&Bezugspunkt"));
    // The controls in the box are made children of the static box itself, as the toolkit
    // recommends for static box sizers.
    wxStaticBox* box = refPoint->GetStaticBox();
    refPoint->Add(new wxStaticLine(box, wxID_STATIC, wxDefaultPosition, wxSize(-1, 30), wxLI_VERTICAL), 0,
                  wxGROW | wxALL, 5);
    auto* memberColumn = new wxBoxSizer(wxVERTICAL);
    refPoint->Add(memberColumn, 1, wxGROW | wxALL, 0);
    auto* fromMember = new wxRadioButton(box, Gd::MemberReference, T("Bezugspunkt von einem &Element"));
    fromMember->SetValue(false);
    memberColumn->Add(fromMember, 0, wxALIGN_LEFT | wxALL, 5);
    memberColumn->AddStretchSpacer();
    auto* steps = new wxBoxSizer(wxHORIZONTAL);
    memberColumn->Add(steps, 0, wxGROW | wxALL, 0);
    // Both buttons are needed even though their pane is hidden, because the inherited
    // previousButton and nextButton are pointed at them below.
    auto* previous = new wxButton(box, Gd::Previous, T("<< &Voheriges"));
    auto* next = new wxButton(box, Gd::Next, T("&Nächstes >>"));
    steps->Add(previous, 1, wxALL, 5);
    steps->Add(next, 1, wxALL, 5);
    refSizer->Add(refPoint, 0, wxGROW | wxALL, 5);

    auto* translations = new wxCollapsiblePane(this, Mo::TranslationPane, T("&Übersetzung"), wxDefaultPosition,
                                               wxDefaultSize, wxCP_DEFAULT_STYLE | wxTAB_TRAVERSAL);
    top->Add(translations, 0, wxGROW | wxALL, 5);
    auto* paneSizer = new wxBoxSizer(wxVERTICAL);
    translations->GetPane()->SetSizer(paneSizer);
    grid_ =
        new hvnTransGrid(translations->GetPane(), Mo::Grid, wxDefaultPosition,
                         wxSize(-1, ConvertDialogToPixels(wxSize(0, 75)).y), wxSUNKEN_BORDER | wxHSCROLL | wxVSCROLL);
    grid_->SetDefaultColSize(50);
    grid_->SetDefaultRowSize(25);
    grid_->SetColLabelSize(25);
    grid_->SetRowLabelSize(50);
    paneSizer->Add(grid_, 1, wxGROW | wxALL, 5);
    // Opening the pane makes the dialog as large as its contents need.
    translations->Bind(wxEVT_COLLAPSIBLEPANE_CHANGED, [this](wxCollapsiblePaneEvent& event) {
        if (GetSizer() != nullptr)
            GetSizer()->SetSizeHints(this);
        Layout();
        event.Skip();
    });

    // Two lines of text, so that the size hints allow for messages of that height.
    top->Add(new wxStaticText(this, Id::MessageLine, "Dummy\nDummy"), 0, wxGROW | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    top->Add(CreateOkCancelHelpButtons(this), 0, wxGROW | wxALL, 5);

    // The group dialog works on this dialog's preview and step buttons.
    previewWindow = preview;
    previousButton = previous;
    nextButton = next;
    // Replaces the smaller height given at creation, and does so before the constructor computes
    // the size hints. With characters averaging 8 by 16 pixels, 150 by 150 units are 150 * 8 / 4 =
    // 300 by 150 * 16 / 8 = 300 pixels.
    previewWindow->SetMinSize(ConvertDialogToPixels(wxSize(150, 150)));
}

// A group of the panel is stored the way the group dialog does it. A temporary group takes over
// just the reference point and the member number it refers to, and is then updated. Name and
// category do not pass through the group: StoreMacro reads them from the work copy. Without a
// group or a work copy nothing happens.
void hvnEditMacroObjectDlg::StoreWorkCopy()
{
    if (!temporaryEdited_) {
        hvnEditGroupDlg::StoreWorkCopy();
        return;
    }
    auto* group = dynamic_cast<Group*>(element);
    if (group == nullptr || workElement == nullptr)
        return;
    group->SetPropertyInt("RefPoint", Halvorn::PWCore::GetPropertyInt(*workElement, "RefPoint"));
    group->SetPropertyInt("RefObjNo", Halvorn::PWCore::GetPropertyInt(*workElement, "RefObjNo"));
    group->Update();
}

// StoreMacro casts the work copy to TMacroObject and stores nothing if that fails, so the type
// made here must stay in step with it.
std::unique_ptr<Element> hvnEditMacroObjectDlg::CreateWorkElement()
{
    return std::make_unique<TMacroObject>(previewPanel->GetProgramSettings());
}

const PropertyControlRow* hvnEditMacroObjectDlg::GetPropertyControlTable() const
{
    return PropertyControls;
}

const DependencyRow* hvnEditMacroObjectDlg::GetDependencyTable() const
{
    return Dependencies;
}

const GridDescriptor* hvnEditMacroObjectDlg::DoGetGridTables() const
{
    return Grids;
}

void hvnEditMacroObjectDlg::PropertyToGrid(const GridDescriptor& descriptor)
{
    // Filling comes before labelling, since the row names belong to the rows the base has just set
    // up.
    hvnEditGroupDlg::PropertyToGrid(descriptor);
    if (auto* grid = dynamic_cast<wxGrid*>(FindWindow(descriptor.gridId)))
        LabelTransGridRows(*grid, GetGridTable(descriptor).rowNames);
}

void hvnEditMacroObjectDlg::OnOK(wxCommandEvent& event)
{
    // The order counts: the open cell editor is closed first, the pending events then carry its
    // text on, and Skip finally passes the click to the inherited OK handling.
    CommitTransGridEdit(grid_);
    wxTheApp->Yield(true);
    event.Skip();
}

std::int32_t hvnEditMacroObjectDlg::SelectionDataSize(Platte& panel)
{
    return panel.GetSaveSize(true);
}

// Returns 0 without showing the dialog when there is no panel or no selection, otherwise the
// dialog's result code. One selected group is edited as it is; one text element, or two groups
// together, get a temporary group that lasts until this method returns.
int hvnEditMacroObjectDlg::EditSelectionAsMacro(const std::shared_ptr<Platte>& panel)
{
    if (!panel || panel->GetSelectionCount() == 0)
        return 0;
    const std::vector<Element*> selection = panel->GetSelection();
    std::unique_ptr<TemporaryGroup> temporary;
    Group* edited = selection.size() == 1 ? dynamic_cast<Group*>(selection.front()) : nullptr;
    if (edited == nullptr) {
        temporary = std::make_unique<TemporaryGroup>(panel, selection);
        edited = &temporary->Get();
    }
    // Must be set before the dialog runs, because StoreWorkCopy decides by it how to store.
    temporaryEdited_ = temporary != nullptr;
    SetElement(edited);
    const int result = ShowModal();
    if (result == wxID_OK)
        StoreMacro(*panel);
    // Comes after StoreMacro, which still needs the work copy, and before the temporary group is
    // destroyed at the return, so the dialog holds no pointer to a dead group.
    SetElement(nullptr);
    return result;
}

// Does nothing unless the work copy is a macro object and the picked category has a database. The
// caller must keep the selection in place, temporary group included, until this returns.
void hvnEditMacroObjectDlg::StoreMacro(Platte& panel)
{
    auto* macro = dynamic_cast<TMacroObject*>(workElement);
    const hvnMacroItemData* category = picker_ != nullptr ? picker_->GetSelectedItemData() : nullptr;
    if (macro == nullptr || category == nullptr || category->database == nullptr)
        return;
    Halvorn::PWCore::PanelInfoBlock block{};
    block[GraphicsInFileByte] = 1;
    const std::int32_t size = SelectionDataSize(panel);
    // A size of zero or less gives an empty buffer instead of a huge one from the conversion to an
    // unsigned type. The size is the buffer's capacity; the count that SaveToMemory returns is
    // what gets stored.
    std::vector<std::uint8_t> data(static_cast<std::size_t>(size > 0 ? size : 0), 0);
    std::size_t written = 0;
    try {
        written = panel.SaveToMemory(data.data(), data.size(), &block, false);
    } catch (const Halvorn::PWCore::PlwSaveError& error) {
        // The message is passed as an argument, not as the format, so a percent sign in it is
        // printed as it is. Nothing is stored after such an error.
        wxLogError("%s", wxGetTranslation(error.Message()));
        return;
    }
    macro->objectData = data.data();
    macro->objectDataSize = static_cast<std::int32_t>(written);
    category->database->SaveObject(-1, *macro);
    // The macro object only borrowed the local buffer. It outlives this method, so the pointer and
    // the size are reset before the buffer is freed.
    macro->objectData = nullptr;
    macro->objectDataSize = 0;
    if (hvnSdbMacros* sideBar = MainSideBar(*host_))
        sideBar->RefreshDatabase(*category->database);
}
