// Which dialog edits which element type: one row per type with the
// dialog's window id, its title (translated before use), its initial size
// (the toolkit's default where none is given), whether it is resizable, and
// the function that makes it. Each dialog's row is filled with the dialog;
// a type without row has no dialog.
#pragma once

#include <cstdint>
#include <span>

#include <wx/gdicmn.h>
#include <wx/string.h>

class DialogHost;
class hvnEditElementDlg;
class wxWindow;

struct ElementDialogRow {
    std::uint32_t type;
    int id;
    const wchar_t* title;
    wxSize size;
    bool resizable;
    // Makes the dialog on the dialogs' host (host, parent, id, caption,
    // position, size, style).
    hvnEditElementDlg* (*make)(DialogHost& host, wxWindow* parent, int id, const wxString& caption,
                               const wxPoint& position, const wxSize& size, long style);
};

// Every row, in type order.
std::span<const ElementDialogRow> ElementDialogRows();
// The row of the type; null for a type without dialog.
const ElementDialogRow* FindElementDialogRow(std::uint32_t type);
// The dialog style of the row: the standard dialog style (caption, system
// menu, close box), with a resizable border and a maximise box when the row
// is resizable.
long ElementDialogStyle(const ElementDialogRow& row);
