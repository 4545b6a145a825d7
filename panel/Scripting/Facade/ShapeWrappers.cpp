/*
 * Makes the line, rectangle and ellipse wrappers and maps their sizes to property keys of an
 * engraving element. Each constructor takes a new element first, then writes the values it was
 * given and applies the name last. Sizes are millimetres on the script side and thousandths in the
 * model, converted by the scaled property functions.
 */
#include "Scripting/Facade/ShapeWrappers.h"

#include "Panel/Elements/GravurItem.h"
#include "Scripting/Facade/ScriptProperties.h"
#include "Scripting/Facade/ScriptSession.h"
#include "Scripting/Facade/ScriptUnits.h"

namespace Scripting {

namespace {

// A new engraved shape of the kind for the current script panel.
std::unique_ptr<Halvorn::PWCore::Element> NewShape(ScriptSession& session, std::int32_t kind)
{
    auto item = std::make_unique<Halvorn::PWCore::GravurItem>(PanelForNewElement(session));
    item->SetGravurShape(kind);
    return item;
}

// The automatic tool, then the line width.
void WriteLineWidth(Element& wrapper, double width)
{
    // Because of this, setting a line width also discards a tool chosen earlier.
    wrapper.SetTool(-1);
    SetScaledProperty(*wrapper.element, "LineWidth", width);
}

} // namespace

Line::Line(ScriptSession& session, const wxString& name_, double length, double angle, double lineWidth)
    : Element(session, ScriptElementType::Line, name_)
{
    // The setters below write through the element pointer, so the new element has to be taken
    // before them.
    TakeNewElement(NewShape(session, Halvorn::PWCore::GravurShape::Line));
    if (IsGiven(length))
        SetLength(length);
    // A value of -1 leaves the property as the new element has it, so an angle of -1 counts as not
    // given while -1.5 is written.
    if (IsGiven(angle))
        SetAngle(angle);
    if (IsGiven(lineWidth))
        SetWidth(lineWidth);
    ApplyName();
}

double Line::Length() const
{
    return GetScaledProperty(*element, "Length");
}

void Line::SetLength(double length)
{
    SetScaledProperty(*element, "Length", length);
}

double Line::Width() const
{
    return GetScaledProperty(*element, "LineWidth");
}

void Line::SetWidth(double width)
{
    WriteLineWidth(*this, width);
}

Rectangle::Rectangle(ScriptSession& session, const wxString& name_, double width, double height, bool fill,
                     double lineWidth, double cornerRadius)
    : Element(session, ScriptElementType::Rectangle, name_)
{
    TakeNewElement(NewShape(session, Halvorn::PWCore::GravurShape::Rectangle));
    if (IsGiven(height))
        SetHeight(height);
    if (IsGiven(width))
        SetWidth(width);
    // Fill is written in each case, since a bool has no value that means absent. No pending writes
    // are open here, so the fill, the line width and the corner radius are each applied and
    // validated on their own, in this order.
    SetIntProperty(*element, "Fill", fill ? 1 : 0);
    if (IsGiven(lineWidth))
        SetLineWidth(lineWidth);
    if (IsGiven(cornerRadius))
        SetCornerRadius(cornerRadius);
    ApplyName();
}

double Rectangle::LineWidth() const
{
    return GetScaledProperty(*element, "LineWidth");
}

void Rectangle::SetLineWidth(double width)
{
    WriteLineWidth(*this, width);
}

double Rectangle::CornerRadius() const
{
    return GetScaledProperty(*element, "CornerR");
}

void Rectangle::SetCornerRadius(double radius)
{
    SetScaledProperty(*element, "CornerR", radius);
}

Ellipse::Ellipse(ScriptSession& session, const wxString& name_, double width, double height, bool fill,
                 double lineWidth)
    : Element(session, ScriptElementType::Ellipse, name_)
{
    TakeNewElement(NewShape(session, Halvorn::PWCore::GravurShape::Ellipse));
    {
        // Collects the writes so that height, width, fill and line width are validated together,
        // not against a half-set ellipse. The block ends the collecting before ApplyName runs.
        PendingWrites writes;
        if (IsGiven(height))
            SetHeight(height);
        if (IsGiven(width))
            SetWidth(width);
        SetIntProperty(*element, "Fill", fill ? 1 : 0);
        if (IsGiven(lineWidth))
            SetLineWidth(lineWidth);
        // Must stay inside the block: the destructor of writes drops the list unapplied, and the
        // ellipse would keep its initial values.
        CommitPendingWrites(*element);
    }
    ApplyName();
}

double Ellipse::LineWidth() const
{
    // The stored integer divided by 1000, so 500 reads as 0.5.
    return GetScaledProperty(*element, "LineWidth");
}

void Ellipse::SetLineWidth(double width)
{
    WriteLineWidth(*this, width);
}

} // namespace Scripting
