// The two lists of the DXF import wizard: the messages of an import
// (invalid input on the options page, recognition errors on the recognition
// page) and the recognised reference crosses. Both report the row the user
// selects or activates.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>

#include <wx/dataview.h>
#include <boost/signals2/signal.hpp>

// A one-column list of messages ("Fehlermeldungen").
class DXFImportErrorListCtrl : public wxDataViewListCtrl {
public:
    DXFImportErrorListCtrl(wxWindow* parent, wxWindowID id);
    ~DXFImportErrorListCtrl() override;

    // Appends a row of the message (its lines one below the other) and
    // widens the column to the widest line so far, so that the list scrolls
    // sideways to a message wider than itself instead of cutting it.
    void AppendMessage(const wxString& text);

    // The row of a newly selected and of an activated row; nothing for an
    // event without a row (a cleared selection).
    boost::signals2::signal<void(std::int32_t)> SelectionChangedSignal;
    boost::signals2::signal<void(std::int32_t)> ItemActivatedSignal;

private:
    void OnActivated(wxDataViewEvent& event);
    void OnSelectionChanged(wxDataViewEvent& event);

    // The texts whose lines have been measured.
    std::unordered_set<std::wstring> measured_;

    wxDECLARE_EVENT_TABLE();
};

// The reference crosses: "Kreuz", "X [mm]", "Y [mm]"; 300 × 200 pixels.
class ReferenceCrossListCtrl : public wxDataViewListCtrl {
public:
    ReferenceCrossListCtrl(wxWindow* parent, wxWindowID id);
    ~ReferenceCrossListCtrl() override;

    // Appends the row of the cross with the running number (from 1) and its
    // centre in millimetres: " 1", "12.50", "-3.00".
    void AppendCross(int number, double x, double y);

    boost::signals2::signal<void(std::int32_t)> SelectionChangedSignal;
    boost::signals2::signal<void(std::int32_t)> ItemActivatedSignal;

private:
    void OnActivated(wxDataViewEvent& event);
    void OnSelectionChanged(wxDataViewEvent& event);

    wxDECLARE_EVENT_TABLE();
};
