/*
 * Binds script names to text wrapper operations, mostly straight through FacadeMethod. The two
 * alignment setters take a longer way: a small native fixes the upper limit, the setter and the
 * report name, and SetClampedAlignment does the conversion, the clamping and the call. Those two
 * natives exist because a table row needs the three-parameter native signature, while the shared
 * template also takes the report name.
 */
#include "Scripting/Classes/TextEngravingMethods.h"

#include "Scripting/Classes/FacadeNatives.h"
#include "Scripting/Facade/TextEngravingWrapper.h"

#include <algorithm>

namespace Scripting {

namespace {

// An alignment setter: the code clamped to first .. last.
template <std::int32_t Last, void (TextEngraving::*Setter)(std::int32_t)>
bool SetClampedAlignment(JSContext* cx, unsigned argc, JS::Value* vp, const char* reportName)
{
    std::int32_t code = 0;
    // A number outside the range is not an error: with Last 2 a code of 7 becomes 2 and -3 becomes
    // 0, while with Last 1 the 7 becomes 1. clamp gives a reference that may point at a temporary,
    // so its result has to be used within the same expression, as here.
    return OnWrapper<TextEngraving>(cx, argc, vp, reportName, "i", {&code},
                                    [&](TextEngraving& engraving, const JS::CallArgs& args) {
                                        (engraving.*Setter)(std::clamp<std::int32_t>(code, 0, Last));
                                        return ReturnThis(args);
                                    });
}

bool SetAlignment(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return SetClampedAlignment<2, &TextEngraving::SetAlignment>(cx, argc, vp, "TextEngraving.SetAlignment");
}

bool SetVAlignment(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return SetClampedAlignment<1, &TextEngraving::SetVAlignment>(cx, argc, vp, "TextEngraving.SetVAlignment");
}

} // namespace

// TextHeight and TextSize share one getter operation, but SetTextHeight and SetTextSize call
// different wrapper operations, so neither setter can stand in for the other.
const JSFunctionSpec TextEngravingMethods[] = {
    JS_FN("Text", (FacadeMethod<"TextEngraving.Text", "", &TextEngraving::Text>), 0, 0),
    JS_FN("TextHeight", (FacadeMethod<"TextEngraving.TextHeight", "", &TextEngraving::TextSize>), 0, 0),
    JS_FN("TextSize", (FacadeMethod<"TextEngraving.TextSize", "", &TextEngraving::TextSize>), 0, 0),
    JS_FN("ScalingX", (FacadeMethod<"TextEngraving.ScalingX", "", &TextEngraving::ScalingX>), 0, 0),
    JS_FN("LineSpacing", (FacadeMethod<"TextEngraving.LineSpacing", "", &TextEngraving::LineSpacing>), 0, 0),
    JS_FN("Incline", (FacadeMethod<"TextEngraving.Incline", "", &TextEngraving::Incline>), 0, 0),
    JS_FN("Font", (FacadeMethod<"TextEngraving.Font", "", &TextEngraving::Font>), 0, 0),
    JS_FN("Alignment", (FacadeMethod<"TextEngraving.Alignment", "", &TextEngraving::Alignment>), 0, 0),
    JS_FN("VAlignment", (FacadeMethod<"TextEngraving.VAlignment", "", &TextEngraving::VAlignment>), 0, 0),
    JS_FN("SetText", (FacadeMethod<"TextEngraving.SetText", "S", &TextEngraving::SetText>), 1, 0),
    JS_FN("SetTextHeight", (FacadeMethod<"TextEngraving.SetHeight", "d", &TextEngraving::SetTextHeight>), 1, 0),
    JS_FN("SetTextSize", (FacadeMethod<"TextEngraving.SetTextSize", "d", &TextEngraving::SetTextSize>), 1, 0),
    JS_FN("SetScalingX", (FacadeMethod<"TextEngraving.SetScalingX", "d", &TextEngraving::SetScalingX>), 1, 0),
    JS_FN("SetLineSpacing", (FacadeMethod<"TextEngraving.SetLineSpacing", "d", &TextEngraving::SetLineSpacing>), 1, 0),
    JS_FN("SetIncline", (FacadeMethod<"TextEngraving.SetIncline", "d", &TextEngraving::SetIncline>), 1, 0),
    JS_FN("SetFont", (FacadeMethod<"TextEngraving.SetFont", "S", &TextEngraving::SetFont>), 1, 0),
    JS_FN("SetAlignment", SetAlignment, 1, 0),
    JS_FN("SetVAlignment", SetVAlignment, 1, 0),
    JS_FS_END,
};

} // namespace Scripting
