#include "Basket/PanelLoading.h"

#include "Articles/Article.h"
#include "Basket/ExtendedMode.h"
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

PanelLoadReporter* chosenReporter = nullptr;

PanelLoadReporter& Reporter()
{
    static ToolkitReporter fallback;
    return chosenReporter != nullptr ? *chosenReporter : fallback;
}

} // namespace

PanelLoadReporter::~PanelLoadReporter() = default;

void SetPanelLoadReporter(PanelLoadReporter* reporter)
{
    chosenReporter = reporter;
}

Article* LoadFrontpanel(Expr::Context& context, const wxString& path, bool* reported)
{
    bool told = false;
    if (reported == nullptr)
        reported = &told;
    *reported = false;
    const wxString caption = wxGetTranslation(L"Frontplatte öffnen");
    wxString text;
    wxString message;
    try {
        const bool evaluated = EvalPLW(path, text, message, ExtendedMode());
        if (evaluated && !text.empty()) {
            Article* article = AsArticle(context.eval(context.ReadFromString(text)));
            if (article == nullptr)
                return nullptr;
            wxLogNull quiet;
            article->panelFileTime = wxFileName(path).GetModificationTime();
            return article;
        }
        if (!evaluated && !message.empty()) {
            Reporter().ShowMessage(message, caption);
            *reported = true;
        }
    } catch (const Expr::Exn& error) {
        Reporter().ShowError(error);
        *reported = true;
    }
    return nullptr;
}
