/*
 * Binds script method names to wrapper operations through FacadeMethod, except for the two scale
 * setters. Those go through the local SetScale template, which changes the unit before the wrapper
 * sees the value. The scale getters have no such step here and name the wrapper's ScaleX and
 * ScaleY directly.
 */
#include "Scripting/Classes/PrintGraphicMethods.h"

#include "Scripting/Classes/FacadeNatives.h"
#include "Scripting/Facade/PrintGraphicWrapper.h"

namespace Scripting {

namespace {

// "d": the scale in percent, passed on in tenths.
template <void (PrintGraphic::*Setter)(double)>
bool SetScale(JSContext* cx, unsigned argc, JS::Value* vp)
{
    // Filled through the pointer in the output list, so the lambda captures it by reference and
    // reads it when it runs; a copy taken earlier would keep the 0. A script's 50 reaches the
    // setter as 500.
    double percent = 0;
    return OnWrapper<PrintGraphic>(cx, argc, vp, "PrintGraphic.SetScale", "d", {&percent},
                                   [&](PrintGraphic& graphic, const JS::CallArgs& args) {
                                       (graphic.*Setter)(percent * 10);
                                       return ReturnThis(args);
                                   });
}

} // namespace

// SetScale takes its setter as a template argument, so each axis gets a separate plain function
// that fits a table row.
const JSFunctionSpec PrintGraphicMethods[] = {
    JS_FN("RefPoint", (FacadeMethod<"PrintGraphic.RefPoint", "", &PrintGraphic::RefPoint>), 0, 0),
    JS_FN("SetRefPoint", (FacadeMethod<"PrintGraphic.SetRefPoint", "i", &PrintGraphic::SetRefPoint>), 1, 0),
    JS_FN("ScaleX", (FacadeMethod<"PrintGraphic.ScaleX", "", &PrintGraphic::ScaleX>), 0, 0),
    JS_FN("ScaleY", (FacadeMethod<"PrintGraphic.ScaleY", "", &PrintGraphic::ScaleY>), 0, 0),
    JS_FN("SetScaleX", SetScale<&PrintGraphic::SetScaleX>, 1, 0),
    JS_FN("SetScaleY", SetScale<&PrintGraphic::SetScaleY>, 1, 0),
    JS_FN("SetCropTop", (FacadeMethod<"PrintGraphic.SetCropTop", "d", &PrintGraphic::SetCropTop>), 1, 0),
    JS_FN("SetCropLeft", (FacadeMethod<"PrintGraphic.SetCropLeft", "d", &PrintGraphic::SetCropLeft>), 1, 0),
    JS_FN("SetCropRight", (FacadeMethod<"PrintGraphic.SetCropRight", "d", &PrintGraphic::SetCropRight>), 1, 0),
    JS_FN("SetCropBottom", (FacadeMethod<"PrintGraphic.SetCropBottom", "d", &PrintGraphic::SetCropBottom>), 1, 0),
    JS_FN("CropTop", (FacadeMethod<"PrintGraphic.CropTop", "", &PrintGraphic::CropTop>), 0, 0),
    JS_FN("CropLeft", (FacadeMethod<"PrintGraphic.CropLeft", "", &PrintGraphic::CropLeft>), 0, 0),
    JS_FN("CropRight", (FacadeMethod<"PrintGraphic.CropRight", "", &PrintGraphic::CropRight>), 0, 0),
    JS_FN("CropBottom", (FacadeMethod<"PrintGraphic.CropBottom", "", &PrintGraphic::CropBottom>), 0, 0),
    JS_FS_END,
};

} // namespace Scripting
