#include "Drawing/PdfImageResolution.h"

#include "Drawing/PdfContentBound.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

namespace Halvorn {

namespace {

struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    // This matrix applied after m.
    Matrix After(const Matrix& m) const
    {
        return {m.a * a + m.b * c, m.a * b + m.b * d,     m.c * a + m.d * c,
                m.c * b + m.d * d, m.e * a + m.f * c + e, m.e * b + m.f * d + f};
    }
};

// How deep forms may nest: a form drawing another twice at every level
// would double the work with each.
constexpr std::size_t MaxFormDepth = 32;

// What one walk of a page shares among its streams: the lowest resolutions
// found, the forms open (being walked) and those walked with a resource set
// (each walked once, at its first drawing's scale), and the objects read.
struct Walk {
    Point<double, 0u>& lowest;
    std::set<QPDFObjGen> open;
    std::set<std::pair<QPDFObjGen, QPDFObjGen>> walked;
    std::uint64_t objects = 0;
};

// Ends a walk that has read its bound of objects.
struct WalkBound {};

// Walks a content stream: the graphics state's matrix through q, Q and cm,
// images and forms drawn with Do.
class Walker : public QPDFObjectHandle::ParserCallbacks {
public:
    Walker(QPDFObjectHandle resources, const Matrix& start, Walk& walk)
        : resources_(resources), lowest_(walk.lowest), walk_(walk)
    {
        stack_.push_back(start);
    }

    void handleObject(QPDFObjectHandle object) override
    {
        if (++walk_.objects > MaxPdfContentObjects)
            throw WalkBound();
        if (!object.isOperator()) {
            operands_.push_back(object);
            return;
        }
        const std::string op = object.getOperatorValue();
        if (op == "q") {
            stack_.push_back(stack_.back());
        } else if (op == "Q") {
            if (stack_.size() > 1)
                stack_.pop_back();
        } else if (op == "cm" && operands_.size() == 6) {
            double v[6];
            for (int i = 0; i < 6; ++i)
                if (!operands_[i].getValueAsNumber(v[i]))
                    v[i] = i == 0 || i == 3 ? 1.0 : 0.0;
            stack_.back() = Matrix{v[0], v[1], v[2], v[3], v[4], v[5]}.After(stack_.back());
        } else if (op == "Do" && operands_.size() == 1 && operands_[0].isName()) {
            Draw(operands_[0].getName());
        }
        operands_.clear();
    }

    void handleEOF() override {}

private:
    void Draw(const std::string& name)
    {
        if (!resources_.isDictionary())
            return;
        QPDFObjectHandle xobjects = resources_.getKey("/XObject");
        if (!xobjects.isDictionary())
            return;
        QPDFObjectHandle xobject = xobjects.getKey(name);
        if (!xobject.isStream())
            return;
        QPDFObjectHandle dict = xobject.getDict();
        const Matrix& m = stack_.back();
        if (dict.getKey("/Subtype").isNameAndEquals("/Image")) {
            long long width = 0;
            long long height = 0;
            if (!dict.getKey("/Width").getValueAsInt(width) || !dict.getKey("/Height").getValueAsInt(height))
                return;
            // The unit square's sides as the page draws them, in inches.
            const double across = std::hypot(m.a, m.b) / 72.0;
            const double up = std::hypot(m.c, m.d) / 72.0;
            Keep(lowest_.x, across > 0.0 ? width / across : 0.0);
            Keep(lowest_.y, up > 0.0 ? height / up : 0.0);
        } else if (dict.getKey("/Subtype").isNameAndEquals("/Form")) {
            // A form that draws itself is not followed again, nor one nested
            // too deep, nor one already walked with the same resources.
            QPDFObjectHandle resources = dict.getKey("/Resources");
            if (!resources.isDictionary())
                resources = resources_;
            if (walk_.open.size() >= MaxFormDepth ||
                !walk_.walked.emplace(xobject.getObjGen(), resources.getObjGen()).second ||
                !walk_.open.insert(xobject.getObjGen()).second)
                return;
            Matrix own;
            if (dict.getKey("/Matrix").isMatrix()) {
                const QPDFObjectHandle::Matrix fm = dict.getKey("/Matrix").getArrayAsMatrix();
                own = {fm.a, fm.b, fm.c, fm.d, fm.e, fm.f};
            }
            Walker inner(resources, own.After(m), walk_);
            xobject.parseAsContents(&inner);
            walk_.open.erase(xobject.getObjGen());
        }
    }

    static void Keep(double& lowest, double value)
    {
        if (std::isfinite(value) && value > 0.0 && (lowest == 0.0 || value < lowest))
            lowest = value;
    }

    QPDFObjectHandle resources_;
    Point<double, 0u>& lowest_;
    Walk& walk_;
    std::vector<Matrix> stack_;
    std::vector<QPDFObjectHandle> operands_;
};

} // namespace

Point<double, 0u> LowestImageResolution(const std::uint8_t* bytes, std::uint64_t size)
{
    Point<double, 0u> lowest(0.0, 0.0);
    if (!bytes || size == 0)
        return lowest;
    try {
        QPDF document;
        document.setSuppressWarnings(true);
        document.processMemoryFile("graphics file", reinterpret_cast<const char*>(bytes), size);
        // Only image objects are measured: a file without one needs no walk
        // of its content (which a page of millions of objects would take
        // most of a second for).
        const std::vector<QPDFObjectHandle> objects = document.getAllObjects();
        if (std::none_of(objects.begin(), objects.end(), [](QPDFObjectHandle object) {
                return object.isStream() && object.getDict().getKey("/Subtype").isNameAndEquals("/Image");
            }))
            return lowest;
        const std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(document).getAllPages();
        if (pages.empty())
            return lowest;
        QPDFPageObjectHelper page = pages.front();
        Walk walk{lowest, {}, {}, 0};
        Walker walker(page.getAttribute("/Resources", false), Matrix(), walk);
        page.parseContents(&walker);
    } catch (const WalkBound&) {
        // What the bound let the walk see.
    } catch (const std::exception&) {
        return Point<double, 0u>(0.0, 0.0);
    }
    return lowest;
}

} // namespace Halvorn
