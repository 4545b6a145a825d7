#include "Drawing/PdfFormDraws.h"

#include "Drawing/PdfContentBound.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFTokenizer.hh>

namespace Halvorn {

namespace {

constexpr std::size_t MaxDepth = 64;

// Where a content stream finds the names it uses: its resource dictionary,
// and what tells that dictionary apart from every other (its own object,
// or for a dictionary written inside another object, that object).
struct Scope {
    QPDFObjectHandle resources;
    QPDFObjGen id;
};

using StreamKey = std::pair<QPDFObjGen, QPDFObjGen>;

// What the walk shares: the drawings each stream makes (itself and what it
// draws) once known, per stream and resource set, the streams open, and the
// content objects and decoded bytes read so far.
struct Count {
    std::uint64_t cap;
    std::map<StreamKey, std::uint64_t> known;
    std::set<QPDFObjGen> open;
    std::uint64_t objects = 0;
    std::uint64_t bytes = 0;
};

// Ends a count that has read more content than a walk may.
struct Beyond {};

// Adds the bytes a stream decodes to to the walk's, piece by piece as the
// filters give them, and ends the count beyond the bound: a small stream
// may unpack into gigabytes, which the tokens would be read from only once
// all are in memory.
class DecodedBytes : public Pipeline {
public:
    explicit DecodedBytes(Count& count) : Pipeline("decoded content", nullptr), count_(count) {}
    void write(unsigned char const*, size_t length) override
    {
        count_.bytes += length;
        if (count_.bytes > MaxPdfContentBytes)
            throw Beyond();
    }
    void finish() override {}

private:
    Count& count_;
};

// Adds what the content stream (or each stream of an array of them)
// decodes to; Beyond past the bound.
void CountDecodedBytes(QPDFObjectHandle contents, Count& count)
{
    if (contents.isArray()) {
        for (QPDFObjectHandle stream : contents.aitems())
            CountDecodedBytes(stream.isStream() ? stream : QPDFObjectHandle::newNull(), count);
        return;
    }
    if (!contents.isStream())
        return;
    DecodedBytes bytes(count);
    contents.pipeStreamData(&bytes, 0, qpdf_dl_specialized, true);
}

std::uint64_t Add(std::uint64_t a, std::uint64_t b, std::uint64_t cap)
{
    return a >= cap || b >= cap - a ? cap : a + b;
}

// The scope of a stream or page `holder` whose own resources are
// `resources`; the outer scope when it has none.
Scope ScopeOf(QPDFObjectHandle holder, QPDFObjectHandle resources, const Scope& outer)
{
    if (!resources.isDictionary())
        return outer;
    return {resources, resources.isIndirect() ? resources.getObjGen() : holder.getObjGen()};
}

// The resource `name` of the category (/XObject, /ExtGState, /Pattern);
// null when there is none.
QPDFObjectHandle Resource(const Scope& scope, const char* category, const std::string& name)
{
    QPDFObjectHandle resources = scope.resources;
    if (!resources.isDictionary())
        return QPDFObjectHandle::newNull();
    QPDFObjectHandle group = resources.getKey(category);
    return group.isDictionary() ? group.getKey(name) : QPDFObjectHandle::newNull();
}

bool IsForm(QPDFObjectHandle object)
{
    return object.isStream() && object.getDict().getKey("/Subtype").isNameAndEquals("/Form");
}

// A pattern whose cell is a content stream of its own.
bool IsTilingPattern(QPDFObjectHandle object)
{
    if (!object.isStream())
        return false;
    long long type = 0;
    return object.getDict().getKey("/PatternType").getValueAsInt(type) && type == 1;
}

std::uint64_t StreamDraws(QPDFObjectHandle stream, const Scope& outer, Count& count);

// What one content stream makes a renderer draw besides itself: each form
// its Do operators draw, the soft-mask group of every gs that sets one, and
// the cell of a tiling pattern at every painting in its colour. Read token
// by token: the objects a parser would make of them are not needed.
class DrawnContent : public QPDFObjectHandle::TokenFilter {
public:
    DrawnContent(const Scope& scope, Count& count) : scope_(scope), count_(count) { patterns_.emplace_back(); }

    void handleToken(QPDFTokenizer::Token const& token) override
    {
        const QPDFTokenizer::token_type_e type = token.getType();
        if (type == QPDFTokenizer::tt_space || type == QPDFTokenizer::tt_comment || type == QPDFTokenizer::tt_eof)
            return;
        if (++count_.objects > MaxPdfContentObjects)
            throw Beyond();
        if (type == QPDFTokenizer::tt_word) {
            Operator(KindOf(token.getValue()));
            named_ = false;
            return;
        }
        named_ = type == QPDFTokenizer::tt_name;
        if (named_)
            lastName_ = token.getValue();
    }

    std::uint64_t draws = 0;

private:
    // The operators that draw streams or change what the next painting
    // draws; every other word is `other`.
    enum class Op {
        other,
        save,
        restore,
        drawObject,
        setState,
        fillColour,
        strokeColour,
        fillColourOther,
        strokeColourOther,
        fill,
        stroke,
        fillAndStroke
    };

    static Op KindOf(const std::string& op)
    {
        switch (op.size()) {
        case 1:
            switch (op[0]) {
            case 'q':
                return Op::save;
            case 'Q':
                return Op::restore;
            case 'g':
            case 'k':
                return Op::fillColourOther;
            case 'G':
            case 'K':
                return Op::strokeColourOther;
            case 'f':
            case 'F':
                return Op::fill;
            case 'S':
            case 's':
                return Op::stroke;
            case 'B':
            case 'b':
            case '\'':
            case '"':
                // Text may be filled and stroked, as its rendering mode says.
                return Op::fillAndStroke;
            default:
                return Op::other;
            }
        case 2:
            if (op == "Do")
                return Op::drawObject;
            if (op == "gs")
                return Op::setState;
            if (op == "cs" || op == "sc" || op == "rg")
                return Op::fillColourOther;
            if (op == "CS" || op == "SC" || op == "RG")
                return Op::strokeColourOther;
            if (op == "f*")
                return Op::fill;
            if (op == "B*" || op == "b*" || op == "Tj" || op == "TJ")
                return Op::fillAndStroke;
            return Op::other;
        case 3:
            if (op == "scn")
                return Op::fillColour;
            if (op == "SCN")
                return Op::strokeColour;
            return Op::other;
        default:
            return Op::other;
        }
    }

    // The drawings the cell of the fill's and the stroke's pattern makes
    // (0: a colour that is no tiling pattern).
    struct Patterns {
        std::uint64_t fill = 0;
        std::uint64_t stroke = 0;
    };

    // The drawings of a pattern colour named last; 0 for any other.
    std::uint64_t PatternCell()
    {
        QPDFObjectHandle pattern = named_ ? Resource(scope_, "/Pattern", lastName_) : QPDFObjectHandle::newNull();
        return IsTilingPattern(pattern) ? StreamDraws(pattern, scope_, count_) : 0;
    }

    void Operator(Op op)
    {
        Patterns& current = patterns_.back();
        switch (op) {
        case Op::other:
            break;
        case Op::save:
            patterns_.push_back(current);
            break;
        case Op::restore:
            if (patterns_.size() > 1)
                patterns_.pop_back();
            break;
        case Op::drawObject:
            if (named_) {
                QPDFObjectHandle xobject = Resource(scope_, "/XObject", lastName_);
                if (IsForm(xobject))
                    Draw(StreamDraws(xobject, scope_, count_));
                else if (xobject.isStream() && xobject.getDict().getKey("/ImageMask").isBool() &&
                         xobject.getDict().getKey("/ImageMask").getBoolValue())
                    Draw(current.fill);
            }
            break;
        case Op::setState:
            if (named_) {
                QPDFObjectHandle state = Resource(scope_, "/ExtGState", lastName_);
                QPDFObjectHandle mask = state.isDictionary() ? state.getKey("/SMask") : QPDFObjectHandle::newNull();
                QPDFObjectHandle group = mask.isDictionary() ? mask.getKey("/G") : QPDFObjectHandle::newNull();
                if (group.isStream())
                    Draw(StreamDraws(group, scope_, count_));
            }
            break;
        case Op::fillColour:
            current.fill = PatternCell();
            break;
        case Op::strokeColour:
            current.stroke = PatternCell();
            break;
        case Op::fillColourOther:
            current.fill = 0;
            break;
        case Op::strokeColourOther:
            current.stroke = 0;
            break;
        case Op::fill:
            Draw(current.fill);
            break;
        case Op::stroke:
            Draw(current.stroke);
            break;
        case Op::fillAndStroke:
            Draw(current.fill);
            Draw(current.stroke);
            break;
        }
    }

    void Draw(std::uint64_t streams) { draws = Add(draws, streams, count_.cap); }

    const Scope& scope_;
    Count& count_;
    std::string lastName_;
    bool named_ = false;
    std::vector<Patterns> patterns_;
};

// The drawings one stream (a form, a soft-mask group, a pattern's cell, an
// appearance) makes, itself included.
std::uint64_t StreamDraws(QPDFObjectHandle stream, const Scope& outer, Count& count)
{
    const Scope scope = ScopeOf(stream, stream.getDict().getKey("/Resources"), outer);
    const StreamKey key(stream.getObjGen(), scope.id);
    if (const auto found = count.known.find(key); found != count.known.end())
        return found->second;
    if (count.open.size() >= MaxDepth || !count.open.insert(stream.getObjGen()).second)
        return count.cap;
    CountDecodedBytes(stream, count);
    DrawnContent content(scope, count);
    stream.filterAsContents(&content);
    const std::uint64_t draws = Add(1, content.draws, count.cap);
    count.open.erase(stream.getObjGen());
    count.known.emplace(key, draws);
    return draws;
}

// The appearances a renderer may draw of an annotation: its normal
// appearance, in the state the annotation names, or each of its states when
// it names none of them; none without one.
std::vector<QPDFObjectHandle> Appearances(QPDFObjectHandle annotation)
{
    if (!annotation.isDictionary())
        return {};
    QPDFObjectHandle forms = annotation.getKey("/AP");
    QPDFObjectHandle normal = forms.isDictionary() ? forms.getKey("/N") : QPDFObjectHandle::newNull();
    if (normal.isStream())
        return {normal};
    if (!normal.isDictionary())
        return {};
    QPDFObjectHandle state = annotation.getKey("/AS");
    if (state.isName() && normal.getKey(state.getName()).isStream())
        return {normal.getKey(state.getName())};
    std::vector<QPDFObjectHandle> states;
    for (const std::string& name : normal.getKeys())
        if (normal.getKey(name).isStream())
            states.push_back(normal.getKey(name));
    return states;
}

// The drawings of the page's annotations: each one's appearance with what
// it draws.
std::uint64_t AnnotationDraws(QPDFPageObjectHelper& page, Count& count)
{
    QPDFObjectHandle annotations = page.getObjectHandle().getKey("/Annots");
    if (!annotations.isArray())
        return 0;
    std::uint64_t draws = 0;
    for (QPDFObjectHandle annotation : annotations.aitems()) {
        if (++count.objects > MaxPdfContentObjects)
            throw Beyond();
        std::uint64_t most = 0;
        for (QPDFObjectHandle appearance : Appearances(annotation))
            most = std::max(most, StreamDraws(appearance, Scope{}, count));
        draws = Add(draws, most, count.cap);
        if (draws >= count.cap)
            break;
    }
    return draws;
}

} // namespace

std::uint64_t PdfFormDraws(const std::uint8_t* bytes, std::uint64_t size, std::uint64_t cap)
{
    if (!bytes || size == 0)
        return 0;
    try {
        QPDF document;
        document.setSuppressWarnings(true);
        document.processMemoryFile("graphics file", reinterpret_cast<const char*>(bytes), size);
        const std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(document).getAllPages();
        if (pages.empty())
            return 0;
        QPDFPageObjectHelper page = pages.front();
        // Damage qpdf mends, in the cross-reference table or in the page's
        // forms, another reader may mend otherwise.
        Count count{cap, {}, {}, 0};
        const Scope scope = ScopeOf(page.getObjectHandle(), page.getAttribute("/Resources", false), Scope{});
        CountDecodedBytes(page.getObjectHandle().getKey("/Contents"), count);
        DrawnContent content(scope, count);
        page.filterContents(&content);
        std::uint64_t draws = Add(content.draws, AnnotationDraws(page, count), cap);
        // Every form and pattern of the file counts too, as if the page drew
        // it once: another reader may find the page drawing one that qpdf
        // does not.
        bool forms = false;
        for (QPDFObjectHandle object : document.getAllObjects()) {
            if (draws >= cap)
                break;
            if (!IsForm(object) && !IsTilingPattern(object))
                continue;
            forms = true;
            count.open.clear();
            draws = std::max(draws, StreamDraws(object, Scope{}, count));
        }
        return forms && document.anyWarnings() ? cap : draws;
    } catch (const Beyond&) {
        // More content than a walk reads: what it would draw is not known.
        return cap;
    } catch (const std::exception&) {
        // Damage qpdf stops at, another reader may mend: what it would
        // draw is not known.
        return cap;
    }
}

} // namespace Halvorn
