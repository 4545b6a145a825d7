#include "Drawing/PdfFormDraws.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

namespace Halvorn {

namespace {

constexpr std::size_t MaxDepth = 64;

using FormKey = std::pair<QPDFObjGen, QPDFObjGen>;

// What the walk shares: the drawings each form makes (itself and what it
// draws) once known, per form and resource set, and the forms open.
struct Count {
    std::uint64_t cap;
    std::map<FormKey, std::uint64_t> known;
    std::set<QPDFObjGen> open;
};

std::uint64_t Add(std::uint64_t a, std::uint64_t b, std::uint64_t cap)
{
    return a >= cap || b >= cap - a ? cap : a + b;
}

// Collects the names a content stream draws with Do, in order.
class DrawnNames : public QPDFObjectHandle::ParserCallbacks {
public:
    void handleObject(QPDFObjectHandle object) override
    {
        if (!object.isOperator()) {
            last_ = object;
            return;
        }
        if (object.getOperatorValue() == "Do" && last_.isName())
            names.push_back(last_.getName());
        last_ = QPDFObjectHandle();
    }
    void handleEOF() override {}

    std::vector<std::string> names;

private:
    QPDFObjectHandle last_;
};

std::uint64_t DrawsOf(const std::vector<std::string>& names, QPDFObjectHandle resources, Count& count);

// The drawings one form makes, itself included.
std::uint64_t FormDraws(QPDFObjectHandle form, QPDFObjectHandle outer, Count& count)
{
    QPDFObjectHandle resources = form.getDict().getKey("/Resources");
    if (!resources.isDictionary())
        resources = outer;
    const FormKey key(form.getObjGen(), resources.getObjGen());
    if (const auto found = count.known.find(key); found != count.known.end())
        return found->second;
    if (count.open.size() >= MaxDepth || !count.open.insert(form.getObjGen()).second)
        return count.cap;
    DrawnNames drawn;
    form.parseAsContents(&drawn);
    const std::uint64_t draws = Add(1, DrawsOf(drawn.names, resources, count), count.cap);
    count.open.erase(form.getObjGen());
    count.known.emplace(key, draws);
    return draws;
}

std::uint64_t DrawsOf(const std::vector<std::string>& names, QPDFObjectHandle resources, Count& count)
{
    if (!resources.isDictionary())
        return 0;
    QPDFObjectHandle xobjects = resources.getKey("/XObject");
    if (!xobjects.isDictionary())
        return 0;
    std::uint64_t total = 0;
    for (const std::string& name : names) {
        QPDFObjectHandle xobject = xobjects.getKey(name);
        if (xobject.isStream() && xobject.getDict().getKey("/Subtype").isNameAndEquals("/Form"))
            total = Add(total, FormDraws(xobject, resources, count), count.cap);
        if (total >= count.cap)
            break;
    }
    return total;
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
        DrawnNames drawn;
        page.parseContents(&drawn);
        Count count{cap, {}, {}};
        std::uint64_t draws = DrawsOf(drawn.names, page.getAttribute("/Resources", false), count);
        // Every form of the file counts too, as if the page drew it once:
        // another reader may find the page drawing one that qpdf does not.
        bool forms = false;
        for (QPDFObjectHandle object : document.getAllObjects()) {
            if (draws >= cap)
                break;
            if (!object.isStream() || !object.getDict().getKey("/Subtype").isNameAndEquals("/Form"))
                continue;
            forms = true;
            count.open.clear();
            draws = std::max(draws, FormDraws(object, QPDFObjectHandle::newNull(), count));
        }
        return forms && document.anyWarnings() ? cap : draws;
    } catch (const std::exception&) {
        // Damage qpdf stops at, another reader may mend: what it would
        // draw is not known.
        return cap;
    }
}

} // namespace Halvorn
