#include "ui/DialogPrompts.h"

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
          return paths;
      })
{
}

wxString TranslatedText(const char* utf8)
{
    return wxGetTranslation(wxString::FromUTF8(utf8));
}
