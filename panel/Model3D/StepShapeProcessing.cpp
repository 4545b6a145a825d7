#include "Model3D/StepShapeProcessing.h"

#include <Geom_Surface.hxx>
#include <Interface_Static.hxx>
#include <Resource_Manager.hxx>
#include <ShapeCustom_DirectModification.hxx>
#include <ShapeProcess_Context.hxx>
#include <TCollection_AsciiString.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS.hxx>
#include <XSAlgo.hxx>
#include <XSAlgo_AlgoContainer.hxx>

#include <cstring>
#include <mutex>

namespace Halvorn::PWCore {

namespace {

constexpr const char* StepWriteSequence = "write.step.sequence";
// The one operator the STEP writer's processing runs when the resource
// file names none.
constexpr const char* DirectFaces = "DirectFaces";

// True when the processing named by the resource file and sequence
// settings runs only the operator that turns faces right-handed.
bool OnlyTurnsFaces(const char* resourceSetting, const char* sequenceSetting)
{
    const char* resource = Interface_Static::CVal(resourceSetting);
    const char* sequence = Interface_Static::CVal(sequenceSetting);
    if (resource == nullptr || sequence == nullptr)
        return false;
    const Handle(ShapeProcess_Context) context = new ShapeProcess_Context(resource);
    const Handle(Resource_Manager)& resources = context->ResourceManager();
    const TCollection_AsciiString operators = TCollection_AsciiString(sequence) + ".exec.op";
    if (resources.IsNull() || !resources->Find(operators.ToCString()))
        return true;
    TCollection_AsciiString named(resources->Value(operators.ToCString()));
    named.LeftAdjust();
    named.RightAdjust();
    return named.IsEqual(DirectFaces);
}

// True when some face of the shape lies on a surface that the operator
// turning faces right-handed would replace.
bool HasFaceToTurn(const TopoDS_Shape& shape)
{
    const Handle(ShapeCustom_DirectModification) modification = new ShapeCustom_DirectModification;
    for (TopExp_Explorer faces(shape, TopAbs_FACE); faces.More(); faces.Next()) {
        Handle(Geom_Surface) surface;
        TopLoc_Location location;
        double tolerance = 0;
        Standard_Boolean reversedWires = Standard_False, reversedFace = Standard_False;
        if (modification->NewSurface(TopoDS::Face(faces.Current()), surface, location, tolerance, reversedWires,
                                     reversedFace))
            return true;
    }
    return false;
}

class StepAwareProcessing : public XSAlgo_AlgoContainer {
public:
    TopoDS_Shape ProcessShape(const TopoDS_Shape& shape, const Standard_Real precision,
                              const Standard_Real maxTolerance, const Standard_CString resourceSetting,
                              const Standard_CString sequenceSetting, Handle(Standard_Transient) & info,
                              const Message_ProgressRange& progress, const Standard_Boolean nonManifold) const override
    {
        if (sequenceSetting != nullptr && std::strcmp(sequenceSetting, StepWriteSequence) == 0 && info.IsNull() &&
            OnlyTurnsFaces(resourceSetting, sequenceSetting) && !HasFaceToTurn(shape))
            return shape;
        return XSAlgo_AlgoContainer::ProcessShape(shape, precision, maxTolerance, resourceSetting, sequenceSetting,
                                                  info, progress, nonManifold);
    }
};

} // namespace

void LeaveOutNeedlessStepProcessing()
{
    static std::once_flag installed;
    std::call_once(installed, [] {
        // The library's own set-up first, which would otherwise replace
        // the container later.
        XSAlgo::Init();
        const Handle(XSAlgo_AlgoContainer) processing = new StepAwareProcessing;
        processing->SetToolContainer(XSAlgo::AlgoContainer()->ToolContainer());
        XSAlgo::SetAlgoContainer(processing);
    });
}

} // namespace Halvorn::PWCore
