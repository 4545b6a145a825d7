#include "DynaPdfWrapper/MeteredDocument.h"

#include <algorithm>
#include <cstdio>

// The library's Object.h comes first: it completes Dict, Array and Stream
// itself.
#include <Object.h>

#include <PDFDoc.h>
#include <XRef.h>

namespace Halvorn {

namespace {

// The file's bytes as the library reads them: a stream read from its start
// spends its measured decoded length, and every read finds the end once the
// budget is spent.
class MeteredStream : public BaseMemStream<const char> {
public:
    MeteredStream(const char* bytes, Goffset start, Goffset length, Object&& dict, MeteredDocument::Meter& meter)
        : BaseMemStream(bytes, start, length, std::move(dict)), meter_(meter)
    {
    }

    BaseStream* copy() override { return new MeteredStream(buf, getStart(), getLength(), dict.copy(), meter_); }

    Stream* makeSubStream(Goffset start, bool limited, Goffset length, Object&& dict) override
    {
        const Goffset end = getStart() + getLength();
        if (!limited || start + length > end)
            length = end - start;
        return new MeteredStream(buf, start, length, std::move(dict), meter_);
    }

    void reset() override
    {
        BaseMemStream::reset();
        if (meter_.measuring)
            return;
        // Setting up the read (its filters, a parser) is work too.
        if (const auto found = meter_.decoded.find(getStart()); found != meter_.decoded.end())
            meter_.budget.Spend(32 + found->second);
    }

    int getChar() override { return Spent() ? EOF : BaseMemStream::getChar(); }
    int lookChar() override { return Spent() ? EOF : BaseMemStream::lookChar(); }
    int getUnfilteredChar() override { return getChar(); }

private:
    bool Spent() const { return meter_.budget.Exhausted(); }
    bool hasGetChars() override { return true; }
    int getChars(int count, unsigned char* buffer) override
    {
        if (Spent() || count <= 0)
            return 0;
        int n = 0;
        for (int c; n < count && (c = BaseMemStream::getChar()) != EOF;)
            buffer[n++] = static_cast<unsigned char>(c);
        return n;
    }

    MeteredDocument::Meter& meter_;
};

// Streams whose reads the drawing spends itself (images by their rows,
// fonts by their glyphs) or that no drawing reads.
bool Unmetered(const Dict& dict)
{
    const Object subtype = dict.lookup("Subtype");
    const Object type = dict.lookup("Type");
    return subtype.isName("Image") || subtype.isName("Type1C") || subtype.isName("CIDFontType0C") ||
           subtype.isName("OpenType") || dict.hasKey("Length1") || dict.hasKey("Length2") || dict.hasKey("Length3") ||
           type.isName("Metadata") || type.isName("EmbeddedFile") || type.isName("XRef") || type.isName("ObjStm");
}

// The work of one evaluation of the function stream whose decoded length is
// known: a calculator function's operators (four bytes each, about), a
// sampled function's corners times its outputs; 1 for the others.
std::uint64_t FunctionWork(const Dict& dict, std::uint64_t decoded)
{
    const Object type = dict.lookup("FunctionType");
    if (!type.isInt())
        return 1;
    if (type.getInt() == 4)
        return 1 + decoded / 4;
    if (type.getInt() != 0)
        return 1;
    const Object domain = dict.lookup("Domain");
    const Object range = dict.lookup("Range");
    const int inputs = domain.isArray() ? domain.arrayGetLength() / 2 : 1;
    const int outputs = range.isArray() ? range.arrayGetLength() / 2 : 1;
    return 1 + (std::uint64_t{1} << std::clamp(inputs, 0, 40)) * static_cast<std::uint64_t>(std::max(outputs, 1));
}

} // namespace

MeteredDocument::MeteredDocument(const std::vector<char>& bytes, PdfWorkBudget& budget)
    : meter_(std::make_unique<Meter>(budget))
{
    if (bytes.empty())
        return;
    meter_->measuring = true;
    document_ = std::make_unique<PDFDoc>(
        new MeteredStream(bytes.data(), 0, static_cast<Goffset>(bytes.size()), Object(objNull), *meter_));
    if (!document_->isOk()) {
        document_.reset();
        return;
    }
    Measure();
    meter_->measuring = false;
}

MeteredDocument::~MeteredDocument() = default;

void MeteredDocument::Measure()
{
    XRef* xref = document_->getXRef();
    unsigned char piece[4096];
    for (int i = 0; i < xref->getNumObjects() && !meter_->budget.Exhausted(); ++i) {
        const XRefEntry* entry = xref->getEntry(i, false);
        if (!entry || entry->type != xrefEntryUncompressed)
            continue;
        Object object = xref->fetch(i, entry->gen);
        if (!object.isStream() || !object.streamGetDict() || Unmetered(*object.streamGetDict()))
            continue;
        Stream* stream = object.getStream();
        BaseStream* base = stream->getBaseStream();
        if (!base)
            continue;
        // Decoding it is work (a quarter of a step a byte: no parser reads
        // it yet), as each drawing of it will be.
        std::uint64_t decoded = 0;
        stream->reset();
        for (int n; (n = stream->doGetChars(sizeof piece, piece)) > 0;) {
            decoded += static_cast<std::uint64_t>(n);
            if (!meter_->budget.Spend(static_cast<std::uint64_t>(n) / 4 + 1))
                break;
        }
        stream->close();
        meter_->decoded[base->getStart()] = decoded;
        meter_->costliestFunction = std::max(meter_->costliestFunction, FunctionWork(*object.streamGetDict(), decoded));
    }
}

} // namespace Halvorn
