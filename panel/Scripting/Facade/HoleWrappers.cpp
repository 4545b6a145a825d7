/*
 * Wraps four kinds of cut-out for scripts by translating each call into reads and writes of keyed
 * properties on the wrapped element. A constructor first hands a new model element to the base
 * class, since the setters it then calls work on that element. Values that depend on each other
 * are collected under PendingWrites and applied by CommitPendingWrites; single setters write
 * directly. Preset names are resolved through CountersinkOfName and ThreadOfName before any key is
 * touched.
 */
#include "Scripting/Facade/HoleWrappers.h"

#include "Panel/Elements/DHole.h"
#include "Panel/Elements/Hole.h"
#include "Panel/Elements/RectHole.h"
#include "Panel/Elements/SlotCircle.h"
#include "Panel/Model/Element.h"
#include "Scripting/Engine/ScriptError.h"
#include "Scripting/Facade/Frontpanel.h"
#include "Scripting/Facade/HolePresetNames.h"
#include "Scripting/Facade/ScriptProperties.h"
#include "Scripting/Facade/ScriptSession.h"
#include "Scripting/Facade/ScriptUnits.h"

#include <wx/intl.h>

namespace Scripting {

DrillHole::DrillHole(ScriptSession& session, const wxString& name_, double diameter)
    : Element(session, ScriptElementType::DrillHole, name_)
{
    // The element must be taken over before ApplyName and SetDiameter, which work on it.
    TakeNewElement(std::make_unique<Halvorn::PWCore::Hole>(PanelForNewElement(session)));
    ApplyName();
    if (IsGiven(diameter))
        SetDiameter(diameter);
}

double DrillHole::Diameter() const
{
    return GetScaledProperty(*element, "Diameter");
}

void DrillHole::SetDiameter(double diameter)
{
    SetScaledProperty(*element, "Diameter", diameter);
}

void DrillHole::SetBlindHole(double depth)
{
    // The PendingWrites object must exist before the first setter and still be alive at the
    // commit; without it the two keys would be applied one after the other.
    PendingWrites writes;
    SetIntProperty(*element, "BlindHole", 1);
    SetScaledProperty(*element, "Depth", depth);
    CommitPendingWrites(*element);
}

double DrillHole::Depth() const
{
    return GetScaledProperty(*element, "Depth");
}

// Giving a depth also turns a through hole into a blind one: SetDepth(2.5) writes "BlindHole" 1
// and "Depth" 2500.
void DrillHole::SetDepth(double depth)
{
    SetBlindHole(depth);
}

bool DrillHole::IsBlindHole() const
{
    return GetIntProperty(*element, "BlindHole") != 0;
}

void DrillHole::SetCountersink(const wxString& sinkName)
{
    // Resolved before the first write, so a refused name leaves the hole as it was. "DIN74A-M5"
    // gives standard 1 and the row of "M5".
    const std::optional<CountersinkPreset> preset = CountersinkOfName(sinkName);
    if (!preset)
        throw ScriptError(wxString::Format(_(wxString::FromUTF8("Ungültiger Senkungstyp: %s")), sinkName));
    // The size the name gives, not the one nearest to the hole as it was.
    PendingWrites writes;
    SetIntProperty(*element, "Countersunk", preset->standard);
    // The row already holds the element's unit, so it is written unscaled: a row diameter of 5000
    // reads back as 5.0 from Diameter(). SetScaledProperty would multiply it by 1000 again.
    SetIntProperty(*element, "Diameter", preset->row->diameter);
    CommitPendingWrites(*element);
}

void DrillHole::SetCountersinkWithParameters(double coneDiameter, double holeDiameter, double sinkDepth,
                                             double coneAngle)
{
    PendingWrites writes;
    // Any standard other than 0 makes HasCountersink true. A standard named earlier is replaced
    // here, so a hole that had ANSI80 goes from 6 to 1, while "FreeSunk" marks the dimensions as
    // free values.
    SetIntProperty(*element, "Countersunk", 1);
    SetIntProperty(*element, "FreeSunk", 1);
    SetScaledProperty(*element, "ConeDia", coneDiameter);
    SetScaledProperty(*element, "HoleDia", holeDiameter);
    SetScaledProperty(*element, "SinkDepth", sinkDepth);
    // Angles use the same factor as lengths: 90 degrees are stored as 90000.
    SetScaledProperty(*element, "ConeAngle", coneAngle);
    CommitPendingWrites(*element);
}

bool DrillHole::HasCountersink() const
{
    return GetIntProperty(*element, "Countersunk") != 0;
}

double DrillHole::ConeDiameter() const
{
    return GetScaledProperty(*element, "ConeDia");
}

// Reads "HoleDia", a different key from the "Diameter" that Diameter() reads; SetCountersink
// writes the latter, SetCountersinkWithParameters the former.
double DrillHole::DrillHoleDiameter() const
{
    return GetScaledProperty(*element, "HoleDia");
}

double DrillHole::SinkDepth() const
{
    return GetScaledProperty(*element, "SinkDepth");
}

double DrillHole::ConeAngle() const
{
    return GetScaledProperty(*element, "ConeAngle");
}

// This setter and the three after it are applied one at a time. To change several countersink
// values that only fit together, use SetCountersinkWithParameters.
void DrillHole::SetConeDiameter(double diameter)
{
    SetScaledProperty(*element, "ConeDia", diameter);
}

void DrillHole::SetDrillHoleDiameter(double diameter)
{
    SetScaledProperty(*element, "HoleDia", diameter);
}

void DrillHole::SetSinkDepth(double depth)
{
    SetScaledProperty(*element, "SinkDepth", depth);
}

void DrillHole::SetConeAngle(double degrees)
{
    SetScaledProperty(*element, "ConeAngle", degrees);
}

void DrillHole::SetThreading(const wxString& threadName)
{
    const std::optional<ThreadPreset> preset = ThreadOfName(threadName);
    // FromUTF8 decodes the umlaut independently of the locale, and the result is the key for the
    // translation. A translated text must keep its %s for the name.
    if (!preset)
        throw ScriptError(wxString::Format(_(wxString::FromUTF8("Ungültiger Gewindetyp: %s")), threadName));
    // The size the name gives, not the one nearest to the hole as it was:
    // with the nominal diameter in place the thread kind finds its row
    // exactly (the hole drills the row's core diameter). A size the hole
    // does not offer among its standard sizes becomes free values of it.
    const bool offered = preset->row->diameter <= Halvorn::PWCore::LargestOfferedThread;
    PendingWrites writes;
    // Written in both cases, so a 1 left by an earlier large thread is cleared when an offered
    // size follows.
    SetIntProperty(*element, "FreeThread", offered ? 0 : 1);
    SetIntProperty(*element, "Diameter", preset->row->diameter);
    // Like the diameter, the row's pitch is already in stored units; SetPitch takes millimetres
    // instead, so 0.8 becomes 800.
    SetIntProperty(*element, "Pitch", preset->row->pitch);
    SetIntProperty(*element, "Thread", preset->standard);
    CommitPendingWrites(*element);
}

double DrillHole::Pitch() const
{
    return GetScaledProperty(*element, "Pitch");
}

void DrillHole::SetPitch(double pitch)
{
    SetScaledProperty(*element, "Pitch", pitch);
}

bool DrillHole::HasThreading() const
{
    return GetIntProperty(*element, "Thread") != 0;
}

RectHole::RectHole(ScriptSession& session, const wxString& name_, double width, double height, double cornerRadius)
    : Element(session, ScriptElementType::RectHole, name_)
{
    TakeNewElement(std::make_unique<Halvorn::PWCore::RectHole>(PanelForNewElement(session)));
    // These writes are not grouped, so each is validated against what the element holds at that
    // moment. The corner radius comes last and meets the width and height already set.
    if (IsGiven(width))
        SetWidth(width);
    if (IsGiven(height))
        SetHeight(height);
    if (IsGiven(cornerRadius))
        SetCornerRadius(cornerRadius);
    ApplyName();
}

double RectHole::CornerRadius() const
{
    return GetScaledProperty(*element, "CornerR");
}

void RectHole::SetCornerRadius(double radius)
{
    SetScaledProperty(*element, "CornerR", radius);
}

void RectHole::SetTrapezoid(double left, double right)
{
    // Both angles go in together, so no state with just one of them changed is validated.
    PendingWrites writes;
    SetScaledProperty(*element, "AngleLeft", left);
    SetScaledProperty(*element, "AngleRight", right);
    CommitPendingWrites(*element);
}

double RectHole::AngleLeft() const
{
    return GetScaledProperty(*element, "AngleLeft");
}

double RectHole::AngleRight() const
{
    return GetScaledProperty(*element, "AngleRight");
}

DHole::DHole(ScriptSession& session, const wxString& name_, std::int32_t shape, double diameter, double width,
             double height)
    : Element(session, ScriptElementType::DHole, name_)
{
    TakeNewElement(std::make_unique<Halvorn::PWCore::DHole>(PanelForNewElement(session)));
    // The shape is an integer and is compared with -1 directly; IsGiven makes the same test for
    // the lengths.
    if (shape != -1)
        SetShape(shape);
    if (IsGiven(diameter))
        SetScaledProperty(*element, "Diameter", diameter);
    if (IsGiven(width))
        SetWidth(width);
    if (IsGiven(height))
        SetHeight(height);
    ApplyName();
}

std::int32_t DHole::Shape() const
{
    return GetIntProperty(*element, "Shape");
}

void DHole::SetShape(std::int32_t shape)
{
    SetIntProperty(*element, "Shape", shape);
}

double DHole::Diameter() const
{
    return GetScaledProperty(*element, "Diameter");
}

void DHole::SetDiameter(double diameter)
{
    SetScaledProperty(*element, "Diameter", diameter);
}

CurvedSlot::CurvedSlot(ScriptSession& session, const wxString& name_, double innerRadius, double width,
                       double arcLength, double cornerRadius)
    : Element(session, ScriptElementType::CurvedSlot, name_)
{
    TakeNewElement(std::make_unique<Halvorn::PWCore::SlotCircle>(PanelForNewElement(session)));
    {
        // Validated together: a width below the default's twice corner
        // radius is no fault when the corner radius given with it fits.
        PendingWrites writes;
        // With width 2 and corner radius 0.5 the group passes, since 2 × 0.5 = 1 fits into 2,
        // whatever radius the new slot started with.
        if (IsGiven(width))
            SetWidth(width);
        if (IsGiven(arcLength))
            SetArcLength(arcLength);
        if (IsGiven(innerRadius))
            SetInnerRadius(innerRadius);
        if (IsGiven(cornerRadius))
            SetCornerRadius(cornerRadius);
        CommitPendingWrites(*element);
    }
    ApplyName();
}

double CurvedSlot::InnerRadius() const
{
    return GetScaledProperty(*element, "InnerR");
}

double CurvedSlot::ArcLength() const
{
    return GetScaledProperty(*element, "ArcLength");
}

double CurvedSlot::CornerRadius() const
{
    return GetScaledProperty(*element, "CornerR");
}

void CurvedSlot::SetInnerRadius(double radius)
{
    SetScaledProperty(*element, "InnerR", radius);
}

// Despite its key the arc length is an angle: 45 degrees are stored as 45000.
void CurvedSlot::SetArcLength(double degrees)
{
    SetScaledProperty(*element, "ArcLength", degrees);
}

void CurvedSlot::SetCornerRadius(double radius)
{
    SetScaledProperty(*element, "CornerR", radius);
}

} // namespace Scripting
