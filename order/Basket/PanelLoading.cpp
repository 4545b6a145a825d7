/*
 * Turns a panel file into an article in two steps: EvalPLW gives the panel as text, which the
 * interpreter then reads and evaluates into an object. The reporter is chosen once per failure,
 * the program's own or a shared toolkit fallback, and a failure ends in null rather than an
 * exception when it is an interpreter error.
 */
#include "Basket/PanelLoading.h"

#include "Articles/Article.h"
#include "Basket/BasketProgram.h"
#include "Basket/PanelEvaluation.h"

#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Error.h"
#include "Interpreter/Diagnostics/Report.h"
#include "Interpreter/Text/Text.h"

#include <iostream>

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/msgdlg.h>

namespace {

class ToolkitReporter : public PanelLoadReporter {
public:
    void ShowMessage(const wxString& message, const wxString& caption) override
    {
        wxMessageBox(message, caption, wxOK);
    }
    void ShowError(const Expr::Exn& error) override { std::cerr << Expr::ToUtf8(FormatExnReport(error)) << std::endl; }
};

PanelLoadReporter& ReporterOf(const BasketProgram* program)
{
    // Holds nothing: it only calls the toolkit.
    static ToolkitReporter fallback;
    return program != nullptr && program->panelLoadReporter != nullptr ? *program->panelLoadReporter : fallback;
}

} // namespace

PanelLoadReporter::~PanelLoadReporter() = default;

Article* LoadFrontpanel(Expr::Context& context, const wxString& path, bool* reported)
{
    // Stands in for a missing flag, so that the code below can write through reported without
    // testing it.
    bool told = false;
    if (reported == nullptr)
        reported = &told;
    *reported = false;
    const BasketProgram* program = BasketProgramOf(context);
    const wxString caption = wxGetTranslation(L"Frontplatte öffnen");
    wxString text;
    wxString message;
    try {
        const bool evaluated =
            EvalPLW(PanelsOf(context), path, text, message, program != nullptr && program->extendedMode);
        if (evaluated && !text.empty()) {
            Article* article = AsArticle(context.eval(context.ReadFromString(text)));
            if (article == nullptr)
                return nullptr;
            // Keeps wxWidgets' log quiet until the scope ends, so that an unreadable file time
            // brings up no message; the article is returned either way.
            wxLogNull quiet;
            article->panelFileTime = wxFileName(path).GetModificationTime();
            return article;
        }
        // An accepted panel with an empty text also gets here and gives null with reported still
        // false.
        if (!evaluated && !message.empty()) {
            ReporterOf(program).ShowMessage(message, caption);
            *reported = true;
        }
    } catch (const Expr::Exn& error) {
        ReporterOf(program).ShowError(error);
        *reported = true;
    }
    return nullptr;
}
