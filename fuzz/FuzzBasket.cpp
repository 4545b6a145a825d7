// A basket file read as the ordering program opens one: from a stream into
// a context with the ordering program's built-ins and the shipped catalogue
// as ARTICLE-DB, every article line linked again to its source (catalogue
// articles to the catalogue, panel positions to their panel file, which is
// evaluated anew: a panel file "front.plw" lies beside the basket, and every
// panel file gives the facts of one 100 x 50 mm panel), each row judged by
// the rows' rules and priced as the start-up scripts' ARTICLE-PRICE prices
// it, its attachments resolved against the basket file's folder. The
// interpreter's own errors (Expr::Exn) are answers, not findings. Its
// objects are never freed, by design. The same bytes are read as the note of
// the kept basket's sending beside it, and the rows read are matched
// against the note.
#include "Articles/ArticleDbMap.h"
#include "Articles/ArticleForm.h"
#include "Articles/ArticleFunctions.h"
#include "Articles/Paths.h"
#include "Basket/Basket.h"
#include "Basket/BasketBuiltins.h"
#include "Basket/BasketProgram.h"
#include "Basket/BasketRowRules.h"
#include "Basket/KeptBasket.h"
#include "Basket/PanelFacts.h"
#include "Basket/PanelLoading.h"
#include "Basket/UserProfile.h"

#include "Interpreter/Core/Builtins.h"
#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Error.h"
#include "Interpreter/Core/Heap.h"
#include "Interpreter/Core/Stream.h"
#include "Interpreter/Text/Text.h"

#include "FuzzFolder.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <wx/log.h>
#include <wx/mstream.h>

namespace {

class QuietReporter : public PanelLoadReporter {
public:
    void ShowMessage(const wxString&, const wxString&) override {}
    void ShowError(const Expr::Exn&) override {}
};

PanelFacts SmallPanel()
{
    PanelFacts facts;
    facts.hasElements = true;
    facts.hasOutline = true;
    facts.width = 100000;
    facts.height = 50000;
    facts.thickness = 2000;
    facts.material = 3;
    facts.materialColor = 7;
    facts.materialName = "Aluminium";
    facts.colorName = "natur";
    facts.weight = 12345;
    facts.priceTotal = 1.24;
    facts.priceMaterial = 0.5;
    facts.rebateTable = "1=0\n10=5000\n50=*";
    return facts;
}

struct Setting {
    FuzzSupport::ProcessFolder folder{"pw_fuzz_basket_"};
    std::u16string input, output, errors;
    Expr::Stream in{input, Expr::Stream::kInput};
    Expr::Stream out{output, Expr::Stream::kOutput};
    Expr::Stream err{errors, Expr::Stream::kOutput};
    Expr::BuiltinTable host;
    QuietReporter reporter;
    BasketProgram program;
    Expr::Context* context = nullptr;

    Setting()
    {
        RegisterArticleBuiltins(host);
        RegisterArticleFunctions(host);
        RegisterPathBuiltins(host);
        RegisterBasketBuiltins(host);
        context = new Expr::Context(&in, &out, &err, host);
        context->SetHost(&program);
        context->DefineVariable(u"ARTICLE-DB",
                                Expr::New<ArticleDB_Map>(context,
                                                         wxString::FromUTF8(PW_SOURCE_DIR "/data/Order/articles-db"),
                                                         ArticleDB_Map::kInput),
                                1);
        folder.Write("front.plw", reinterpret_cast<const std::uint8_t*>("PT64"), 4);
        context->DefineVariable(u"USER-DATA-DIR", Expr::NewString(Expr::ToUtf16(folder.Path().string())), 1);
        std::filesystem::create_directories(folder.Path() / "baskets");
        program.panels.Register([](const wxString&) { return SmallPanel(); });
        program.panelLoadReporter = &reporter;
        context->eval(context->ReadFromString(
            wxString("(defun article-price (a n) (with-article-bindings a (eval (article-price-expr a))))")));
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Setting setting;
    Expr::Context& context = *setting.context;
    const wxLogNull quiet;
    ResetBasket(context);
    wxMemoryInputStream stream(data, size);
    std::vector<BasketFileProblem> problems;
    try {
        ReadBasketFile(context, stream, 2, wxString::FromUTF8((setting.folder.Path() / "order.pwb").string()),
                       &problems);
        BasketArticlesValid(context);
    } catch (const Expr::Exn&) {
    }
    setting.folder.Write("baskets/open-basket.sent", data, size);
    const KeptBasketSending sending = ReadKeptBasketSending(context);
    const std::optional<ArticlesList> basket = GetBasketList(context);
    ConcernsRows(sending, NotedRows(context, basket ? basket->Positions(context) : std::vector<ArticlesEntry>()));
    setting.output.clear();
    setting.errors.clear();
    return 0;
}
