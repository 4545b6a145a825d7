/*
 * Runs two tools that share one pattern: a modal dialog collects paths, and a command function
 * does the work with them. Each dialog builds its controls through BuildDialog and fills its
 * fields from file or folder choosers, without checking anything itself. DecryptArchive and
 * ConvertArticleDatabase show the dialog in a loop, read the public field pointers after OK, check
 * that they are filled, and report success or failure through the prompts. Success or cancelling
 * ends the loop; an empty field or a reported failure shows the same dialog again.
 */
#include "ui/ArchiveToolDialogs.h"

#include "Archive/Orderfile.h"
#include "Articles/Article.h"

#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Error.h"
#include "Interpreter/Core/List.h"
#include "Interpreter/Text/Text.h"

#include "PWOrder/Crypto.h"

#include <wx/button.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/gbsizer.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

namespace {

// Replaces the field's text by a chosen path; an empty choice (cancelled)
// leaves it.
void TakeChoice(wxTextCtrl* field, const wxString& chosen)
{
    if (!chosen.empty())
        field->SetValue(chosen);
}

wxString ChooseFolder(const char* message)
{
    // wxDirSelector returns an empty string when cancelled, which is what TakeChoice relies on to
    // keep the old path.
    return wxDirSelector(TranslatedText(message), wxEmptyString, wxDD_DEFAULT_STYLE, wxDefaultPosition, nullptr);
}

// "Missing stuff" when one of the texts is empty; whether all are filled.
bool AllFilled(const DialogPrompts& prompts, std::initializer_list<wxString> texts)
{
    // Stops at the first empty text, so the user gets one message however many fields are empty.
    for (const wxString& text : texts)
        if (text.empty()) {
            prompts.messageBox(TranslatedText("Please fill in all the text boxes."), TranslatedText("Missing stuff"),
                               wxOK | wxICON_ERROR);
            return false;
        }
    return true;
}

} // namespace

// --- The decrypter ---------------------------------------------------------

wxIMPLEMENT_DYNAMIC_CLASS(PLX2DecrypterDlg, wxDialog);

PLX2DecrypterDlg::PLX2DecrypterDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                   const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

bool PLX2DecrypterDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                              const wxSize& size, long style)
{
    // CreateControls is private, so it is handed to BuildDialog as a callback.
    return BuildDialog(this, parent, id, caption, pos, size, style, [this] { CreateControls(); });
}

void PLX2DecrypterDlg::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // From here on the dialog owns the sizer, the sizer owns those nested in it, and the dialog
    // owns its controls, so nothing made below is deleted by hand.
    SetSizer(sizer);
    auto* grid = new wxGridBagSizer(0, 0);
    sizer->Add(grid, 1, wxGROW | wxALL, 5);
    // The three helpers fill one grid row between them: the label in column 0, the field in column
    // 1 and the chooser button in column 2.
    const auto label = [this, grid](const char* text, int row) {
        grid->Add(new wxStaticText(this, wxID_STATIC, TranslatedText(text)), wxGBPosition(row, 0), wxDefaultSpan,
                  wxALIGN_CENTER_VERTICAL | wxALL, 5);
    };
    const auto field = [this, grid](wxWindowID id, int row, wxSize size = wxDefaultSize) {
        auto* control = new wxTextCtrl(this, id, wxString(), wxDefaultPosition, size);
        grid->Add(control, wxGBPosition(row, 1), wxDefaultSpan, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
        return control;
    };
    const auto button = [this, grid](wxWindowID id, int row) {
        grid->Add(new wxButton(this, id, "..."), wxGBPosition(row, 2), wxDefaultSpan, wxALIGN_CENTER | wxALL, 5);
    };
    label("PLX2 file:", 0);
    label("Keys directory:", 1);
    // Tab order follows the order of creation, so each field is made just before its own button.
    // The 300 pixel width given here sets the least width of the column that all three fields
    // share.
    archive = field(ID_ARCHIVE, 0, wxSize(300, -1));
    button(ID_CHOOSE_ARCHIVE, 0);
    keys = field(ID_KEYS, 1);
    button(ID_CHOOSE_KEYS, 1);
    label("Target directory:", 2);
    target = field(ID_TARGET, 2);
    button(ID_CHOOSE_TARGET, 2);
    // Extra width goes to the path fields alone; labels and buttons keep their size.
    grid->AddGrowableCol(1);
    auto* buttons = new wxStdDialogButtonSizer;
    // With the id wxID_OK the button needs no handler: wxDialog closes the modal loop with that
    // id, and DecryptArchive tests for it.
    auto* extract = new wxButton(this, wxID_OK, TranslatedText("&Extract"));
    extract->SetDefault();
    buttons->AddButton(extract);
    buttons->AddButton(new wxButton(this, wxID_CANCEL, TranslatedText("&Cancel")));
    // The button sizer arranges its buttons in the platform's order only in Realize, so this has
    // to follow the last AddButton.
    buttons->Realize();
    sizer->Add(buttons, 0, wxGROW | wxALL, 5);
    // Button clicks are command events and climb to the dialog, so they are bound here by id and
    // the buttons need not be kept.
    Bind(wxEVT_BUTTON, &PLX2DecrypterDlg::OnChooseArchive, this, ID_CHOOSE_ARCHIVE);
    Bind(wxEVT_BUTTON, &PLX2DecrypterDlg::OnChooseKeys, this, ID_CHOOSE_KEYS);
    Bind(wxEVT_BUTTON, &PLX2DecrypterDlg::OnChooseTarget, this, ID_CHOOSE_TARGET);
}

void PLX2DecrypterDlg::OnChooseArchive(wxCommandEvent&)
{
    TakeChoice(archive, wxFileSelector(TranslatedText("Select plx2-file to extract"), wxEmptyString, wxEmptyString,
                                       wxEmptyString, "PLX2 files (*.plx2)|*.plx2", wxFD_OPEN, nullptr));
}

void PLX2DecrypterDlg::OnChooseKeys(wxCommandEvent&)
{
    TakeChoice(keys, ChooseFolder("Select directory with private key(s)"));
}

void PLX2DecrypterDlg::OnChooseTarget(wxCommandEvent&)
{
    TakeChoice(target, ChooseFolder("Select target directory for extraction"));
}

wxString DecryptArchive(const DialogPrompts& prompts)
{
    // Made outside the loop, so the paths already entered are still there when the dialog comes
    // again.
    PLX2DecrypterDlg dialog(nullptr, PLX2DecrypterDlg::ID_DIALOG, TranslatedText("PLX2 Decrypter"));
    for (;;) {
        if (prompts.showModal(dialog) != wxID_OK)
            return wxString();
        // Closing a modal dialog only hides it, so its fields can still be read here.
        const wxString archive = dialog.archive->GetValue();
        const wxString target = dialog.target->GetValue();
        const wxString keys = dialog.keys->GetValue();
        if (!AllFilled(prompts, {archive, target, keys}))
            continue;
        // Made anew for each attempt, so a message from an earlier failure cannot show up again.
        wxString failure;
        try {
            // The target folder goes before the keys folder here, unlike the order of the fields
            // in the dialog; all three are plain strings, so the compiler would not notice a swap.
            const wxString extracted = ExtractOrderArchive(archive, target, keys);
            prompts.messageBox(TranslatedText("Extracted file:\n") + extracted, TranslatedText("Extraction successful"),
                               wxOK | wxCENTRE);
            return extracted;
        } catch (const Expr::Exn& error) {
            // The two error types share no handler: the interpreter's message must be converted to
            // a wxString, the cipher's is assigned as it is. Other exception types leave the
            // function.
            failure = Expr::ToWxString(error.Message());
        } catch (const CipherError& error) {
            failure = error.Message();
        }
        prompts.messageBox(WithDetail(TranslatedText("Die Bestellung konnte nicht entpackt werden."), failure),
                           TranslatedText("Error while extracting"), wxOK | wxICON_ERROR);
    }
}

// --- The conversion --------------------------------------------------------

wxIMPLEMENT_DYNAMIC_CLASS(ConvertAdbDlg, wxDialog);

ConvertAdbDlg::ConvertAdbDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                             const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

bool ConvertAdbDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                           const wxSize& size, long style)
{
    return BuildDialog(this, parent, id, caption, pos, size, style, [this] { CreateControls(); });
}

void ConvertAdbDlg::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);
    // Builds one line and returns its field for the caller to keep. Only the field has a
    // proportion of 1, so it takes up the spare width.
    const auto row = [this, sizer](const char* text, wxWindowID fieldId, wxWindowID buttonId) {
        auto* line = new wxBoxSizer(wxHORIZONTAL);
        sizer->Add(line, 0, wxGROW | wxALL, 5);
        line->Add(new wxStaticText(this, wxID_STATIC, TranslatedText(text)), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        auto* field = new wxTextCtrl(this, fieldId, wxString());
        line->Add(field, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        line->Add(new wxButton(this, buttonId, "..."), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        return field;
    };
    input = row("Input file (Lisp text):", ID_INPUT, ID_CHOOSE_INPUT);
    output = row("Output file (SQLite3 db):", ID_OUTPUT, ID_CHOOSE_OUTPUT);
    sizer->Add(new wxStaticText(this, wxID_STATIC,
                                TranslatedText("Click OK to start conversion -- this may take\na few seconds during "
                                               "which the program\nis unresponsive.")),
               0, wxALL, 5);
    sizer->Add(OkCancelRow(this), 0, wxGROW | wxALL, 5);
    Bind(wxEVT_BUTTON, &ConvertAdbDlg::OnChooseInput, this, ID_CHOOSE_INPUT);
    Bind(wxEVT_BUTTON, &ConvertAdbDlg::OnChooseOutput, this, ID_CHOOSE_OUTPUT);
}

void ConvertAdbDlg::OnChooseInput(wxCommandEvent&)
{
    // The chooser accepts only an existing file, since the conversion reads it.
    TakeChoice(input,
               wxFileSelector(TranslatedText("Select text format article database file"), wxEmptyString,
                              "article-db.input", wxEmptyString, "*", wxFD_OPEN | wxFD_FILE_MUST_EXIST, nullptr));
}

void ConvertAdbDlg::OnChooseOutput(wxCommandEvent&)
{
    // As a file to be written, it may be new; picking an existing one makes the chooser ask before
    // accepting it.
    TakeChoice(output, wxFileSelector(TranslatedText("Select SQLite3 format article database file"), wxEmptyString,
                                      "articles-db", wxEmptyString, "*", wxFD_SAVE | wxFD_OVERWRITE_PROMPT, nullptr));
}

wxString ConvertArticleDatabase(Expr::Context& context, const DialogPrompts& prompts)
{
    ConvertAdbDlg dialog(nullptr, ConvertAdbDlg::ID_DIALOG, TranslatedText("Convert Article Database"));
    for (;;) {
        if (prompts.showModal(dialog) != wxID_OK)
            return wxString();
        const wxString input = dialog.input->GetValue();
        const wxString output = dialog.output->GetValue();
        if (!AllFilled(prompts, {input, output}))
            continue;
        try {
            // Evaluates a three-element list, the symbol and two texts, just as a script's own
            // call would be. It runs to its end on this thread, so the windows do not react
            // meanwhile, as the dialog's note says.
            context.eval(Expr::MakeList(3, context.Intern(u"CONVERT-ADB"), NewText(input), NewText(output)));
        } catch (const Expr::Exn& error) {
            // An error may leave the evaluation before a busy cursor it began has been ended. The
            // test is needed because wxEndBusyCursor expects a matching begin.
            if (wxIsBusy())
                wxEndBusyCursor();
            prompts.messageBox(Expr::ToWxString(error.Message()), TranslatedText("Error while converting"),
                               wxOK | wxICON_ERROR);
            continue;
        }
        prompts.messageBox(TranslatedText("Converted file:\n") + output, TranslatedText("Conversion complete"),
                           wxOK | wxCENTRE);
        // This is the path as entered in the dialog; the value of the evaluation is not used.
        return output;
    }
}
