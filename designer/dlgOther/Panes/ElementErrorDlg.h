// The dialog that tells the user that a change to the panel was refused:
// the refusal, and behind "Liste der Meldungen" the messages of the refused
// change in an error list with, below it, the panel on which the elements of
// the selected message are framed. A caller builds it on its stack, runs
// ShowErrors and destroys it.
#pragma once

#include <wx/dialog.h>

class DialogHost;

class ErrorListCtrl;
class hvnPlatteViewPanel;
class wxCollapsiblePane;
class wxCollapsiblePaneEvent;
class wxListEvent;
class wxSplitterWindow;
class wxStaticBitmap;
class wxStaticText;

namespace Halvorn::PWCore {
class MessageList;
class Platte;
} // namespace Halvorn::PWCore

class ElementErrorDlg : public wxDialog {
public:
    // For the class registry: the window comes with Create.
    ElementErrorDlg() = default;
    // The callers pass id 10238, the caption "Fehler bei
    // Eigenschafts-Änderungen", the default place and size and a resizable
    // style.
    // On the dialogs' host it is handed (which must outlive it).
    ElementErrorDlg(DialogHost& host, wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                    const wxSize& size, long style);
    // The dialog named "dialog", its events kept from the parent, with its
    // controls, fitted and centred.
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);

    // Shows the messages (which must outlive the dialog) of the panel's
    // refused change modally, titled "Achtung", and gives the modal result
    // (wxID_OK). wholeRefused chooses the text: the changes could not be made
    // at all, or not for the elements listed. With messagesOnly the list
    // shows the texts alone and the panel is not drawn. Throws what the
    // error list throws for a message whose element is gone, before
    // anything is shown.
    int ShowErrors(Halvorn::PWCore::MessageList& messages, Halvorn::PWCore::Platte& panel, bool wholeRefused,
                   bool messagesOnly);

    ErrorListCtrl* GetErrorList() const { return errorList_; }
    hvnPlatteViewPanel* GetPanelView() const { return panelView_; }
    wxCollapsiblePane* GetMessagePane() const { return messagePane_; }
    wxStaticText* GetMessageText() const { return messageText_; }
    wxStaticBitmap* GetWarningPicture() const { return picture_; }

    static bool ShowToolTips() { return true; }

private:
    DialogHost* host_ = nullptr;
    void CreateControls();
    // Opening the pane makes the dialog 800 x 600 where it stands.
    void OnPaneChanged(wxCollapsiblePaneEvent& event);
    // Marks the elements of the selected row's message on the panel view.
    void OnMessageSelected(wxListEvent& event);
    void OnOk(wxCommandEvent& event);
    // Opens the help topic "plw_Elements_MainPlate_Geometries"; the dialog
    // stays open.
    void OnHelp(wxCommandEvent& event);

    wxStaticBitmap* picture_ = nullptr;
    wxStaticText* messageText_ = nullptr;
    wxCollapsiblePane* messagePane_ = nullptr;
    wxSplitterWindow* splitter_ = nullptr;
    ErrorListCtrl* errorList_ = nullptr;
    hvnPlatteViewPanel* panelView_ = nullptr;
    bool messagesOnly_ = true;

    wxDECLARE_DYNAMIC_CLASS(ElementErrorDlg);
    wxDECLARE_EVENT_TABLE();
};
