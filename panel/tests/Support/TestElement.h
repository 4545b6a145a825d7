// A small element class for the tests of the element model: type 3 unless
// told otherwise, with edge machining and no record part of its own, whose
// one surface is the bounded rectangle (-1, -2)-(3, 4) mm.
#pragma once

#include "Panel/Model/Element.h"
#include "Panel/Platte.h"
#include "Paths/Path.h"
#include "Surfaces/BoundedSurface.h"
#include "TestSettings.h"

#include <memory>
#include <ostream>
#include <utility>
#include <vector>

namespace Halvorn {
// Micrometre points as "(x, y)" in test messages.
inline void PrintTo(const Point<long, 3u>& p, std::ostream* out)
{
    *out << "(" << p.x << ", " << p.y << ")";
}
} // namespace Halvorn

namespace PanelTest {

inline Halvorn::SurfaceUnion RectangleSurface(double left, double bottom, double right, double top)
{
    return Halvorn::BoundedSurface(Halvorn::Path(Halvorn::Rect<double, 0u>({left, bottom}, {right, top})));
}

class TestElement : public Halvorn::PWCore::Element {
public:
    explicit TestElement(std::weak_ptr<Halvorn::PWCore::ElementPanel> panel = {}, std::int32_t type = 3)
        : Element(type, std::move(panel)), surfaces{RectangleSurface(-1, -2, 3, 4)}
    {
    }

    bool CopyData(const Element& source) override
    {
        const auto* other = dynamic_cast<const TestElement*>(&source);
        if (!other)
            return false;
        surfaces = other->surfaces;
        return true;
    }
    bool CanEdgeMachining() const override { return edgeMachining; }
    bool IsScalable() const override { return scalable; }
    bool IsFreelyScalable() const override { return freelyScalable; }
    void Scale(double x, double y) override { scales.emplace_back(x, y); }
    std::vector<Halvorn::SurfaceUnion> GetSurfaces() const override { return surfaces; }
    void Update() override
    {
        ++updates;
        Element::Update();
    }

    std::vector<Halvorn::SurfaceUnion> surfaces;
    bool edgeMachining = true;
    bool scalable = false;
    bool freelyScalable = true;
    std::vector<std::pair<double, double>> scales;
    int updates = 0;
};

// A panel owned by a shared pointer, as every panel is.
inline std::shared_ptr<Halvorn::PWCore::Platte> MakePanel()
{
    return std::make_shared<Halvorn::PWCore::Platte>(TestSettings());
}

} // namespace PanelTest
