// The wrapper of the HPGL engraving, with the operations of its script
// class HpglEngraving: the engraving's values and pen settings by key, the
// drawing of strokes pen by pen when the script names no HPGL file, and the
// move of its HPGL file with the element into another panel. The drawing
// state (the current pen, the stroke being drawn and the position) lives in
// the wrapper only.
#pragma once

#include "Scripting/Facade/ScriptElement.h"

namespace Halvorn {
class Path;
}
class THPGLFile;
struct HpglPen;

namespace Scripting {

class ScriptSession;

class HpglEngraving : public Element {
public:
    // A new HPGL engraving for the current script panel with a new, empty
    // HPGL file: the named file loaded (a load error throws ScriptError
    // "HpglEngraving: <path>: load error", nothing added), or for an empty
    // name a file with a generated identity ("#Generated-HPGL:<name>:<id>#").
    // The file joins the panel's HPGL files ("File" its index there, the
    // listed one when the collection keeps an equal file, with "Scale"
    // unless -1, as one change); SetRefPoint, also with -1 (which throws:
    // the element is deleted, the file stays listed); "RefPen" unless -1 and
    // "EngraveRefCross"; then ApplyName.
    HpglEngraving(ScriptSession& session, const wxString& name, const wxString& file, std::int32_t refPoint,
                  double scale, std::int32_t refPen, bool engraveRefCross);
    HpglEngraving(ScriptSession& session, Halvorn::PWCore::Element* existingElement) : Element(session, existingElement)
    {
    }

    // Takes the HPGL file out of the source's collection, moves the element
    // (Element::AddTo), adds the file to the target's collection and points
    // "File" at it there, the pens keeping their colours and tools. Nothing
    // without file, without source panel or when the source's collection
    // does not hold the file.
    void AddTo(Frontpanel& source, Frontpanel& target) override;

    std::int32_t RefPoint() const;
    // One the choice does not offer throws "HPGLEngraving: <v> is not a
    // valid RefPoint!".
    void SetRefPoint(std::int32_t value);
    // In percent ("Scale" / 1000).
    double Scale() const;
    void SetScale(double percent);
    // The pens of the file; 0 without file.
    std::int32_t NumberOfPens() const;
    // "Pen<n>/Color" and "Pen<n>/Tool"; a pen number the file lacks throws
    // "No such property: Pen<n>/Color".
    std::int32_t PenColor(std::int32_t pen) const;
    std::int32_t PenTool(std::int32_t pen) const;
    void SetPenColor(std::int32_t pen, std::int32_t colour);
    // A new pen without strokes with the colour and tool (one change): its
    // number the length of the element's pen table, or one above the
    // highest pen number of the file when that is larger (a fresh engraving
    // numbers 0, 1, 2, ...; a file of pens 1 to 4 gives 5). The current
    // pen and stroke stay.
    std::int32_t DefinePen(std::int32_t colour, std::int32_t tool);
    // The first pen of the number becomes the current one; its stroke
    // begins at the position. An empty stroke of another pen that was
    // current is dropped. Nothing for a number no pen has.
    void ChangePen(std::int32_t pen);

    // Drawing, in millimetres. Start without current pen replaces every pen
    // of the file by pen 0, the element's pen table by the file's settings,
    // and makes it current; then (and with a current pen only) PenMoveTo.
    void Start(double x, double y);
    // Without current pen nothing. An empty current stroke moves its start
    // there; otherwise the current pen gets a new stroke there.
    void PenMoveTo(double x, double y);
    // Without current stroke nothing; else as DxfContour, all points rounded to
    // micrometres but the arc's end and centre. Each ends at the position.
    void LineTo(double x, double y);
    void ArcToMP(double x, double y, double centreX, double centreY, std::int32_t direction);
    void Bezier2To(double x, double y, double controlX, double controlY);
    void Bezier3To(double x, double y, double control1X, double control1Y, double control2X, double control2Y);
    // The file's bounds computed again, the element updated.
    void Finish();

    // The element's HPGL file; null without.
    THPGLFile* File() const;

private:
    HpglPen* currentPen_ = nullptr;
    // The stroke being drawn and the pen whose list holds it.
    Halvorn::Path* currentPath_ = nullptr;
    HpglPen* pathPen_ = nullptr;
    // Where the last drawing step or pen move ended, as given.
    double positionX_ = 0;
    double positionY_ = 0;
};

} // namespace Scripting
