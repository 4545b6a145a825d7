// Printed drawing items: a styled path, a PDF page picture or a group of
// pictures with the values that say how the print sits on the panel: the
// colour it is printed on, how strongly it covers that colour and how white
// is handled.
#pragma once

#include "Drawing/FancyPath.h"
#include "Geometry/Rect.h"
#include "Geometry/Transformation.h"
#include "Paths/PdfImage.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace Halvorn {

class PrintableBase {
public:
    // The colour under the print (red, green, blue), the opacity (0 to 1),
    // whether pure white is no ink (it becomes transparent when printed) and
    // whether the item is printed on white instead of on the colour.
    PrintableBase(const std::array<std::uint8_t, 3>& color_, double opacity_, bool whiteTransparent_,
                  bool againstWhite_)
        : color(color_), opacity(opacity_), whiteTransparent(whiteTransparent_), againstWhite(againstWhite_)
    {
    }

    // The axis-aligned box of the item placed by the given transformation,
    // or by the item's own when none is given (the given one replaces the
    // item's own, it is not combined with it).
    virtual Rect<double, 0u> GetBoundingBox(
        const std::optional<Transformation>& transformation = std::nullopt) const = 0;
    virtual ~PrintableBase() = default;

    // True when both are printed alike: the same colour byte for byte,
    // opacities a and b with |a - b| < 0.01 (1 + max(|a|, |b|)), and the
    // same two flags.
    bool SameStyle(const PrintableBase& other) const;
    // True when the two boxes, each in its own placement, overlap (touching
    // boxes overlap).
    bool BoundsOverlap(const PrintableBase& other) const;

    std::array<std::uint8_t, 3> color{255, 255, 255};
    double opacity = 1.0;
    bool whiteTransparent = false;
    bool againstWhite = false;

protected:
    PrintableBase(const PrintableBase&) = default;
    PrintableBase& operator=(const PrintableBase&) = default;
};

// The box of a printed item of its kind (a styled path or one picture).
Rect<double, 0u> PrintedItemBox(const FancyPath& path, const std::optional<Transformation>& transformation);
Rect<double, 0u> PrintedItemBox(const PdfImage& image, const std::optional<Transformation>& transformation);

// One printed item: a FancyPath or a PdfImage.
template <class T>
class Printable : public PrintableBase {
public:
    // Printed on opaque white at full opacity, white kept as ink.
    explicit Printable(T item_) : Printable({255, 255, 255}, 1.0, false, false, std::move(item_)) {}
    Printable(const std::array<std::uint8_t, 3>& color_, double opacity_, bool whiteTransparent_, bool againstWhite_,
              T item_)
        : PrintableBase(color_, opacity_, whiteTransparent_, againstWhite_), item(std::move(item_))
    {
    }
    // The print values of another printable with this item.
    Printable(const PrintableBase& print, T item_) : PrintableBase(print), item(std::move(item_)) {}
    Printable(const Printable&) = default;
    Printable(Printable&&) = default;
    Printable& operator=(const Printable&) = default;
    Printable& operator=(Printable&&) = default;

    // The item's box: FancyPath::GetBoundingBox or PdfImage::BoundingBox.
    Rect<double, 0u> GetBoundingBox(const std::optional<Transformation>& transformation = std::nullopt) const override
    {
        return PrintedItemBox(item, transformation);
    }

    T item;
};

// Several pictures printed with the same values.
template <class T>
class PrintableGroup : public PrintableBase {
public:
    // Printed on opaque white at full opacity, white kept as ink.
    explicit PrintableGroup(std::vector<T> items_)
        : PrintableGroup({255, 255, 255}, 1.0, false, false, std::move(items_))
    {
    }
    PrintableGroup(const std::array<std::uint8_t, 3>& color_, double opacity_, bool whiteTransparent_,
                   bool againstWhite_, std::vector<T> items_)
        : PrintableBase(color_, opacity_, whiteTransparent_, againstWhite_), items(std::move(items_))
    {
    }
    // The print values of another printable with these items.
    PrintableGroup(const PrintableBase& print, std::vector<T> items_) : PrintableBase(print), items(std::move(items_))
    {
    }
    PrintableGroup(const PrintableGroup&) = default;
    PrintableGroup(PrintableGroup&&) = default;
    PrintableGroup& operator=(const PrintableGroup&) = default;
    PrintableGroup& operator=(PrintableGroup&&) = default;

    // The union of the pictures' boxes, each placed by the given
    // transformation or its own; the zero rectangle without pictures.
    Rect<double, 0u> GetBoundingBox(const std::optional<Transformation>& transformation = std::nullopt) const override
    {
        if (items.empty())
            return {};
        Rect<double, 0u> box = OrderedBox(PrintedItemBox(items.front(), transformation));
        for (std::size_t i = 1; i < items.size(); ++i) {
            const Rect<double, 0u> next = PrintedItemBox(items[i], transformation);
            box.Extend(next.first);
            box.Extend(next.second);
        }
        return box;
    }

    std::vector<T> items;

private:
    static Rect<double, 0u> OrderedBox(const Rect<double, 0u>& b)
    {
        return Rect<double, 0u>({b.Left(), b.Bottom()}, {b.Right(), b.Top()});
    }
};

} // namespace Halvorn
