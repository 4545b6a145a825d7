/*
 * Maps a panel element to its script element type and builds the matching wrapper around it. Both
 * public entry points go through TypeOf, which reads the element's type number and, for engraved
 * shapes and bolts, looks into the element itself. TypeOf logs nothing, so each caller words its
 * own warning for a type without a script class. A new script class needs a case in TypeOf and
 * another in MakeElementFromElement.
 */
#include "Scripting/Facade/ElementWrapping.h"

#include "Panel/Elements/Bolt.h"
#include "Panel/Elements/GravurItem.h"
#include "Panel/Model/Element.h"
#include "Panel/Model/ElementFlags.h"
#include "Scripting/Engine/ScriptError.h"
#include "Scripting/Facade/ElementWrappers.h"

#include <wx/log.h>

namespace Scripting {

namespace {

namespace Type = Halvorn::PWCore::ElementTypeNumber;

// TypeOf handles 100 like HPGLGravur and 101 like DXFContour.
constexpr std::uint32_t HpglFileType = 100;
constexpr std::uint32_t ContourFileType = 101;

// The type of an element of a type that has a script class; None for the
// others. Throws for an engraved shape of an unknown kind.
std::int32_t TypeOf(const Halvorn::PWCore::Element& element, const char* unsupportedShape)
{
    // The error text comes from the caller, so that the exception names the function that was
    // called.
    switch (element.GetType()) {
    case Type::Group:
        return ScriptElementType::Group;
    case Type::Hole:
        return ScriptElementType::DrillHole;
    case Type::RectHole:
        return ScriptElementType::RectHole;
    case Type::Plane:
        return ScriptElementType::Cavity;
    case Type::TextGravur:
        return ScriptElementType::TextEngraving;
    case Type::HPGLGravur:
    case HpglFileType:
        return ScriptElementType::HpglEngraving;
    case Type::DHole:
        return ScriptElementType::DHole;
    case Type::GravurItem: {
        const auto* item = dynamic_cast<const Halvorn::PWCore::GravurItem*>(&element);
        // Line, rectangle and ellipse share one panel type, so the shape has to decide. An
        // unmatched shape throws here instead of giving None, and therefore never reaches the
        // callers' warnings.
        switch (item ? item->GetGravurShape() : 0) {
        case Halvorn::PWCore::GravurShape::Line:
            return ScriptElementType::Line;
        case Halvorn::PWCore::GravurShape::Rectangle:
            return ScriptElementType::Rectangle;
        case Halvorn::PWCore::GravurShape::Ellipse:
            return ScriptElementType::Ellipse;
        default:
            throw ScriptError(unsupportedShape);
        }
    }
    case Type::SlotCircle:
        return ScriptElementType::CurvedSlot;
    case Type::DXFContour:
    case ContourFileType:
        return ScriptElementType::DxfContour;
    case Type::Bolt: {
        const auto* bolt = dynamic_cast<const Halvorn::PWCore::Bolt*>(&element);
        // A failed cast leaves the identifier empty, which is no press nut, so the element counts
        // as a plain bolt.
        const wxString typeId = bolt ? bolt->GetTypeId() : wxString();
        if (IsPressNutType(typeId))
            return ScriptElementType::PressNut;
        return ScriptElementType::Bolt;
    }
    case Type::GraphItem:
        return ScriptElementType::PrintGraphic;
    default:
        return ScriptElementType::None;
    }
}

// Each class named in the switch below must derive from Element and have a constructor that takes
// a session and an existing element.
template <class Wrapper>
std::unique_ptr<Element> Wrap(ScriptSession& session, Halvorn::PWCore::Element* element)
{
    return std::make_unique<Wrapper>(session, element);
}

} // namespace

bool IsPressNutType(const wxString& typeId)
{
    // The length is tested first because length() - 2 would wrap around for shorter texts. "M3N5"
    // has its "N" at index 2 of 4 and matches; "M3N" has "3" in that place and does not, nor does
    // "N" alone.
    return typeId.length() >= 2 && typeId[typeId.length() - 2] == 'N';
}

std::int32_t EltyFromElement(const Halvorn::PWCore::Element& element)
{
    const std::int32_t type = TypeOf(element, "EltyFromElement(): unsupported engraving item type");
    // For None the warning is logged and the value still returned, so callers have to expect it.
    if (type == ScriptElementType::None)
        wxLogWarning("EltyFromElement(): unsupported element type %d", static_cast<int>(element.GetType()));
    return type;
}

std::unique_ptr<Element> MakeElementFromElement(ScriptSession& session, Halvorn::PWCore::Element* element)
{
    // The outline is sorted out before TypeOf, which gives None for it and would lead to the
    // warning in the default branch. EltyFromElement has no such test and does log it.
    if (element == nullptr || element->GetType() == Type::Border)
        return nullptr;
    // Bolt and PressNut wrap the same panel type; TypeOf has already told them apart by the
    // identifier.
    switch (TypeOf(*element, "MakeElementFromElement(): unsupported engraving item type")) {
    case ScriptElementType::DrillHole:
        return Wrap<DrillHole>(session, element);
    case ScriptElementType::RectHole:
        return Wrap<RectHole>(session, element);
    case ScriptElementType::DHole:
        return Wrap<DHole>(session, element);
    case ScriptElementType::CurvedSlot:
        return Wrap<CurvedSlot>(session, element);
    case ScriptElementType::Cavity:
        return Wrap<Cavity>(session, element);
    case ScriptElementType::DxfContour:
        return Wrap<DxfContour>(session, element);
    case ScriptElementType::TextEngraving:
        return Wrap<TextEngraving>(session, element);
    case ScriptElementType::HpglEngraving:
        return Wrap<HpglEngraving>(session, element);
    case ScriptElementType::Line:
        return Wrap<Line>(session, element);
    case ScriptElementType::Rectangle:
        return Wrap<Rectangle>(session, element);
    case ScriptElementType::Ellipse:
        return Wrap<Ellipse>(session, element);
    case ScriptElementType::Group:
        return Wrap<Group>(session, element);
    case ScriptElementType::Bolt:
        return Wrap<Bolt>(session, element);
    case ScriptElementType::PressNut:
        return Wrap<PressNut>(session, element);
    case ScriptElementType::PrintGraphic:
        return Wrap<PrintGraphic>(session, element);
    // Reached for None, and also for a script type that TypeOf answers but that has no case here.
    default:
        wxLogWarning("MakeElementFromElement(): unsupported element type %d", static_cast<int>(element->GetType()));
        return nullptr;
    }
}

} // namespace Scripting
