/*
 * Turns a message list into the rows of a virtual list control and links those rows to elements in
 * both directions. SetMessages rebuilds rows_ by comparing it with what was shown, keeping each
 * text with its width, and ShowRows passes the count, the changed range and the column widths to
 * the control. While it draws, the control gets texts and colours from rows_ alone; selection and
 * tooltips go back to messages_, where a row's index is the message's place. A message list that
 * changes therefore needs a new SetMessages, and one that goes away needs Clear first.
 */
#include "dlgOther/Panes/ErrorListCtrl.h"

#include <algorithm>
#include <cstdint>

#include "Panel/Model/Bevel.h"
#include "Panel/Model/Element.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/Model/ElementMessage.h"
#include "Panel/Platte.h"
#include "Support/Goof.h"

#include <wx/intl.h>

using Halvorn::PWCore::Element;
using Halvorn::PWCore::ElementMessage;
using Halvorn::PWCore::MessageList;

wxIMPLEMENT_DYNAMIC_CLASS(ErrorListCtrl, wxListCtrl);

namespace {

// A message as one line of its row: a row shows a single line, so a line
// break between two words becomes a blank; one beside a blank or at the end
// is dropped. The tooltip keeps the text as it is.
wxString RowText(const wxString& text)
{
    wxString row;
    row.reserve(text.length());
    // Remembers a line break until the next other character decides: "a\nb" gives "a b", "a \nb"
    // keeps its one blank, and "a\n" ends as "a".
    bool broken = false;
    for (const wxUniChar c : text) {
        if (c == '\n') {
            broken = true;
            continue;
        }
        if (broken && !row.empty() && row.Last() != ' ' && c != ' ')
            row += ' ';
        broken = false;
        row += c;
    }
    return row;
}

} // namespace

ErrorListCtrl::ErrorListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                             const wxValidator& validator)
{
    // This class's own Create adds the report and virtual styles; the base is only
    // default-constructed until then.
    Create(parent, id, pos, size, style, validator);
}

bool ErrorListCtrl::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                           const wxValidator& validator)
{
    wxListCtrl::Create(parent, id, pos, size, style | wxLC_REPORT | wxLC_VIRTUAL, validator, "listCtrl");
    return true;
}

void ErrorListCtrl::SetMessages(MessageList& messages, LengthUnit unit, bool messagesOnly)
{
    // In a virtual list the selection belongs to row numbers, so an old one would pass to whatever
    // message comes to stand there. The guard marks the resulting row events as the list's own.
    if (GetSelectedItemCount() > 0) {
        selectingRows_ = true;
        SetItemState(-1, 0, wxLIST_STATE_SELECTED);
        selectingRows_ = false;
    }
    messages_ = &messages;
    messagesOnly_ = messagesOnly;
    // A number that is no unit leaves no columns.
    wxString abbreviation;
    try {
        abbreviation = GetUnitInfo(unit).symbol;
    } catch (...) {
        // The headings are forgotten with the columns, so that the next call with a valid unit
        // builds them again.
        ClearAll();
        rows_.clear();
        headings_.clear();
        throw;
    }
    SetColumns(abbreviation, messagesOnly);
    // Rows keep positions as numbers, which a change of unit leaves equal; emptying the rows makes
    // each position be formatted anew.
    if (unit != unit_) {
        rows_.clear();
        unit_ = unit;
    }

    // Each row is compared with the one shown at its place: only the texts
    // that changed are made and measured anew, only the rows that changed
    // drawn anew. The first elements are looked up together: one by one, a
    // long list would search the panel once per row.
    const std::vector<Element*> firsts = messagesOnly ? std::vector<Element*>() : messages.GetFirstElements();
    // Rows from this index on are new and count as changed whatever they hold.
    const std::size_t shown = rows_.size();
    // Stored widths hold for one font only, so another font empties them before anything is
    // measured.
    const bool sameFont = measuredFont_.IsOk() && measuredFont_.IsSameAs(GetFont());
    if (!sameFont) {
        widths_.clear();
        measuredFont_ = GetFont();
    }
    std::size_t count = 0;
    // A first index past the last stands for an empty range.
    std::size_t firstChanged = SIZE_MAX, lastChanged = 0;
    // Also runs before the throw below: count covers only completed rows, so the resize drops the
    // row in work along with surplus old ones.
    const auto finish = [&] {
        rows_.resize(count);
        ShowRows(shown, firstChanged, lastChanged);
    };
    for (const ElementMessage& message : messages) {
        const std::size_t at = count;
        if (at == rows_.size())
            rows_.emplace_back();
        // The reference stays valid for this turn of the loop, as the vector grows only before it
        // is taken.
        Row& row = rows_[at];
        bool changed = at >= shown;
        const auto put = [&](std::size_t cell, wxString text) {
            if (text != row.cells[cell]) {
                row.cells[cell] = std::move(text);
                changed = true;
            }
        };
        // The raw text is compared, so RowText runs only when the message differs from the row's
        // last one or the row is new.
        if (row.source != message.text || changed) {
            row.source = message.text;
            put(messagesOnly ? 0 : 3, RowText(message.text));
        }
        if (!messagesOnly) {
            const Element* first = firsts[at];
            if (first == nullptr) {
                finish();
                throw Halvorn::RuntimeError("Error in ErrorListCtrl: element pointer missing");
            }
            put(0, message.GetDisplayName(first));
            const auto position = first->GetPosition();
            const auto x = static_cast<std::int32_t>(position.x);
            const auto y = static_cast<std::int32_t>(position.y);
            // A position is formatted only when its number moved or something before it in the row
            // changed; put then still compares the text.
            if (changed || !row.placed || row.x != x)
                put(1, FormatLength(unit, x, false));
            if (changed || !row.placed || row.y != y)
                put(2, FormatLength(unit, y, false));
            row.placed = true;
            row.x = x;
            row.y = y;
        }
        const wxColour colour = GetSeverityColour(message);
        if (colour != row.colour) {
            row.colour = colour;
            changed = true;
        }
        // A new font needs all widths again even where the texts stayed; this alone does not mark
        // the row as changed.
        if (changed || !sameFont)
            for (std::size_t cell = 0; cell < row.cells.size(); ++cell)
                row.widths[cell] = TextWidth(row.cells[cell]);
        // One range covers all changes: with rows 2 and 7 changed, it runs from 2 to 7.
        if (changed) {
            firstChanged = std::min(firstChanged, at);
            lastChanged = std::max(lastChanged, at);
        }
        ++count;
    }
    finish();
}

void ErrorListCtrl::SetColumns(const wxString& abbreviation, bool messagesOnly)
{
    std::vector<wxString> headings;
    if (messagesOnly)
        headings = {_("Meldung")};
    else
        headings = {_("Element"), "X[" + abbreviation + "]", "Y[" + abbreviation + "]", _("Meldung")};
    // Returning here keeps rows_ for the comparison in SetMessages; past this point the columns
    // are rebuilt and all rows count as new.
    if (headings == headings_ && GetColumnCount() == static_cast<int>(headings.size()))
        return;
    ClearAll();
    rows_.clear();
    headings_ = headings;
    headingWidths_.fill(0);
    const long count = static_cast<long>(headings.size());
    for (long column = 0; column < count; ++column) {
        const bool number = !messagesOnly && (column == 1 || column == 2);
        InsertColumn(column, headings[static_cast<std::size_t>(column)],
                     number ? wxLIST_FORMAT_RIGHT : wxLIST_FORMAT_LEFT, wxLIST_AUTOSIZE);
    }
    // What fitting to its heading gives each column while the list is empty,
    // the last one followed by a column for the time being, so that it is not
    // widened to the window's edge here.
    InsertColumn(count, wxString());
    for (long column = 0; column < count; ++column) {
        SetColumnWidth(column, wxLIST_AUTOSIZE_USEHEADER);
        headingWidths_[static_cast<std::size_t>(column)] = GetColumnWidth(column);
    }
    DeleteColumn(count);
}

int ErrorListCtrl::TextWidth(const wxString& text)
{
    if (text.empty())
        return 0;
    // A text that occurs in many rows is measured once. SetMessages empties the store when the
    // font changes, so the entries fit the font in use.
    const auto known = widths_.find(text);
    if (known != widths_.end())
        return known->second;
    const int width = GetTextExtent(text).x;
    widths_.emplace(text, width);
    return width;
}

void ErrorListCtrl::ShowRows(std::size_t shown, std::size_t firstChanged, std::size_t lastChanged)
{
    const std::size_t count = rows_.size();
    // The list must learn of a new count before it asks for rows beyond the old one; RefreshItems
    // serves only an unchanged count.
    if (count != shown)
        SetItemCount(static_cast<long>(count));
    else if (firstChanged <= lastChanged)
        RefreshItems(static_cast<long>(firstChanged), static_cast<long>(lastChanged));

    // Taken over all rows, not just the changed ones, so that a column can also shrink when its
    // longest text goes. The widths are stored, so nothing is measured here.
    std::array<int, 4> widest{};
    for (const Row& row : rows_)
        for (std::size_t column = 0; column < widest.size(); ++column)
            widest[column] = std::max(widest[column], row.widths[column]);
    const int columns = GetColumnCount();

    // Each column as wide as its widest text and its heading, as the list's
    // own fitting measures them (the text and a margin of 10 on either side).
    constexpr int kMargin = 10;
    for (int column = 0; column < columns; ++column) {
        const std::size_t at = static_cast<std::size_t>(column);
        // A widest text of 80 and a heading width of 60 give 90; a column without texts gets 20 or
        // its heading's width, whichever is more.
        const int width = std::max(std::max(widest[at], kMargin) + kMargin, headingWidths_[at]);
        if (width != GetColumnWidth(column))
            SetColumnWidth(column, width);
    }
}

wxString ErrorListCtrl::OnGetItemText(long item, long column) const
{
    // rows_ may be shorter than the list's count while SetMessages rebuilds it, so an index past
    // its end gives an empty text. Four is the size of cells, also in messages-only mode, where
    // just cell 0 is filled.
    if (item < 0 || static_cast<std::size_t>(item) >= rows_.size() || column < 0 || column >= 4)
        return wxString();
    return rows_[static_cast<std::size_t>(item)].cells[static_cast<std::size_t>(column)];
}

wxItemAttr* ErrorListCtrl::OnGetItemAttr(long item) const
{
    if (item < 0 || static_cast<std::size_t>(item) >= rows_.size())
        return nullptr;
    const wxColour& colour = rows_[static_cast<std::size_t>(item)].colour;
    // The list gets a pointer it does not own. Entries of a std::map keep their address when
    // others are added, so the pointer stays valid while further colours come in.
    wxItemAttr& attribute = attributes_[colour.GetRGBA()];
    attribute.SetTextColour(colour);
    return &attribute;
}

void ErrorListCtrl::Clear()
{
    ClearAll();
    rows_.clear();
    // With no headings remembered, the next SetMessages builds its columns anew. The measured
    // widths stay, as they depend on the font and not on the messages.
    headings_.clear();
    headingWidths_.fill(0);
    messages_ = nullptr;
}

template <typename Accept>
void ErrorListCtrl::SelectRows(Accept accept)
{
    selectingRows_ = true;
    try {
        // The messages are walked beside the rows: a row has no message
        // when the list is gone or shorter.
        const long rows = GetItemCount();
        auto message = messages_ != nullptr ? messages_->begin() : Halvorn::PWCore::MessageList::iterator();
        for (long row = 0; row < rows; ++row) {
            const ElementMessage* own = nullptr;
            // Rows and messages advance together; once the messages run out, the predicate gets
            // null for the remaining rows.
            if (messages_ != nullptr && message != messages_->end())
                own = &*message++;
            SetItemState(row, accept(own) ? wxLIST_STATE_SELECTED : 0, wxLIST_STATE_SELECTED);
        }
    } catch (...) {
        // Left set, the guard would make later selections by the user pass as the list's own.
        selectingRows_ = false;
        throw;
    }
    selectingRows_ = false;
}

// Compares ids, not addresses. Null entries are passed over, and an empty vector deselects all
// rows.
void ErrorListCtrl::SelectRowsOfElements(const std::vector<Element*>& elements)
{
    SelectRows([&](const ElementMessage* message) {
        if (message == nullptr)
            return false;
        for (const Element* element : elements)
            if (element != nullptr && message->ConcernsElementId(element->GetId()))
                return true;
        return false;
    });
}

void ErrorListCtrl::DeselectAllRows()
{
    SelectRows([](const ElementMessage*) { return false; });
}

void ErrorListCtrl::SelectElementsOfSelectedRows(Halvorn::PWCore::Platte& panel)
{
    if (messagesOnly_ || messages_ == nullptr)
        return;
    panel.ClearSelection(0);
    const long rows = GetItemCount();
    for (long row = 0; row < rows; ++row) {
        if (GetItemState(row, wxLIST_STATE_SELECTED) == 0)
            continue;
        // A row past the end of a list that has become shorter has no message and is skipped.
        const auto message = messages_->At(row);
        if (message == messages_->end())
            continue;
        for (Element* element : message->GetElements()) {
            if (element == nullptr)
                continue;
            // The type check makes the cast valid. The owner takes the bevel's place before the
            // membership test, as it is the owner that gets selected.
            if (element->GetType() == Halvorn::PWCore::ElementTypeNumber::Bevel)
                element = static_cast<Halvorn::PWCore::Bevel*>(element)->GetOwner();
            if (element != nullptr && panel.ContainsElement(element))
                panel.SelectElement(element, false, true, false);
        }
    }
}

void ErrorListCtrl::OnMouseMotion(wxMouseEvent& event)
{
    int flags = 0;
    const long row = HitTest(event.GetPosition(), flags);
    const ElementMessage* over = nullptr;
    // HitTest gives a negative row where no row lies under the mouse.
    if (messages_ != nullptr && row >= 0) {
        const auto message = messages_->At(row);
        if (message != messages_->end())
            over = &*message;
    }
    if (over != nullptr) {
        // Setting an equal text again on each mouse move would replace the tooltip for nothing.
        if (GetToolTipText() != over->text)
            SetToolTip(over->text);
    } else if (GetToolTip() != nullptr) {
        UnsetToolTip();
    }
    // Skipped, so that the control's own handling of mouse motion still runs.
    event.Skip();
}

// clang-format off
wxBEGIN_EVENT_TABLE(ErrorListCtrl, wxListCtrl)
    EVT_MOTION(ErrorListCtrl::OnMouseMotion)
wxEND_EVENT_TABLE()
