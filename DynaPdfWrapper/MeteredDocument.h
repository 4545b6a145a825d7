// A PDF opened by the PDF library for one render, every read of its streams
// spent on the render's work budget: a stream read from its start (page
// content, forms, pattern cells, glyph procedures, soft-mask groups,
// appearances, shading data, functions, colour profiles, each as often as
// it is drawn) spends its decoded length, measured once when the document
// is opened. Images and font programs spend nothing here: the drawing
// spends their rows and glyphs. Once the budget is spent every read finds
// the end of its data, so that the library's parser stops, at whatever
// depth, within what it has read ahead.
#pragma once

#include "DynaPdfWrapper/PdfWorkBudget.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class PDFDoc;

namespace Halvorn {

class MeteredDocument {
public:
    // Opens the bytes (which must outlive the document) and measures their
    // streams, spending each stream's decoded length once on the budget:
    // a file whose streams decode to more than the budget has spent it.
    MeteredDocument(const std::vector<char>& bytes, PdfWorkBudget& budget);
    ~MeteredDocument();
    MeteredDocument(const MeteredDocument&) = delete;
    MeteredDocument& operator=(const MeteredDocument&) = delete;

    // The document; null when the library cannot read the bytes.
    PDFDoc* Document() const { return document_.get(); }
    // The work of one evaluation of the file's costliest function (a
    // calculator function's operators, a sampled function's corners), at
    // least 1: what a sample of a shading whose functions the library
    // keeps to itself may cost.
    std::uint64_t CostliestFunction() const { return meter_->costliestFunction; }

    // What the streams share: the budget, and the decoded length of each
    // stream by the place of its data in the file.
    struct Meter {
        explicit Meter(PdfWorkBudget& budget) : budget(budget) {}
        PdfWorkBudget& budget;
        std::unordered_map<std::int64_t, std::uint64_t> decoded;
        std::uint64_t costliestFunction = 1;
        // While the streams are measured, reads spend nothing.
        bool measuring = false;
    };

private:
    void Measure();

    std::unique_ptr<Meter> meter_;
    std::unique_ptr<PDFDoc> document_;
};

} // namespace Halvorn
