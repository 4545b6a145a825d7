/*
 * Writes the script statements that collect the values peculiar to one element type into the
 * script variable _spec. A single table holds, per type, the word maps, the object expression and
 * any completing statements; WriteSpecificValues emits them in that order, and SpecificValueTypes
 * lists the same table's types. The statements expect the element in the script variable e.
 */
#include "Scripting/ToolScripts/ElementTypeValues.h"

#include "Scripting/ToolScripts/ElementCodeWords.h"

#include <span>

namespace Scripting::MCP {

namespace {

// A script variable and the code table that fills it; the variable must match the name used in the
// values text.
struct WordMap {
    std::string_view variable;
    std::span<const CodeWord> words;
};

// The views point at string literals and constant tables, so they stay valid for the whole run.
struct TypeValues {
    std::string_view type;
    std::vector<WordMap> maps;          // the maps the values read
    std::string_view values;            // the object _spec is set to
    std::vector<std::string_view> more; // statements that complete it
};

const std::vector<TypeValues>& Table()
{
    // Where a map is read, "||" falls back to the raw code when the map has no word for it: a
    // D-hole shape code of 2 is reported as 2.
    static const std::vector<TypeValues> table{
        {"DrillHole",
         {},
         "{diameter:e.Diameter(), depth:e.Depth(), isBlindHole:e.IsBlindHole(),"
         "hasCountersink:e.HasCountersink(), hasThreading:e.HasThreading()}",
         {"if(e.HasCountersink()) _spec.countersink = {coneDiameter:e.ConeDiameter(),"
          "drillHoleDiameter:e.DrillHoleDiameter(), sinkDepth:e.SinkDepth(), coneAngle:e.ConeAngle()};",
          "if(e.HasThreading()) { try { _spec.threading = {pitch:e.Pitch()}; } catch(ex) {} }"}},
        {"DHole",
         {{"_dholeShapes", DHoleShapeWords}},
         "{shape:_dholeShapes[e.Shape()]||e.Shape(), diameter:e.Diameter(), width:e.Width()}",
         {}},
        {"RectHole", {}, "{cornerRadius:e.CornerRadius(), angleLeft:e.AngleLeft(), angleRight:e.AngleRight()}", {}},
        {"CurvedSlot", {}, "{innerRadius:e.InnerRadius(), arcLength:e.ArcLength(), cornerRadius:e.CornerRadius()}", {}},
        {"Cavity",
         {{"_cavityShapes", CavityShapeWords}},
         "{cavityType:_cavityShapes[e.Type()]||e.Type(), depth:e.Depth(), diameter:e.Diameter(), "
         "cornerRadius:e.CornerRadius(), widthInner:e.WidthInner(), heightInner:e.HeightInner(), "
         "offsetX:e.OffsetX(), offsetY:e.OffsetY(), diameterInner:e.DiameterInner(), radiusInner:e.RadiusInner()}",
         {}},
        {"TextEngraving",
         {{"_alignWords", AlignmentWords}, {"_valignWords", VAlignmentWords}},
         "{text:e.Text(), size:e.TextSize(), font:e.Font(), alignment:_alignWords[e.Alignment()]||e.Alignment(), "
         "vAlignment:_valignWords[e.VAlignment()]||e.VAlignment(), incline:e.Incline(), "
         "lineSpacing:e.LineSpacing(), scalingX:e.ScalingX()}",
         {}},
        {"Line", {}, "{length:e.Length(), lineWidth:e.Width()}", {}},
        {"Rectangle", {}, "{lineWidth:e.LineWidth(), cornerRadius:e.CornerRadius()}", {}},
        {"Ellipse", {}, "{lineWidth:e.LineWidth()}", {}},
        {"Bolt", {}, "{length:e.Length(), type:e.Type()}", {}},
    };
    return table;
}

} // namespace

std::vector<std::string_view> SpecificValueTypes()
{
    std::vector<std::string_view> types;
    for (const TypeValues& entry : Table())
        types.push_back(entry.type);
    return types;
}

// Returns false, with nothing written, for a type outside the table, so _spec is then left
// untouched.
bool WriteSpecificValues(std::ostream& script, std::string_view type, bool declare, std::string_view indent)
{
    for (const TypeValues& entry : Table()) {
        if (entry.type != type)
            continue;
        // The maps must come first, because the object expression indexes them as soon as it runs.
        for (const WordMap& map : entry.maps)
            script << indent << WordMapScript(map.variable, map.words);
        // With declare false the script must already have declared _spec.
        script << indent << (declare ? "var _spec = " : "_spec = ") << entry.values << ";\n";
        // These add members to _spec, so they must follow its assignment; a drill hole gains
        // countersink this way only when it has one.
        for (std::string_view statement : entry.more)
            script << indent << statement << "\n";
        return true;
    }
    return false;
}

} // namespace Scripting::MCP
