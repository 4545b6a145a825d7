// The dialog of a printed graphic (element type 15): which of the panel's
// graphics files it shows, its reference point, rotation, scales (the Y
// scale following the X scale while proportional), crops at the four edges,
// mirroring and the help-element mark, beside the base's preview and the
// graphic's size. "&Einlesen..." reads new graphics files into the panel
// (they stay there when the dialog is cancelled) and attaches the first to
// the work copy; "PDF exportieren" writes the attached file's PDF data to a
// file the user chooses, replacing an existing file only once the new one
// is complete. Both start in the main window's remembered graphics folder.
#pragma once

#include "dlgOther/Elements/EditElementDlg.h"

class hvnPreviewPanel;

namespace GraphItemDialogId {
inline constexpr int File = 10000;
inline constexpr int ScaleX = 10001;
inline constexpr int ScaleY = 10002;
inline constexpr int CropTop = 10003;
inline constexpr int CropLeft = 10004;
inline constexpr int CropRight = 10005;
inline constexpr int Angle = 10006;
inline constexpr int CropBottom = 10007;
inline constexpr int ScalePP = 10008;
inline constexpr int ExportPdf = 10009;
inline constexpr int HelpElement = 10092;
inline constexpr int Mirror = 10194;
inline constexpr int ReadFile = 10197;
inline constexpr int ExternalLoadPath = 10376;
inline constexpr int RefPoint = 20401;
// The slot of the graphics files among the main window's remembered
// folders.
inline constexpr int GraphicsFolder = 4;
} // namespace GraphItemDialogId

class hvnEditGraphItemDlg : public hvnEditElementDlg {
public:
    // Members and Init only; Create does the rest.
    hvnEditGraphItemDlg();
    // On the dialogs' host it is handed (which must outlive it).
    hvnEditGraphItemDlg(DialogHost& host, wxWindow* parent, wxWindowID id, const wxString& caption,
                        const wxPoint& position, const wxSize& size, long style);
    // The base's Create, the controls, the size hints, centred. True.
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position, const wxSize& size,
                long style);
    void CreateControls();

    int GetElementType() const override { return 15; }
    const PropertyControlRow* GetPropertyControlTable() const override;
    const DependencyRow* GetDependencyTable() const override;
    wxString GetHelpTopic() const override { return "plw_Elements_Special_Graphics"; }
    // The base's change flow, then the preview panel laid out again.
    void OnValueChanged(int id) override;

    // "&Einlesen...": the work copy reads a file (in the remembered
    // graphics folder); a file read refills the file box and its
    // dependants, refreshes the preview, sets the changed flag and becomes
    // the remembered folder. Nothing changes when nothing was read.
    void OnReadFileClick(wxCommandEvent& event);
    // "PDF exportieren": the save dialog in the remembered graphics folder
    // with the file's name; the file's PDF data to the chosen path (".pdf"
    // appended to a path without extension), the target replaced only when
    // the data is written completely. A path without name, a missing
    // folder or a failed write shows "Datei konnte nicht exportiert werden"
    // and leaves an existing target as it was. Nothing without file.
    void OnExportPdfClick(wxCommandEvent& event);

private:
    void Init();

    hvnPreviewPanel* m_previewPanel = nullptr;

    wxDECLARE_DYNAMIC_CLASS(hvnEditGraphItemDlg);
    wxDECLARE_EVENT_TABLE();
};
