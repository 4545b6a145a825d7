#include "Basket/Basket.h"

#include "Articles/Article.h"
#include "Articles/ArticleDbMap.h"
#include "Articles/ArticleDbSqlite.h"
#include "Basket/AttachedFiles.h"
#include "Basket/BasketRowRules.h"
#include "Basket/GuardedBasketRead.h"
#include "Basket/PanelLoading.h"

#include "Interpreter/Core/Builtins.h"
#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Error.h"
#include "Interpreter/Core/Heap.h"
#include "Interpreter/Core/List.h"
#include "Interpreter/Core/Number.h"
#include "Interpreter/Core/Stream.h"
#include "Interpreter/Text/Text.h"

#include "Support/FileReplacement.h"

#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/strconv.h>
#include <wx/wfstream.h>

namespace {

using Expr::Object;

const char16_t* const kMagic1 = u"PLATEWRIGHT-ORDER-BASKET-FILE-1";
const char16_t* const kMagic2 = u"PLATEWRIGHT-ORDER-BASKET-FILE-2";
const char* const kPlaceholderId = "~~dummy-article~~";

Expr::Symbol* BasketSymbol(Expr::Context& context)
{
    return context.Intern(u"BASKET");
}

// BASKET := the list, as its global value.
void SetBasket(Expr::Context& context, Object* list)
{
    context.SetGlobalValue(BasketSymbol(context), list);
}

Object* EmptyList()
{
    ArticlesList list(Expr::NIL);
    return list.List();
}

// A value a file may give a property: a string, a number, a symbol or a
// quoted datum (a symbol written with a leading quote reads as one),
// nothing that evaluates into a call.
bool IsPlainValue(Object* value, const Expr::Symbol* quote)
{
    if (value == nullptr)
        return false;
    if (Expr::IsCons(value))
        return Expr::Car(value) == quote && Expr::IsCons(Expr::Cdr(value)) && Expr::Cdr(Expr::Cdr(value)) == Expr::NIL;
    return Expr::Is(value, Expr::kStringType) || Expr::Is(value, Expr::kIntegerType) ||
           Expr::Is(value, Expr::kFloatType) || Expr::Is(value, Expr::kFixpointType) ||
           Expr::Is(value, Expr::kSymbolType);
}

std::vector<std::pair<Expr::Symbol*, Object*>> PlainProperties(Expr::Context& context,
                                                               const ArticleParameter& parameter)
{
    const Expr::Symbol* quote = context.Intern(u"QUOTE");
    std::vector<std::pair<Expr::Symbol*, Object*>> kept;
    for (const auto& property : parameter.properties)
        if (IsPlainValue(property.second, quote))
            kept.push_back(property);
    return kept;
}

// A stored article as it may stay in the basket: without the expressions
// the program never writes into a basket file, and with plain properties.
Article* AsStored(Expr::Context& context, Article* stored, bool valid)
{
    stored->price = nullptr;
    stored->rebate = nullptr;
    stored->onlyIf = nullptr;
    stored->weight = nullptr;
    stored->surcharge = nullptr;
    for (ArticleParameter& parameter : stored->parameters)
        parameter.properties = PlainProperties(context, parameter);
    stored->UpdateEditorList();
    stored->valid = valid;
    return stored;
}

const ArticleParameter* FindParameter(const Article& article, const Expr::Symbol* name)
{
    for (const ArticleParameter& parameter : article.parameters)
        if (parameter.name == name)
            return &parameter;
    return nullptr;
}

// The catalogue article of the id in ARTICLE-DB; null without a database
// or such an article.
Article* CatalogueArticle(Expr::Context& context, const wxString& id)
{
    Object* db = context.FindValue(u"ARTICLE-DB");
    if (db == nullptr)
        return nullptr;
    if (ArticleDB_Map* map = AsArticleDbMap(db))
        return map->lookupArticle(id);
    if (ArticleDB_SQLite* sqlite = AsArticleDbSqlite(db))
        return AsArticle(sqlite->lookupArticle(id));
    return nullptr;
}

// The length that older project files give an article as its first value,
// with the bounds and texts the import gives it: a parameter the catalogue
// article need not have.
ArticleParameter ProjectLength(Expr::Context& context, double value)
{
    ArticleParameter length{context.Intern(u"LENGTH"), Expr::NewFloat(value), {}};
    auto add = [&](const char16_t* key, Object* property) {
        length.properties.emplace_back(context.Intern(key), property);
    };
    add(u"NAME_DE", NewText(wxString::FromUTF8("Länge")));
    add(u"DESC_DE", NewText(wxString::FromUTF8("Länge")));
    add(u"NAME_EN", NewText("Length"));
    add(u"DESC_EN", NewText("Length"));
    add(u"NAME_FR", NewText("Longueur"));
    add(u"DESC_FR", NewText("Longueur"));
    add(u"MIN-VALUE", Expr::NewFloat(0.1));
    add(u"MAX-VALUE", Expr::NewFloat(10000.0));
    add(u"STEP", Expr::NewInteger(-1));
    add(u"NDIGITS", Expr::NewInteger(1));
    add(u"UNIT", context.Intern(u"'MM"));
    add(u"EXPORT", Expr::T);
    add(u"EDITOR", context.Intern(u"SPINCTRLDBL"));
    return length;
}

Article* RestoreCatalogueArticle(Expr::Context& context, Article* stored, wxString* problem)
{
    Article* found = CatalogueArticle(context, stored->id);
    if (found == nullptr)
        return AsStored(context, stored, false);
    // A value of another kind than the article's own, or outside its
    // bounds, would be priced and sent as the file says: the row is refused.
    wxString refused = TwiceGivenParameter(*stored);
    const ArticleParameter projectLength = ProjectLength(context, 0.0);
    for (const ArticleParameter& own : stored->parameters) {
        const ArticleParameter* catalogue = FindParameter(*found, own.name);
        if (catalogue == nullptr && own.name == projectLength.name)
            catalogue = &projectLength;
        if (refused.empty())
            refused = ParameterProblem(own, catalogue);
    }
    if (!refused.empty()) {
        if (problem != nullptr)
            *problem = refused;
        return AsStored(context, stored, false);
    }
    Article* restored = AsArticle(Expr::Context::copy(found));
    std::vector<ArticleParameter> parameters;
    for (const ArticleParameter& own : stored->parameters) {
        ArticleParameter parameter{own.name, own.value, {}};
        if (const ArticleParameter* catalogue = FindParameter(*found, own.name))
            parameter.properties = catalogue->properties;
        else
            parameter.properties = PlainProperties(context, own);
        parameters.push_back(std::move(parameter));
    }
    // A parameter the file does not give keeps the catalogue's value, which
    // the price expression needs.
    for (const ArticleParameter& catalogue : found->parameters)
        if (catalogue.value != Expr::NIL && FindParameter(*stored, catalogue.name) == nullptr)
            parameters.push_back(catalogue);
    restored->parameters = std::move(parameters);
    restored->UpdateEditorList();
    restored->valid = true;
    return restored;
}

// The last component of a path after either separator, so that baskets
// written on Windows find their panels too.
wxString LastComponent(const wxString& path)
{
    const size_t at = path.find_last_of(wxS("/\\"));
    return at == wxString::npos ? path : path.substr(at + 1);
}

// Whether the path names an existing regular file that can be read.
bool IsReadableFile(const wxString& path)
{
    if (path.empty())
        return false;
    struct stat info {};
    const wxScopedCharBuffer name = path.fn_str();
    return stat(name.data(), &info) == 0 && S_ISREG(info.st_mode) && access(name.data(), R_OK) == 0;
}

// The panel file of a stored position: its own path, else the file of its
// name beside the basket file; empty when neither counts. A relative path is
// taken within the basket file's folder (the current folder for an empty
// basket path), never the working folder.
wxString FindPanelFile(const wxString& stored, const wxString& basketPath)
{
    wxString folder = basketPath.empty() ? wxString() : wxFileName(basketPath).GetPath();
    if (folder.empty())
        folder = wxGetCwd();
    const wxString own = wxFileName(stored).IsRelative() && !stored.empty()
                             ? wxFileName(folder + wxFileName::GetPathSeparator() + stored).GetFullPath()
                             : stored;
    if (IsReadableFile(own))
        return own;
    const wxString beside = wxFileName(folder, LastComponent(stored)).GetFullPath();
    return IsReadableFile(beside) ? beside : wxString();
}

Article* RestorePanelPosition(Expr::Context& context, Article* stored, const wxString& basketPath)
{
    Object* storedPath = stored->GetParameterValue(context.Intern(u"FRONTPANEL-PATHNAME"));
    if (!IsString(storedPath))
        return AsStored(context, stored, false);
    const wxString file = FindPanelFile(TextOf(storedPath), basketPath);
    if (file.empty())
        return AsStored(context, stored, false);
    Article* restored = LoadFrontpanel(context, file);
    if (restored == nullptr)
        return AsStored(context, stored, false);
    {
        const wxLogNull quiet;
        restored->panelFileTime = wxFileName(file).GetModificationTime();
    }
    Expr::Symbol* attached = context.Intern(u"ATTACHED-FILES");
    Object* attachments = stored->GetParameterValue(attached);
    if (attachments != Expr::NIL)
        restored->parameters.push_back(ArticleParameter{attached, attachments, {}});
    restored->valid = true;
    return restored;
}

// Whether the output stream took everything written so far.
bool StreamWrote(wxOutputStream& stream)
{
    return stream.IsOk() && stream.GetLastError() == wxSTREAM_NO_ERROR;
}

} // namespace

void ResetBasket(Expr::Context& context)
{
    context.DefineVariable(BasketSymbol(context), EmptyList(), 1);
}

std::optional<ArticlesList> GetBasketList(Expr::Context& context)
{
    Object* value = context.FindValue(u"BASKET");
    if (value == nullptr || !Expr::IsCons(value))
        return std::nullopt;
    return ArticlesList(value);
}

std::int32_t GetBasketEntryCounter(Expr::Context& context)
{
    const std::optional<ArticlesList> basket = GetBasketList(context);
    if (!basket)
        return -1;
    Object* counter = Expr::Car(basket->List());
    return Expr::Is(counter, Expr::kIntegerType) ? static_cast<Expr::Integer*>(counter)->value : -1;
}

bool BasketArticlesValid(Expr::Context& context)
{
    const std::optional<ArticlesList> basket = GetBasketList(context);
    if (!basket)
        return true;
    for (const ArticlesEntry& entry : basket->Entries())
        if (entry.article != nullptr && !entry.article->valid)
            return false;
    return true;
}

namespace {

bool WriteBasketList(Expr::Context& context, const ArticlesList& basket, wxOutputStream& stream)
{
    if (!stream.IsOk())
        return false;
    Expr::Stream out(stream, false, wxConvUTF8);
    out.Print(context.Intern(kMagic2), false);
    out.PutString(u"\n");
    const bool written = basket.Write(context, out, true);
    out.Flush();
    out.Close();
    return written && StreamWrote(stream);
}

bool ReplaceWithBasketList(Expr::Context& context, const ArticlesList& basket, const wxString& path)
{
    struct WriteFailed {};
    try {
        const Halvorn::FileReplacement result = Halvorn::ReplaceFileContents(path, [&](wxOutputStream& out) {
            if (!WriteBasketList(context, basket, out))
                throw WriteFailed{};
        });
        return result == Halvorn::FileReplacement::Replaced;
    } catch (const WriteFailed&) {
        return false;
    }
}

} // namespace

bool WriteBasketFile(Expr::Context& context, wxOutputStream& stream)
{
    Object* value = context.FindValue(u"BASKET");
    if (value == nullptr || (value != Expr::NIL && !Expr::IsCons(value)))
        return false;
    return WriteBasketList(context, ArticlesList(value), stream);
}

bool SaveBasketToFile(Expr::Context& context, const wxString& path)
{
    Object* value = context.FindValue(u"BASKET");
    if (value == nullptr || (value != Expr::NIL && !Expr::IsCons(value)))
        return false;
    return ReplaceWithBasketList(context, ArticlesList(value), path);
}

bool SaveBasketListToFile(Expr::Context& context, const ArticlesList& list, const wxString& path)
{
    return ReplaceWithBasketList(context, list, path);
}

namespace {

// One row of a basket file as written: its ARTICLE form and its count.
struct FileRow {
    Object* form;
    Object* count;
};

// The rows of the list after the magic symbol: (n (1 form count) ...) with
// n the number of rows, each form an ARTICLE form with its id; the count may
// be anything (the rows' rules judge it). None when the list is malformed or
// missing.
std::optional<std::vector<FileRow>> ReadRows(Expr::Context& context, Expr::Stream& in)
{
    Object* datum = context.Read(in);
    if (datum == context.EofObject() || !Expr::IsCons(datum) || !Expr::Is(Expr::Car(datum), Expr::kIntegerType))
        return std::nullopt;
    Expr::Symbol* articleSymbol = context.Intern(u"ARTICLE");
    std::vector<FileRow> rows;
    for (Object* c = Expr::Cdr(datum); Expr::IsCons(c); c = Expr::Cdr(c)) {
        Object* entry = Expr::Car(c);
        if (!Expr::IsCons(entry) || !Expr::Is(Expr::Car(entry), Expr::kIntegerType) ||
            !Expr::IsCons(Expr::Cdr(entry)) || !Expr::IsCons(Expr::Cdr(Expr::Cdr(entry))))
            return std::nullopt;
        Object* form = Expr::Car(Expr::Cdr(entry));
        Object* tail = Expr::Cdr(Expr::Cdr(Expr::Cdr(entry)));
        if (!Expr::IsCons(form) || Expr::Car(form) != articleSymbol || !Expr::IsCons(Expr::Cdr(form)) ||
            !IsString(Expr::Car(Expr::Cdr(form))) ||
            !(tail == Expr::NIL || (Expr::IsCons(tail) && Expr::Car(tail) == Expr::NIL)))
            return std::nullopt;
        rows.push_back({form, Expr::Car(Expr::Cdr(Expr::Cdr(entry)))});
    }
    if (static_cast<std::size_t>(static_cast<Expr::Integer*>(Expr::Car(datum))->value) != rows.size())
        return std::nullopt;
    return rows;
}

// Why the row cannot be priced as it stands: its price for the count does
// not compute, or is below zero. Empty when it can, and for rows that are
// not priced (an invalid article, the placeholder) or without the scripts'
// ARTICLE-PRICE.
wxString PriceProblem(Expr::Context& context, Article& article, std::int32_t quantity)
{
    if (!article.valid || article.id == kPlaceholderId || context.FindFunction(u"ARTICLE-PRICE") == nullptr)
        return wxString();
    try {
        Object* price = context.CallSymbol(context.Intern(u"ARTICLE-PRICE"), {&article, Expr::NewInteger(quantity)});
        if (Expr::ToFixpoint(price)->value < 0)
            return wxString::Format(wxGetTranslation(wxString::FromUTF8("Der Preis %s ist kleiner als 0.")),
                                    DatumText(price));
    } catch (const Expr::Exn& error) {
        return wxGetTranslation(wxString::FromUTF8("Der Preis lässt sich nicht berechnen:")) + " " +
               Expr::ToWxString(error.Message());
    }
    return wxString();
}

// The basket path as an absolute one, so that what is found beside it does
// not depend on a later change of the working folder.
wxString AbsolutePath(const wxString& path)
{
    if (path.empty())
        return path;
    wxFileName name(path);
    name.MakeAbsolute();
    return name.GetFullPath();
}

// Adds the rows to BASKET by the rules, in order: a row that breaks them is
// left out and named in problems.
void AddRows(Expr::Context& context, const std::vector<FileRow>& rows, const wxString& basketPath,
             std::vector<BasketFileProblem>& problems)
{
    ArticlesList basket(Expr::NIL);
    SetBasket(context, basket.List());
    std::map<const Article*, int> takenAt; // the file row of each article taken
    int row = 0;
    for (const FileRow& fileRow : rows) {
        ++row;
        const wxString id = TextOf(Expr::Car(Expr::Cdr(fileRow.form)));
        const auto refuse = [&](const wxString& text) { problems.push_back({row, id, text, true}); };
        if (const wxString problem = QuantityProblem(fileRow.count); !problem.empty()) {
            refuse(problem);
            continue;
        }
        const std::int32_t quantity = static_cast<Expr::Integer*>(fileRow.count)->value;
        Article* stored = nullptr;
        try {
            stored = AsArticle(context.eval(fileRow.form));
        } catch (const Expr::Exn& error) {
            refuse(wxGetTranslation(wxString::FromUTF8("Die Artikelbeschreibung ist fehlerhaft:")) + " " +
                   Expr::ToWxString(error.Message()));
            continue;
        }
        if (stored == nullptr) {
            refuse(wxGetTranslation(wxString::FromUTF8("Die Zeile beschreibt keinen Artikel.")));
            continue;
        }
        wxString problem;
        Article* restored = RestoreBasketEntry(context, stored, basketPath, &problem);
        if (problem.empty())
            problem = PriceProblem(context, *restored, quantity);
        // Equal articles become one row (the first equal one, as
        // AddArticleEntry merges them), which must stay within the bound.
        for (const ArticlesEntry& entry : problem.empty() ? basket.Positions(context) : std::vector<ArticlesEntry>())
            if (entry.article != nullptr && entry.article->IsEqual(*restored)) {
                if (entry.quantity > kMaxRowQuantity - quantity)
                    problem = wxString::Format(
                        wxGetTranslation(wxString::FromUTF8(
                            "Zusammen mit der gleichen Position in Zeile %d wären es mehr als %d Stück.")),
                        takenAt[entry.article], kMaxRowQuantity);
                break;
            }
        if (!problem.empty()) {
            refuse(problem);
            continue;
        }
        for (const wxString& left : ResolveBasketFileAttachments(context, *restored, basketPath))
            problems.push_back(
                {row, id,
                 wxString::Format(wxGetTranslation(wxString::FromUTF8(
                                      "Der Anhang %s nennt keine Datei mit vollständigem Pfad und wird weggelassen.")),
                                  left),
                 false});
        // What a basket file attaches goes with an order only once the
        // customer has confirmed it.
        MarkAttachmentsFromBasketFile(context, *restored);
        AddArticleEntry(context, basket, restored, quantity);
        SetBasket(context, basket.List());
        takenAt.emplace(restored, row);
    }
}

} // namespace

bool ReadBasketFile(Expr::Context& context, wxInputStream& stream, int mode, const wxString& basketPath,
                    std::vector<BasketFileProblem>* problems)
{
    // An empty file is at its end from the start, which is no failure.
    if (!stream.IsOk() && stream.GetLastError() != wxSTREAM_EOF) {
        SetBasket(context, EmptyList());
        return false;
    }
    std::optional<std::vector<FileRow>> rows;
    {
        const wxMBConv& conversion = mode == 1 ? static_cast<const wxMBConv&>(wxConvISO8859_1) : wxConvUTF8;
        Expr::Stream in(stream, false, conversion);
        // 4294967301 pieces are not 5.
        in.SetReadsExactIntegers(true);
        Object* magic = context.Read(in);
        const bool version2 = magic == context.Intern(kMagic2);
        if (!version2 && magic != context.Intern(kMagic1))
            return false;
        if (!version2 && mode != 1) {
            in.Close();
            stream.Reset();
            if (stream.SeekI(0) == wxInvalidOffset)
                return false;
            return ReadBasketFile(context, stream, 1, basketPath, problems);
        }
        rows = ReadRows(context, in);
        if (!rows) {
            SetBasket(context, EmptyList());
            return false;
        }
    }
    Object* before = context.FindValue(u"BASKET");
    std::vector<BasketFileProblem> found;
    AddRows(context, *rows, AbsolutePath(basketPath), found);
    const bool anyTaken = GetBasketEntryCounter(context) > 0 || rows->empty();
    if (problems != nullptr)
        problems->insert(problems->end(), found.begin(), found.end());
    else if (!found.empty())
        wxLogWarning("%s", BasketFileProblemsMessage(basketPath, found, anyTaken));
    // A file whose every row was refused leaves the basket as it was.
    if (!anyTaken) {
        SetBasket(context, before != nullptr ? before : Expr::NIL);
        return false;
    }
    return true;
}

bool LoadBasketFromFile(Expr::Context& context, const wxString& path, int mode,
                        std::vector<BasketFileProblem>* problems)
{
    std::vector<BasketFileProblem> found;
    bool read = false;
    {
        const wxLogNull quiet;
        wxFFileInputStream stream(path, wxS("rb"));
        read = ReadBasketFile(context, stream, mode, path, &found);
    }
    if (problems != nullptr)
        problems->insert(problems->end(), found.begin(), found.end());
    else if (!found.empty())
        wxLogWarning("%s", BasketFileProblemsMessage(path, found, read));
    return read;
}

std::optional<ArticlesList> ReadBasketListFromFile(Expr::Context& context, const wxString& path)
{
    Object* before = context.FindValue(u"BASKET");
    std::optional<ArticlesList> read;
    if (GuardedBasketRead(context, [&] { return LoadBasketFromFile(context, path, 2); }))
        read = GetBasketList(context);
    SetBasket(context, before != nullptr ? before : Expr::NIL);
    return read;
}

Article* RestoreBasketEntry(Expr::Context& context, Article* stored, const wxString& basketPath, wxString* problem)
{
    if (stored->id == kPlaceholderId)
        return AsStored(context, stored, true);
    if (stored->GetParameterValue(context.Intern(u"FRONTPANEL")) == Expr::NIL)
        return RestoreCatalogueArticle(context, stored, problem);
    return RestorePanelPosition(context, stored, basketPath);
}

namespace {

Article* PanelLine(Expr::Context& context, const ProjectLine& line)
{
    Article* article = Expr::New<Article>(&context, static_cast<Object*>(nullptr));
    const wxString name = LastComponent(line.panelPath);
    article->id = wxFileName(name).GetName();
    article->nameDe = article->nameEn = article->nameFr = name;
    article->SetParameterValue(context.Intern(u"FRONTPANEL"), Expr::T);
    article->SetParameterValue(context.Intern(u"FRONTPANEL-PATHNAME"), NewText(line.panelPath));
    return article;
}

Article* ArticleLine(Expr::Context& context, const ProjectLine& line)
{
    Article* article = Expr::New<Article>(&context, static_cast<Object*>(nullptr));
    article->id = line.articleNumber;
    if (line.firstValue)
        article->parameters.insert(article->parameters.begin(), ProjectLength(context, *line.firstValue));
    return article;
}

Object* LoadBasketBuiltin(Expr::Context& context)
{
    Object* fname = context.GetVar(u"FNAME");
    if (!IsString(fname))
        throw Expr::EvalError(std::u16string(u"LOAD-BASKET expects a string as argument (filename)"));
    return Expr::Truth(LoadBasketFromFile(context, TextOf(fname), 2));
}

} // namespace

bool ImportProjectLines(Expr::Context& context, const std::vector<ProjectLine>& lines, const wxString& path,
                        std::vector<BasketFileProblem>* problems)
{
    ArticlesList list(Expr::NIL);
    std::vector<BasketFileProblem> found;
    int row = 0;
    for (const ProjectLine& line : lines) {
        Article* article = nullptr;
        if (line.kind == ProjectLine::kPanelFile)
            article = PanelLine(context, line);
        else if (line.kind == ProjectLine::kArticle)
            article = ArticleLine(context, line);
        else
            continue;
        ++row;
        // The import's own bounds of the length.
        wxString problem = QuantityProblem(Expr::NewInteger(line.quantity));
        for (const ArticleParameter& parameter : article->parameters)
            if (problem.empty())
                problem = ParameterProblem(parameter, &parameter);
        if (!problem.empty()) {
            found.push_back({row, article->id, problem, true});
            continue;
        }
        AddArticleEntry(context, list, RestoreBasketEntry(context, article, path), line.quantity);
    }
    SetBasket(context, list.List());
    if (problems != nullptr)
        problems->insert(problems->end(), found.begin(), found.end());
    else if (!found.empty())
        wxLogWarning("%s", BasketFileProblemsMessage(path, found, true));
    return true;
}

void RegisterBasketFileBuiltins(Expr::BuiltinTable& table)
{
    table.AddNative(u"LOAD-BASKET", u"(fname)", LoadBasketBuiltin);
}
