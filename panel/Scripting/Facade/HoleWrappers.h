// The wrappers of the drilled hole, the rectangular cut-out, the D-hole and
// the curved slot, with the operations of their script classes. Lengths are
// millimetres and angles degrees; they are read and written by key, a value
// times 1000 rounded to the nearest to the element's micrometres or thousandths of
// a degree. A script constructor makes a new element of the kind for the
// current script panel (which must exist), not yet inserted, writes the
// values given (-1 counts as not given), each validated at once, and
// names it (ApplyName). Methods that change several keys apply them as one
// change (pending writes), validated together.
#pragma once

#include "Scripting/Facade/ScriptElement.h"

namespace Scripting {

class ScriptSession;

class DrillHole : public Element {
public:
    // A new through hole of 3 mm; then the name, then the diameter.
    DrillHole(ScriptSession& session, const wxString& name, double diameter);
    DrillHole(ScriptSession& session, Halvorn::PWCore::Element* existingElement) : Element(session, existingElement) {}

    double Diameter() const;
    void SetDiameter(double diameter);
    // "BlindHole" 1 and "Depth" as one change; SetDepth is the same.
    void SetBlindHole(double depth);
    double Depth() const;
    void SetDepth(double depth);
    bool IsBlindHole() const;
    // "Countersunk" the standard of the name and "Diameter" the nominal
    // diameter of its size as one change ("FreeSunk" unchanged). A name
    // that CountersinkOfName refuses throws ScriptError "Ungültiger
    // Senkungstyp: <name>" (translated) and changes nothing.
    void SetCountersink(const wxString& name);
    // "Countersunk" 1, "FreeSunk" 1, "ConeDia", "HoleDia", "SinkDepth" and
    // "ConeAngle" as one change.
    void SetCountersinkWithParameters(double coneDiameter, double holeDiameter, double sinkDepth, double coneAngle);
    bool HasCountersink() const;
    double ConeDiameter() const;
    double DrillHoleDiameter() const;
    double SinkDepth() const;
    double ConeAngle() const;
    // Each its own key only.
    void SetConeDiameter(double diameter);
    void SetDrillHoleDiameter(double diameter);
    void SetSinkDepth(double depth);
    void SetConeAngle(double degrees);
    // The thread of the name as one change: "FreeThread" 0 (1 for a size
    // above LargestOfferedThread), "Diameter" and "Pitch" of its size, then
    // "Thread" its standard, which finds that size exactly (so nothing is
    // logged); the hole drills the size's core diameter. A name that
    // ThreadOfName refuses throws "Ungültiger Gewindetyp: <name>"
    // (translated) and changes nothing.
    void SetThreading(const wxString& name);
    double Pitch() const;
    void SetPitch(double pitch);
    bool HasThreading() const;
};

class RectHole : public Element {
public:
    // A new cut-out; width, height and "CornerR" as given (the script's
    // corner radius is 1.5 unless it gives one).
    RectHole(ScriptSession& session, const wxString& name, double width, double height, double cornerRadius);
    RectHole(ScriptSession& session, Halvorn::PWCore::Element* existingElement) : Element(session, existingElement) {}

    double CornerRadius() const;
    void SetCornerRadius(double radius);
    // "AngleLeft" and "AngleRight" as one change.
    void SetTrapezoid(double left, double right);
    double AngleLeft() const;
    double AngleRight() const;
};

class DHole : public Element {
public:
    // A new D-hole; "Shape" (unchecked), "Diameter", width and height as
    // given.
    DHole(ScriptSession& session, const wxString& name, std::int32_t shape, double diameter, double width,
          double height);
    DHole(ScriptSession& session, Halvorn::PWCore::Element* existingElement) : Element(session, existingElement) {}

    // 0 one flat, 1 two, 3 four.
    std::int32_t Shape() const;
    void SetShape(std::int32_t shape);
    // "Diameter" in millimetres.
    double Diameter() const;
    // "Diameter" in millimetres, as one undo step with validation and the
    // element brought up to date.
    void SetDiameter(double diameter);
};

class CurvedSlot : public Element {
public:
    // A new slot; written in the order width, "ArcLength", "InnerR",
    // "CornerR" and validated together.
    CurvedSlot(ScriptSession& session, const wxString& name, double innerRadius, double width, double arcLength,
               double cornerRadius);
    CurvedSlot(ScriptSession& session, Halvorn::PWCore::Element* existingElement) : Element(session, existingElement) {}

    double InnerRadius() const;
    double ArcLength() const;
    double CornerRadius() const;
    void SetInnerRadius(double radius);
    void SetArcLength(double degrees);
    void SetCornerRadius(double radius);
};

} // namespace Scripting
