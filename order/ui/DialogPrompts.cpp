/*
 * Supplies the default ways of asking the user, each a replaceable function that runs a toolkit
 * dialog, and helpers that put message texts together.
 */
#include "ui/DialogPrompts.h"

#include "Basket/FailureDetail.h"

#include <wx/dialog.h>
#include <wx/filedlg.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>

DialogPrompts::DialogPrompts()
    : showModal([](wxDialog& dialog) { return dialog.ShowModal(); }),
      messageBox([](const wxString& message, const wxString& caption, long style) {
          return wxMessageBox(message, caption, style, nullptr);
      }),
      chooseFiles([](const wxString& message, const wxString& wildcard, long style) {
          wxFileDialog dialog(nullptr, message, wxString(), wxString(), wildcard, style);
          wxArrayString paths;
          if (dialog.ShowModal() == wxID_OK)
              dialog.GetPaths(paths);
          // Still empty when the dialog was cancelled, so callers need no separate flag.
          return paths;
      }),
      askChoice([](const wxString& message, const wxString& caption, const wxString& yes, const wxString& no,
                   const wxString& cancel, bool noByDefault) {
          wxMessageDialog dialog(nullptr, message, caption,
                                 wxYES_NO | (cancel.empty() ? 0 : wxCANCEL) | (noByDefault ? wxNO_DEFAULT : 0) |
                                     wxICON_QUESTION | wxCENTRE);
          // The label call has to match the style above: an empty cancel label means a box with
          // two buttons.
          if (cancel.empty())
              dialog.SetYesNoLabels(yes, no);
          else
              dialog.SetYesNoCancelLabels(yes, no, cancel);
          // Translates the wxID_ results into the constants messageBox uses. Closing the box
          // counts as wxCANCEL even when it has no cancel button.
          switch (dialog.ShowModal()) {
          case wxID_YES:
              return int(wxYES);
          case wxID_NO:
              return int(wxNO);
          default:
              return int(wxCANCEL);
          }
      })
{
}

wxString TranslatedText(const char* utf8)
{
    return wxGetTranslation(wxString::FromUTF8(utf8));
}

wxString WithDetail(const wxString& sentence, const wxString& detail)
{
    if (detail.empty())
        return sentence;
    // The detail follows a blank line, in the form: sentence, "Einzelheiten:", detail.
    return sentence + "\n\n" + TranslatedText("Einzelheiten:") + " " + FailureDetail(detail);
}
