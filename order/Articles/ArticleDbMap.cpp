/*
 * Keeps an article catalogue in ordered in-memory indexes, filled by evaluating the forms of a
 * text file and written back as such forms. The constructor opens the file and reads it in the two
 * input modes; after that lookups and edits work on memory alone, and the editing methods set
 * changed. close() is what brings edits to disk: it calls save() when changed is set and the mode
 * allows output, and then empties the indexes. The three name indexes share their triples, so a
 * text overwritten through one is seen through the others. rewind() and getNext() walk the
 * articles with a single cursor, which code that removes articles has to keep valid.
 */
#include "Articles/ArticleDbMap.h"

#include "Articles/Article.h"

#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Error.h"
#include "Interpreter/Core/Format.h"
#include "Interpreter/Core/Heap.h"
#include "Interpreter/Core/Number.h"
#include "Interpreter/Core/Stream.h"
#include "Interpreter/Core/TypeOperations.h"
#include "Interpreter/Text/Text.h"

#include "Support/FileReplacement.h"

#include <set>

#include <wx/ffile.h>
#include <wx/log.h>
#include <wx/strconv.h>
#include <wx/stream.h>

namespace {

// "w" empties the file as soon as it is opened, while "a+" creates a missing file and keeps
// existing content. Values other than kInput and kOutput all fall to "a+".
const char16_t* OpenModeText(std::int32_t mode)
{
    switch (mode) {
    case ArticleDB_Map::kInput:
        return u"r";
    case ArticleDB_Map::kOutput:
        return u"w";
    default:
        return u"a+";
    }
}

// Only supplies the wording of the error in save(); no file is opened with this mode.
const char16_t* ReopenModeText(std::int32_t mode)
{
    return mode == ArticleDB_Map::kOutput ? u"w" : u"w+";
}

// The category and its subcategories of a (CATEGORY-SUBTREE name sub ...)
// list; false when the name is missing or anything but strings follows.
bool ParseCategorySubtree(Expr::Object* value, wxString& name, std::vector<wxString>& subcategories)
{
    // StartsWith() has already checked the leading symbol, so parsing begins behind it: ("Knöpfe"
    // "Drehknöpfe" "Tasten") gives the name "Knöpfe" and two subcategories.
    Expr::Object* rest = Expr::Cdr(value);
    if (!Expr::IsCons(rest) || !IsString(static_cast<Expr::Cons*>(rest)->car))
        return false;
    name = TextOf(static_cast<Expr::Cons*>(rest)->car);
    subcategories.clear();
    for (rest = static_cast<Expr::Cons*>(rest)->cdr; Expr::IsCons(rest); rest = static_cast<Expr::Cons*>(rest)->cdr) {
        Expr::Object* element = static_cast<Expr::Cons*>(rest)->car;
        // The outputs may be partly filled at this point, so the caller must not use them after
        // false.
        if (!IsString(element))
            return false;
        subcategories.push_back(TextOf(element));
    }
    return true;
}

// Compares addresses, so the symbol has to be the interned one that the reader also produces for
// that name.
bool StartsWith(Expr::Object* value, Expr::Symbol* symbol)
{
    return Expr::IsCons(value) && static_cast<Expr::Cons*>(value)->car == symbol;
}

// The unchecked cast relies on MapOperations being installed by the ArticleDB_Map constructor
// alone.
void PrintMap(Expr::Stream& stream, Expr::Object* database)
{
    static_cast<ArticleDB_Map*>(database)->Print(stream);
}

Expr::Object* CopyMap(Expr::Object* database)
{
    return Expr::New<ArticleDB_Map>(*static_cast<ArticleDB_Map*>(database));
}

// How every article database of a map prints and copies; it has no
// comparison.
constexpr Expr::TypeOperations MapOperations{PrintMap, CopyMap, nullptr};

} // namespace

ArticleDB_Map::ArticleDB_Map(Expr::Context* context_, const wxString& fileName_, std::int32_t mode_)
    : HostObject(Expr::kArticleDbMapType, MapOperations), context(context_), mode(mode_), fileName(fileName_)
{
    cursor_ = articles_.begin();
    // Opening happens in every mode, so a bad path is reported here and not at the first save.
    open();
    if (mode == kInput || mode == kInputOutput)
        readFile();
    // On an empty map begin() equals end() and stays there when articles are added, so the cursor
    // must be set again after reading.
    cursor_ = articles_.begin();
}

// Copying the name indexes copies pointers, not triples: overwriting an existing triple with
// setCategoryNames() in one database shows in the other, while a newly added entry does not.
ArticleDB_Map::ArticleDB_Map(const ArticleDB_Map& other)
    : HostObject(other), context(other.context), isOpen(other.isOpen), changed(other.changed), mode(other.mode),
      fileName(other.fileName), file_(other.file_), articles_(other.articles_), subcategories_(other.subcategories_),
      namesByGerman_(other.namesByGerman_), namesByEnglish_(other.namesByEnglish_), namesByFrench_(other.namesByFrench_)
{
    // The other database's cursor points into its own map and would be invalid here.
    cursor_ = articles_.begin();
}

// Does not save; changes that close() has not written are lost with the object.
ArticleDB_Map::~ArticleDB_Map() = default;

void ArticleDB_Map::open()
{
    auto file = std::make_shared<wxFFile>();
    wxLogNull quiet; // the failure is reported by the exception
    if (!file->Open(fileName, Expr::ToWxString(OpenModeText(mode))))
        throw Expr::StreamError(Expr::FormatToString(u"Couldn't open %s in mode %s",
                                                     {NewText(fileName), Expr::NewString(OpenModeText(mode))}));
    // Set only after a successful open, so file_ never holds a file that failed to open.
    file_ = std::move(file);
    isOpen = true;
}

// Sorts each evaluated value by its kind. Unexpected values and invalid subtree lists only cause a
// warning and reading goes on, but a malformed names list or an error from the reader or evaluator
// ends the constructor.
void ArticleDB_Map::readFile()
{
    // A file opened with "a+" need not start at its beginning, so the position is set explicitly.
    file_->Seek(0);
    Expr::Stream input(file_.get(), Expr::Stream::kInput, false, wxConvUTF8);
    Expr::Symbol* subtreeSymbol = context->Intern(u"CATEGORY-SUBTREE");
    Expr::Symbol* namesSymbol = context->Intern(u"CATEGORY-NAMES");

    // Makes "*" translate to itself in every language. It is entered before the forms are read, so
    // a "*" entry in the file replaces it.
    auto any = std::make_shared<NameTriple>(NameTriple{wxS("*"), wxS("*"), wxS("*")});
    namesByGerman_[u"*"] = any;
    namesByEnglish_[u"*"] = any;
    namesByFrench_[u"*"] = any;

    Expr::Stream* errors = context->ErrorStream();
    for (;;) {
        Expr::Object* form = context->Read(input);
        // The end marker is recognised by identity and must be tested before evaluation.
        if (form == context->EofObject())
            break;
        Expr::Object* value = context->eval(form);
        if (Article* article = AsArticle(value)) {
            std::u16string id = Expr::ToUtf16(article->id);
            // Here the last article of an id wins, whereas insertArticle() keeps the first.
            auto found = articles_.find(id);
            if (found != articles_.end()) {
                errors->Printf(u"ArticleDB_Map: Warning: duplicate article \"%s\" read from file %s, this replaces "
                               u"the existing one.\n",
                               {NewText(article->id), NewText(fileName)});
                found->second = article;
            } else {
                articles_.emplace(std::move(id), article);
            }
        } else if (StartsWith(value, subtreeSymbol)) {
            wxString name;
            std::vector<wxString> list;
            if (ParseCategorySubtree(value, name, list))
                subcategories_[Expr::ToUtf16(name)] = std::move(list);
            else
                errors->Printf(u"Warning: invalid category-subtree: %s, skipping.\n", {value});
        } else if (StartsWith(value, namesSymbol)) {
            ReadCategoryNames(value);
        } else {
            errors->Printf(u"Warning: unexpected object (type %s) read from article file %s:\n          %S\n"
                           u"         is being ignored (can read only articles and category lists from an article "
                           u"map file.\n",
                           {Expr::TypeName(value), NewText(fileName), value});
        }
    }
    // The indexes were filled directly and match the file, so an unedited database is not
    // rewritten by close().
    changed = false;
}

// '(category-names "Knöpfe" "Knobs" "Boutons") yields one triple, found as "Knöpfe" in German,
// "Knobs" in English and "Boutons" in French. All three names are checked before an index is
// touched, so a malformed form leaves no partial entry.
void ArticleDB_Map::ReadCategoryNames(Expr::Object* value)
{
    NameTriple names;
    Expr::Object* rest = Expr::Cdr(value);
    for (wxString& name : names) {
        Expr::Object* element = Expr::IsCons(rest) ? static_cast<Expr::Cons*>(rest)->car : nullptr;
        if (!IsString(element))
            throw Expr::StreamError(Expr::FormatToString(u"Malformed CATEGORY-NAMES definition: %S", {value}));
        name = TextOf(element);
        rest = static_cast<Expr::Cons*>(rest)->cdr;
    }
    auto triple = std::make_shared<NameTriple>(names);
    // This replaces the pointer and not the triple's texts: an older triple stays reachable under
    // those of its names that the new one does not use.
    namesByGerman_[Expr::ToUtf16(names[0])] = triple;
    namesByEnglish_[Expr::ToUtf16(names[1])] = triple;
    namesByFrench_[Expr::ToUtf16(names[2])] = triple;
}

// Writes the whole content anew, one form per line, in the syntax readFile() evaluates. The
// indexes must still be filled, so close() calls it before emptying them.
void ArticleDB_Map::save()
{
    if (!isOpen)
        throw Expr::EvalError(std::u16string(u"ArticleDB_Map: can't save, file is not open"));
    // The catalogue goes to a new file that takes the old one's place only
    // once it is complete, so a failed write keeps the catalogue on disk.
    isOpen = false;
    Expr::Context& cx = *context;
    auto write = [&](wxOutputStream& out) {
        Expr::Stream stream(out, false, wxConvUTF8);
        // Articles are written without a quote because evaluating the form is what creates the
        // article again. Map order makes the output independent of the order of insertion.
        for (const auto& [id, article] : articles_) {
            stream.Print(article->ToList(cx, false), false);
            stream.PutString(u"\n");
        }
        Expr::Symbol* subtreeSymbol = cx.Intern(u"CATEGORY-SUBTREE");
        for (const auto& [name, list] : subcategories_) {
            // The quote makes the form evaluate to the list itself; without it readFile() would
            // evaluate CATEGORY-SUBTREE as a call.
            stream.PutString(u"'");
            stream.Print(Expr::NewCons(subtreeSymbol, Expr::NewCons(Expr::NewString(name), TextList(list))), false);
            stream.PutString(u"\n");
        }
        Expr::Symbol* namesSymbol = cx.Intern(u"CATEGORY-NAMES");
        // A triple is normally in all three indexes; remembering its address writes it once.
        // Walking all three still catches a triple that is left in only one of them.
        std::set<const NameTriple*> written;
        for (const NameIndex* index : {&namesByGerman_, &namesByEnglish_, &namesByFrench_}) {
            for (const auto& [name, triple] : *index) {
                if (!written.insert(triple.get()).second)
                    continue;
                stream.PutString(u"'");
                stream.Print(Expr::NewCons(namesSymbol, TextList({(*triple)[0], (*triple)[1], (*triple)[2]})), false);
                stream.PutString(u"\n");
            }
        }
        stream.Flush();
        // Tested after the flush, so that errors from text still buffered are noticed too.
        if (!out.IsOk())
            throw Expr::StreamError(std::u16string(u"Write error."));
    };
    Halvorn::FileReplacement result = Halvorn::FileReplacement::WriteFailed;
    // A stream error leaves result at WriteFailed and so ends in the one message below; other
    // exceptions pass on.
    try {
        result = Halvorn::ReplaceFileContents(fileName, write);
    } catch (const Expr::StreamError&) {
    }
    if (result != Halvorn::FileReplacement::Replaced)
        throw Expr::StreamError(Expr::FormatToString(u"Couldn't reopen %s in mode %s",
                                                     {NewText(fileName), Expr::NewString(ReopenModeText(mode))}));
    // The file object still reads the replaced file; close it now.
    file_->Close();
    changed = false;
}

void ArticleDB_Map::close()
{
    if (!isOpen)
        throw Expr::EvalError(std::u16string(u"ArticleDB_Map: can't close, file is not open."));
    // A database opened for input can be edited in memory, but those edits are dropped here.
    if (changed && (mode == kOutput || mode == kInputOutput))
        save();
    isOpen = false;
    if (file_)
        file_->Close();
    EmptyIndexes();
}

void ArticleDB_Map::EmptyIndexes()
{
    articles_.clear();
    // clear() invalidates the cursor, so it is reset before anything can use it.
    cursor_ = articles_.begin();
    subcategories_.clear();
    namesByGerman_.clear();
    namesByEnglish_.clear();
    namesByFrench_.clear();
}

// Affects memory only; the emptied catalogue reaches the file when close() saves it.
void ArticleDB_Map::clear()
{
    EmptyIndexes();
    changed = true;
}

void ArticleDB_Map::insertArticle(Article* article)
{
    // emplace() does nothing when the key exists. The key is taken from the id now, so changing
    // the article's id later does not move its entry.
    articles_.emplace(Expr::ToUtf16(article->id), article);
    changed = true;
}

void ArticleDB_Map::deleteArticle(const wxString& id)
{
    auto found = articles_.find(Expr::ToUtf16(id));
    if (found != articles_.end()) {
        // Erasing invalidates an iterator to that element. With the cursor on K-2 of K-1, K-2 and
        // K-3, it first moves to K-3, so the walk continues there.
        if (cursor_ == found)
            ++cursor_;
        articles_.erase(found);
    }
    changed = true;
}

// Callers get the shared object; editing it does not set changed, so such an edit alone does not
// cause a save.
Article* ArticleDB_Map::lookupArticle(const wxString& id) const
{
    auto found = articles_.find(Expr::ToUtf16(id));
    return found == articles_.end() ? nullptr : found->second;
}

void ArticleDB_Map::insertCategory(const wxString& name)
{
    subcategories_[Expr::ToUtf16(name)].clear();
    changed = true;
}

// The name also stays in the lists of other categories that have it as a subcategory.
void ArticleDB_Map::deleteCategory(const wxString& name)
{
    subcategories_.erase(Expr::ToUtf16(name));
    changed = true;
}

// Lists the keys only; a name that occurs solely as someone's subcategory is not included.
std::vector<wxString> ArticleDB_Map::getCategories() const
{
    std::vector<wxString> names;
    for (const auto& [name, list] : subcategories_)
        names.push_back(Expr::ToWxString(name));
    return names;
}

std::vector<wxString> ArticleDB_Map::getSubcategories(const wxString& name)
{
    // operator[] enters a missing name, which getCategories() then returns as well.
    return subcategories_[Expr::ToUtf16(name)];
}

void ArticleDB_Map::setSubcategories(const wxString& name, const std::vector<wxString>& list)
{
    subcategories_[Expr::ToUtf16(name)] = list;
    changed = true;
}

ArticleDB_Map::NameIndex* ArticleDB_Map::IndexOfLanguage(int language)
{
    // The cast only removes the const added for the call; the object itself is not const here.
    return const_cast<NameIndex*>(static_cast<const ArticleDB_Map*>(this)->IndexOfLanguage(language));
}

const ArticleDB_Map::NameIndex* ArticleDB_Map::IndexOfLanguage(int language) const
{
    switch (language) {
    case 0:
        return &namesByGerman_;
    case 1:
        return &namesByEnglish_;
    case 2:
        return &namesByFrench_;
    default:
        return nullptr;
    }
}

wxString ArticleDB_Map::translateCategory(const wxString& name, int from, int to) const
{
    const NameIndex* index = IndexOfLanguage(from);
    // Both languages are checked before to is used as an array index. For example, "Knöpfe" from 0
    // to 1 gives "Knobs".
    if (index == nullptr || to < 0 || to > 2)
        return wxString();
    auto found = index->find(Expr::ToUtf16(name));
    return found == index->end() ? wxString() : (*found->second)[to];
}

void ArticleDB_Map::setCategoryNames(const wxString&, const wxString& german, const wxString& english,
                                     const wxString& french)
{
    const NameTriple names{german, english, french};
    // With ("Knöpfe", "Knobs", "Boutons") stored, setting ("Knöpfe", "Buttons", "Boutons")
    // overwrites the shared triple under the German name, creates a new one for "Buttons", and
    // overwrites the shared one again under "Boutons". The key "Knobs" remains and now leads to
    // the new texts.
    for (int language = 0; language < 3; ++language) {
        std::shared_ptr<NameTriple>& entry = (*IndexOfLanguage(language))[Expr::ToUtf16(names[language])];
        if (entry)
            *entry = names;
        else
            entry = std::make_shared<NameTriple>(names);
    }
    changed = true;
}

std::vector<wxString> ArticleDB_Map::getVendors() const
{
    // The set both removes duplicates and gives the ascending UTF-16 order.
    std::set<std::u16string> vendors;
    for (const auto& [id, article] : articles_)
        if (!article->vendor.empty())
            vendors.insert(Expr::ToUtf16(article->vendor));
    std::vector<wxString> result;
    for (const std::u16string& vendor : vendors)
        result.push_back(Expr::ToWxString(vendor));
    return result;
}

void ArticleDB_Map::rewind()
{
    cursor_ = articles_.begin();
}

Article* ArticleDB_Map::getNext()
{
    if (cursor_ == articles_.end())
        return nullptr;
    // The cursor has moved on before the caller sees the article, so deleting that article does
    // not disturb the walk.
    return (cursor_++)->second;
}

void ArticleDB_Map::Print(Expr::Stream& stream) const
{
    stream.PutString(isOpen ? u"#<Article-Database Map @" : u"#<Closed Article-Database Map @");
    stream.PutAddress(this);
    stream.PutString(u": ");
    // Counts what is in memory, so a database shows 0 articles after close() has completed.
    stream.PutString(Expr::DecimalText(static_cast<unsigned long long>(articles_.size())));
    stream.PutString(u" articles, ");
    stream.PutString(mode == kInput ? u"Input, " : mode == kOutput ? u"Output, " : u"Input-Output, ");
    if (changed)
        stream.PutString(u" changed, ");
    stream.PutString(u"file \"");
    stream.PutString(Expr::ToUtf16(fileName));
    stream.PutString(u"\">");
}

// The type tag is what makes the static_cast valid, so it is tested first.
ArticleDB_Map* AsArticleDbMap(Expr::Object* o)
{
    return o != nullptr && Expr::Is(o, Expr::kArticleDbMapType) ? static_cast<ArticleDB_Map*>(o) : nullptr;
}
