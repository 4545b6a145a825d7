#include "dlgOther/Panes/ErrorListCtrl.h"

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
    Create(parent, id, pos, size, style, validator);
}

bool ErrorListCtrl::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                           const wxValidator& validator)
{
    wxListCtrl::Create(parent, id, pos, size, style | wxLC_REPORT, validator, "listCtrl");
    return true;
}

void ErrorListCtrl::SetMessages(MessageList& messages, LengthUnit unit, bool messagesOnly)
{
    ClearAll();
    messages_ = &messages;
    messagesOnly_ = messagesOnly;

    const wxString abbreviation = GetUnitInfo(unit).symbol;
    if (messagesOnly) {
        InsertColumn(0, _("Meldung"), wxLIST_FORMAT_LEFT, wxLIST_AUTOSIZE);
    } else {
        InsertColumn(0, _("Element"), wxLIST_FORMAT_LEFT, wxLIST_AUTOSIZE);
        InsertColumn(1, "X[" + abbreviation + "]", wxLIST_FORMAT_RIGHT, wxLIST_AUTOSIZE);
        InsertColumn(2, "Y[" + abbreviation + "]", wxLIST_FORMAT_RIGHT, wxLIST_AUTOSIZE);
        InsertColumn(3, _("Meldung"), wxLIST_FORMAT_LEFT, wxLIST_AUTOSIZE);
    }

    // The first elements are looked up together: one by one, a long list
    // would search the panel once per row.
    const std::vector<Element*> firsts = messagesOnly ? std::vector<Element*>() : messages.GetFirstElements();
    long row = 0;
    for (const ElementMessage& message : messages) {
        if (messagesOnly) {
            InsertItem(row, RowText(message.text));
        } else {
            const Element* first = firsts[static_cast<std::size_t>(row)];
            if (first == nullptr)
                throw Halvorn::RuntimeError("Error in ErrorListCtrl: element pointer missing");
            InsertItem(row, message.GetDisplayName(first));
            const auto position = first->GetPosition();
            SetItem(row, 1, FormatLength(unit, static_cast<std::int32_t>(position.x), false));
            SetItem(row, 2, FormatLength(unit, static_cast<std::int32_t>(position.y), false));
            SetItem(row, 3, RowText(message.text));
        }
        SetItemTextColour(row, GetSeverityColour(message));
        ++row;
    }

    for (int column = 0; column < GetColumnCount(); ++column)
        SetColumnWidth(column, wxLIST_AUTOSIZE);
}

void ErrorListCtrl::Clear()
{
    ClearAll();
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
            if (messages_ != nullptr && message != messages_->end())
                own = &*message++;
            SetItemState(row, accept(own) ? wxLIST_STATE_SELECTED : 0, wxLIST_STATE_SELECTED);
        }
    } catch (...) {
        selectingRows_ = false;
        throw;
    }
    selectingRows_ = false;
}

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
        const auto message = messages_->At(row);
        if (message == messages_->end())
            continue;
        for (Element* element : message->GetElements()) {
            if (element == nullptr)
                continue;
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
    if (messages_ != nullptr && row >= 0) {
        const auto message = messages_->At(row);
        if (message != messages_->end())
            over = &*message;
    }
    if (over != nullptr) {
        if (GetToolTipText() != over->text)
            SetToolTip(over->text);
    } else if (GetToolTip() != nullptr) {
        UnsetToolTip();
    }
    event.Skip();
}

// clang-format off
wxBEGIN_EVENT_TABLE(ErrorListCtrl, wxListCtrl)
    EVT_MOTION(ErrorListCtrl::OnMouseMotion)
wxEND_EVENT_TABLE()
