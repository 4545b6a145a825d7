/*
 * Collects panel elements and turns them into an ordered list of styled drawings. Each put stores
 * an entry in one owning list and files pointers to it into layers, chosen by flags, edge kind,
 * side and depth. GetResult walks the layers in a fixed order and builds the drawings afresh from
 * the entries, which stay in place. Styles come from the derived kind or the style table, and the
 * overrides are laid over them afterwards.
 */
#include "Display/Drafter2dBase.h"

#include "Display/DrafterColours.h"
#include "Panel/Model/DrawingSymbol.h"
#include "Support/Goof.h"
#include "Surfaces/SurfaceReading.h"

#include <algorithm>

namespace Halvorn {

using PWCore::DisplayFlagBits::Engraved;
using PWCore::DisplayFlagBits::HelpElement;
using PWCore::DisplayFlagBits::MilledAfterwards;
using PWCore::DisplayFlagBits::Printed;
using PWCore::DisplayFlagBits::PrintWhite;
using PWCore::DisplayFlagBits::WhiteUnderprint;

namespace {

// The red, green and blue bytes of a style colour word.
std::array<std::uint8_t, 3> ColourBytes(std::uint32_t word)
{
    // Red sits in the lowest byte and the alpha byte is dropped: 0xFF332211 gives 0x11, 0x22,
    // 0x33.
    return {static_cast<std::uint8_t>(word), static_cast<std::uint8_t>(word >> 8),
            static_cast<std::uint8_t>(word >> 16)};
}

bool IsResidual(const PWCore::EdgeKind& edge)
{
    return edge.GetAlternative() == PWCore::EdgeKind::Residual;
}

} // namespace

Drafter2dBase::Drafter2dBase(const DraftOptions& options, std::map<StyleType, FancyPath::Style> styles)
    : options_(options), styles_(std::move(styles))
{
}

void Drafter2dBase::Put(const PWCore::ElementDrawInfo& info, const PWCore::Attributes& attributes)
{
    // The temporaries select the taking-over overload, which is virtual, so a kind that overrides
    // only that one sees copied elements too.
    Put(PWCore::ElementDrawInfo(info), PWCore::Attributes(attributes));
}

void Drafter2dBase::Put(PWCore::ElementDrawInfo&& info, PWCore::Attributes&& attributes)
{
    // Classification reads the stored entry, because the arguments have been moved from by then.
    ClassifyEntry(AddEntry(std::move(info), std::move(attributes)));
}

void Drafter2dBase::PutBorder(const PWCore::ElementDrawInfo& info, const PWCore::Attributes& attributes)
{
    PutBorder(PWCore::ElementDrawInfo(info), PWCore::Attributes(attributes));
}

void Drafter2dBase::PutBorder(PWCore::ElementDrawInfo&& info, PWCore::Attributes&& attributes)
{
    // The outline skips ClassifyEntry: its flags choose no layer and it is not entered in all_.
    // With borderOnTop the same entry sits in two layers.
    DraftEntry& entry = AddEntry(std::move(info), std::move(attributes));
    outline_.push_back(&entry);
    if (options_.borderOnTop)
        outlineOnTop_.push_back(&entry);
}

void Drafter2dBase::PutWithView(const PWCore::ElementDrawInfo& info, const PWCore::Attributes& attributes)
{
    // Deliberately uses the taking-over form of PutBorder, since a kind may let the copying form
    // change the colour under prints as well.
    PutBorder(PWCore::ElementDrawInfo(info), PWCore::Attributes(attributes));
}

DraftEntry& Drafter2dBase::AddEntry(PWCore::ElementDrawInfo&& info, PWCore::Attributes&& attributes)
{
    return pending_.emplace_back(DraftEntry{std::move(info), std::move(attributes)});
}

void Drafter2dBase::ClassifyEntry(DraftEntry& entry)
{
    // The first matching test decides, so their order is a rule: a printed help element counts as
    // help, and an engraving on the reverse side goes to reverse_, not engravings_. Apart from
    // all_, an entry lands in at most one layer.
    const PWCore::ElementDrawInfo& info = entry.info;
    const std::int32_t bits = info.displayFlags.bits;
    if (options_.referenceCrosses)
        all_.push_back(&entry);
    if (bits & HelpElement) {
        // With help elements off, the entry still ends in this branch and does not slip into one
        // of the layers below.
        if (options_.drawHelpElements)
            help_.push_back(&entry);
    } else if (options_.drawPrints && (bits & Printed)) {
        (std::holds_alternative<PWCore::DecorationGraphic>(info.decoration) ? pdfPrints_ : prints_).push_back(&entry);
    } else if ((bits & MilledAfterwards) && !(bits & Engraved)) {
        // An element that is both milled afterwards and engraved does not come here; the
        // residual-edge, side and engraving tests below place it.
        milledAfterwards_.push_back(&entry);
    } else if (options_.drawResidualEdges && IsResidual(info.shape.front)) {
        residualEdges_.push_back(&entry);
    } else if (info.displayFlags.side == 1) {
        reverse_.push_back(&entry);
    } else if (bits & Engraved) {
        engravings_.push_back(&entry);
    } else {
        (info.shape.depth < 0 ? through_ : milled_).push_back(&entry);
    }
}

void Drafter2dBase::Clear()
{
    // The layers hold plain pointers into pending_, so they must be emptied together with it. A
    // new layer has to be added to this list, or it would keep dangling pointers.
    for (Layer* layer : {&outline_, &help_, &pdfPrints_, &prints_, &engravings_, &milled_, &reverse_,
                         &milledAfterwards_, &through_, &residualEdges_, &outlineOnTop_, &all_})
        layer->clear();
    pending_.clear();
}

std::any Drafter2dBase::GetResult()
{
    // The one change a result makes: the milled layer by depth. A stable
    // sort keeps equal depths in put order, so every call gives the same.
    std::stable_sort(milled_.begin(), milled_.end(), [](const DraftEntry* a, const DraftEntry* b) {
        return a->info.shape.depth < b->info.shape.depth;
    });

    DraftedDrawings result;
    if (options_.drawSurfaces)
        for (const DraftEntry* entry : outline_)
            result.emplace_back(MakeBorderDrawing(entry->info), entry->attributes);
    AppendLayer(result, help_);
    // PDF prints bypass SurfaceToPrintables: they yield their page picture alone, without edges,
    // surfaces or symbol. The mask removes the alpha byte from the colour handed to the virtual
    // method.
    for (const DraftEntry* entry : pdfPrints_)
        result.emplace_back(Drawing(MakePdfPrintable(entry->info, panelColor_ & 0xFFFFFFu), entry->info.deformation),
                            entry->attributes);
    AppendLayer(result, prints_);
    AppendLayer(result, engravings_);
    AppendOutlineEdges(result);
    AppendLayer(result, milled_);
    AppendLayer(result, reverse_);
    AppendLayer(result, milledAfterwards_);
    AppendLayer(result, through_);
    AppendResidualEdges(result);
    AppendOutlineOnTop(result);
    AppendReferenceCrosses(result);
    return result;
}

std::vector<Drawing> Drafter2dBase::GetDrawings()
{
    // GetResult is virtual, and an override has to return a DraftedDrawings too, otherwise this
    // cast throws std::bad_any_cast. The result is a fresh object, so its drawings can be moved
    // out below.
    DraftedDrawings result = std::any_cast<DraftedDrawings>(GetResult());
    std::vector<Drawing> drawings;
    drawings.reserve(result.size());
    for (auto& [drawing, attributes] : result)
        drawings.push_back(std::move(drawing));
    return drawings;
}

void Drafter2dBase::AppendLayer(DraftedDrawings& result, const Layer& layer) const
{
    // An element without a drawing leaves no gap, so positions in the result do not match put
    // order or element counts. The attributes are copied, which keeps the entry usable for the
    // next call.
    for (const DraftEntry* entry : layer)
        if (std::optional<Drawing> drawing = SurfaceToPrintables(*entry))
            result.emplace_back(std::move(*drawing), entry->attributes);
}

void Drafter2dBase::AppendOutlineOnTop(DraftedDrawings& result) const
{
    // Builds the outline's body a second time and restyles it, so this line appears even when
    // drawSurfaces has left the body itself out.
    for (const DraftEntry* entry : outlineOnTop_) {
        Drawing drawing = MakeBorderDrawing(entry->info);
        if (drawing.items.empty())
            continue;
        auto* path = std::get_if<FancyPath>(&drawing.items.front());
        if (!path)
            continue;
        // These three fields replace whatever the table and the PanelOutline override gave; the
        // colours from both remain.
        path->style.LineStyle = 1;
        path->style.FillStyle = 1;
        path->style.lineWidth = -1.0;
        result.emplace_back(std::move(drawing), entry->attributes);
    }
}

void Drafter2dBase::SetStyleOverride(StyleType type, const FancyPath::Style& style)
{
    styleOverrides_[type] = style;
}

FancyPath::Style Drafter2dBase::GetStyle(StyleType type) const
{
    const auto found = styles_.find(type);
    if (found == styles_.end())
        throw Bug(wxString::Format("Missing style information for StyleType %u", static_cast<unsigned>(type)));
    return found->second;
}

void Drafter2dBase::ApplyStyleOverride(StyleType type, FancyPath::Style& style) const
{
    const auto found = styleOverrides_.find(type);
    if (found == styleOverrides_.end())
        return;
    // Each field has a value that means "keep the kind's own". For colours it is 0x00FFFFFF, so
    // opaque white, 0xFFFFFFFF, does take effect.
    const FancyPath::Style& override = found->second;
    constexpr std::uint32_t noColour = StyleColour(255, 255, 255, 0);
    if (override.LineStyle != 5)
        style.LineStyle = override.LineStyle;
    if (override.FillStyle != 3)
        style.FillStyle = override.FillStyle;
    if (override.LineColor != noColour)
        style.LineColor = override.LineColor;
    if (override.FillColor != noColour)
        style.FillColor = override.FillColor;
    // The width has no such value: an override meant to change only a colour must still carry the
    // wanted width.
    style.lineWidth = override.lineWidth;
}

std::optional<DrawingItem> Drafter2dBase::DrawFancyPath(const SurfaceVar& surface, const PWCore::DisplayFlags& flags,
                                                        std::int32_t depth, bool hasColour, std::uint32_t colour) const
{
    const bool printed = (flags.bits & Printed) != 0;
    // Printed and other surfaces hang on different switches. A printed element with prints off is
    // still sorted into an ordinary layer, but gets no surface item here.
    if (printed ? !options_.drawPrints : !options_.drawSurfaces)
        return std::nullopt;
    // The kind's style comes first and the override second, so the override has the last word.
    FancyPath::Style style = GetSurfaceStyle(surface, flags, depth, hasColour, colour);
    ApplyStyleOverride(StyleType::Area, style);
    FancyPath path(SurfaceToPaths(surface), style, Transformation());
    if (!printed)
        return DrawingItem(std::move(path));
    // The colour beneath a print is white when the element asks for a white underprint, otherwise
    // the panel colour.
    const std::array<std::uint8_t, 3> under =
        (flags.bits & WhiteUnderprint) ? std::array<std::uint8_t, 3>{255, 255, 255} : ColourBytes(panelColor_);
    return DrawingItem(Printable<FancyPath>(under, options_.printOpacity, !(flags.bits & PrintWhite),
                                            (flags.bits & WhiteUnderprint) != 0, std::move(path)));
}

Drawing Drafter2dBase::MakeBorderDrawing(const PWCore::ElementDrawInfo& info) const
{
    Drawing drawing(info.deformation);
    // An outline without surfaces has no body to draw.
    if (info.shape.surfaces.empty())
        return drawing;
    // Reached only when there is a surface, so an empty outline does not fail in a kind that lacks
    // a PanelOutline style. Any surface after the first is ignored.
    FancyPath::Style style = GetStyle(StyleType::PanelOutline);
    ApplyStyleOverride(StyleType::PanelOutline, style);
    drawing.Append(FancyPath({Outline(info.shape.surfaces.front())}, style, Transformation()));
    return drawing;
}

std::optional<Drawing> Drafter2dBase::SurfaceToPrintables(const DraftEntry& entry) const
{
    const PWCore::ElementDrawInfo& info = entry.info;
    const PWCore::DisplayFlags& flags = info.displayFlags;
    if ((flags.bits & HelpElement) && !options_.drawHelpElements)
        return std::nullopt;
    Drawing drawing(info.deformation);

    const auto* single = std::get_if<std::uint32_t>(&info.decoration);
    const auto* list = std::get_if<std::vector<std::uint64_t>>(&info.decoration);
    // An empty colour list counts as no colour, which also keeps the modulo below from dividing by
    // zero.
    const bool hasColour = single || (list && !list->empty());
    for (std::size_t i = 0; i < info.shape.surfaces.size(); ++i) {
        const SurfaceVar& surface = info.shape.surfaces[i];
        // Both edges are made for each surface, ahead of the surface's own item and regardless of
        // whether DrawFancyPath yields one.
        EdgeItems front = MakeEdgeDrawing(surface, flags, info.shape.front, StyleType::EdgeFront, false,
                                          info.shape.frontBevelSurfaces);
        EdgeItems bottom = MakeEdgeDrawing(surface, flags, info.shape.back, StyleType::EdgeBottom, false,
                                           info.shape.backBevelSurfaces);
        // On the reverse side the two edges trade places, so the bottom edge's items are appended
        // before the front edge's.
        if (flags.side == 1)
            std::swap(front, bottom);
        // Both first items go in before both second ones, so with split fills neither edge's fill
        // follows the other's outline.
        for (std::optional<FancyPath>* item : {&front.first, &bottom.first, &front.second, &bottom.second})
            if (*item)
                drawing.Append(std::move(**item));
        // One colour serves all surfaces, while a list is repeated in turn: with two colours,
        // surfaces 0 to 4 take colours 0, 1, 0, 1, 0. The zero is a mere filler when hasColour is
        // false.
        std::uint32_t colour = 0;
        if (single)
            colour = DrafterColours::StyleWordOfDecoration(*single);
        else if (hasColour)
            colour = DrafterColours::StyleWordOfDecoration((*list)[i % list->size()]);
        if (std::optional<DrawingItem> item = DrawFancyPath(surface, flags, info.shape.depth, hasColour, colour))
            drawing.Append(std::move(*item));
    }
    // A missing symbol or one of another type makes the cast give null and adds nothing.
    // DraftSymbol returns its own drawing, which lives until the loop ends, so moving its items
    // out leaves the element's symbol intact.
    if (options_.drawSymbols)
        if (const auto* symbol = dynamic_cast<const PWCore::DrawingSymbol*>(info.symbol.get()))
            for (DrawingItem& item : DraftSymbol(symbol->drawing, flags).items)
                drawing.Append(std::move(item));
    return drawing;
}

Drawing Drafter2dBase::DraftSymbol(const Drawing& symbol, const PWCore::DisplayFlags&) const
{
    return symbol;
}

Printable<PdfImage> Drafter2dBase::MakePdfPrintable(const PWCore::ElementDrawInfo& info, std::uint32_t colour) const
{
    // Entries from the pdfPrints_ layer always hold a graphic, so for them only a missing picture
    // can throw. The error then ends the whole GetResult call, not just this element.
    const auto* graphic = std::get_if<PWCore::DecorationGraphic>(&info.decoration);
    // A graphic without its page picture has nothing to print either.
    if (!graphic || !graphic->image)
        throw Bug("Expected PdfPainting but wasn't.");
    const std::int32_t bits = info.displayFlags.bits;
    return Printable<PdfImage>(ColourBytes(colour), options_.printOpacity, !(bits & PrintWhite),
                               (bits & WhiteUnderprint) != 0, *graphic->image);
}

} // namespace Halvorn
