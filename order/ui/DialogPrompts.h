// How the main window's dialog sequences ask the user: a modal run of a
// dialog and a message box. The program takes the toolkit's; a caller that
// answers on its own (a test, a script) passes its own functions.
#pragma once

#include <functional>

#include <wx/arrstr.h>
#include <wx/string.h>

class wxDialog;
class wxWindow;

struct DialogPrompts {
    // Runs the dialog modally; gives the id it ended with.
    std::function<int(wxDialog& dialog)> showModal;
    // Shows the message box without parent; gives wxOK, wxYES, wxNO or
    // wxCANCEL as wxMessageBox does.
    std::function<int(const wxString& message, const wxString& caption, long style)> messageBox;
    // Runs a file dialog without parent with the message, the wildcard and
    // the style (wxFD_OPEN or wxFD_SAVE and their flags); the chosen paths,
    // none when it was cancelled.
    std::function<wxArrayString(const wxString& message, const wxString& wildcard, long style)> chooseFiles;
    // Asks the question without parent with a button of each label: the
    // first gives wxYES, the second wxNO, the third (none when it is empty)
    // wxCANCEL, as does closing the box. Enter gives the first, or with
    // noByDefault the second: a question whose first answer cannot be taken
    // back (a file sent, an order sent twice) is not answered so by a key
    // pressed once too often.
    std::function<int(const wxString& message, const wxString& caption, const wxString& yes, const wxString& no,
                      const wxString& cancel, bool noByDefault)>
        askChoice;

    // The window that the sequences' own dialogs (those of the profiles)
    // belong to, so that they open in front of it; none by default.
    wxWindow* parent = nullptr;

    // The toolkit's modal loop, wxMessageBox, wxFileDialog and a
    // wxMessageDialog with the labels.
    DialogPrompts();
};

// The text looked up in the message catalogue from its UTF-8 form.
wxString TranslatedText(const char* utf8);

// A box's message about a failure: the sentence in the user's language
// that says what happened, then the words a library or a lower layer gave
// (often English) as a detail after "Einzelheiten:", in the program's
// language where it knows the words, with the original after it
// (FailureDetail); the sentence alone when the detail is empty.
wxString WithDetail(const wxString& sentence, const wxString& detail);
