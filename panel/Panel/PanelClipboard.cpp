// Pasting a clipboard image (the memory form of the panel file) into the
// panel: the elements become new elements of this panel, moved away from
// equal ones, in one undo step.
#include "IO/MaterialList.h"
#include "Panel/Elements/Border.h"
#include "Panel/Model/Element.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/Model/PanelFileReader.h"
#include "Panel/Platte.h"
#include "Panel/UndoStep.h"

#include <wx/intl.h>
#include <wx/log.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Halvorn::PWCore {

namespace {

// Elements closer than this (micrometres) count as equal.
constexpr std::int32_t EqualTolerance = 10;
// A paste onto an equal element moves by this much on both axes.
constexpr long PasteOffset = 10000;

// The panel's elements by the cell of their position, the cells one more
// than the tolerance wide: an element within the tolerance of a point lies
// in the point's cell or one of its eight neighbours. Equal elements are
// within the tolerance of each other's position.
class ElementsByCell {
public:
    // The top-level elements from first on.
    explicit ElementsByCell(const Element* first)
    {
        for (const Element* e = first; e; e = e->GetNext()) {
            const Element::Position p = e->GetPosition();
            cells_[Key(Cell(p.x), Cell(p.y))].push_back(e);
        }
    }
    // Whether some element is equal to the element within the tolerance.
    bool HoldsEqualOf(const Element& element) const
    {
        const Element::Position p = element.GetPosition();
        const long cx = Cell(p.x), cy = Cell(p.y);
        for (long x = cx - 1; x <= cx + 1; ++x)
            for (long y = cy - 1; y <= cy + 1; ++y) {
                const auto found = cells_.find(Key(x, y));
                if (found == cells_.end())
                    continue;
                for (const Element* e : found->second)
                    if (element.IsEqual(*e, EqualTolerance))
                        return true;
            }
        return false;
    }

private:
    static long Cell(long coordinate)
    {
        constexpr long width = EqualTolerance + 1;
        // Rounded down, also below zero.
        return coordinate >= 0 ? coordinate / width : -((-coordinate + width - 1) / width);
    }
    // Two cells may share a key: the test of equality tells their elements
    // apart.
    static std::uint64_t Key(long x, long y)
    {
        return static_cast<std::uint64_t>(x) * 0x9E3779B97F4A7C15u ^ static_cast<std::uint64_t>(y);
    }
    std::unordered_map<std::uint64_t, std::vector<const Element*>> cells_;
};

} // namespace

void Platte::PasteClipboard(const std::uint8_t* image, std::size_t size, PanelInfoBlock* block, bool& helpPasted,
                            bool& graphicsSkipped)
{
    helpPasted = false;
    graphicsSkipped = false;
    if (!image || size == 0) {
        wxLogWarning("%s", wxGetTranslation(L"Die Daten in der Zwischenablage sind ungültig."));
        return;
    }
    TCodeRead reader(image, size);
    ClearSelection(0);
    const std::int32_t count = reader.GetCount();
    PanelInfoBlock scratch{};
    reader.ReadPanelInfo(block ? block : &scratch);
    files_.ResetLoadIndices();

    const Border* outline = GetBorder();
    // Without outline or material list nothing tells that the material
    // cannot be printed.
    const bool printable =
        !outline || !outline->GetMaterials() || outline->GetMaterials()->IsMaterialPrintable(outline->GetMaterial());

    // Owned here until inserted: an error while reading destroys what was
    // read so far.
    std::vector<std::unique_ptr<Element>> kept;
    for (std::int32_t i = 0; i < count; ++i) {
        std::unique_ptr<Element> element = ReadElement(*this, reader);
        const std::uint32_t type = element->GetType();
        if (type == ElementTypeNumber::Border)
            continue;
        if (!printable && type == ElementTypeNumber::GraphItem) {
            graphicsSkipped = true;
            continue;
        }
        if (element->GetFlags() & ElementFlags::HelpElement)
            helpPasted = true;
        kept.push_back(std::move(element));
    }
    if (kept.empty())
        return;

    // Away from equal elements: every kept element moves while the current
    // one meets an equal element, which is then looked for anew.
    const ElementsByCell onPanel(GetFirstElement());
    for (std::size_t i = 0; i < kept.size();) {
        if (!onPanel.HoldsEqualOf(*kept[i])) {
            ++i;
            continue;
        }
        const Element::Position before = kept[i]->GetPosition();
        for (const std::unique_ptr<Element>& element : kept) {
            const Element::Position p = element->GetPosition();
            element->SetPosition(Element::Position(p.x + PasteOffset, p.y + PasteOffset));
        }
        // An element that does not move (a group without members) never
        // gets away from its equal: the next one is taken.
        if (kept[i]->GetPosition() == before)
            ++i;
    }

    std::vector<Element*> elements;
    for (const std::unique_ptr<Element>& element : kept)
        elements.push_back(element.get());
    auto step = std::make_unique<UndoStep>(elements, weak_from_this());
    for (std::unique_ptr<Element>& element : kept)
        element.release();
    step->InsertPasted();
    AddUndo(std::move(step));
    UpdateExtents(Halvorn::Box());
}

} // namespace Halvorn::PWCore
