// The map kind of article database (ARTICLE-DB-MAP): a catalogue held in
// memory in ordered indexes and read from a map file, a text of interpreter
// forms evaluated one after the other:
//
//   (article "K-1" name-de "Knopf" ...)
//   '(category-subtree "Knöpfe" "Drehknöpfe" "Tasten")
//   '(category-names "Knöpfe" "Knobs" "Boutons")
//
// Keys compare by their UTF-16 code units (case-sensitive, no collation);
// every list of keys comes out in that order. The article objects belong to
// the interpreter and are shared with whoever else holds them.
#pragma once

#include "Interpreter/Core/Object.h"
#include "Interpreter/Core/TypeOperations.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <wx/string.h>

class Article;
class wxFFile;

namespace Expr {
class Context;
class Stream;
} // namespace Expr

class ArticleDB_Map : public Expr::HostObject {
public:
    enum Mode : std::int32_t {
        kInput = 1,
        kOutput = 2,
        kInputOutput = 3
    };
    // The German, English and French name of one category (languages 0-2).
    using NameTriple = std::array<wxString, 3>;

    // Opens the file in the mode ("r", "w" or "a+") and reads it for INPUT
    // and INPUT-OUTPUT, leaving the database unchanged with its cursor on the
    // first article. Throws Expr::StreamError "Couldn't open %s in mode %s"
    // when the file does not open and "Malformed CATEGORY-NAMES definition:
    // %S" for such a form; reader and evaluation errors of the file pass on.
    ArticleDB_Map(Expr::Context* context, const wxString& fileName, std::int32_t mode);
    // A copy sharing the context, the open file, the article objects and the
    // name triples, with its own subcategory lists; its cursor on its first
    // article.
    ArticleDB_Map(const ArticleDB_Map& other);
    ArticleDB_Map& operator=(const ArticleDB_Map&) = delete;
    ~ArticleDB_Map();

    // Nothing to prepare for a map file.
    void initialize() {}
    // Empties every index; marks the database changed.
    void clear();
    // Saves a changed database opened for OUTPUT or INPUT-OUTPUT, then ends
    // the use of the file and empties every index. Throws Expr::EvalError
    // "ArticleDB_Map: can't close, file is not open." when closed, and the
    // save's errors, which leave the content in place.
    void close();

    // Stores the article under its id unless that id is taken (the stored one
    // stays); marks the database changed in both cases.
    void insertArticle(Article* article);
    // Removes the article of that id when there is one; marks changed.
    void deleteArticle(const wxString& id);
    // The stored article itself, or null.
    Article* lookupArticle(const wxString& id) const;

    // Gives the category an empty subcategory list (new or emptied); marks changed.
    void insertCategory(const wxString& name);
    // Removes the category and its list (its names stay); marks changed.
    void deleteCategory(const wxString& name);
    // Every category, ascending.
    std::vector<wxString> getCategories() const;
    // The category's subcategories in stored order; an unknown category is
    // entered with an empty list (without marking the database changed).
    std::vector<wxString> getSubcategories(const wxString& name);
    // Replaces the category's list, creating the category; marks changed.
    void setSubcategories(const wxString& name, const std::vector<wxString>& list);
    // The name, found in the index of language from, in language to; the
    // empty text for an unknown name or a language outside 0-2.
    wxString translateCategory(const wxString& name, int from, int to) const;
    // Enters (german, english, french) under each name in its language's
    // index: an entry that has a triple gets its texts overwritten (which
    // every entry sharing it sees), a missing one a new triple. The category
    // is not used. Marks changed.
    void setCategoryNames(const wxString& category, const wxString& german, const wxString& english,
                          const wxString& french);
    // Every distinct non-empty vendor of the stored articles, ascending.
    std::vector<wxString> getVendors() const;

    // Puts the cursor on the first article.
    void rewind();
    // The article at the cursor, which moves on; null at the end.
    Article* getNext();

    // Writes "#<Article-Database Map @…: n articles, Input, file "f">" (with
    // "Closed " before "Article" when closed and " changed, " after the mode
    // when changed). Throws "Not an output stream." for a stream that is not
    // open for output.
    void Print(Expr::Stream& stream) const;

    std::size_t ArticleCount() const { return articles_.size(); }

    Expr::Context* context;
    bool isOpen = false;
    bool changed = false;
    std::int32_t mode;
    wxString fileName;

private:
    using ArticleIndex = std::map<std::u16string, Article*>;
    using NameIndex = std::map<std::u16string, std::shared_ptr<NameTriple>>;

    void open();
    void readFile();
    void save();
    void EmptyIndexes();
    void ReadCategoryNames(Expr::Object* value);
    NameIndex* IndexOfLanguage(int language);
    const NameIndex* IndexOfLanguage(int language) const;

    std::shared_ptr<wxFFile> file_;
    ArticleIndex articles_;
    ArticleIndex::iterator cursor_;
    std::map<std::u16string, std::vector<wxString>> subcategories_;
    NameIndex namesByGerman_;
    NameIndex namesByEnglish_;
    NameIndex namesByFrench_;
};

// The object as a map database, or null when it is none.
ArticleDB_Map* AsArticleDbMap(Expr::Object* o);
