// An article map file read as start-up reads the catalogue: written to a
// file of this process, opened for input as an ARTICLE-DB-MAP, then walked
// as the catalogue's users walk it (every article, the categories and their
// subcategories, the vendors, the category names). A map file is a text of
// forms that are evaluated; a catalogue needs no more of the language than
// data, arithmetic, conditions and texts, so in this context the built-ins
// that loop, define functions, touch files, stop the process or leave the
// interpreter refuse with an error: inputs reach the map file's reading
// without ending in programs that never stop. The interpreter's own errors
// (Expr::Exn) are answers, not findings. Its objects are never freed, by
// design.
#include "Articles/Article.h"
#include "Articles/ArticleDbMap.h"
#include "Articles/ArticleForm.h"

#include "Interpreter/Core/Builtins.h"
#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Error.h"
#include "Interpreter/Core/Heap.h"
#include "Interpreter/Core/Object.h"
#include "Interpreter/Core/Stream.h"

#include "FuzzFolder.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include <wx/log.h>

namespace {

// The built-ins a catalogue may use; every other one of the interpreter's
// own refuses.
const std::set<std::u16string> Allowed = {u"QUOTE",
                                          u"IF",
                                          u"COND",
                                          u"LET",
                                          u"LET*",
                                          u"PROG1",
                                          u"PROG2",
                                          u"PROGN",
                                          u"CASE",
                                          u"DEFVAR",
                                          u"DEFCONST",
                                          u"SET",
                                          u"BOUNDP",
                                          u"FBOUNDP",
                                          u"CAR",
                                          u"CDR",
                                          u"CONS",
                                          u"LIST",
                                          u"APPEND",
                                          u"NTH",
                                          u"LENGTH",
                                          u"MEMBER",
                                          u"COPY-LIST",
                                          u"+",
                                          u"-",
                                          u"*",
                                          u"/",
                                          u"MOD",
                                          u"INTEGER",
                                          u"FLOAT",
                                          u"FIXPOINT",
                                          u"NUMBERP",
                                          u"CURRENCY-ROUND",
                                          u"ROUND",
                                          u"VECTOR",
                                          u"VECTOR-REF",
                                          u"VECTOR-LENGTH",
                                          u"VECTORP",
                                          u"EQ",
                                          u"EQV",
                                          u"AND",
                                          u"OR",
                                          u"NOT",
                                          u"<",
                                          u">",
                                          u"<=",
                                          u">=",
                                          u"=",
                                          u"/=",
                                          u"READS",
                                          u"FORMAT",
                                          u"SYMBOL-VALUE",
                                          u"SYMBOLP",
                                          u"TYPE-OF",
                                          u"IDENTITY",
                                          u"ATOMP",
                                          u"ERROR",
                                          u"GETTEXT",
                                          u"STRING-APPEND",
                                          u"STRING",
                                          u"STRING<",
                                          u"STRING=",
                                          u"STRINGP",
                                          u"STRING-UPCASE",
                                          u"STRING-DOWNCASE",
                                          u"STRING-STARTS-WITH",
                                          u"STRING-ENDS-WITH",
                                          u"NULLP",
                                          u"CONSP",
                                          u"LISTP"};

Expr::Object* Refused(Expr::Context&)
{
    throw Expr::EvalError(u"not in a catalogue");
}

struct Setting {
    FuzzSupport::ProcessFolder folder{"pw_fuzz_article_map_"};
    std::u16string input, output, errors;
    Expr::Stream in{input, Expr::Stream::kInput};
    Expr::Stream out{output, Expr::Stream::kOutput};
    Expr::Stream err{errors, Expr::Stream::kOutput};
    Expr::BuiltinTable host;
    Expr::Context* context = nullptr;

    Setting()
    {
        RegisterArticleBuiltins(host);
        context = new Expr::Context(&in, &out, &err, host);
        Expr::BuiltinTable own;
        Expr::RegisterInterpreterBuiltins(own);
        for (const Expr::BuiltinTable::Entry& entry : own.Entries()) {
            if (Allowed.count(entry.name) != 0)
                continue;
            Expr::Function* refusal = Expr::NewFunction();
            refusal->lambdaList = context->ReadFromString(std::u16string_view(u"(&rest r)"));
            refusal->native = Refused;
            context->DefineFunction(entry.name, refusal, 1);
        }
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Setting setting;
    if (!setting.folder.Write("articles-db", data, size))
        return 0;
    Expr::Context& context = *setting.context;
    const wxLogNull quiet;
    ArticleDB_Map* catalogue = nullptr;
    try {
        catalogue = Expr::New<ArticleDB_Map>(
            &context, wxString::FromUTF8((setting.folder.Path() / "articles-db").string()), ArticleDB_Map::kInput);
        catalogue->rewind();
        while (Article* article = catalogue->getNext())
            (void)catalogue->lookupArticle(article->id);
        for (const wxString& category : catalogue->getCategories())
            for (const wxString& sub : catalogue->getSubcategories(category))
                for (int from = 0; from < 3; ++from)
                    (void)catalogue->translateCategory(sub, from, (from + 1) % 3);
        (void)catalogue->getVendors();
        std::u16string printed;
        Expr::Stream(printed, Expr::Stream::kOutput).Print(catalogue, false);
    } catch (const Expr::Exn&) {
    }
    // The file is given back at once: the object itself stays.
    if (catalogue != nullptr)
        catalogue->close();
    setting.output.clear();
    setting.errors.clear();
    return 0;
}
