// Panel files as basket articles: a panel evaluated and read into an ARTICLE
// object, with the user told why a panel cannot be used.
#pragma once

#include <wx/string.h>

namespace Expr {
class Context;
class Exn;
} // namespace Expr

class Article;

// How the panel loading tells the user: a modal message box and the
// interpreter's error report. The program's (BasketProgram.h), so that the
// windows of the ordering program and the tests can take the reports.
class PanelLoadReporter {
public:
    virtual ~PanelLoadReporter();
    // A message box with an OK button, no parent, at the default position.
    virtual void ShowMessage(const wxString& message, const wxString& caption) = 0;
    // The report of an interpreter error.
    virtual void ShowError(const Expr::Exn& error) = 0;
};

// Evaluates the panel file with the reader of the interpreter's program
// (BasketProgramOf; without one, none), accepting panels with element errors
// in its extended mode only, reads and evaluates the text into an article and
// stores the file's modification time in it. Null when the panel cannot be
// used: EvalPLW's message is shown in a message box "Frontplatte öffnen"
// (also when the panel library cannot read the file); an interpreter error
// while evaluating the panel or reading and evaluating the text goes to the
// error report; a text that yields no article gives null silently. A
// warning of an accepted panel is not shown. The program's reporter tells
// the user (without one, the toolkit's message box and standard error);
// reported, when given, says whether the user was told why.
Article* LoadFrontpanel(Expr::Context& context, const wxString& path, bool* reported = nullptr);
