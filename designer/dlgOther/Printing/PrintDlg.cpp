/*
 * Lets the user choose printer, copies, scale and options, and ends with those choices packed into
 * one word as the modal result. Printer, paper and copies live in the host's print settings and
 * are written there as they change. After a change the values are worked out in a fixed order: the
 * page area from printer and paper, then the sheet count from area and scale, then the offset that
 * centres the panel, and last the preview and the OK button. Handlers enter this chain at the step
 * their control affects.
 */
#include "dlgOther/Printing/PrintDlg.h"

#include "dlgOther/Common/DialogButtons.h"
#include "dlgOther/Common/DialogHost.h"
#include "dlgOther/Common/ReplaceQuestion.h"
#include "dlgOther/Printing/PrintPreviewPanel.h"

#include "Other/SpinCtrlDbl.h"
#include "Panel/Model/Element.h"
#include "Panel/Platte.h"
#include "UI/HelpController.h"

#include <cmath>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/cmndata.h>
#include <wx/combobox.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/paper.h>
#include <wx/printdlg.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/stdpaths.h>

namespace Id = PrintDialogId;

namespace {

constexpr int kBorder = 5;
// The element type of a printed graphic.
constexpr std::uint32_t kGraphItemType = 15;

// A paper of the toolkit's paper table (tenths of a millimetre) in µm.
PrinterPaper PaperOf(const wxPrintData& data)
{
    // A4, for settings that name no known paper and give no size either.
    wxSize tenths(2100, 2970);
    if (const wxPrintPaperType* type = wxThePrintPaperDatabase != nullptr && data.GetPaperId() != wxPAPER_NONE
                                           ? wxThePrintPaperDatabase->FindPaperType(data.GetPaperId())
                                           : nullptr)
        tenths = type->GetSize();
    else if (data.GetPaperSize().GetWidth() > 0 && data.GetPaperSize().GetHeight() > 0)
        tenths = data.GetPaperSize() * 10; // millimetres
    PrinterPaper paper;
    // Tenths of a millimetre times 100 are µm: 2100 becomes 210000, the 210 mm of A4.
    paper.width = static_cast<std::int64_t>(tenths.GetWidth()) * 100;
    paper.height = static_cast<std::int64_t>(tenths.GetHeight()) * 100;
    return paper;
}

// The paper turned for the landscape orientation.
PrinterPaper Oriented(PrinterPaper paper, const wxPrintData& data)
{
    if (data.GetOrientation() != wxLANDSCAPE)
        return paper;
    // Width and height change places, and the four margins move round with their edges. The values
    // go in by position, so they depend on the order of the fields in PrinterPaper.
    return {paper.height, paper.width, paper.bottom, paper.top, paper.left, paper.right};
}

// Follows the chain of elements from the first one and stops at the first graphic. It does not
// look inside an element.
bool HasTopLevelGraphic(const Halvorn::PWCore::Platte& panel)
{
    for (const Halvorn::PWCore::Element* element = panel.GetFirstElement(); element != nullptr;
         element = element->GetNext())
        if (element->GetType() == kGraphItemType)
            return true;
    return false;
}

} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(CPrintDialog, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(CPrintDialog, wxDialog)
    EVT_SIZE(CPrintDialog::OnSize)
    EVT_COMBOBOX(Id::Printers, CPrintDialog::OnPrinterSelected)
    EVT_BUTTON(Id::Setup, CPrintDialog::OnSetup)
    EVT_SPINCTRL(Id::Copies, CPrintDialog::OnCopiesChanged)
    EVT_CHECKBOX(Id::PrintToFile, CPrintDialog::OnPrintToFileChanged)
    EVT_BUTTON(Id::FitPage, CPrintDialog::OnScaleButton)
    EVT_BUTTON(Id::Scale100, CPrintDialog::OnScaleButton)
    EVT_BUTTON(Id::Scale50, CPrintDialog::OnScaleButton)
    EVT_BUTTON(Id::Scale200, CPrintDialog::OnScaleButton)
    EVT_CHECKBOX(Id::OutlinesOnly, CPrintDialog::OnOptionChanged)
    EVT_CHECKBOX(Id::ReferencePointsOrTiles, CPrintDialog::OnOptionChanged)
    EVT_CHECKBOX(Id::ReferencePointsOrTiles, CPrintDialog::OnTilesChanged)
    EVT_CHECKBOX(Id::CutMarks, CPrintDialog::OnOptionChanged)
    EVT_CHECKBOX(Id::Bitmap, CPrintDialog::OnOptionChanged)
    EVT_BUTTON(Id::Ok, CPrintDialog::OnPrint)
    EVT_BUTTON(Id::Help, CPrintDialog::OnHelp)
    EVT_SPINCTRL(Id::Scale, CPrintDialog::OnScaleChanged)
wxEND_EVENT_TABLE()
// clang-format on

CPrintDialog::CPrintDialog(DialogHost& host, PrinterDirectory& printerDirectory,
                           std::shared_ptr<Halvorn::PWCore::Platte> panel, wxWindow* parent, std::int32_t settingsWord,
                           wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size, long style)
    : host_(&host), printerDirectory_(&printerDirectory)
{
    // The pointers must be null before Create: making the window can already send a size event,
    // and OnSize tests the preview pointer.
    Init();
    Create(std::move(panel), parent, settingsWord, id, title, pos, size, style);
}

wxPrintDialogData& CPrintDialog::PrintSettings() const
{
    // This is the host's own object, not a copy: what a handler writes here reaches the host at
    // once and does not wait for OK.
    return host_->PrintSettings();
}

void CPrintDialog::Init()
{
    printers_ = nullptr;
    setup_ = nullptr;
    copies_ = nullptr;
    printToFile_ = nullptr;
    scale_ = nullptr;
    outlinesOnly_ = nullptr;
    referencePoints_ = nullptr;
    tiles_ = nullptr;
    cutMarks_ = nullptr;
    bitmap_ = nullptr;
    advice_ = nullptr;
    previewPanel_ = nullptr;
    pageCount_ = nullptr;
    ok_ = nullptr;
    panel_.reset();
}

bool CPrintDialog::Create(std::shared_ptr<Halvorn::PWCore::Platte> panel, wxWindow* parent, std::int32_t settingsWord,
                          wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size, long style)
{
    // Command events of the controls stop here and do not reach the parent window.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, title, pos, size, style, "dialog");
    CreateControls();
    if (GetSizer() != nullptr)
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);

    // Needs the controls, and needs the printer list read by CreateControls, since a missing
    // printer has by then forced the print file box.
    RestoreFromWord(settingsWord);
    // Ticking a box from code sends no event, so OnPrintToFileChanged has not run and the settings
    // are brought into line here.
    PrintSettings().SetPrintToFile(printToFile_->GetValue());

    // Until now the panel was null, so the page count and the offset could not be worked out, and
    // UpdatePageCount and UpdatePrintOffset would have returned at once.
    panel_ = std::move(panel);
    if (panel_ && HasTopLevelGraphic(*panel_)) {
        advice_->SetForegroundColour(wxColour(0, 0, 255));
        advice_->SetLabel(wxGetTranslation(
            wxString::FromUTF8("Es wird empfohlen als Bitmap zu drucken, da diese Frontplatte Grafiken enthält.")));
        // Without the wrap the one long sentence would widen the whole left column.
        advice_->Wrap(FromDIP(200));
    }
    UpdatePageCount();
    UpdatePrintOffset();
    // UpdatePageCount returns early without a panel, so OK is set here too; it is then disabled.
    UpdateOkState();
    // The second time round, because the advice may have made the left column taller.
    if (GetSizer() != nullptr)
        GetSizer()->SetSizeHints(this);
    return true;
}

void CPrintDialog::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row, 1, wxGROW | wxALL, kBorder);
    auto* left = new wxBoxSizer(wxVERTICAL);
    row->Add(left, 0, wxGROW | wxALL, kBorder);

    auto* printerBox = new wxStaticBoxSizer(wxVERTICAL, this, wxGetTranslation("Druckereinstellungen"));
    left->Add(printerBox, 0, wxGROW | wxALL, kBorder);
    printerBox->Add(new wxStaticText(printerBox->GetStaticBox(), Id::PrinterLabel, wxGetTranslation("Drucker:")), 0,
                    wxALIGN_LEFT | wxLEFT | wxRIGHT | wxTOP, kBorder);
    auto* printerRow = new wxBoxSizer(wxHORIZONTAL);
    printerBox->Add(printerRow, 0, wxGROW, 0);
    printers_ = new wxComboBox(printerBox->GetStaticBox(), Id::Printers, wxString(), wxDefaultPosition,
                               wxSize(FromDIP(150), -1), wxArrayString(), wxCB_READONLY);
    printerRow->Add(printers_, 1, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
    setup_ = new wxButton(printerBox->GetStaticBox(), Id::Setup, wxGetTranslation("Ein&richten..."));
    printerRow->Add(setup_, 0, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
    auto* copiesRow = new wxBoxSizer(wxHORIZONTAL);
    printerBox->Add(copiesRow, 0, wxGROW, 0);
    copiesRow->Add(new wxStaticText(printerBox->GetStaticBox(), Id::CopiesLabel, wxGetTranslation("E&xemplare:")), 0,
                   wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
    copies_ = new wxSpinCtrlDbl(printerBox->GetStaticBox(), Id::Copies, "1", wxDefaultPosition, wxSize(FromDIP(48), -1),
                                wxTE_PROCESS_ENTER | wxSP_ARROW_KEYS, 1, 999, 1, 1, -1);
    copiesRow->Add(copies_, 0, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
    printToFile_ =
        new wxCheckBox(printerBox->GetStaticBox(), Id::PrintToFile, wxGetTranslation("&Ausdruck in Datei umleiten"));
    copiesRow->Add(printToFile_, 0, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);

    auto* sizeBox = new wxStaticBoxSizer(wxVERTICAL, this, wxGetTranslation(wxString::FromUTF8("Größe")));
    left->Add(sizeBox, 0, wxGROW | wxALL, kBorder);
    auto* scaleRow = new wxBoxSizer(wxHORIZONTAL);
    sizeBox->Add(scaleRow, 0, wxGROW, 0);
    scaleRow->Add(new wxStaticText(sizeBox->GetStaticBox(), wxID_STATIC, wxGetTranslation("&Skalierung:")), 0,
                  wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
    scale_ = new wxSpinCtrlDbl(sizeBox->GetStaticBox(), Id::Scale, wxString(), wxDefaultPosition,
                               wxSize(FromDIP(70), -1), wxTE_PROCESS_ENTER, 0, 1000000, 100, -1, 2);
    scaleRow->Add(scale_, 0, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
    scaleRow->Add(new wxStaticText(sizeBox->GetStaticBox(), wxID_STATIC, "%"), 0, wxALIGN_CENTER_VERTICAL | wxALL,
                  kBorder);
    auto* buttonRow = new wxBoxSizer(wxHORIZONTAL);
    sizeBox->Add(buttonRow, 0, wxGROW, 0);
    // The four buttons share one handler, which tells them apart by their ids.
    for (const auto& [id, label] : {std::pair{Id::FitPage, "Seite &einpassen"}, std::pair{Id::Scale100, "&100%"},
                                    std::pair{Id::Scale50, "&50%"}, std::pair{Id::Scale200, "&200%"}})
        buttonRow->Add(new wxButton(sizeBox->GetStaticBox(), id, wxGetTranslation(label), wxDefaultPosition,
                                    wxDefaultSize, wxBU_EXACTFIT),
                       0, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);

    auto* optionBox = new wxStaticBoxSizer(wxVERTICAL, this, wxGetTranslation("Druckoptionen"));
    left->Add(optionBox, 0, wxGROW | wxALL, kBorder);
    auto option = [&](int id, const char* label) {
        auto* box = new wxCheckBox(optionBox->GetStaticBox(), id, wxGetTranslation(label));
        optionBox->Add(box, 0, wxALIGN_LEFT | wxALL, kBorder);
        return box;
    };
    outlinesOnly_ = option(Id::OutlinesOnly, "Nur &Umrisse drucken");
    // This box and the next have the same id, so the id of an event or a search by id cannot tell
    // them apart. The code goes through the two pointers instead.
    referencePoints_ = option(Id::ReferencePointsOrTiles, "Bezugs&punkte drucken");
    tiles_ = option(Id::ReferencePointsOrTiles, "Ausdruck &Kacheln");
    cutMarks_ = option(Id::CutMarks, "Schnitt&marken drucken");
    // Cut marks can be chosen only for a tiled print. Disabling the box keeps its tick, which
    // comes back into use when tiles are chosen.
    cutMarks_->Disable();
    bitmap_ = option(Id::Bitmap, "als &Bitmap drucken");
    advice_ = new wxStaticText(this, Id::Advice, wxString());
    advice_->SetFont(wxFont(8, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, "Tahoma"));
    left->Add(advice_, 0, wxGROW | wxALL, kBorder);

    auto* right = new wxBoxSizer(wxVERTICAL);
    row->Add(right, 1, wxGROW | wxALL, kBorder);
    right->Add(new wxStaticText(this, wxID_STATIC, wxGetTranslation("Vorschau:")), 0, wxALIGN_LEFT | wxALL, kBorder);
    previewPanel_ = new CPrintPreviewPanel(this, Id::Preview, wxDefaultPosition, FromDIP(wxSize(150, 200)),
                                           wxSUNKEN_BORDER | wxTAB_TRAVERSAL);
    previewPanel_->SetMinSize(FromDIP(wxSize(150, 200)));
    right->Add(previewPanel_, 1, wxGROW | wxALL, kBorder);
    auto* countRow = new wxBoxSizer(wxHORIZONTAL);
    right->Add(countRow, 0, wxALIGN_LEFT, 0);
    countRow->Add(new wxStaticText(this, wxID_STATIC, wxGetTranslation(wxString::FromUTF8("Benötigte Seiten:"))), 0,
                  wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
    pageCount_ = new wxStaticText(this, Id::PageCount, wxEmptyString);
    // Room for the count from the start: a label made empty gets no width.
    pageCount_->SetMinSize(pageCount_->GetTextExtent("00000"));
    countRow->Add(pageCount_, 0, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);

    top->Add(CreateOkCancelHelpButtons(this), 0, wxALIGN_RIGHT | wxALL, kBorder);
    // The helper makes the buttons, so OK is looked up by its id. The pointer is null if no such
    // button is found, which UpdateOkState allows for.
    ok_ = dynamic_cast<wxButton*>(FindWindow(Id::Ok));

    // Must come last: it fills the printer list and may change the print file box and the copies,
    // which all have to exist.
    updatePrinterList();
}

// Only ticks boxes and never clears one, so a print file box that was forced on for want of a
// printer stays on. The number of copies is not taken from the word; UpdatePageMetrics fills it
// from the print settings.
void CPrintDialog::RestoreFromWord(std::int32_t word)
{
    // A word that cannot be unpacked leaves the controls as they were made.
    const std::optional<PrintLayout::PrintOptions> options = PrintLayout::UnpackWord(word);
    if (!options)
        return;
    if (options->cutMarks)
        cutMarks_->SetValue(true);
    if (options->tiles) {
        tiles_->SetValue(true);
        // No event comes from SetValue, so the step OnTilesChanged would do for a click is done by
        // hand.
        cutMarks_->Enable();
    }
    if (options->referencePoints)
        referencePoints_->SetValue(true);
    if (options->outlinesOnly)
        outlinesOnly_->SetValue(true);
    if (options->printToFile)
        printToFile_->SetValue(true);
    // Kept apart from the box, which may be ticked only because there is no printer.
    printToFileChosen_ = options->printToFile;
    if (options->bitmap)
        bitmap_->SetValue(true);
    scale_->SetValue(options->scale);
}

// Reads the printers once and afterwards only selects the right one again. While no printer has
// been found the list stays empty, so each call asks the printing system anew. Returns whether
// there is a printer.
bool CPrintDialog::updatePrinterList()
{
    wxPrintData& data = PrintSettings().GetPrintData();
    if (printers_->IsListEmpty()) {
        const PrinterDirectory::Listing listing = printerDirectory_->ListPrinters();
        // A printing system that does not answer is logged as an error, one without printers as a
        // warning.
        wxLogger logger(listing.failed ? wxLOG_Error : wxLOG_Warning, "src/dlgOther/PrintDlg", 0, "updatePrinterList",
                        wxLOG_COMPONENT);
        // What the user can do follows what happened: the printing
        // system's own words, else its number.
        const wxString reason = listing.errorText.empty()
                                    ? wxString::Format(wxGetTranslation("Fehler %i"), listing.errorCode)
                                    : listing.errorText;
        const wxString toFile = wxGetTranslation(
            wxString::FromUTF8("Der Ausdruck kann in eine Datei gehen: \"Ausdruck in Datei umleiten\" ist gewählt."));
        if (listing.failed) {
            logger.Log("%s", wxString::Format(wxGetTranslation("Kein Drucker erreichbar: Das Drucksystem antwortet "
                                                               "nicht (%s)."),
                                              reason) +
                                 "\n" + toFile);
        } else if (listing.names.empty()) {
            logger.Log("%s", wxGetTranslation("Kein Drucker eingerichtet.") + "\n" + toFile);
        }
        // Tested apart from the failure: names that came with a failed answer are still used.
        if (listing.names.empty()) {
            hasPrinter_ = false;
            printers_->Disable();
            // Without a printer only a print file can be written.
            printToFile_->SetValue(true);
            printToFile_->Disable();
            // The tick above sends no event, so the settings must be told as well.
            // printToFileChosen_ is left alone, so the user's own choice is not lost.
            PrintSettings().SetPrintToFile(true);
            // Without a printer the page area comes from the paper in the settings, so that
            // preview and sheet count still work.
            UpdatePageMetrics();
            return false;
        }
        if (data.GetPrinterName().empty())
            data.SetPrinterName(printerDirectory_->DefaultPrinter());
        wxArrayString names;
        for (const wxString& name : listing.names)
            names.Add(name);
        printers_->Set(names);
        hasPrinter_ = true;
    }
    if (!hasPrinter_)
        return false;
    const int found = printers_->FindString(data.GetPrinterName(), true);
    // A printer that is no longer in the list gives way to the first one.
    printers_->SetSelection(found != wxNOT_FOUND ? found : 0);
    printers_->Enable();
    // Written back before the metrics, which ask for the paper by this name.
    data.SetPrinterName(printers_->GetStringSelection());
    UpdatePageMetrics();
    return true;
}

// Finds the printable area of one sheet in µm. UpdatePageCount and UpdatePrintOffset build on it
// and must run afterwards when it may have changed.
void CPrintDialog::UpdatePageMetrics()
{
    wxPrintDialogData& settings = PrintSettings();
    wxPrintData& data = settings.GetPrintData();
    // The copies are held twice, in the dialog data and in the print data inside it; the outer
    // number wins.
    data.SetNoCopies(settings.GetNoCopies());
    paper_.reset();
    if (hasPrinter_) {
        // The paper chosen in the setup, else the printer's own.
        std::optional<PrinterPaper> paper;
        if (data.GetPaperId() != wxPAPER_NONE) {
            // The printer is asked for the paper as it stands upright; the orientation is applied
            // to the answer, so that it turns the sheet only once.
            const PrinterPaper chosen = PaperOf(data);
            paper = printerDirectory_->Paper(data.GetPrinterName(), chosen.width, chosen.height);
        }
        if (!paper)
            paper = printerDirectory_->Paper(data.GetPrinterName(), 0, 0);
        // A paper without any printable area is not used. paper_ then stays empty and the sheet
        // below comes from the settings alone.
        if (paper && paper->PrintableWidth() > 0 && paper->PrintableHeight() > 0)
            paper_ = Oriented(*paper, data);
    }
    const PrinterPaper sheet = paper_ ? *paper_ : Oriented(PaperOf(data), data);
    pageWidth_ = sheet.PrintableWidth();
    pageHeight_ = sheet.PrintableHeight();
    if (copies_ != nullptr)
        copies_->SetValue(settings.GetNoCopies());
}

bool CPrintDialog::TilesOn() const
{
    return tiles_ != nullptr && tiles_->GetValue();
}

double CPrintDialog::ScaleValue() const
{
    // Full size as long as there is no scale control.
    return scale_ != nullptr ? scale_->GetValue() : 100.0;
}

void CPrintDialog::UpdatePageCount()
{
    if (!panel_)
        return;
    const Halvorn::Point<long, 3u> size = panel_->GetPanelSize(false);
    // Both directions are counted even when tiles are off; SheetCount decides whether they matter.
    pagesAcross_ = PrintLayout::SheetsFor(size.x, ScaleValue(), pageWidth_);
    pagesDown_ = PrintLayout::SheetsFor(size.y, ScaleValue(), pageHeight_);
    // Shown before the preview is painted, which sets it again.
    if (pageCount_ != nullptr)
        pageCount_->SetLabel(wxString::Format("%lld", static_cast<long long>(SheetCount())));
    UpdateOkState();
}

void CPrintDialog::UpdatePrintOffset()
{
    if (!panel_)
        return;
    const double scale = ScaleValue();
    // With tiles the panel is centred on the whole grid of sheets, otherwise on one: three sheets
    // of 200000 µm give an area 600000 µm wide. The sheet counts must therefore be up to date, so
    // UpdatePageCount runs first.
    const std::int64_t areaWidth = TilesOn() ? pageWidth_ * pagesAcross_ : pageWidth_;
    const std::int64_t areaHeight = TilesOn() ? pageHeight_ * pagesDown_ : pageHeight_;
    const Halvorn::Box& extents = panel_->GetView().GetExtents();
    const Halvorn::Point<long, 3u> size = panel_->GetPanelSize(false);
    offsetX_ = PrintLayout::CentringOffset(areaWidth, size.x, extents.Left(), scale);
    offsetY_ = PrintLayout::CentringOffset(areaHeight, size.y, extents.Bottom(), scale);
}

std::int64_t CPrintDialog::SheetCount() const
{
    // Written as a negation so that a value that is not a number counts as no sheets too. Zero
    // sheets in turn disable OK.
    if (!(ScaleValue() > 0))
        return 0;
    // Three sheets across and two down make 6 with tiles. Without tiles it is one sheet, however
    // large the panel is.
    return TilesOn() ? pagesAcross_ * pagesDown_ : 1;
}

bool CPrintDialog::IsPrintable() const
{
    const std::int64_t sheets = SheetCount();
    // Needs a panel, a page with some area and between 1 and MaxSheets sheets.
    return panel_ && pageWidth_ > 0 && pageHeight_ > 0 && sheets >= 1 && sheets <= PrintLayout::MaxSheets;
}

void CPrintDialog::UpdateOkState()
{
    if (ok_ != nullptr)
        ok_->Enable(IsPrintable());
}

std::int32_t CPrintDialog::GetSettingsWord() const
{
    PrintLayout::PrintOptions options;
    options.cutMarks = cutMarks_->GetValue();
    options.tiles = tiles_->GetValue();
    options.referencePoints = referencePoints_->GetValue();
    options.outlinesOnly = outlinesOnly_->GetValue();
    // Without a printer the box shows a forced tick, so the user's last own choice is packed
    // instead.
    options.printToFile = hasPrinter_ ? printToFile_->GetValue() : printToFileChosen_;
    options.bitmap = bitmap_->GetValue();
    options.copies = copies_->GetValue();
    options.scale = scale_->GetValue();
    return PrintLayout::PackWord(options);
}

void CPrintDialog::RefreshPreview()
{
    UpdateOkState();
    if (previewPanel_ != nullptr)
        previewPanel_->Refresh(true);
}

void CPrintDialog::OnSize(wxSizeEvent& event)
{
    // Size events can come while the dialog is still being made and has no preview.
    if (previewPanel_ != nullptr)
        previewPanel_->Refresh(true);
    // The event must go on, so that the dialog can lay out its controls for the new size.
    event.Skip();
}

void CPrintDialog::OnPrinterSelected(wxCommandEvent& event)
{
    PrintSettings().GetPrintData().SetPrinterName(printers_->GetStringSelection());
    // The new printer may have other margins or lack the paper, so the whole chain runs from its
    // first step.
    UpdatePageMetrics();
    UpdatePageCount();
    UpdatePrintOffset();
    RefreshPreview();
    event.Skip();
}

void CPrintDialog::OnSetup(wxCommandEvent& event)
{
    wxPrintDialog dialog(this, &PrintSettings());
    if (dialog.ShowModal() == wxID_OK) {
        // The setup dialog works on its own copy of the settings; they are taken over only after
        // OK.
        PrintSettings() = dialog.GetPrintDialogData();
        UpdatePageMetrics();
        UpdatePageCount();
        UpdatePrintOffset();
        RefreshPreview();
    }
    // Runs after a cancel too. It selects the printer named in the settings, or asks for the
    // printers again if none was found before.
    updatePrinterList();
    // A disabled box is one forced on for want of a printer, and it must stay ticked.
    if (printToFile_->IsEnabled())
        printToFile_->SetValue(PrintSettings().GetPrintToFile());
    event.Skip();
}

void CPrintDialog::OnCopiesChanged(wxSpinEvent&)
{
    // The control holds a floating-point number; the fraction is cut off, so 2.7 gives 2 copies.
    const int copies = static_cast<int>(std::trunc(copies_->GetValue()));
    PrintSettings().SetNoCopies(copies);
    // Both places are set, so that the print data does not keep an old number until the next
    // UpdatePageMetrics.
    PrintSettings().GetPrintData().SetNoCopies(copies);
}

void CPrintDialog::OnPrintToFileChanged(wxCommandEvent&)
{
    // Runs for the user's own clicks, so this records a real choice and not the forced tick.
    printToFileChosen_ = printToFile_->GetValue();
    PrintSettings().SetPrintToFile(printToFile_->GetValue());
}

void CPrintDialog::OnScaleButton(wxCommandEvent& event)
{
    switch (event.GetId()) {
    case Id::Scale100:
        scale_->SetValue(100);
        break;
    case Id::Scale50:
        scale_->SetValue(50);
        break;
    case Id::Scale200:
        scale_->SetValue(200);
        break;
    // The one other button bound to this handler is the one that fits the panel to a single page,
    // whether tiles are on or not.
    default:
        if (panel_) {
            const Halvorn::Point<long, 3u> size = panel_->GetPanelSize(false);
            const double fit = PrintLayout::FitScale(pageWidth_, pageHeight_, size.x, size.y);
            // A fit of zero or less leaves the scale alone; a very large one, for a tiny panel,
            // stops at the maximum of the control.
            if (fit > 0)
                scale_->SetValue(std::min(fit, scale_->GetMax()));
        }
        break;
    }
    UpdatePageCount();
    UpdatePrintOffset();
    RefreshPreview();
    event.Skip();
}

void CPrintDialog::OnOptionChanged(wxCommandEvent& event)
{
    RefreshPreview();
    // The skip is needed here: the box for tiles has a second entry in the event table, and
    // OnTilesChanged is reached only if this handler lets the event pass.
    event.Skip();
}

void CPrintDialog::OnTilesChanged(wxCommandEvent& event)
{
    // Reads the tiles box itself and not the event, because a click on the reference points box,
    // which has the same id, arrives here too. In that case the steps only repeat the present
    // state.
    cutMarks_->Enable(tiles_->GetValue());
    UpdatePageCount();
    UpdatePrintOffset();
    RefreshPreview();
    event.Skip();
}

void CPrintDialog::OnPrint(wxCommandEvent&)
{
    // The dialog stays open and nothing is printed.
    if (!IsPrintable())
        return;
    wxPrintData& data = PrintSettings().GetPrintData();
    if (printToFile_->GetValue()) {
        const wxFileName last =
            OfferedPrintFile(data.GetFilename(), documentPath_, wxStandardPaths::Get().GetDocumentsDir());
        // The print file is a PDF file: offered as one, and named as one
        // when no extension was typed. The replace question comes after
        // the extension, so that it names the file that is written.
        wxFileDialog files(this, wxGetTranslation("Drucken in Datei..."), last.GetPath(wxPATH_GET_VOLUME),
                           last.GetFullName(), wxGetTranslation("PDF-Dateien (*.pdf)|*.pdf|Alle Dateien (*.*)|*"),
                           wxFD_SAVE);
        // Cancelling the file choice cancels only this print; the dialog stays open with its
        // settings.
        if (files.ShowModal() != wxID_OK)
            return;
        // GTK's chooser may give its folder and name but no path.
        wxString answer = files.GetPath();
        if (answer.empty() && !files.GetFilename().empty())
            answer = wxFileName(files.GetDirectory(), files.GetFilename()).GetFullPath();
        if (answer.empty())
            return;
        wxFileName chosen(answer);
        // "door" becomes "door.pdf", while "door.prn" stays as typed.
        if (!chosen.HasExt())
            chosen.SetExt("pdf");
        answer = chosen.GetFullPath();
        if (!MayReplaceFiles({answer}, wxGetTranslation("Drucken in Datei..."), this))
            return;
        // Stored only after the replace question, so a refusal leaves the earlier file name in the
        // settings.
        data.SetFilename(answer);
    }
    // If the job does not go through, the dialog stays open and the user can change the settings
    // and try again.
    if (!RunPrintJob())
        return;
    // The modal result is the packed word and not a button id.
    EndModal(GetSettingsWord());
}

// The last print file comes first. Otherwise the name follows the document: "/work/door.abc"
// offers "/work/door.pdf". An empty document path gives the translated default name in the
// documents folder.
wxFileName CPrintDialog::OfferedPrintFile(const wxString& lastFile, const wxString& documentPath,
                                          const wxString& documentsFolder)
{
    if (!lastFile.empty())
        return wxFileName(lastFile);
    wxFileName offered(documentPath);
    if (offered.GetName().empty())
        offered.SetName(wxGetTranslation("Frontplatte"));
    // A document without a full path has no folder of its own to offer.
    if (!offered.IsAbsolute())
        offered.SetPath(documentsFolder);
    offered.SetExt("pdf");
    return offered;
}

void CPrintDialog::OnHelp(wxCommandEvent&)
{
    // Does nothing when the host has no help.
    if (const HelpController* help = host_->Help())
        help->OpenContext("plw_Tools_Assistance_Printing");
}

void CPrintDialog::OnScaleChanged(wxSpinEvent& event)
{
    // The page area does not depend on the scale, so the chain starts at the sheet count. A scale
    // of 0 gives no sheets and disables OK.
    UpdatePageCount();
    UpdatePrintOffset();
    RefreshPreview();
    event.Skip();
}
