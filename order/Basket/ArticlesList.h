// Articles lists: the order positions of the basket, of views, search
// results and the order. An articles list is an ordinary interpreter list
//
//   (n (1 article quantity) (2 article quantity) ... )
//
// headed by the entry counter, whose entries are (id article quantity) with
// ids 1 to n in list order. Shared special-processing entries (one per
// special processing charged once per order, with a reference count of the
// positions that need it) stand behind all positions. ArticlesList is a
// handle on such a list; it owns nothing.
#pragma once

#include <cstdint>
#include <vector>

namespace Expr {
class Context;
class Stream;
struct Object;
} // namespace Expr

class Article;

// One entry of an articles list: its article (null when the entry holds
// none) and its quantity.
struct ArticlesEntry {
    Article* article = nullptr;
    std::int32_t quantity = 0;
};

class ArticlesList {
public:
    // A handle on the list; NIL gives a new empty list (0).
    explicit ArticlesList(Expr::Object* list);
    // A new list of the entries, in their order and numbered from 1, that
    // holds the very same articles (nothing of them is changed).
    static ArticlesList Of(const std::vector<ArticlesEntry>& entries);

    // The list the handle holds.
    Expr::Object* List() const { return list_; }

    // The handle gets a new empty list (0).
    void Clear();
    // Every entry in list order, the shared special-processing entries
    // included.
    std::vector<ArticlesEntry> Entries() const;
    // The positions in list order: every entry but the shared
    // special-processing entries.
    std::vector<ArticlesEntry> Positions(Expr::Context& context) const;
    // Takes the positions away: for each, the entry of the very same article
    // (else the first of an equal article) loses that quantity, and goes as
    // Remove removes it once nothing of it is left. A position the list does
    // not hold is passed over.
    void Subtract(Expr::Context& context, const std::vector<ArticlesEntry>& positions);
    // The first entry whose id is the given one; null when there is none.
    Expr::Object* Find(std::int32_t id) const;
    // Removes the entries with that id (the article of the last one counts
    // as removed) and releases the per-order special processings the removed
    // article needed: a shared entry whose count falls to 0 is dropped. The
    // handle gets a new list of the kept entries, renumbered.
    void Remove(Expr::Context& context, std::int32_t id);
    // Ids 1 to n in list order, counter n; returns n.
    std::int32_t Renumber();
    // Merges equal articles into one entry with the summed quantity, drops
    // entries whose quantity is 0 or less and rebuilds the list in
    // descending order of article id (16-bit code units), the shared
    // special-processing entries built anew behind the positions with counts
    // of the positions that need them. The handle gets the new list.
    void TidyUp(Expr::Context& context);
    // Reads one list as Write writes it; every ARTICLE form is evaluated into
    // a new article. False, with the handle unchanged, for a malformed datum
    // or the end of input; errors of an ARTICLE form pass on.
    bool Read(Expr::Context& context, Expr::Stream& stream);
    // Writes the list readably without its shared special-processing entries
    // (the articles as their short or full list form) and nothing after it.
    // True.
    bool Write(Expr::Context& context, Expr::Stream& stream, bool shortForm) const;

private:
    Expr::Object* list_;
};

// Appends the article with the quantity, or adds the quantity to the first
// entry whose article equals it (then returns that entry's id). An appended
// article's per-order special processings (SPECPROC-LIST) get or share a
// shared entry each, its other special processings go to its
// SPECPROC-POSITION-LIST; the shared entries are moved behind the positions
// and everything is renumbered. Returns the number of entries then, which is
// the new position's id only while the list holds no shared entries.
std::int32_t AddArticleEntry(Expr::Context& context, ArticlesList& list, Article* article, std::int32_t quantity);
