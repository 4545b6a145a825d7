// The order-data pane of the main window: for panels opened from an order
// reference, the notes of the panel in front (production note blue, remark
// red, the open revision's text orange) in an HTML area, the highlight
// choices that the canvas offers, and the positions of the current order
// (the order lines it is made with, its main window's) as a table of nine columns; picking a choice tells the
// current canvas, picking a row opens that position. A splitter window (id
// 10212) with an inner splitter (id 10213). It reaches the main window and
// the canvas through the DialogHost.
#pragma once

#include "IO/Orders/OrderInfo.h"

#include <cstdint>

#include <wx/arrstr.h>
#include <wx/splitter.h>

class DialogHost;

class wxHtmlWindow;
class wxListBox;
class wxListCtrl;
class wxListEvent;

class hvnAuftragsdaten : public wxSplitterWindow {
public:
    // Only the members cleared; Create makes the window.
    hvnAuftragsdaten();
    // On the lines of the current order, which must outlive it.
    // On the dialogs' host it is handed (which must outlive it).
    hvnAuftragsdaten(DialogHost& host, OrderInfo& orderLines, wxWindow* parent, wxWindowID id, const wxPoint& pos,
                     const wxSize& size, long style);

    // The splitter ("splitter", named "Auftragsdaten" once its controls
    // are built) with the HTML area at the left and the inner splitter of
    // choice list and order table at the right. Whether it was made.
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);

    // The order table and the caption from its order lines: without order (-1)
    // no columns and "Auftragsdaten"; else the nine columns "Pos", "Menge",
    // "Material", "Dicke", "Höhe", "Breite", "Rev.", "Kundenname", "KdMat"
    // with one row per line, sized to fit, and "Auftragsdaten [%06d]".
    void LoadOrder();
    // Forgets the current order (order -1), empties the choices, the table
    // and the page, and resets the caption; nothing while the opening flag
    // is set (positions of the order are being opened).
    void ClearOrder();
    // Selects and focuses the row of the position when the order is the
    // current one, clearing the others; without a match the first row gets
    // the focus mark only.
    void SelectLine(std::int32_t orderNumber, std::int32_t position);

    // The page of the notes: the production note (blue, a rule between its
    // lines), the remark (red) and the revision text (orange), in this
    // order, each left out when empty; the texts are inserted as they are
    // (their markup takes effect).
    void ShowNotes(const wxString& remark, const wxString& productionNote, const wxString& revisionText);
    // The choice list: the labels, the row selected and scrolled to the
    // top, and a copy of the values (no labels: the values are forgotten).
    void SetHighlightChoices(const wxArrayString& labels, const wxArrayString& values, int row);
    // Selects the next choice (after the last the first) and tells the
    // canvas; nothing without a selection.
    void SelectNextChoice();
    // Selects the first (neutral) choice and tells the canvas when another
    // one is selected; whether it did.
    bool ResetChoice();

    // The revision entry of a position of its current order (a revision of
    // 0 or less: the position's latest); the empty entry (number -1) for
    // another order, while a retrieval runs, without lines or position.
    OrderRevision GetRevisionInfo(std::int32_t orderNumber, std::int32_t position, std::int32_t revision) const;

    // Show and enable with the stored sash positions; Enable also empties
    // the choice list, which the canvas refills.
    bool Show(bool show = true) override;
    bool Enable(bool enable = true) override;

    wxHtmlWindow* GetHtmlArea() const { return html_; }
    wxSplitterWindow* GetInnerSplitter() const { return inner_; }
    wxListBox* GetChoiceList() const { return choices_; }
    wxListCtrl* GetOrderTable() const { return table_; }
    const wxString& GetPage() const { return page_; }
    // The texts of the last ShowNotes.
    const wxString& GetRemark() const { return remark_; }
    const wxString& GetWarning() const { return productionNote_; }
    const wxString& GetOrderText() const { return revisionText_; }
    // The choices shown, the values kept and the selected row.
    wxArrayString GetChoiceLabels() const;
    const wxArrayString& GetChoiceValues() const { return values_; }
    int GetChoiceRow() const;
    const wxString& GetCaption() const { return caption_; }
    // While set, a row selection opens nothing (the main window sets it
    // while it opens a whole order).
    bool IsOpening() const { return opening_; }
    // Sets the opening flag of a pane for as long as it lives, then gives it
    // its former value; nothing for no pane.
    class OpeningScope {
    public:
        explicit OpeningScope(hvnAuftragsdaten* pane) : pane_(pane), former_(pane != nullptr && pane->opening_)
        {
            if (pane_ != nullptr)
                pane_->opening_ = true;
        }
        ~OpeningScope()
        {
            if (pane_ != nullptr)
                pane_->opening_ = former_;
        }
        OpeningScope(const OpeningScope&) = delete;
        OpeningScope& operator=(const OpeningScope&) = delete;

    private:
        hvnAuftragsdaten* pane_;
        bool former_;
    };

private:
    DialogHost* host_ = nullptr;
    void CreateControls();
    void SetCaption(const wxString& caption);
    void ApplySashPositions();
    void OnSashPosChanged(wxSplitterEvent& event);
    void OnHighlightChoice(wxCommandEvent& event);
    void HighlightChoice();
    void OnLineSelected(wxListEvent& event);
    void OnLineFocused(wxListEvent& event);

    // The lines of the current order (not owned); null only while the
    // window is made in two steps.
    OrderInfo* orderLines_ = nullptr;
    wxHtmlWindow* html_ = nullptr;
    wxSplitterWindow* inner_ = nullptr;
    wxListBox* choices_ = nullptr;
    wxListCtrl* table_ = nullptr;
    wxArrayString values_;
    bool hasValues_ = false;
    int outerSash_ = 0;
    int innerSash_ = 0;
    bool opening_ = false;
    wxString page_;
    wxString caption_;
    wxString remark_;
    wxString productionNote_;
    wxString revisionText_;

    wxDECLARE_DYNAMIC_CLASS(hvnAuftragsdaten);
    wxDECLARE_EVENT_TABLE();
};
