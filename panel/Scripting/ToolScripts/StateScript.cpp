/*
 * Builds one script from two fixed fragments with the reference point function between them. The
 * try block opened in Head is closed only at the end of Elements, so neither fragment parses alone
 * and their order is fixed. When it runs, the script fills _state from the panel, adds one object
 * for each element and prints once at the end, so an error caught by the outer block replaces the
 * whole state instead of following a partial one.
 */
#include "Scripting/ToolScripts/StateScript.h"

#include "Scripting/ToolScripts/RefPointCodes.h"

namespace Scripting::MCP {

namespace {

// Guarded calls stand in a try block whose catch does nothing: a call that
// throws leaves its key out. The rest throws into the outer catch.
constexpr const char* Head = R"js(try {
if (!HasFrontpanel()) {
  Print(JSON.stringify({error:"No frontpanel open"}));
  Halt();
}
var _state = {
  doc:"PLW",
  units:"mm",
  name:frontpanel.Name(),
  width:frontpanel.Width(),
  height:frontpanel.Height(),
  thickness:frontpanel.Thickness(),
  material:frontpanel.Material(),
  materialColor:frontpanel.MaterialColor(),
  origin:frontpanel.Origin(),
  isModified:frontpanel.IsModified(),
  elements:[]
};
try { _state.remark = frontpanel.Remark(); } catch (_g) {}
try { _state.isFilledIn = frontpanel.IsFilledIn(); } catch (_g) {}
try { _state.isPrinted = frontpanel.IsPrinted(); } catch (_g) {}
try { _state.isCustomerMat = frontpanel.IsCustomerMat(); } catch (_g) {}
)js";

// The type tests form one chain, so the first that holds decides both the type and the specific
// keys, and reordering them can change the result. The meta keys get their defaults before the
// guarded reads and are thus present even when a read throws, whereas a failed guarded read under
// "specific" leaves its key out. _named keeps a code it has no word for: a D hole's shape 1
// becomes "double", but 2 stays the number 2. A pen that cannot be read is skipped while the
// others keep their own index, so pens 0 and 2 may appear without 1. A group's reference point is
// written as the call returns it.
constexpr const char* Elements = R"js(var _named = function(map, v) { return (v in map) ? map[v] : v; };
var _elems = frontpanel.Elements();
for (var _i = 0; _i < _elems.length; _i++) {
  var e = _elems[_i];
  var o = {
    name:e.Name(),
    id:e.IdString(),
    x:e.X(),
    y:e.Y(),
    width:e.Width(),
    height:e.Height(),
    angle:e.Angle(),
    reverseSide:(e.CanReverseSide() ? e.IsReverseSide() : false),
    boundingBox:e.BoundingBox(),
    specific:{}
  };
  o.helpElement = false;
  o.color = null;
  o.tool = null;
  o.isAutoTool = null;
  o.extInfo = null;
  try { o.helpElement = e.IsHelpElement(); } catch (_g) {}
  try { o.color = e.Color(); } catch (_g) {}
  try { o.tool = e.Tool(); o.isAutoTool = e.IsAutoTool(); } catch (_g) {}
  try { o.extInfo = e.ExtInfo(); } catch (_g) {}
  var s = o.specific;
  if (e.IsDrillHole()) {
    s.diameter = e.Diameter();
    s.depth = e.Depth();
    s.isBlindHole = e.IsBlindHole();
    try {
      s.hasCountersink = e.HasCountersink();
      if (e.HasCountersink()) {
        s.drillHoleDiameter = e.DrillHoleDiameter();
        s.coneDiameter = e.ConeDiameter();
        s.sinkDepth = e.SinkDepth();
        s.coneAngle = e.ConeAngle();
      }
    } catch (_g) {}
    try {
      s.hasThreading = e.HasThreading();
      if (e.HasThreading()) {
        try { s.pitch = e.Pitch(); } catch (_g) {}
      }
    } catch (_g) {}
    o.type = "DrillHole";
  } else if (e.IsRectHole()) {
    s.cornerRadius = e.CornerRadius();
    try { s.angleLeft = e.AngleLeft(); s.angleRight = e.AngleRight(); } catch (_g) {}
    o.type = "RectHole";
  } else if (e.IsDHole()) {
    s.diameter = e.Width();
    try { s.shape = _named({0:"single", 1:"double", 3:"quadruple"}, e.Shape()); } catch (_g) {}
    o.type = "DHole";
  } else if (e.IsCurvedSlot()) {
    try { s.innerRadius = e.InnerRadius(); s.arcLength = e.ArcLength(); s.cornerRadius = e.CornerRadius(); } catch (_g) {}
    o.type = "CurvedSlot";
  } else if (e.IsCavity()) {
    s.cavityType = _named({0:"circular", 1:"rectangular", 2:"rect_in_rect", 3:"circle_in_circle", 4:"circle_in_rect", 5:"rect_in_circle"}, e.Type());
    s.depth = e.Depth();
    try { s.diameter = e.Diameter(); } catch (_g) {}
    try { s.cornerRadius = e.CornerRadius(); } catch (_g) {}
    try { s.widthInner = e.WidthInner(); } catch (_g) {}
    try { s.heightInner = e.HeightInner(); } catch (_g) {}
    try { s.offsetX = e.OffsetX(); } catch (_g) {}
    try { s.offsetY = e.OffsetY(); } catch (_g) {}
    try { s.diameterInner = e.DiameterInner(); } catch (_g) {}
    try { s.radiusInner = e.RadiusInner(); } catch (_g) {}
    o.type = "Cavity";
  } else if (e.IsDxfContour()) {
    try {
      s.refPoint = _toolRefPoint(e.RefPoint());
      s.scale = e.Scale();
      s.asCavity = e.AsCavity();
      if (e.AsCavity()) s.depth = e.Depth();
    } catch (_g) {}
    o.type = "DxfContour";
  } else if (e.IsPrintGraphic()) {
    try {
      s.refPoint = _toolRefPoint(e.RefPoint());
      s.scaleX = e.ScaleX();
      s.scaleY = e.ScaleY();
      s.cropTop = e.CropTop();
      s.cropLeft = e.CropLeft();
      s.cropRight = e.CropRight();
      s.cropBottom = e.CropBottom();
    } catch (_g) {}
    o.type = "PrintGraphic";
  } else if (e.IsTextEngraving()) {
    s.text = e.Text();
    s.size = e.TextSize();
    try { s.scalingX = e.ScalingX(); } catch (_g) {}
    try { s.lineSpacing = e.LineSpacing(); } catch (_g) {}
    try { s.incline = e.Incline(); } catch (_g) {}
    try { s.font = e.Font(); } catch (_g) {}
    try {
      var _a = e.Alignment();
      s.alignment = (_a == align_left) ? "left" : (_a == align_center) ? "center" : (_a == align_right) ? "right" : _a;
      var _v = e.VAlignment();
      s.vAlignment = (_v == valign_baseline) ? "baseline" : (_v == valign_center) ? "center" : _v;
    } catch (_g) {}
    o.type = "TextEngraving";
  } else if (e.IsHpglEngraving()) {
    try {
      s.refPoint = _toolRefPoint(e.RefPoint());
      s.scale = e.Scale();
      s.numberOfPens = e.NumberOfPens();
    } catch (_g) {}
    var _pens = [];
    try {
      for (var _p = 0; _p < e.NumberOfPens(); _p++) {
        try { _pens.push({index:_p, color:e.PenColor(_p), tool:e.PenTool(_p)}); } catch (_g) {}
      }
    } catch (_g) {}
    if (_pens.length > 0) s.pens = _pens;
    o.type = "HpglEngraving";
  } else if (e.IsLine()) {
    try { s.length = e.Length(); } catch (_g) {}
    s.lineWidth = e.Width();
    o.type = "Line";
  } else if (e.IsRectangle()) {
    try { s.lineWidth = e.LineWidth(); s.cornerRadius = e.CornerRadius(); } catch (_g) {}
    o.type = "Rectangle";
  } else if (e.IsEllipse()) {
    try { s.lineWidth = e.LineWidth(); } catch (_g) {}
    o.type = "Ellipse";
  } else if (e.IsBolt()) {
    try { s.type = e.Type(); s.length = e.Length(); } catch (_g) {}
    o.type = "Bolt";
  } else if (e.IsPressNut()) {
    try { s.type = e.Type(); s.length = e.Length(); } catch (_g) {}
    o.type = "PressNut";
  } else if (e.IsGroup()) {
    try { s.count = e.Count(); s.refPoint = e.RefPoint(); } catch (_g) {}
    o.type = "Group";
  } else {
    o.type = "Unknown";
  }
  _state.elements.push(o);
}
_state._diagRequest = {full:true};
Print(JSON.stringify(_state));
} catch (_err) {
  Print(JSON.stringify({error:"State retrieval failed: " + (_err && _err.message ? _err.message : String(_err))}));
}
)js";

} // namespace

// Takes no input from the tool call, so every call returns the same text. The error parameter is
// only cleared, which keeps a message left from an earlier use from being taken for a failure of
// this one.
std::string GetStateScript(std::string& error)
{
    error.clear();
    // Joined on the first call and kept for the life of the process; the language makes this
    // initialisation happen once even when threads call together. _toolRefPoint is defined between
    // the fragments because the element loop calls it for DXF contours, printed graphics and HPGL
    // engravings. Those calls stand in guarded blocks, so a missing definition would raise no
    // error: refPoint and the keys read after it in the same block would just vanish from the
    // output.
    static const std::string script =
        std::string(Head) + "var _toolRefPoint = " + ToolRefPointScriptFunction() + ";\n" + Elements;
    // Returned as a copy, so a caller may append to or change its string without touching the
    // shared one.
    return script;
}

} // namespace Scripting::MCP
