// The options dialog: its controls and tables, its buttons, and the
// applying and saving after OK.
#include "dlgOther/Options/EditOptionsDlg.h"

#include "dlgOther/Common/CommandIds.h"
#include "dlgOther/Common/DialogButtons.h"
#include "dlgOther/Common/DialogHost.h"
#include "dlgOther/Common/MessageSuppression.h"
#include "dlgOther/Options/EditHPGLFilesDlg.h"
#include "dlgOther/Options/OptionsElement.h"
#include "dlgOther/View3D/DisplayOptions3D.h"
#include "dlgOther/View3D/OciCanvas.h"
#include "dlgOther/View3D/Win3DOptions.h"

#include "Macro/MacroFileList.h"
#include "Other/SpinCtrlDbl.h"

#include <utility>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/config.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

namespace Od = OptionsDialogId;
namespace Id = ElementDialogId;

wxIMPLEMENT_DYNAMIC_CLASS(hvnEditOptionsDlg, hvnEditElementDlg);

// clang-format off
wxBEGIN_EVENT_TABLE(hvnEditOptionsDlg, hvnEditElementDlg)
    EVT_COMBOBOX(Od::Language, hvnEditOptionsDlg::OnLanguageSelected)
    EVT_BUTTON(Od::MacroFiles, hvnEditOptionsDlg::OnMacroFiles)
    EVT_BUTTON(Od::ResetMessages, hvnEditOptionsDlg::OnResetMessages)
    EVT_BUTTON(Od::ResetToDefaults, hvnEditOptionsDlg::OnResetToDefaults)
wxEND_EVENT_TABLE()
// clang-format on

namespace {

// Pairs each control id with the property of the work element it edits. CreateControls must use
// the same ids: the field made with 10003 edits GridSizeX. The table is handed out as a bare
// pointer without a length, so the closing row with -1 has to stay last.
const PropertyControlRow PropertyControls[] = {
    {10166, L"ShowGrid"},     {10165, L"AlignGrid"},   {10167, L"MinGridDist"},     {10003, L"GridSizeX"},
    {10000, L"GridSizeY"},    {10004, L"GridOffsetX"}, {10005, L"GridOffsetY"},     {10168, L"ShowRef"},
    {10169, L"WireMode"},     {10277, L"AntiAlias"},   {10170, L"CrossWire"},       {10009, L"OriginX"},
    {10011, L"OriginY"},      {10172, L"Units"},       {10173, L"Language"},        {10013, L"MouseWheelMode"},
    {10171, L"CheckUpdates"}, {10059, L"UseWebshop"},  {10447, L"UseWebshopLogin"}, {10015, L"ShopUser"},
    {10016, L"ShopPass"},     {-1, nullptr},
};

// Each row lists control ids up to -1, and a row that starts with -1 ends the table. The login
// fields stand in two rows, once behind each web shop check box, so a further login field belongs
// in both.
const DependencyRow Dependencies[] = {
    {{Id::Unit, Id::AllControls, -1}},
    {{Od::UseWebshop, Od::ShopUser, Od::ShopPass, -1}},
    {{Od::UseWebshopLogin, Od::ShopUser, Od::ShopPass, -1}},
    {{-1}},
};

wxString T(const char* text)
{
    // The texts are UTF-8 literals, some with umlauts. The conversion is spelled out because a
    // plain char string would be read in the locale's encoding, and a garbled text such as
    // "Oberfläche" would also miss its translation.
    return wxGetTranslation(wxString::FromUTF8(text));
}

wxStaticText* Label(wxWindow* parent, const char* text, int id = wxID_STATIC)
{
    return new wxStaticText(parent, id, T(text));
}

// A length field: the range, the adaptive step, 2 digits.
wxSpinCtrlDbl* LengthField(wxWindow* parent, int id, double minimum)
{
    // Entries are limited to 1000000 above and the caller's minimum below: 0 for the grid,
    // -1000000 for the origin.
    return new wxSpinCtrlDbl(parent, id, wxString(), wxDefaultPosition, wxDefaultSize, wxTE_PROCESS_ENTER, minimum,
                             1000000, 0, -1.0, 2);
}

wxComboBox* UnitBox(wxWindow* parent, int id)
{
    wxArrayString units;
    units.Add(T("Millimeter"));
    units.Add(T("Zoll"));
    return new wxComboBox(parent, id, units[0], wxDefaultPosition, wxDefaultSize, units, wxCB_READONLY);
}

wxComboBox* EmptyChoice(wxWindow* parent, int id)
{
    return new wxComboBox(parent, id, wxString(), wxDefaultPosition, wxDefaultSize, 0, nullptr, wxCB_READONLY);
}

// Takes the values the dialog edits over into the program's record and
// leaves its other values as they are now, so that what changed in the
// record while the dialog was open (the price date of an update check)
// stays.
void TakeEditedOptions(const GlobalSettingsRecord& edited, GlobalSettingsRecord& settings)
{
    // A global option that gets a control in this dialog needs a line here as well; without it the
    // edit would not reach the program's running record.
    settings.Language = edited.Language;
    settings.MouseWheelMode = edited.MouseWheelMode;
    settings.AntiAlias = edited.AntiAlias;
    settings.CheckUpdates = edited.CheckUpdates;
    settings.StandardView = edited.StandardView;
    settings.ProductionHelper = edited.ProductionHelper;
    settings.UseWebshop = edited.UseWebshop;
    settings.UseWebshopLogin = edited.UseWebshopLogin;
    settings.ShopUser = edited.ShopUser;
    settings.ShopPass = edited.ShopPass;
}

Halvorn::PWCore::DisplayOptions3D* Make3DPanel(const hvnEditOptionsDlg::Options3DMaker& maker, wxWindow* parent)
{
    if (maker)
        return maker(parent);
    return new Halvorn::PWCore::DisplayOptions3D(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                                 wxTAB_TRAVERSAL | wxNO_BORDER);
}

} // namespace

hvnEditOptionsDlg::hvnEditOptionsDlg()
{
    Init();
}

hvnEditOptionsDlg::hvnEditOptionsDlg(DialogHost& host, wxWindow* parent, wxWindowID id, const wxString& caption,
                                     const wxPoint& position, const wxSize& size, long style, Options3DMaker maker)
    : hvnEditElementDlg(host)
{
    Init();
    Create(parent, id, caption, position, size, style, std::move(maker));
}

bool hvnEditOptionsDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position,
                               const wxSize& size, long style, Options3DMaker maker)
{
    // Has to come before CreateControls, which uses the maker to build the 3D page.
    options3DMaker_ = std::move(maker);
    // Command events from the controls stop at this dialog and do not travel on to the parent
    // window's handlers.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    hvnEditElementDlg::Create(parent, id, caption, position, size, style, "dialogBox");
    CreateControls();
    // Runs once all controls exist, since it fits the dialog to them and makes that the smallest
    // size; centring follows because it depends on the final size.
    if (GetSizer() != nullptr)
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

std::unique_ptr<Halvorn::PWCore::Element> hvnEditOptionsDlg::CreateWorkElement()
{
    return std::make_unique<TOptionsElement>();
}

const PropertyControlRow* hvnEditOptionsDlg::GetPropertyControlTable() const
{
    return PropertyControls;
}

const DependencyRow* hvnEditOptionsDlg::GetDependencyTable() const
{
    return Dependencies;
}

TOptionsElement& hvnEditOptionsDlg::Options() const
{
    // The cast is unchecked and holds because CreateWorkElement makes a TOptionsElement; both must
    // change together.
    return *static_cast<TOptionsElement*>(workElement);
}

// Builds the three notebook pages and the button row below them. The property, dependency and
// event tables find a control by the id it gets here, so an id changed here has to change there
// too.
void hvnEditOptionsDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* notebook = new wxNotebook(this, wxID_ANY);
    top->Add(notebook, 1, wxGROW | wxALL, 7);

    // "Ansicht": the grid, the display switches, the origin and the units.
    auto* view = new wxPanel(notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    auto* viewSizer = new wxBoxSizer(wxVERTICAL);
    view->SetSizer(viewSizer);
    auto* gridBox = new wxStaticBoxSizer(new wxStaticBox(view, wxID_ANY, T("Gittereinstellungen")), wxHORIZONTAL);
    viewSizer->Add(gridBox, 0, wxGROW | wxALL, 5);
    auto* gridColumn = new wxBoxSizer(wxVERTICAL);
    gridBox->Add(gridColumn, 0, wxALIGN_TOP | wxALL, 5);
    gridColumn->Add(new wxCheckBox(view, 10165, T("Am &Gitter ausrichten")), 0, wxALIGN_LEFT | wxALL, 5);
    gridColumn->Add(new wxCheckBox(view, 10166, T("Gitter &darstellen")), 0, wxALIGN_LEFT | wxALL, 5);
    gridColumn->Add(7, 8, 0, wxALL, 5);
    gridColumn->Add(Label(view, "M&inimaler Gitterpunkt Abstand:"), 0, wxALIGN_LEFT | wxALL, 5);
    auto* minimumRow = new wxBoxSizer(wxHORIZONTAL);
    gridColumn->Add(minimumRow, 0, wxALIGN_LEFT | wxALL, 0);
    minimumRow->Add(new wxSpinCtrlDbl(view, 10167, wxString(), wxDefaultPosition, wxDefaultSize,
                                      wxSP_ARROW_KEYS | wxTE_PROCESS_ENTER, 0, 100, 0, 1),
                    0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    minimumRow->Add(Label(view, "Pixel"), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    // The grid sizer fills its cells in the order of adding, so each row must add exactly three
    // items: label, field and unit.
    auto* gridFields = new wxFlexGridSizer(4, 3, 0, 0);
    gridBox->Add(gridFields, 0, wxALIGN_TOP | wxALL, 5);
    const struct {
        const char* label;
        int id;
    } gridRows[] = {{"Gitterabstand &X:", 10003},
                    {"Gitterabstand &Y:", 10000},
                    {"Gitte&roffset X:", 10004},
                    {"Gi&tteroffset Y:", 10005}};
    for (int row = 0; row < 4; ++row) {
        gridFields->Add(Label(view, gridRows[row].label), 0, wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL | wxALL, 5);
        gridFields->Add(LengthField(view, gridRows[row].id, 0), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        // The first row carries the box that chooses the unit, the others a label naming it. Rows
        // 1 to 3 get the ids FirstUnitLabel + 0 to + 2, and the origin rows further down continue
        // with + 3 and + 4, so a new row in between shifts the later ones.
        if (row == 0)
            gridFields->Add(UnitBox(view, Id::Unit), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        else
            gridFields->Add(Label(view, "Millimeter", Id::FirstUnitLabel + row - 1), 0,
                            wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL | wxALL, 5);
    }

    auto* secondRow = new wxBoxSizer(wxHORIZONTAL);
    viewSizer->Add(secondRow, 0, wxGROW | wxALL, 0);
    auto* switches = new wxBoxSizer(wxVERTICAL);
    secondRow->Add(switches, 0, wxALIGN_TOP | wxALL, 5);
    switches->Add(new wxCheckBox(view, 10168, T("&Bezugspunkte darstellen")), 0, wxALIGN_LEFT | wxALL, 5);
    switches->Add(new wxCheckBox(view, 10169, T("U&mrissmodus")), 0, wxALIGN_LEFT | wxALL, 5);
    switches->Add(new wxCheckBox(view, 10170, T("&Fadenkreuz")), 0, wxALIGN_LEFT | wxALL, 5);
    secondRow->Add(2, 8, 1, wxALL, 5);
    auto* origin = new wxFlexGridSizer(3, 3, 0, 0);
    secondRow->Add(origin, 0, wxALIGN_TOP | wxALL, 5);
    origin->Add(Label(view, "&Ursprung X:"), 0, wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL | wxALL, 5);
    origin->Add(LengthField(view, 10009, -1000000), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    origin->Add(Label(view, "Millimeter", Id::FirstUnitLabel + 3), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    origin->Add(Label(view, "Ursprung Y:"), 0, wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL | wxALL, 5);
    origin->Add(LengthField(view, 10011, -1000000), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    origin->Add(Label(view, "Millimeter", Id::FirstUnitLabel + 4), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    origin->Add(Label(view, "Einheiten:"), 0, wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL | wxALL, 5);
    origin->Add(UnitBox(view, Od::Units), 1, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
    notebook->AddPage(view, T("Ansicht"));

    // "Oberfläche": language, wheel, smoothing, updates, macro files, hints
    // and the web shop.
    auto* surface = new wxPanel(notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    auto* surfaceSizer = new wxBoxSizer(wxVERTICAL);
    surface->SetSizer(surfaceSizer);
    auto* choices = new wxFlexGridSizer(2, 2, 0, 0);
    surfaceSizer->Add(choices, 0, wxALIGN_LEFT | wxALL, 5);
    choices->Add(Label(surface, "S&prache:"), 0, wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL | wxALL, 5);
    choices->Add(EmptyChoice(surface, Od::Language), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    choices->Add(Label(surface, "Maus Rollrad:"), 0, wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL | wxALL, 5);
    choices->Add(EmptyChoice(surface, 10013), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    surfaceSizer->Add(new wxCheckBox(surface, 10277, T("Kanten glätten")), 1, wxALIGN_LEFT | wxALL, 10);
    surfaceSizer->Add(new wxCheckBox(surface, 10171, T("Beim Starten auf neue Versionen prüfen")), 0,
                      wxALIGN_LEFT | wxALL, 10);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    surfaceSizer->Add(buttons, 0, wxALIGN_LEFT | wxALL, 0);
    buttons->Add(new wxButton(surface, Od::MacroFiles, T("Makrodateien...")), 0, wxALL, 15);
    buttons->Add(new wxButton(surface, Od::ResetMessages, T("Meldungsanzeigen zurücksetzen")), 0,
                 wxALIGN_CENTER_VERTICAL | wxALL, 10);
    // Kept in a member because EditOptions hides the box when no ordering program is set.
    useWebshop_ =
        new wxCheckBox(surface, Od::UseWebshop, T("Webshop statt Offline-Bestellprogramm zum Bestellen verwenden"));
    surfaceSizer->Add(useWebshop_, 0, wxALIGN_LEFT | wxALL, 10);
    surfaceSizer->Add(new wxCheckBox(surface, Od::UseWebshopLogin,
                                     T("PLW-Dateien beim Bestellen mit folgendem Webshop-Account verknüpfen: ")),
                      0, wxALIGN_LEFT | wxLEFT | wxRIGHT, 10);
    auto* login = new wxFlexGridSizer(4, 2, 0, 0);
    surfaceSizer->Add(login, 0, wxALIGN_LEFT | wxALL, 5);
    mailLabel_ = Label(surface, "Webshop Email:");
    login->Add(mailLabel_, 0, wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL | wxALL, 5);
    mail_ = new wxTextCtrl(surface, Od::ShopUser, wxString(), wxDefaultPosition, wxSize(250, -1));
    mail_->SetMaxLength(40);
    login->Add(mail_, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    passwordLabel_ = Label(surface, "Webshop Passwort:");
    login->Add(passwordLabel_, 0, wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL | wxALL, 5);
    password_ = new wxTextCtrl(surface, Od::ShopPass, wxString(), wxDefaultPosition, wxSize(250, -1), wxTE_PASSWORD);
    password_->SetMaxLength(48);
    login->Add(password_, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    notebook->AddPage(surface, T("Oberfläche"));

    // "3D-Ansicht": the 3D display options panel; a panel that cannot be
    // made leaves the page empty.
    page3D_ = new wxPanel(notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    page3DSizer_ = new wxFlexGridSizer(1, 1, 0, 0);
    page3DSizer_->AddGrowableRow(0);
    page3DSizer_->AddGrowableCol(0);
    page3D_->SetSizer(page3DSizer_);
    // Making the panel, handing the settings to its preview or adding it to the sizer may throw.
    // The exception can come after options3D_ was assigned, so the handler sets it back to null;
    // EditOptions then leaves the 3D options alone and the other pages still work.
    try {
        options3D_ = Make3DPanel(options3DMaker_, page3D_);
        if (options3D_ != nullptr) {
            if (options3D_->Preview() != nullptr)
                options3D_->Preview()->SetProgramSettings(host_->ProgramSettings());
            page3DSizer_->Add(options3D_, 1, wxGROW | wxALL, 5);
        }
    } catch (...) {
        options3D_ = nullptr;
    }
    notebook->AddPage(page3D_, T("3D-Ansicht"));

    auto* buttonRow = new wxBoxSizer(wxHORIZONTAL);
    top->Add(buttonRow, 0, wxGROW | wxALL, 0);
    // The tab order follows the order of creation, so the standard buttons come before the two
    // controls made below, though the row shows them last.
    auto* standard = CreateOkCancelHelpButtons(this);
    auto* toDefaults = new wxButton(this, Od::ResetToDefaults, T("zur Vorgabe"));
    toDefaults->SetToolTip(T("Übernimmt alle gespeicherten vorgegebenen Einstellungen"));
    buttonRow->Add(toDefaults, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    buttonRow->Add(7, 8, 1, wxALL, 5);
    asDefault_ = new wxCheckBox(this, Od::AsDefault, T("als Vorgabe"));
    asDefault_->SetToolTip(T("Speichert die Einstellungen auch als Vorgabe für neue Frontplatten"));
    buttonRow->Add(asDefault_, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    buttonRow->Add(standard, 1, wxGROW | wxALL, 5);
}

// Runs the dialog on copies and writes back after OK. With panelOptions the panel is edited and
// the defaults follow if the box is ticked; with null the defaults themselves are edited. The
// order after OK matters: the 3D options, the panel settings, then the comparison with the old
// global values, the saving, and last the takeover into globals. Any other way of closing gives
// false, with nothing written back.
bool hvnEditOptionsDlg::EditOptions(Halvorn::PWCore::PanelSettings* panelOptions,
                                    Halvorn::PWCore::PanelSettings& defaults, GlobalSettingsRecord& globals,
                                    Halvorn::PWCore::Win3DOptions& options3D,
                                    const std::function<void(const Halvorn::PWCore::Win3DOptions&)>& applyToViews)
{
    // Without a panel the defaults are the thing being edited, so the box is ticked and cannot be
    // changed.
    asDefault_->Enable(panelOptions != nullptr);
    asDefault_->SetValue(panelOptions == nullptr);
    // Without the ordering program there is nothing to choose the web shop
    // over: the dialog is fitted without the box, as if it had never had it.
    if (globals.OrderProgram.empty() && useWebshop_->IsShown()) {
        // IsShown tells the box's own flag, not whether its page is in front, so the test works
        // before the dialog opens, and a later call does not fit and centre again.
        useWebshop_->Hide();
        if (GetSizer() != nullptr)
            GetSizer()->SetSizeHints(this);
        Centre(wxBOTH);
    }

    TOptionsElement& options = Options();
    options.GlobalOptions = globals;
    options.PanelOptions = panelOptions != nullptr ? *panelOptions : defaults;
    options.SetUnitSystem(options.PanelOptions.Units);
    options.Update();
    const wxString passwordBefore = options.GetShopPassword();
    // OnResetToDefaults restores this copy, so the button goes back to the defaults as they were
    // at opening.
    defaults_ = defaults;

    options3DShown_ = false;
    if (options3D_ != nullptr) {
        try {
            options3D_->SetValues(options3D);
            options3DShown_ = true;
        } catch (...) {
            // The page keeps its own values; OK takes none of them.
        }
    }

    if (ShowModal() != wxID_OK)
        return false;

    // May be null; the settings then still take effect in the running program, but the panel and
    // global options are not stored.
    wxConfigBase* store = host_->ProgramSettingsStore();
    // A 3D page that never showed the program's values has nothing to give.
    if (options3D_ != nullptr && options3DShown_) {
        options3D = options3D_->GetValues();
        if (applyToViews)
            applyToViews(options3D);
        Halvorn::PWCore::SaveDisplayOptions3D(store, options3D);
    }
    if (panelOptions != nullptr) {
        *panelOptions = options.PanelOptions;
        if (asDefault_->GetValue()) {
            defaults = *panelOptions;
            if (store != nullptr)
                options.SaveOptions(*store);
        }
    } else {
        defaults = options.PanelOptions;
        if (store != nullptr)
            options.SaveOptions(*store);
    }
    const GlobalSettingsRecord& edited = options.GlobalOptions;
    // Has to be worked out here: globals still holds the old values and is overwritten below, and
    // saving may change the login in the edited record. A new address, a new password or a change
    // of either check box counts.
    const bool webshopChanged = edited.ShopUser != globals.ShopUser || options.GetShopPassword() != passwordBefore ||
                                edited.UseWebshop != globals.UseWebshop ||
                                edited.UseWebshopLogin != globals.UseWebshopLogin;
    // Saving stores a changed login, which the edited record then holds.
    if (store != nullptr)
        options.SaveGlobalOptions(*store);
    // edited refers to the work element, so it already holds what saving put into it. Taken over
    // before the saving, globals would keep the login as it was before.
    TakeEditedOptions(edited, globals);
    // globals now has the new choice: a login changed with the shop on sends the command,
    // switching the shop off does not. The event is queued rather than handled at once, so it runs
    // when control is back in the event loop; the queue takes ownership of it.
    if (webshopChanged && globals.UseWebshop)
        if (wxWindow* topWindow = wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr)
            wxQueueEvent(topWindow, new wxCommandEvent(wxEVT_MENU, Cmd::WebshopReset));
    return true;
}

void hvnEditOptionsDlg::OnLanguageSelected(wxCommandEvent& event)
{
    // Passing the text through %s keeps a percent sign in a translation from being read as a
    // format. Skip below lets further handlers of the selection run, such as those of the base
    // dialog.
    wxLogMessage("%s", T("Die Änderung der Sprache wird erst nach einem Neustart des Platewrights wirksam."));
    event.Skip();
}

void hvnEditOptionsDlg::OnMacroFiles(wxCommandEvent&)
{
    MacroFileList* listed = host_->MacroFiles();
    if (listed == nullptr)
        return;
    // Created on the heap, as it is freed through Destroy. The title given here is replaced by
    // SetupForMacroFiles before the dialog shows.
    auto* dialog = new hvnEditHPGLFilesDlg(
        *host_, nullptr, Od::MacroFilesDialog, T("HPGL-Dateien einlesen/löschen"), wxDefaultPosition, wxSize(266, 184),
        wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL | wxCLIP_CHILDREN);
    MacroFileList& macros = *listed;
    dialog->SetupForMacroFiles(macros);
    // Read before Destroy, after which the dialog must not be used.
    const bool changed = dialog->m_macrosChanged;
    dialog->Destroy();
    if (!changed)
        return;
    // The files were added or removed in the host's list at once, so tree and store follow here
    // without waiting for OK; cancelling the options dialog does not undo it.
    if (wxTreeCtrl* tree = host_->MacroTree())
        macros.FillTree(*tree, true, true, true);
    wxConfigBase* store = host_->ProgramSettingsStore();
    if (store != nullptr)
        macros.SaveToConfig(*store);
}

void hvnEditOptionsDlg::OnResetMessages(wxCommandEvent&)
{
    // Takes effect immediately, without waiting for OK.
    ResetMessageMemory(host_->ProgramSettingsStore());
}

void hvnEditOptionsDlg::OnResetToDefaults(wxCommandEvent&)
{
    // Puts back the panel options alone; global and 3D options keep their edits. The work element
    // changes first and PropertyToControl then brings its values into the controls. The caller's
    // settings get them with OK.
    Options().PanelOptions = defaults_;
    Options().Update();
    PropertyToControl(-1, -1);
}
