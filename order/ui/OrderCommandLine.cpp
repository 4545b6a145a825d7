#include "ui/OrderCommandLine.h"

#include "ui/OrderForm.h"

#include "Basket/ArticlesList.h"
#include "Basket/Basket.h"
#include "Basket/PanelLoading.h"

#include "Interpreter/Core/Application.h"
#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Error.h"
#include "Interpreter/Text/Text.h"

#include <optional>

#include <wx/filename.h>
#include <wx/log.h>

void OrderCommandLine::ProcessCmdLine(const wxString& argument)
{
    Expr::Context* context = GetExprContext();
    wxString expression;
    if (argument.StartsWith("--eval=", &expression)) {
        if (context == nullptr) {
            wxLogError("ProcessCmdLine: no context yet");
            return;
        }
        try {
            context->eval(context->ReadFromString(expression));
        } catch (const Expr::Exn& error) {
            wxLogError("ProcessCmdLine: eval error: %s", Expr::ToWxString(error.Message()));
        }
        return;
    }
    const wxString extension = wxFileName(argument).GetExt().Lower();
    if (context == nullptr || (extension != "plw" && extension != "pwb"))
        return;
    try {
        if (extension == "pwb") {
            LoadBasketFromFile(*context, argument, 0);
        } else if (Article* panel = LoadFrontpanel(*context, argument)) {
            std::optional<ArticlesList> basket = GetBasketList(*context);
            if (basket)
                AddArticleEntry(*basket, panel, 1);
        }
    } catch (const Expr::Exn& error) {
        wxLogError("ProcessCmdLine: %s", Expr::ToWxString(error.Message()));
        return;
    }
    if (form_ != nullptr)
        form_->RefreshBasketViews();
}
