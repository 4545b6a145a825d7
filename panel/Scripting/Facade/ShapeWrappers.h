// The wrappers of the engraved line, rectangle and ellipse (one engraved
// shape element of kind 1, 2 or 3), with the operations of their script
// classes. Lengths are millimetres, written by key rounded to micrometres. Every
// line width is preceded by the automatic tool (SetTool -1).
#pragma once

#include "Scripting/Facade/ScriptElement.h"

namespace Scripting {

class ScriptSession;

class Line : public Element {
public:
    // A new line for the current script panel: "Length" and the angle
    // unless -1, the automatic tool and "LineWidth" unless -1, each
    // validated alone; then ApplyName. (The script constructor passes the
    // line width 1.)
    Line(ScriptSession& session, const wxString& name, double length, double angle, double lineWidth);
    Line(ScriptSession& session, Halvorn::PWCore::Element* existingElement) : Element(session, existingElement) {}

    double Length() const;
    void SetLength(double length);
    // The stroke's width ("LineWidth"), not the element's.
    double Width() const;
    void SetWidth(double width);
};

class Rectangle : public Element {
public:
    // A new rectangle: height, then width unless -1, "Fill", the automatic
    // tool and "LineWidth" unless -1, "CornerR" unless -1, each validated
    // alone; then ApplyName.
    Rectangle(ScriptSession& session, const wxString& name, double width, double height, bool fill, double lineWidth,
              double cornerRadius);
    Rectangle(ScriptSession& session, Halvorn::PWCore::Element* existingElement) : Element(session, existingElement) {}

    double LineWidth() const;
    void SetLineWidth(double width);
    double CornerRadius() const;
    void SetCornerRadius(double radius);
};

class Ellipse : public Element {
public:
    // A new ellipse: height and width unless -1, "Fill", the automatic tool
    // and "LineWidth" unless -1, validated together; then ApplyName.
    Ellipse(ScriptSession& session, const wxString& name, double width, double height, bool fill, double lineWidth);
    Ellipse(ScriptSession& session, Halvorn::PWCore::Element* existingElement) : Element(session, existingElement) {}

    double LineWidth() const;
    void SetLineWidth(double width);
};

} // namespace Scripting
