#include "Scripting/OrderFunctions.h"

#include "Scripting/DesignerScriptSession.h"
#include "Scripting/FrontpanelExt.h"

#include "IO/Orders/Webshop.h"
#include "Messaging/OrderService.h"
#include "Other/GlobalSettings.h"
#include "Other/UserNotices.h"
#include "Scripting/Engine/ScriptError.h"
#include "Scripting/Facade/ScriptHooks.h"

#include <charconv>
#include <chrono>
#include <thread>

#include <wx/filename.h>
#include <wx/intl.h>

namespace {

// The pieces of the long expressions, each with the blanks after it.
wxString Piece(const char* text, int blanks)
{
    return wxString(text) + wxString(' ', static_cast<std::size_t>(blanks));
}

void CheckCount(std::int32_t count, const char* function)
{
    if (count < 1)
        throw Scripting::ScriptError(wxString::Format("%s(): cnt is < 1", function));
}

} // namespace

wxString EscapeOrderText(const wxString& text)
{
    wxString escaped = text;
    escaped.Replace("\\", "\\\\");
    escaped.Replace("\"", "\\\"");
    return escaped;
}

wxString RemarkExpression(const wxString& remark)
{
    return wxString::Format("(set-user-remark \"%s\")", EscapeOrderText(remark));
}

// The article copied from the article database, the setting (none or the
// length's) applied to it, and the copy added to the basket.
wxString ArticleExpressionWith(const wxString& article, std::int32_t count, const wxString& setting)
{
    return Piece("(let ((art (copy (adb-lookup-article article-db \"", 0) + EscapeOrderText(article) +
           Piece("\"))))", 2) + Piece("(if art", 53) + Piece("(progn", 54) + setting +
           wxString::Format("(articles-add basket art %d)", count) + Piece("", 30) +
           Piece("(update-basket-views))))", 28);
}

wxString ArticleExpression(const wxString& article, std::int32_t count)
{
    return ArticleExpressionWith(article, count, wxString());
}

wxString ArticleWithLengthExpression(const wxString& article, std::int32_t count, double length)
{
    // Six decimals and a point, as printf's "%f" in the "C" locale; the
    // program's locale is never touched (other threads format numbers).
    char digits[400];
    const auto written = std::to_chars(digits, digits + sizeof digits, length, std::chars_format::fixed, 6);
    const wxString number = wxString::FromAscii(digits, static_cast<std::size_t>(written.ptr - digits));
    return ArticleExpressionWith(article, count, "(article-set-parameter-value art 'length " + number + Piece(")", 14));
}

wxString PanelFileExpression(const wxString& file, std::int32_t count)
{
    return Piece("(let ((art (load-frontpanel \"", 0) + EscapeOrderText(file) + Piece("\")))", 2) +
           Piece("(if art", 32) + Piece("(progn", 33) + wxString::Format("(articles-add basket art %d)", count) +
           Piece("", 9) + Piece("(update-basket-views))))", 7);
}

void SendOrderExpression(const GlobalSettingsRecord& settings, const wxString& expression)
{
    const wxString command = wxString::Format("--eval=%s", expression);
    if (ExecuteOnOrderService(settings.UserDataPath, command))
        return;
    StartOrderProgram(settings.OrderProgram, {});
    std::this_thread::sleep_for(std::chrono::seconds(1));
    for (int attempt = 0; attempt < 60; ++attempt) {
        if (ExecuteOnOrderService(settings.UserDataPath, command))
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
}

void OrderAddFrontpanel(DesignerScriptSession& session, const std::shared_ptr<Scripting::Frontpanel>& handle,
                        std::int32_t count)
{
    CheckCount(count, "OrderAddFrontpanel");
    if (!handle)
        return;
    ScriptHost* shown = Halvorn::Scripting::CanvasShowing(session.HostWindow(), handle->panel);
    if (shown == nullptr || !shown->SaveBeforeOrder())
        return;
    if (session.Hooks().OrderAddFrontpanelFile)
        session.Hooks().OrderAddFrontpanelFile(shown->GetFileName(), count);
}

void OrderAddFrontpanelFile(const DesignerScriptSession& session, const wxString& file, std::int32_t count)
{
    const GlobalSettingsRecord& settings = session.GetProgramSettings();
    CheckCount(count, "OrderAddFrontpanelFile");
    if (file.Contains("\""))
        throw Scripting::ScriptError(wxString::Format(
            "OrderAddFrontpanelFile(): frontpanel filename '%s' contains illegal \" (double quote)", file));
    if (settings.UseWebshop) {
        const ScriptHostWindow& host = session.HostWindow();
        if (Halvorn::WebshopAccess* webshop = host.Webshop ? host.Webshop() : nullptr)
            webshop->AddFile(wxFileName(file));
        return;
    }
    SendOrderExpression(settings, PanelFileExpression(file, count));
}

void OrderAddItem(const GlobalSettingsRecord& settings, const wxString& article, std::int32_t count)
{
    CheckCount(count, "OrderAddItem");
    SendOrderExpression(settings, ArticleExpression(article, count));
}

void OrderAddItemWithLength(const GlobalSettingsRecord& settings, const wxString& article, std::int32_t count,
                            double length)
{
    CheckCount(count, "OrderAddItem");
    if (length < 0)
        throw Scripting::ScriptError("OrderAddItem(): len is < 0");
    SendOrderExpression(settings, ArticleWithLengthExpression(article, count, length));
}

void OrderSetRemark(const GlobalSettingsRecord& settings, const wxString& remark)
{
    SendOrderExpression(settings, RemarkExpression(remark));
}

void OrderProcessQueue(const DesignerScriptSession& session)
{
    const GlobalSettingsRecord& settings = session.GetProgramSettings();
    if (!settings.UseWebshop)
        return;
    const ScriptHostWindow& host = session.HostWindow();
    Halvorn::WebshopAccess* webshop = host.Webshop ? host.Webshop() : nullptr;
    if (webshop == nullptr || webshop->Queue().empty())
        return;
    webshop->SetCurrentEntry(0);
    webshop->SetFileCount(static_cast<std::int32_t>(webshop->Queue().size()));
    ProgressBegin(settings, wxString(), 1, 1, webshop);
    const wxFileName& first = webshop->Queue().front().file;
    ProgressUpdate(settings, 0, 0,
                   wxString::Format(_("Datei %i/%i - Dateiupload (%s)"), 0, webshop->FileCount(),
                                    first.GetName() + "." + first.GetExt()));
    webshop->Advance();
}
