/*
 * Keeps lists of the form (counter entry ...), with entries (id article quantity), as script
 * objects that a handle points to. Adding merges an equal article into its entry or appends a new
 * one, keeps one shared entry per code for special processings marked per order, moves these to
 * the end and renumbers. Removing counts the shared entries down, and tidying builds the list
 * again by adding. Ids are positions, so an id taken earlier may name another entry after a
 * change. Removing, tidying, clearing and reading put a new list into the handle, so callers must
 * fetch List() again.
 */
#include "Basket/ArticlesList.h"

#include "Articles/Article.h"

#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Heap.h"
#include "Interpreter/Core/List.h"
#include "Interpreter/Core/Number.h"
#include "Interpreter/Core/Stream.h"
#include "Interpreter/Syntax/Printer.h"
#include "Interpreter/Text/Text.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

using Expr::Object;
using Expr::Symbol;

namespace {

// --- Entries: (id article quantity) ---------------------------------------

Object* EntryIdObject(Object* entry)
{
    return Expr::Car(entry);
}

Article* EntryArticle(Object* entry)
{
    return AsArticle(Expr::Car(Expr::Cdr(entry)));
}

Object* EntryCountObject(Object* entry)
{
    return Expr::Car(Expr::Cdr(Expr::Cdr(entry)));
}

bool IsInteger(const Object* o)
{
    return o != nullptr && Expr::Is(o, Expr::kIntegerType);
}

std::int32_t IntegerValue(Object* o)
{
    return IsInteger(o) ? static_cast<Expr::Integer*>(o)->value : 0;
}

std::int32_t EntryId(Object* entry)
{
    return IntegerValue(EntryIdObject(entry));
}

std::int32_t EntryCount(Object* entry)
{
    return IntegerValue(EntryCountObject(entry));
}

// Stores a number into an entry's INTEGER in place; an entry of a script's
// own list without one gets a new INTEGER.
void StoreInteger(Object* cell, std::int32_t value)
{
    Object* o = Expr::Car(cell);
    // The INTEGER object itself is overwritten, so every holder of it sees the new number.
    // NewEntry therefore gives an entry INTEGERs of its own; one shared between two entries would
    // change both.
    if (IsInteger(o))
        static_cast<Expr::Integer*>(o)->value = value;
    else if (Expr::IsCons(cell)) {
        Object* number = Expr::NewInteger(value);
        Expr::NoteStoreInto(cell, number);
        Expr::AsCons(cell)->car = number;
    }
}

void SetEntryCount(Object* entry, std::int32_t count)
{
    StoreInteger(Expr::Cdr(Expr::Cdr(entry)), count);
}

// A sum that stays at the ends of the 32-bit range instead of wrapping.
std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b)
{
    // Added in 64 bits, where two 32-bit numbers cannot overflow: 2147483647 + 1 gives 2147483648
    // and is clamped back to 2147483647.
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<std::int32_t>(
        std::clamp<long long>(sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

Object* NewEntry(std::int32_t id, Article* article, std::int32_t count)
{
    return Expr::NewCons(Expr::NewInteger(id),
                         Expr::NewCons(article, Expr::NewCons(Expr::NewInteger(count), Expr::NIL)));
}

// The last cons of the list.
Expr::Cons* LastCons(Object* list)
{
    Object* c = list;
    while (Expr::IsCons(Expr::Cdr(c)))
        c = Expr::Cdr(c);
    return Expr::AsCons(c);
}

void Append(Object* list, Object* entry)
{
    Expr::Cons* last = LastCons(list);
    Expr::Cons* cell = Expr::NewCons(entry, Expr::NIL);
    Expr::NoteStoreInto(last, cell);
    last->cdr = cell;
}

void SetCounter(Object* list, std::int32_t n)
{
    if (Expr::IsCons(list)) {
        Object* number = Expr::NewInteger(n);
        Expr::NoteStoreInto(list, number);
        Expr::AsCons(list)->car = number;
    }
}

bool IsStringEqual(Object* o, const std::u16string& text)
{
    return o != nullptr && Expr::Is(o, Expr::kStringType) && static_cast<Expr::StringObject*>(o)->text == text;
}

// A string literal of an element's code or name, escaped as the printer
// writes strings; anything else than a STRING is taken in its plain form.
std::u16string StringLiteral(Object* o)
{
    if (!Expr::Is(o, Expr::kStringType))
        o = Expr::PrintToString(o);
    return Expr::WriteToString(o)->text;
}

// The shared article of a per-order special processing, as the text of its
// definition. A price that is not a number throws the FIXPOINT conversion
// error.
Article* NewSharedSpecialProcessing(Expr::Context& cx, Object* code, Object* price, Object* name)
{
    // Code and name go in as escaped literals because the text is read as an article definition; a
    // bare quote inside a name would end the string early.
    const std::u16string c = StringLiteral(code);
    const std::u16string n = StringLiteral(name);
    std::u16string text = u"(" + c;
    text += u" NAME-DE " + n + u" NAME-EN " + n + u" NAME-FR " + n;
    text += u" DESC-DE \"\" DESC-EN \"\" DESC-FR \"\"";
    text += u" PARAMETER (FRONTPANEL VALUE NIL) PARAMETER (uom VALUE NIL)";
    text += u" DESC-FR \"\" DESC-EN \"\" DESC-DE \"\"";
    text += u" AVAILABILITY (KESWALD DURNAT)";
    text += u" PRICE " + Expr::FixpointToText(Expr::ToFixpoint(price)->value);
    text += u" REBATE ##0.0000 WEIGHT 0.0";
    text += u" PARAMETER (SPECPROC-PER-ORDER VALUE T) PARAMETER (SPECPROC-ID VALUE " + c + u")";
    // The count starts at 1 for the position that causes the article to be made; later positions
    // raise it through AddToReferenceCount.
    text += u" PARAMETER (SPECPROC-REFCNT VALUE 1))";
    Article* article = Expr::New<Article>(&cx, Expr::ToWxString(text));
    article->valid = true;
    return article;
}

// The entry of the shared special processing of that code, or null.
Object* FindSharedEntry(Expr::Context& cx, Object* list, Object* code)
{
    if (!Expr::Is(code, Expr::kStringType))
        return nullptr;
    const std::u16string& text = static_cast<Expr::StringObject*>(code)->text;
    Symbol* perOrder = cx.Intern(u"SPECPROC-PER-ORDER");
    Symbol* specId = cx.Intern(u"SPECPROC-ID");
    for (Object* c = Expr::Cdr(list); Expr::IsCons(c); c = Expr::Cdr(c)) {
        Article* a = EntryArticle(Expr::Car(c));
        // Both parameters must fit: the per-order mark sets shared articles apart from others, and
        // the code tells them from one another.
        if (a != nullptr && a->GetParameterValue(perOrder) != Expr::NIL &&
            IsStringEqual(a->GetParameterValue(specId), text))
            return Expr::Car(c);
    }
    return nullptr;
}

void AddToReferenceCount(Expr::Context& cx, Article* shared, std::int32_t delta, std::int32_t* result = nullptr)
{
    Symbol* refcnt = cx.Intern(u"SPECPROC-REFCNT");
    const std::int32_t count = SaturatingAdd(IntegerValue(shared->GetParameterValue(refcnt)), delta);
    shared->SetParameterValue(refcnt, Expr::NewInteger(count));
    if (result != nullptr)
        *result = count;
}

// Unlinks every entry whose article names a special processing and appends
// each again, in the order met, as a new entry with quantity 1.
void MoveSharedEntriesToEnd(Expr::Context& cx, Object* list)
{
    Symbol* specId = cx.Intern(u"SPECPROC-ID");
    std::vector<Article*> moved;
    // Advances only past entries that stay, so runs of shared entries are unlinked one after
    // another. In (3 A S B), S is cut out by pointing A's cell at B, and appending then gives A,
    // B, S. Appending waits until the walk is over, since the walk would otherwise meet the new
    // entries and move them again without end.
    Object* previous = list;
    for (Object* c = Expr::Cdr(list); Expr::IsCons(c); c = Expr::Cdr(c)) {
        Article* a = EntryArticle(Expr::Car(c));
        if (a != nullptr && a->GetParameterValue(specId) != Expr::NIL) {
            moved.push_back(a);
            Expr::NoteStoreInto(previous, Expr::Cdr(c));
            Expr::AsCons(previous)->cdr = Expr::Cdr(c);
        } else {
            previous = c;
        }
    }
    for (Article* a : moved)
        Append(list, NewEntry(0, a, 1));
}

} // namespace

// NIL becomes the empty list (0), so there is a counter cell from the start. Another list is used
// as it is, not copied, so adding through the handle reaches the script's own conses.
ArticlesList::ArticlesList(Object* list)
    : list_(list == Expr::NIL ? Expr::NewCons(Expr::NewInteger(0), Expr::NIL) : list)
{
}

void ArticlesList::Clear()
{
    list_ = Expr::NewCons(Expr::NewInteger(0), Expr::NIL);
}

Object* ArticlesList::Find(std::int32_t id) const
{
    // The INTEGER test matters for id 0: EntryId gives 0 for an entry without a number, which
    // would otherwise match.
    for (Object* c = Expr::Cdr(list_); Expr::IsCons(c); c = Expr::Cdr(c))
        if (IsInteger(EntryIdObject(Expr::Car(c))) && EntryId(Expr::Car(c)) == id)
            return Expr::Car(c);
    return nullptr;
}

// Gives the entries the ids 1 to n in list order and sets the counter to n, so that counter and
// number of entries agree.
std::int32_t ArticlesList::Renumber()
{
    std::int32_t n = 0;
    for (Object* c = Expr::Cdr(list_); Expr::IsCons(c); c = Expr::Cdr(c))
        StoreInteger(Expr::Car(c), ++n);
    SetCounter(list_, n);
    return n;
}

std::int32_t AddArticleEntry(Expr::Context& cx, ArticlesList& handle, Article* article, std::int32_t quantity)
{
    Object* list = handle.List();

    for (Object* c = Expr::Cdr(list); Expr::IsCons(c); c = Expr::Cdr(c)) {
        Object* entry = Expr::Car(c);
        Article* a = EntryArticle(entry);
        // An equal article only raises the quantity: adding 3 of A to (1 (1 A 2)) gives (1 (1 A
        // 5)) and returns 1. The special processings below are not reached, so reference counts
        // follow the positions, not their quantities.
        if (a != nullptr && a->IsEqual(*article)) {
            SetEntryCount(entry, SaturatingAdd(EntryCount(entry), quantity));
            return EntryId(entry);
        }
    }

    const std::int32_t counter = SaturatingAdd(IntegerValue(Expr::Car(list)), 1);
    SetCounter(list, counter);
    Append(list, NewEntry(counter, article, quantity));

    Object* specialProcessings = article->GetParameterValue(cx.Intern(u"SPECPROC-LIST"));
    if (Expr::IsCons(specialProcessings)) {
        Symbol* positionList = cx.Intern(u"SPECPROC-POSITION-LIST");
        Symbol* perOrder = cx.Intern(u"SPECPROC-PER-ORDER");
        // Emptied first, because the article may have been added before and the loop would pile
        // the same elements up again.
        article->SetParameterValue(positionList, Expr::NIL);
        for (Object* e = specialProcessings; Expr::IsCons(e); e = Expr::Cdr(e)) {
            Object* element = Expr::Car(e);
            if (!Expr::IsCons(element))
                continue;
            Object* code = Expr::Car(element);
            Object* kind = Expr::Car(Expr::Cdr(element));
            if (kind == perOrder) {
                if (Object* shared = FindSharedEntry(cx, list, code)) {
                    AddToReferenceCount(cx, EntryArticle(shared), 1);
                } else {
                    Object* price = Expr::Car(Expr::Cdr(Expr::Cdr(element)));
                    Object* name = Expr::Car(Expr::Cdr(Expr::Cdr(Expr::Cdr(element))));
                    // The shared article takes the same path as any other and becomes an entry of
                    // this list. Its definition text has no SPECPROC-LIST, so it brings no special
                    // processings of its own.
                    AddArticleEntry(cx, handle, NewSharedSpecialProcessing(cx, code, price, name), 1);
                }
            } else {
                article->SetParameterValue(positionList,
                                           Expr::NewCons(element, article->GetParameterValue(positionList)));
            }
        }
    }

    // The order of these two steps matters: moving leaves id 0 in the shared entries, and
    // renumbering then replaces it and sets the counter to the number of entries.
    MoveSharedEntriesToEnd(cx, list);
    return handle.Renumber();
}

void ArticlesList::Remove(Expr::Context& cx, std::int32_t id)
{
    std::vector<Object*> kept;
    Article* removed = nullptr;
    bool found = false;
    for (Object* c = Expr::Cdr(list_); Expr::IsCons(c); c = Expr::Cdr(c)) {
        Object* entry = Expr::Car(c);
        if (IsInteger(EntryIdObject(entry)) && EntryId(entry) == id) {
            removed = EntryArticle(entry);
            found = true;
        } else {
            kept.push_back(entry);
        }
    }

    if (found && removed != nullptr) {
        // Codes are collected with their duplicates because adding counts list elements: a code
        // named twice raised the count by 2 and has to lower it by 2.
        std::vector<std::u16string> codes;
        Symbol* perOrder = cx.Intern(u"SPECPROC-PER-ORDER");
        for (Object* e = removed->GetParameterValue(cx.Intern(u"SPECPROC-LIST")); Expr::IsCons(e); e = Expr::Cdr(e)) {
            Object* element = Expr::Car(e);
            Object* code = Expr::Car(element);
            if (Expr::IsCons(element) && Expr::Car(Expr::Cdr(element)) == perOrder && Expr::Is(code, Expr::kStringType))
                codes.push_back(static_cast<Expr::StringObject*>(code)->text);
        }
        Symbol* specId = cx.Intern(u"SPECPROC-ID");
        std::vector<Object*> remaining;
        for (Object* entry : kept) {
            Article* a = EntryArticle(entry);
            Object* sharedCode = a != nullptr ? a->GetParameterValue(specId) : Expr::NIL;
            bool dropped = false;
            if (Expr::Is(sharedCode, Expr::kStringType)) {
                for (const std::u16string& code : codes) {
                    if (code != static_cast<Expr::StringObject*>(sharedCode)->text)
                        continue;
                    std::int32_t count = 0;
                    AddToReferenceCount(cx, a, -1, &count);
                    // The entry goes with its last reference. From a count of 2, removing one
                    // position leaves 1 and the entry stays; removing the next gives 0 and it is
                    // dropped.
                    if (count == 0) {
                        dropped = true;
                        break;
                    }
                }
            }
            if (!dropped)
                remaining.push_back(entry);
        }
        kept = std::move(remaining);
    }

    // Only the conses of the list are new. The entries are the same objects as before, so
    // renumbering also changes the ids seen through the old list.
    list_ = Expr::NewCons(Expr::NewInteger(0), Expr::ListFromSequence(kept));
    Renumber();
}

void ArticlesList::TidyUp(Expr::Context& cx)
{
    Symbol* specId = cx.Intern(u"SPECPROC-ID");

    // Shared special-processing entries are left behind: appending the
    // positions builds them anew with the counts of the positions kept.
    struct Item {
        Object* entry;
        Article* article;
        std::u16string id;
    };
    std::vector<Item> items;
    for (Object* c = Expr::Cdr(list_); Expr::IsCons(c); c = Expr::Cdr(c)) {
        Object* entry = Expr::Car(c);
        Article* a = EntryArticle(entry);
        if (a == nullptr || a->HasParameter(specId))
            continue;
        items.push_back({entry, a, Expr::ToUtf16(a->id)});
    }
    // Sorting by article id brings equal articles together for the merging below; entries with the
    // same id keep their list order.
    std::stable_sort(items.begin(), items.end(), [](const Item& x, const Item& y) { return x.id < y.id; });
    // A quantity is pushed on to the next entry when the articles are equal: 2, 3, 4 becomes 0, 5,
    // 4 and then 0, 0, 9. Equal articles with a different one of the same id between them are
    // merged later by AddArticleEntry. These stores reach the entries of the old list too.
    for (std::size_t i = 0; i + 1 < items.size(); ++i) {
        if (items[i].article->IsEqual(*items[i + 1].article)) {
            SetEntryCount(items[i + 1].entry,
                          SaturatingAdd(EntryCount(items[i + 1].entry), EntryCount(items[i].entry)));
            SetEntryCount(items[i].entry, 0);
        }
    }

    ArticlesList tidied(Expr::NIL);
    // Going backwards puts the result in descending order of article id. Entries emptied by the
    // merging, and others with a quantity of 0 or less, are left out.
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        const std::int32_t count = EntryCount(item->entry);
        if (count > 0)
            AddArticleEntry(cx, tidied, item->article, count);
    }
    list_ = tidied.List();
}

ArticlesList ArticlesList::Of(const std::vector<ArticlesEntry>& entries)
{
    Expr::ListBuilder built;
    std::int32_t n = 0;
    for (const ArticlesEntry& entry : entries)
        built.Add(NewEntry(++n, entry.article, entry.quantity));
    return ArticlesList(Expr::NewCons(Expr::NewInteger(n), built.List()));
}

std::vector<ArticlesEntry> ArticlesList::Positions(Expr::Context& context) const
{
    Symbol* specId = context.Intern(u"SPECPROC-ID");
    std::vector<ArticlesEntry> positions;
    for (const ArticlesEntry& entry : Entries())
        if (entry.article != nullptr && !entry.article->HasParameter(specId))
            positions.push_back(entry);
    return positions;
}

void ArticlesList::Subtract(Expr::Context& context, const std::vector<ArticlesEntry>& positions)
{
    for (const ArticlesEntry& position : positions) {
        if (position.article == nullptr)
            continue;
        Object* found = nullptr;
        // The same article object is preferred to one that is merely equal, since an equal one may
        // stand earlier in the list; the second loop runs only when this one finds nothing.
        for (Object* c = Expr::Cdr(list_); Expr::IsCons(c) && found == nullptr; c = Expr::Cdr(c))
            if (EntryArticle(Expr::Car(c)) == position.article)
                found = Expr::Car(c);
        for (Object* c = Expr::Cdr(list_); Expr::IsCons(c) && found == nullptr; c = Expr::Cdr(c)) {
            Article* a = EntryArticle(Expr::Car(c));
            if (a != nullptr && a->IsEqual(*position.article))
                found = Expr::Car(c);
        }
        if (found == nullptr)
            continue;
        const std::int32_t left = EntryCount(found) - position.quantity;
        // From 5, taking 3 leaves 2 in place, while taking 5 or more removes the entry. Remove
        // replaces list_ and renumbers, so the next position searches the current list afresh and
        // the id is read only now.
        if (left > 0)
            SetEntryCount(found, left);
        else
            Remove(context, EntryId(found));
    }
}

std::vector<ArticlesEntry> ArticlesList::Entries() const
{
    std::vector<ArticlesEntry> entries;
    for (Object* c = Expr::Cdr(list_); Expr::IsCons(c); c = Expr::Cdr(c))
        entries.push_back({EntryArticle(Expr::Car(c)), EntryCount(Expr::Car(c))});
    return entries;
}

bool ArticlesList::Read(Expr::Context& cx, Expr::Stream& stream)
{
    Object* datum = cx.Read(stream);
    if (datum == cx.EofObject() || !Expr::IsCons(datum) || !IsInteger(Expr::Car(datum)))
        return false;
    const std::int32_t stored = IntegerValue(Expr::Car(datum));
    Symbol* articleSymbol = cx.Intern(u"ARTICLE");

    Expr::ListBuilder entries;
    std::int32_t k = 0;
    for (Object* c = Expr::Cdr(datum); Expr::IsCons(c); c = Expr::Cdr(c)) {
        Object* entry = Expr::Car(c);
        Object* form = Expr::Car(Expr::Cdr(entry));
        Object* count = EntryCountObject(entry);
        Object* tail = Expr::Cdr(Expr::Cdr(Expr::Cdr(entry)));
        // The form is evaluated only once its shape fits: headed by ARTICLE and followed by a
        // STRING. An entry (1 (ARTICLE "x") 2) passes, as does the same with a fourth element NIL;
        // one without a quantity fails.
        const bool shaped = Expr::IsCons(entry) && IsInteger(EntryIdObject(entry)) && Expr::IsCons(form) &&
                            Expr::Car(form) == articleSymbol &&
                            Expr::Is(Expr::Car(Expr::Cdr(form)), Expr::kStringType) &&
                            Expr::IsCons(Expr::Cdr(Expr::Cdr(entry))) && IsInteger(count) &&
                            (tail == Expr::NIL || (Expr::IsCons(tail) && Expr::Car(tail) == Expr::NIL));
        if (!shaped)
            return false;
        Article* article = AsArticle(cx.eval(form));
        if (article == nullptr)
            return false;
        entries.Add(NewEntry(++k, article, IntegerValue(count)));
    }
    // A counter that disagrees with the entries found rejects the list. list_ is set only after
    // this last test, so a false answer leaves the handle as it was.
    if (k != stored)
        return false;
    list_ = Expr::NewCons(Expr::NewInteger(k), entries.List());
    return true;
}

bool ArticlesList::Write(Expr::Context& cx, Expr::Stream& stream, bool shortForm) const
{
    Symbol* specId = cx.Intern(u"SPECPROC-ID");
    Expr::ListBuilder entries;
    std::int32_t k = 0;
    for (Object* c = Expr::Cdr(list_); Expr::IsCons(c); c = Expr::Cdr(c)) {
        Object* entry = Expr::Car(c);
        Article* a = EntryArticle(entry);
        // Shared entries are left out and k counts only what is written, so the counter agrees
        // with the check in Read: A, B and a shared S are written with the counter 2.
        if (a == nullptr || a->HasParameter(specId))
            continue;
        Object* count = EntryCountObject(entry);
        entries.Add(
            Expr::NewCons(Expr::NewInteger(++k),
                          Expr::NewCons(a->ToList(cx, shortForm), Expr::NewCons(Expr::ToInteger(count), Expr::NIL))));
    }
    stream.Print(Expr::NewCons(Expr::NewInteger(k), entries.List()), false);
    return true;
}
