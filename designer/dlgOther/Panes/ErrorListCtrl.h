// The list of validation messages, one row per message in the order of the
// list it shows: the main window's pane "Meldungen" (full mode: the element,
// its position and the text) and the element error dialog (messages only).
// In full mode the rows and the panel's selection follow each other: the
// elements of the selected rows can be selected on the panel, and the rows
// of the panel's selected elements selected in the list.
#pragma once

#include "Other/LengthUnits.h"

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
    // A list in report style (added to the style), named "listCtrl".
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
    // before it stay).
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

private:
    // The tooltip is the text of the row under the mouse; none elsewhere.
    void OnMouseMotion(wxMouseEvent& event);
    // Sets or clears the selected state of every row: on for those whose
    // message (null for a row without one) the predicate accepts.
    template <typename Accept>
    void SelectRows(Accept accept);

    Halvorn::PWCore::MessageList* messages_ = nullptr;
    bool selectingRows_ = false;
    bool messagesOnly_ = true;

    wxDECLARE_DYNAMIC_CLASS(ErrorListCtrl);
    wxDECLARE_EVENT_TABLE();
};
