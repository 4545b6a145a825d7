// The wrappers of the bolt element as a threaded bolt (script class Bolt)
// or a press nut (PressNut), with the operations of their script classes.
// The bolt is chosen by its identifier in the bolt list ("GU30"), which
// gives its type and system; lengths are millimetres, written by key rounded to
// micrometres.
#pragma once

#include "Scripting/Facade/ScriptElement.h"

namespace Scripting {

class ScriptSession;

class Bolt : public Element {
public:
    // A new bolt for the current script panel named exactly so (no default
    // name), SetType, then "BoltLength". A failure deletes the element.
    Bolt(ScriptSession& session, const wxString& name, const wxString& boltId, double length);
    Bolt(ScriptSession& session, Halvorn::PWCore::Element* existingElement) : Element(session, existingElement) {}

    // "BoltType", "BoltSystem" and "BoltThread" of the bolt, each a change
    // of its own, then the element's update. An identifier whose bolt, type
    // group or system the bolt list lacks throws ScriptError "Bolt: <id>:
    // invalid type" and changes nothing.
    void SetType(const wxString& boltId);
    double Length() const;
    // The display text of "BoltThread": the bolt's identifier.
    wxString Type() const;
    void SetLength(double length);
    void SetDepthOffset(double offset);
};

class PressNut : public Element {
public:
    // A new bolt as Bolt makes it, then "BoltLength" the first length of
    // the bolt's list (none when the list is empty).
    PressNut(ScriptSession& session, const wxString& name, const wxString& boltId);
    PressNut(ScriptSession& session, Halvorn::PWCore::Element* existingElement) : Element(session, existingElement) {}

    // As Bolt::SetType.
    void SetType(const wxString& boltId);
    double Length() const;
    wxString Type() const;
};

} // namespace Scripting
