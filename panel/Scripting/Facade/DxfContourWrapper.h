// The wrapper of the free contour, with the operations of its script class
// DxfContour: the contour's values by key, the drawing of its outline
// segment by segment when the script names no DXF file, the checks that
// close a drawn outline, and the move of its contour file along with the
// element into another panel.
#pragma once

#include "Scripting/Facade/ScriptElement.h"

namespace Halvorn {
class BoundedSurface;
}
class hvnContour;

namespace Scripting {

class ScriptSession;

class DxfContour : public Element {
public:
    // A new free contour for the current script panel with a new contour
    // file: the named file loaded (any failure throws ScriptError
    // "DxfContour: <path>: load error", with ": " and the reader's reason
    // when it gives one, nothing added), or for an empty name
    // an empty file with a generated identity ("#Generated-DXF:<name>:<id>#").
    // The file joins the panel's contour files ("DXFFile" its index there,
    // the listed one when the collection keeps an equal file); "Scale"
    // (unless -1) and "AsCavity" as one change; SetRefPoint, also with -1
    // (which throws: the element is deleted, the file stays listed); then
    // ApplyName.
    DxfContour(ScriptSession& session, const wxString& name, const wxString& file, std::int32_t refPoint, double scale,
               bool asCavity);
    DxfContour(ScriptSession& session, Halvorn::PWCore::Element* existingElement) : Element(session, existingElement) {}

    // Moves the contour file from the source's collection into the
    // target's, then the element (Element::AddTo), then "DXFFile" its index
    // there. Nothing without file, without source panel or when the
    // source's collection does not hold the file.
    void AddTo(Frontpanel& source, Frontpanel& target) override;

    std::int32_t RefPoint() const;
    // The choice's value; one it does not offer throws "DxfContour: <v> is
    // not a valid RefPoint!".
    void SetRefPoint(std::int32_t value);
    // In percent ("Scale" / 1000).
    double Scale() const;
    void SetScale(double percent);
    bool AsCavity() const;
    void SetAsCavity(bool on);
    double Depth() const;
    void SetDepth(double depth);

    // Drawing. Points are millimetres; Start, LineTo and ArcToMP keep them
    // rounded to micrometres, the Bezier curves exactly. Without file, and but
    // Start without a contour (or when the file's last value is no bounded
    // surface), they do nothing.
    // The first Start makes the contour (a layer of one bounded surface
    // whose outline starts at the point); later ones change nothing.
    void Start(double x, double y);
    void LineTo(double x, double y);
    // Around the centre to the point: counter-clockwise for a direction
    // above 0, else clockwise (a turn of 3 pi / 2 or more in two arcs).
    void ArcToMP(double x, double y, double centreX, double centreY, std::int32_t direction);
    void Bezier2To(double x, double y, double controlX, double controlY);
    void Bezier3To(double x, double y, double control1X, double control1Y, double control2X, double control2Y);
    // Closes and checks the outline (see DxfContourWrapper.cpp); throws
    // ScriptError "DxfContour::Finish(): No contour data. Call Start() and
    // add segments first.", "... Contour must have at least 2 segments.",
    // "... Contour is too small (< 0.1mm)." (the closing line kept) or "...
    // Contour has self-intersections. This causes infinite loops in the
    // milling engine. Please fix the contour geometry.". A contour whose
    // loops could be gathered is replaced by them, with "DxfContour:
    // Warning: Duplicate contour detected and cleaned.\n" printed. Then the
    // file's bounds and its derived contours are renewed. Nothing without
    // file.
    void Finish();

    // The element's contour file; null without.
    hvnContour* File() const;

private:
    // The drawn contour: the last value of the file's last layer when it is
    // a bounded surface; null otherwise.
    Halvorn::BoundedSurface* Contour() const;
};

} // namespace Scripting
