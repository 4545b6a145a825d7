// The order-data pane of the main window (administrators only): the
// positions of the held order information beside the order's data, in a
// splitter window (id 10212) that keeps an inner splitter (id 10213). Its
// lists and the opening of a chosen position come with the order windows;
// so far the pane keeps what the canvas hands it (its page texts and its
// filter list) without showing it, and its other operations change nothing.
#pragma once

#include <cstdint>
#include <utility>

#include <wx/arrstr.h>
#include <wx/splitter.h>

class hvnAuftragsdaten : public wxSplitterWindow {
public:
    hvnAuftragsdaten(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);

    // Empties the pane and forgets the held order (number -1).
    void Clear();
    // Fills the pane from the held order information.
    void LoadOrder();
    // Moves the selection back to the first position and opens it; whether
    // it did: never while the pane holds no positions.
    bool SelectFirstPosition();
    // Selects and opens the position after the current one.
    void SelectNextPosition();
    // Selects the row of the position when the order is the held one.
    void SelectPosition(long orderNumber, long position);

    // The page of the current canvas's panel: its remark, the layout
    // warning and the order revision's text (HTML); kept, shown later.
    void ShowNotes(const wxString& remark, const wxString& warning, const wxString& orderText);
    // The filter list: the labels, a copy of the canvas's values (the
    // canvas may go before the pane refills) and the selected row.
    void SetHighlightChoices(const wxArrayString& labels, const wxArrayString& values, int row);
    const wxString& GetRemark() const { return remark_; }
    const wxString& GetWarning() const { return warning_; }
    const wxString& GetOrderText() const { return orderText_; }
    const wxArrayString& GetChoiceLabels() const { return choiceLabels_; }
    const wxArrayString& GetChoiceValues() const { return choiceValues_; }
    int GetChoiceRow() const { return choiceRow_; }

    // The two texts of the order line's revision (before and after "#_#";
    // a revision of 0 or less is the line's latest) from the held order
    // information; both empty when it is not that order's or has no such
    // line.
    static std::pair<wxString, wxString> GetRevisionInfo(std::int32_t orderNumber, std::int32_t line,
                                                         std::int32_t revision);

    wxSplitterWindow* GetInnerSplitter() const { return inner_; }
    long GetOrderNumber() const { return orderNumber_; }
    // While set, a row selection opens nothing.
    bool IsBusy() const { return busy_; }
    void SetBusy(bool busy) { busy_ = busy; }

private:
    wxSplitterWindow* inner_ = nullptr;
    long orderNumber_ = -1;
    bool busy_ = false;
    wxString remark_;
    wxString warning_;
    wxString orderText_;
    wxArrayString choiceLabels_;
    wxArrayString choiceValues_;
    int choiceRow_ = 0;
};
