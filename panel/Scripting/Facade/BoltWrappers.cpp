/*
 * Creates and edits one kind of panel element for two script classes. Both creating constructors
 * demand a current panel, make the element through MakeBolt and then choose the bolt through
 * SelectBolt, the one place that turns an identifier into property values. The remaining methods
 * read or write single properties by key on the wrapped element.
 */
#include "Scripting/Facade/BoltWrappers.h"

#include "Panel/Elements/Bolt.h"
#include "Panel/Elements/BoltList.h"
#include "Scripting/Engine/ScriptError.h"
#include "Scripting/Facade/ScriptProperties.h"
#include "Scripting/Facade/ScriptSession.h"

namespace Scripting {

namespace {

using Halvorn::PWCore::CBoltList;

// The new bolt element of the wrapper, named as given.
void MakeBolt(ScriptSession& session, Element& wrapper)
{
    wrapper.TakeNewElement(std::make_unique<Halvorn::PWCore::Bolt>(PanelForNewElement(session)));
    wrapper.element->SetName(wrapper.name);
}

// Follows the identifier to its bolt, then to the type group and the system. An unknown bolt
// leaves the later pointers null, so the one test below covers each failed lookup, and it stands
// before the first write so that a bad identifier leaves no half-made choice behind.
void SelectBolt(Halvorn::PWCore::Element& element, const wxString& boltId)
{
    const CBoltList& bolts = Halvorn::PWCore::GetBoltList(element.GetProgramSettings());
    const Halvorn::PWCore::BoltInfo* bolt = bolts.GetBolt(boltId);
    const Halvorn::PWCore::BoltTypeGroup* group = bolt ? bolts.GetTypeGroup(bolt->GetTypeGroupKey()) : nullptr;
    const Halvorn::PWCore::BoltType* type = bolt ? bolts.GetSpecBoltType(bolt->Type) : nullptr;
    const Halvorn::PWCore::BoltSystemInfo* system = type ? bolts.GetSystem(type->System) : nullptr;
    if (group == nullptr || system == nullptr)
        throw ScriptError(wxString::Format("Bolt: %s: invalid type", boltId));
    SetChoiceProperty(element, "BoltType", group->Key);
    SetChoiceProperty(element, "BoltSystem", system->Id);
    SetChoiceProperty(element, "BoltThread", boltId);
    element.Update();
}

} // namespace

Bolt::Bolt(ScriptSession& session, const wxString& name_, const wxString& boltId, double length)
    : Element(session, ScriptElementType::Bolt, name_)
{
    RequireCurrentPanel(session);
    MakeBolt(session, *this);
    SetType(boltId);
    SetLength(length);
}

void Bolt::SetType(const wxString& boltId)
{
    SelectBolt(*element, boltId);
}

double Bolt::Length() const
{
    return GetScaledProperty(*element, "BoltLength");
}

// Gives back the identifier because SelectBolt writes boltId itself to this key.
wxString Bolt::Type() const
{
    return GetDisplayProperty(*element, "BoltThread");
}

void Bolt::SetLength(double length)
{
    SetScaledProperty(*element, "BoltLength", length);
}

void Bolt::SetDepthOffset(double offset)
{
    SetScaledProperty(*element, "DepthOffset", offset);
}

PressNut::PressNut(ScriptSession& session, const wxString& name_, const wxString& boltId)
    : Element(session, ScriptElementType::PressNut, name_)
{
    RequireCurrentPanel(session);
    MakeBolt(session, *this);
    SetType(boltId);
    // SetType has thrown by now for an unknown identifier. The first listed length goes through
    // SetNumberProperty, not the scaled setter of Bolt::SetLength.
    const Halvorn::PWCore::BoltInfo* bolt = Halvorn::PWCore::GetBoltList(element->GetProgramSettings()).GetBolt(boltId);
    if (bolt != nullptr && !bolt->Lengths.empty())
        SetNumberProperty(*element, "BoltLength", bolt->Lengths.front());
}

void PressNut::SetType(const wxString& boltId)
{
    SelectBolt(*element, boltId);
}

double PressNut::Length() const
{
    return GetScaledProperty(*element, "BoltLength");
}

wxString PressNut::Type() const
{
    return GetDisplayProperty(*element, "BoltThread");
}

} // namespace Scripting
