// The list of validation messages, one row per message in the order of the
// list it shows: the main window's pane "Meldungen" (full mode: the element,
// its position and the text) and the element error dialog (messages only).
// In full mode the rows and the panel's selection follow each other: the
// elements of the selected rows can be selected on the panel, and the rows
// of the panel's selected elements selected in the list.
//
// The list is virtual: it keeps each row's texts and draws only the rows in
// view, so that a refresh costs the rows that changed, not the whole list.
#pragma once

#include "Other/LengthUnits.h"

#include <array>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

#include <wx/listctrl.h>

namespace Halvorn::PWCore {
class Element;
class MessageList;
class Platte;
} // namespace Halvorn::PWCore

class ErrorListCtrl : public wxListCtrl {
public:
    // For the class registry: the window comes with Create.
    ErrorListCtrl() = default;
    // A virtual list in report style (both added to the style), named
    // "listCtrl".
    ErrorListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                  const wxValidator& validator = wxDefaultValidator);
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                const wxValidator& validator = wxDefaultValidator);

    // Shows the messages, which must outlive the rows: full mode the columns
    // "Element", "X[<unit>]", "Y[<unit>]" and "Meldung" (the unit's
    // abbreviation: mm, '' or pt), messages only "Meldung" alone; each row in
    // its severity's colour, the message on one line (a line break shown as
    // a blank). Throws Halvorn::NotAvailableError for a number
    // that is no unit (no columns then), and in full mode
    // Halvorn::RuntimeError "Error in ErrorListCtrl: element pointer
    // missing" at the first message whose first element is gone (the rows
    // before it stay). A row whose texts and colour stay is not drawn anew;
    // the selection is cleared.
    void SetMessages(Halvorn::PWCore::MessageList& messages, LengthUnit unit, bool messagesOnly);
    // Removes all rows and columns and forgets the list.
    void Clear();
    // The list of the last SetMessages; null before and after Clear.
    Halvorn::PWCore::MessageList* GetMessages() const { return messages_; }
    bool IsMessagesOnly() const { return messagesOnly_; }

    // Selects exactly the rows whose message names one of the elements (the
    // others are deselected), under the row-selection guard.
    void SelectRowsOfElements(const std::vector<Halvorn::PWCore::Element*>& elements);
    // Deselects every row under the row-selection guard.
    void DeselectAllRows();
    // Replaces the panel's selection by the elements of the selected rows,
    // in row order (an edge machining stands for the element carrying it);
    // elements the panel does not hold, groups among them, are left out.
    // Nothing in messages-only mode.
    void SelectElementsOfSelectedRows(Halvorn::PWCore::Platte& panel);

    // Set while the list selects rows itself: the row events of that
    // selection are not the user's.
    bool IsSelectingRows() const { return selectingRows_; }

protected:
    // The texts and the colour of the rows, as the virtual list asks for them.
    wxString OnGetItemText(long item, long column) const override;
    wxItemAttr* OnGetItemAttr(long item) const override;

private:
    // What one row shows, the widths of its texts in the list's font, and
    // what they were made of.
    struct Row {
        std::array<wxString, 4> cells;
        std::array<int, 4> widths{};
        wxColour colour;
        wxString source;     // the message's text
        bool placed = false; // whether x and y hold the element's position
        std::int32_t x = 0;
        std::int32_t y = 0;
    };

    // The columns of the mode and unit, unless they are shown already.
    void SetColumns(const wxString& abbreviation, bool messagesOnly);
    // Sets the row count from the count shown before, draws the changed
    // range of rows anew (none when the first lies past the last), and fits
    // the columns to the widest text of each.
    void ShowRows(std::size_t shown, std::size_t firstChanged, std::size_t lastChanged);
    // The width of the text in the list's font.
    int TextWidth(const wxString& text);

    // The tooltip is the text of the row under the mouse; none elsewhere.
    void OnMouseMotion(wxMouseEvent& event);
    // Sets or clears the selected state of every row: on for those whose
    // message (null for a row without one) the predicate accepts.
    template <typename Accept>
    void SelectRows(Accept accept);

    Halvorn::PWCore::MessageList* messages_ = nullptr;
    bool selectingRows_ = false;
    bool messagesOnly_ = true;
    std::vector<Row> rows_;
    LengthUnit unit_ = UnitMillimeter;
    // The headings shown, to tell whether the columns must change.
    std::vector<wxString> headings_;
    // What fitting each column to its heading alone gives.
    std::array<int, 4> headingWidths_{};
    // The widths of texts measured, for the font they were measured in.
    std::unordered_map<wxString, int> widths_;
    wxFont measuredFont_;
    // One attribute per row colour, handed to the list as it draws.
    mutable std::map<wxUint32, wxItemAttr> attributes_;

    wxDECLARE_DYNAMIC_CLASS(ErrorListCtrl);
    wxDECLARE_EVENT_TABLE();
};
