// The print dialog: prints the open panel on a printer of the system at a
// chosen scale, optionally tiled over several sheets with cut marks, with
// outlines only, reference points or rendered as a bitmap, and shows the
// result in a live preview. It returns a packed print settings word (see
// PrintLayout.h) that the main window keeps for the program run and hands
// to the next dialog, or the cancel code 5101; the rest of what it was set
// to (copies, printer, paper, the print file) it keeps in the print
// settings of its dialogs' host for the next one. Its sources: the dialog
// (PrintDlg.cpp), its preview (PrintDlgPreview.cpp) and the print job
// (PrintDlgJob.cpp).
#pragma once

#include "dlgOther/Printing/PrintLayout.h"
#include "dlgOther/Printing/PrinterDirectory.h"

#include <cstdint>
#include <memory>
#include <optional>

#include <wx/dialog.h>
#include <wx/filename.h>

class DialogHost;

class wxButton;
class wxCheckBox;
class wxComboBox;
class wxDC;
class wxPrintDialogData;
class wxSpinCtrlDbl;
class wxSpinEvent;
class wxStaticText;
class CPrintPreviewPanel;

namespace Halvorn::PWCore {
class Platte;
}

namespace PrintDialogId {
constexpr int Dialog = 10176;
constexpr int PrinterLabel = 10000;
constexpr int Printers = 10177;
constexpr int Setup = 10178;
constexpr int CopiesLabel = 10002;
constexpr int Copies = 10186;
constexpr int PrintToFile = 10187;
constexpr int Scale = 10004;
constexpr int FitPage = 10179;
constexpr int Scale100 = 10180;
constexpr int Scale50 = 10181;
constexpr int Scale200 = 10182;
constexpr int OutlinesOnly = 10183;
constexpr int ReferencePointsOrTiles = 10001; // both checkboxes
constexpr int CutMarks = 10271;
constexpr int Bitmap = 10003;
constexpr int Advice = 10005;
constexpr int Preview = 5013;
constexpr int PageCount = 10188;
constexpr int Ok = 5100;
constexpr int Cancel = 5101;
constexpr int Help = 5009;
} // namespace PrintDialogId

class CPrintDialog : public wxDialog {
public:
    CPrintDialog() { Init(); }
    // On the dialogs' host it is handed, whose print settings it starts from
    // and keeps, listing the printers of the directory it is handed (both
    // must outlive it).
    CPrintDialog(DialogHost& host, PrinterDirectory& printerDirectory, std::shared_ptr<Halvorn::PWCore::Platte> panel,
                 wxWindow* parent, std::int32_t settingsWord, wxWindowID id = PrintDialogId::Dialog,
                 const wxString& title = wxString(), const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxSize(266, 184),
                 long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER);

    // Creates the window and its controls, fills the printer list, restores
    // the options of the settings word (0: none yet; a word with bit 12 set
    // is no settings word) and lays the panel out; always true.
    bool Create(std::shared_ptr<Halvorn::PWCore::Platte> panel, wxWindow* parent, std::int32_t settingsWord,
                wxWindowID id = PrintDialogId::Dialog, const wxString& title = wxString(),
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(266, 184),
                long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER);

    // Fills the printer list once per dialog with the directory's printers
    // and selects the host's printer name (else the default printer, else the
    // first); then the page metrics. False when no printer could be listed:
    // the failure is logged and the page size is the host's paper's.
    bool updatePrinterList();
    // The printable area of the selected printer's paper (the paper chosen
    // in the setup, else the printer's default medium); without printer the
    // host's paper without margins; the copies field from the host's data.
    void UpdatePageMetrics();
    // The sheets across and down of the scaled panel (0 at a scale of 0).
    void UpdatePageCount();
    // Centres the scaled panel on the print area.
    void UpdatePrintOffset();
    // The controls packed into the settings word.
    std::int32_t GetSettingsWord() const;
    // The document printed (its file's path; empty for an untitled one),
    // whose name the print file is offered with.
    void SetDocumentPath(const wxString& path) { documentPath_ = path; }
    // The print file a print to a file offers: the last one printed to, else
    // the document's name with ".pdf" in its folder, else "Frontplatte.pdf"
    // (translated) in the documents folder: never the folder the process
    // happens to be in.
    static wxFileName OfferedPrintFile(const wxString& lastFile, const wxString& documentPath,
                                       const wxString& documentsFolder);

    // The preview (PrintDlgPreview.cpp): the values for a preview window of
    // w x h pixels, and the painting of the whole preview.
    void UpdatePreviewScale(int w, int h);
    void DrawPreview(wxDC& dc);
    // The print job (PrintDlgJob.cpp): draws sheet number `sheet` (columns
    // outer, rows inner, row 0 the bottom strip) onto the started page of a
    // printer device context at ppi dots per inch, whose origin is the
    // corner of the printable area and whose printable size in pixels is
    // given: directly, or through a white bitmap copied 1:1 (directly, with
    // a logged warning, when the bitmap cannot be made); cut marks on the
    // edges that meet other sheets.
    void PrintSheet(wxDC& dc, int ppi, const wxSize& pixels, std::int64_t sheet);
    // The sheets of the job: across x down when tiling, else 1.
    std::int64_t JobSheets() const;

    // Whether the layout can be printed: a scale above 0, at least one and
    // at most PrintLayout::MaxSheets sheets, a usable page; OK follows it.
    bool IsPrintable() const;
    // The number of sheets the preview shows and the count text names.
    std::int64_t SheetCount() const;

    std::int64_t GetPageWidth() const { return pageWidth_; }
    std::int64_t GetPageHeight() const { return pageHeight_; }
    std::int64_t GetPagesAcross() const { return pagesAcross_; }
    std::int64_t GetPagesDown() const { return pagesDown_; }
    const PrintLayout::PreviewScale& GetPreviewScale() const { return preview_; }

private:
    DialogHost* host_ = nullptr;
    PrinterDirectory* printerDirectory_ = nullptr;
    // The host's print settings, which this dialog starts from and keeps.
    wxPrintDialogData& PrintSettings() const;
    void Init();
    void CreateControls();
    void RestoreFromWord(std::int32_t word);
    void RefreshPreview();
    void UpdateOkState();
    bool TilesOn() const;
    double ScaleValue() const;
    // Prints through the toolkit's printer, or into the print file; false
    // when it failed (logged).
    bool RunPrintJob();
    // The sheets as pages of the paper's size into a PDF file, drawn at the
    // print quality's resolution (300 dpi when it names none).
    bool PrintToPdfFile(const wxString& path);

    void OnSize(wxSizeEvent& event);
    void OnPrinterSelected(wxCommandEvent& event);
    void OnSetup(wxCommandEvent& event);
    void OnCopiesChanged(wxSpinEvent& event);
    void OnPrintToFileChanged(wxCommandEvent& event);
    void OnScaleButton(wxCommandEvent& event);
    void OnOptionChanged(wxCommandEvent& event);
    void OnTilesChanged(wxCommandEvent& event);
    void OnPrint(wxCommandEvent& event);
    void OnHelp(wxCommandEvent& event);
    void OnScaleChanged(wxSpinEvent& event);

    wxComboBox* printers_;
    wxButton* setup_;
    wxSpinCtrlDbl* copies_;
    wxCheckBox* printToFile_;
    wxSpinCtrlDbl* scale_;
    wxCheckBox* outlinesOnly_;
    wxCheckBox* referencePoints_;
    wxCheckBox* tiles_;
    wxCheckBox* cutMarks_;
    wxCheckBox* bitmap_;
    wxStaticText* advice_;
    CPrintPreviewPanel* previewPanel_;
    wxStaticText* pageCount_;
    wxButton* ok_;

    std::shared_ptr<Halvorn::PWCore::Platte> panel_;
    wxString documentPath_;
    bool hasPrinter_ = false;
    // The user's own choice of printing into a file, which the settings
    // word keeps: without a printer the box is ticked for the one job only.
    bool printToFileChosen_ = false;
    std::optional<PrinterPaper> paper_;
    std::int64_t pageWidth_ = 0;
    std::int64_t pageHeight_ = 0;
    std::int64_t pagesAcross_ = 1;
    std::int64_t pagesDown_ = 1;
    std::int64_t offsetX_ = 0;
    std::int64_t offsetY_ = 0;
    PrintLayout::PreviewScale preview_;

    wxDECLARE_DYNAMIC_CLASS(CPrintDialog);
    wxDECLARE_EVENT_TABLE();
};
