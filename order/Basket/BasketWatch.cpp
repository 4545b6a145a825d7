#include "Basket/BasketWatch.h"

#include "Articles/Article.h"
#include "Basket/Basket.h"

#include "Interpreter/Core/Context.h"

#include "Messaging/InstanceIPC.h"
#include "Other/GlobalSettings.h"

#include <memory>
#include <string>

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mstream.h>

namespace {

// Questions to the design program for one call: the messaging client (in
// the user data folder of the program's record) is made at the first
// question and lives until the call ends; once it could not connect, every
// further question counts as no.
class DesignerQuestions {
public:
    explicit DesignerQuestions(const GlobalSettingsRecord& settings) : settings_(settings) {}

    bool HasUnsavedChanges(const wxString& path)
    {
        if (unreachable_ || path.empty())
            return false;
        if (!ipc_)
            ipc_ = std::make_unique<InstanceIPC>(settings_.UserDataPath, DesignServiceName, DesignServiceName, nullptr);
        if (!ipc_->ConnectToRunning()) {
            unreachable_ = true;
            return false;
        }
        return ipc_->IsFileChanged(path);
    }

private:
    const GlobalSettingsRecord& settings_;
    std::unique_ptr<InstanceIPC> ipc_;
    bool unreachable_ = false;
};

// The position's panel file, when the article is a valid panel position.
bool PanelPath(Expr::Context& context, const Article& article, wxString& path)
{
    if (!article.valid || article.GetParameterValue(context.Intern(u"FRONTPANEL")) == Expr::NIL)
        return false;
    Expr::Object* stored = article.GetParameterValue(context.Intern(u"FRONTPANEL-PATHNAME"));
    path = IsString(stored) ? TextOf(stored) : wxString();
    return true;
}

// Writes the basket and reads it back, which restores every entry anew.
void ReloadBasket(Expr::Context& context)
{
    wxMemoryOutputStream out;
    if (!WriteBasketFile(context, out))
        wxLogError("run_basket_modifs(): Couldn't store basket in string stream.");
    wxMemoryInputStream in(out);
    if (!ReadBasketFile(context, in, 2, wxString()))
        wxLogError("run_basket_modifs(): Couldn't read basket from string stream.");
}

} // namespace

int run_basket_modifs(Expr::Context& context, const GlobalSettingsRecord& settings, int mode, bool ask)
{
    DesignerQuestions designer(settings);
    bool changeFound = false;
    if (const std::optional<ArticlesList> basket = GetBasketList(context)) {
        for (const ArticlesEntry& entry : basket->Entries()) {
            wxString path;
            if (entry.article == nullptr || !PanelPath(context, *entry.article, path))
                continue;
            if (mode == 0 && ask && designer.HasUnsavedChanges(path))
                return kBasketModifUnsaved;
            wxDateTime fileTime;
            {
                const wxLogNull quiet;
                if (!path.empty() && wxFileName::FileExists(path))
                    fileTime = wxFileName(path).GetModificationTime();
            }
            if (!fileTime.IsValid()) {
                entry.article->valid = false;
                continue;
            }
            // A position whose time was never set counts as changed.
            const wxDateTime& evaluated = entry.article->panelFileTime;
            if (!evaluated.IsValid() || fileTime.IsLaterThan(evaluated)) {
                if (mode == 0)
                    return kBasketModifReload;
                changeFound = true;
            }
        }
    }
    if (mode == 1 && changeFound)
        ReloadBasket(context);
    return kBasketNoModif;
}

int CheckBasketModifs(Expr::Context& context, const GlobalSettingsRecord& settings, bool ask)
{
    return run_basket_modifs(context, settings, 0, ask);
}

int ReloadBasketModifs(Expr::Context& context, const GlobalSettingsRecord& settings, bool ask)
{
    return run_basket_modifs(context, settings, 1, ask);
}
