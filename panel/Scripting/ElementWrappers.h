// The fifteen element wrappers, one per script element class. Each knows
// its script element type; a wrapper of an existing element takes the type
// of the element (EltyFromElement).
#pragma once

#include "Scripting/ScriptElement.h"

namespace Scripting {

class DrillHole : public Element {
public:
    explicit DrillHole(const wxString& name) : Element(ScriptElementType::DrillHole, name) {}
    explicit DrillHole(Halvorn::PWCore::Element* existingElement) : Element(existingElement) {}
};

class RectHole : public Element {
public:
    explicit RectHole(const wxString& name) : Element(ScriptElementType::RectHole, name) {}
    explicit RectHole(Halvorn::PWCore::Element* existingElement) : Element(existingElement) {}
};

class DHole : public Element {
public:
    explicit DHole(const wxString& name) : Element(ScriptElementType::DHole, name) {}
    explicit DHole(Halvorn::PWCore::Element* existingElement) : Element(existingElement) {}
};

class CurvedSlot : public Element {
public:
    explicit CurvedSlot(const wxString& name) : Element(ScriptElementType::CurvedSlot, name) {}
    explicit CurvedSlot(Halvorn::PWCore::Element* existingElement) : Element(existingElement) {}
};

class Cavity : public Element {
public:
    explicit Cavity(const wxString& name) : Element(ScriptElementType::Cavity, name) {}
    explicit Cavity(Halvorn::PWCore::Element* existingElement) : Element(existingElement) {}
};

class DxfContour : public Element {
public:
    explicit DxfContour(const wxString& name) : Element(ScriptElementType::DxfContour, name) {}
    explicit DxfContour(Halvorn::PWCore::Element* existingElement) : Element(existingElement) {}
};

class TextEngraving : public Element {
public:
    explicit TextEngraving(const wxString& name) : Element(ScriptElementType::TextEngraving, name) {}
    explicit TextEngraving(Halvorn::PWCore::Element* existingElement) : Element(existingElement) {}
};

class HpglEngraving : public Element {
public:
    explicit HpglEngraving(const wxString& name) : Element(ScriptElementType::HpglEngraving, name) {}
    explicit HpglEngraving(Halvorn::PWCore::Element* existingElement) : Element(existingElement) {}
};

class Line : public Element {
public:
    explicit Line(const wxString& name) : Element(ScriptElementType::Line, name) {}
    explicit Line(Halvorn::PWCore::Element* existingElement) : Element(existingElement) {}
};

class Rectangle : public Element {
public:
    explicit Rectangle(const wxString& name) : Element(ScriptElementType::Rectangle, name) {}
    explicit Rectangle(Halvorn::PWCore::Element* existingElement) : Element(existingElement) {}
};

class Ellipse : public Element {
public:
    explicit Ellipse(const wxString& name) : Element(ScriptElementType::Ellipse, name) {}
    explicit Ellipse(Halvorn::PWCore::Element* existingElement) : Element(existingElement) {}
};

class Group : public Element {
public:
    explicit Group(const wxString& name) : Element(ScriptElementType::Group, name) {}
    explicit Group(Halvorn::PWCore::Element* existingElement) : Element(existingElement) {}
};

class Bolt : public Element {
public:
    explicit Bolt(const wxString& name) : Element(ScriptElementType::Bolt, name) {}
    explicit Bolt(Halvorn::PWCore::Element* existingElement) : Element(existingElement) {}
};

class PressNut : public Element {
public:
    explicit PressNut(const wxString& name) : Element(ScriptElementType::PressNut, name) {}
    explicit PressNut(Halvorn::PWCore::Element* existingElement) : Element(existingElement) {}
};

class PrintGraphic : public Element {
public:
    explicit PrintGraphic(const wxString& name) : Element(ScriptElementType::PrintGraphic, name) {}
    explicit PrintGraphic(Halvorn::PWCore::Element* existingElement) : Element(existingElement) {}
};

} // namespace Scripting
