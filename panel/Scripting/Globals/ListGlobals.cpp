/*
 * Builds script arrays from the configuration lists and the size tables. Each function converts
 * its arguments if it has some, then hands a lambda to ListCall, which creates a RecordArray, lets
 * the lambda add one record per listed entry and sets the array as the result only when the lambda
 * returned true. A failing field, record or array sends false up the same chain, so a script never
 * receives a half-filled list. A ScriptError has to be thrown inside the lambda, since CallFacade
 * encloses only that part.
 */
#include "Scripting/Globals/ListGlobals.h"

#include "Font/FontInfoList.h"
#include "IO/EngraveColors.h"
#include "IO/MaterialList.h"
#include "Panel/Elements/BoltList.h"
#include "Panel/Elements/HoleSizeTables.h"
#include "Scripting/Classes/NativeHelpers.h"
#include "Scripting/Engine/EngineSession.h"
#include "Scripting/Facade/ElementWrapping.h"
#include "Scripting/Facade/HolePresetNames.h"
#include "Scripting/Globals/ScriptRecords.h"

#include <js/Array.h>
#include <js/CallArgs.h>
#include <js/PropertyAndElement.h>
#include <jsapi.h>

#include <vector>

namespace Scripting::Global {

namespace {

using Halvorn::PWCore::GetScriptMaterialList;

// Collects the records of one array; Fill gets a new record and the index
// and returns whether it filled it.
class RecordArray {
public:
    // The constructor cannot return a failure, so a null array is kept and caught by Add and
    // Return. The rooted member keeps the array alive while records are created, and ties the
    // object to stack lifetime.
    explicit RecordArray(JSContext* cx) : cx_(cx), array_(cx, JS::NewArrayObject(cx, 0)) {}

    // The record is attached to the array only after fill succeeded, so a failing field leaves no
    // partial record behind. Entries a caller skips use no index: with materials 1, 2 and 3 and no
    // entry for 2, the array holds indexes 0 and 1.
    template <class Fill>
    bool Add(Fill&& fill)
    {
        if (!array_)
            return false;
        // Rooted because fill creates strings and arrays, and such an allocation may run the
        // garbage collector, which could otherwise free or move the record.
        JS::RootedObject record(cx_, NewRecord(cx_));
        if (!record || !fill(static_cast<JS::HandleObject>(record)))
            return false;
        JS::RootedValue cell(cx_, JS::ObjectValue(*record));
        return JS_SetElement(cx_, array_, count_++, cell);
    }

    bool Return(const JS::CallArgs& args)
    {
        // Needed even after a successful listing: with no entries Add never ran, so nothing has
        // tested the array yet.
        if (!array_)
            return false;
        args.rval().setObject(*array_);
        return true;
    }

private:
    JSContext* cx_;
    JS::RootedObject array_;
    std::uint32_t count_ = 0;
};

// Runs the listing inside CallFacade and hands out its array.
template <class List>
bool ListCall(JSContext* cx, const JS::CallArgs& args, List&& list)
{
    // The && keeps Return from running after a failed listing, so no result is set beside a
    // failure.
    return CallFacade(cx, [&] {
        RecordArray records(cx);
        return list(records) && records.Return(args);
    });
}

} // namespace

bool GetAvailableMaterials(JSContext* cx, unsigned argc, JS::Value* vp)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    return ListCall(cx, args, [&](RecordArray& records) {
        const auto& materials = GetScriptMaterialList(SessionOf(cx).GetProgramSettings());
        wxArrayString names, keys;
        std::vector<std::int32_t> numbers;
        // Only the numbers are used; names and keys are filled because the call asks for them, and
        // each record takes its data from the material itself.
        materials.ListMaterials(names, keys, &numbers, true);
        for (const std::int32_t number : numbers) {
            Halvorn::PWCore::MaterialInfo* material = materials.FindMaterial(number);
            if (material == nullptr)
                continue;
            if (!records.Add([&](JS::HandleObject record) {
                    // The && chain stops at the first field that fails, so no further engine call
                    // is made while its exception is pending. The other listings rely on the same
                    // pattern.
                    return SetField(cx, record, "nr", material->Nummer) &&
                           SetField(cx, record, "name", material->Name.get()) &&
                           SetField(cx, record, "nameShort", material->NameKurz.get()) &&
                           SetField(cx, record, "sectionName", material->Key) &&
                           SetField(cx, record, "coatingType", material->Beschichtet);
                }))
                return false;
        }
        return true;
    });
}

bool GetAvailableColors(JSContext* cx, unsigned argc, JS::Value* vp)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    std::int32_t number = 0;
    if (!ConvertArgumentsOr(cx, args, "GetAvailableColors", "i", {&number}))
        return false;
    return ListCall(cx, args, [&](RecordArray& records) {
        const auto& materials = GetScriptMaterialList(SessionOf(cx).GetProgramSettings());
        // Tested before listing so that an unknown material is an error, while a known one without
        // colours gives an empty array.
        if (materials.FindMaterial(number) == nullptr)
            throw ScriptError(wxString::Format("GetAvailableColors: Material %d not found.", number));
        wxArrayString names, numbers;
        std::vector<Halvorn::PWCore::MaterialColor*> colours;
        materials.ListColors(number, names, numbers, &colours);
        for (Halvorn::PWCore::MaterialColor* found : colours) {
            if (found == nullptr)
                continue;
            // Red goes into the lowest byte, green into the next, blue into the third: red 255,
            // green 128, blue 0 gives 255 + 32768 = 33023.
            const auto rgb =
                static_cast<std::int32_t>(found->Farbe.red | (found->Farbe.green << 8) | (found->Farbe.blue << 16));
            if (!records.Add([&](JS::HandleObject record) {
                    return SetField(cx, record, "nr", found->Nummer) &&
                           SetField(cx, record, "name", found->Name.get()) &&
                           SetField(cx, record, "nameShort", found->NameKurz.get()) &&
                           SetField(cx, record, "colorRGB", rgb);
                }))
                return false;
        }
        return true;
    });
}

bool GetAvailableThicknesses(JSContext* cx, unsigned argc, JS::Value* vp)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    std::int32_t material = 0, colour = 0;
    if (!ConvertArgumentsOr(cx, args, "GetAvailableThicknesses", "ii", {&material, &colour}))
        return false;
    return ListCall(cx, args, [&](RecordArray& records) {
        // Thrown inside the lambda so that CallFacade can turn it into the script exception. It
        // comes before the lookup, so 0 and 5 give this message, not the one for a missing colour.
        if (material <= 0 || colour <= 0)
            throw ScriptError("GetAvailableThicknesses: materialNr and colorNr must be greater than 0.");
        const Halvorn::PWCore::MaterialColor* found =
            GetScriptMaterialList(SessionOf(cx).GetProgramSettings()).FindColor(material, colour);
        if (found == nullptr)
            throw ScriptError(
                wxString::Format("GetAvailableThicknesses: Material %d, Color %d not found.", material, colour));
        for (const Halvorn::PWCore::MaterialThickness& thickness : found->Dicken)
            if (!records.Add([&](JS::HandleObject record) {
                    // Handed over as stored, unlike the lengths of the preset listings, which go
                    // through Millimetres.
                    return SetField(cx, record, "thickness", thickness.Dicke) &&
                           SetField(cx, record, "maxL1", thickness.MaxKlein) &&
                           SetField(cx, record, "maxL2", thickness.MaxGross);
                }))
                return false;
        return true;
    });
}

bool GetInfillColors(JSContext* cx, unsigned argc, JS::Value* vp)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    return ListCall(cx, args, [&](RecordArray& records) {
        Halvorn::PWCore::EngraveColors& colours =
            Halvorn::PWCore::EngraveColors::Instance(SessionOf(cx).GetProgramSettings());
        for (std::size_t i = 0; i < colours.size(); ++i) {
            Halvorn::PWCore::EngraveColor& colour = colours[i];
            if (!records.Add([&](JS::HandleObject record) {
                    return SetField(cx, record, "nr", colour.Nummer) &&
                           SetField(cx, record, "name", colour.Name.get()) && SetField(cx, record, "id", colour.ID);
                }))
                return false;
        }
        return true;
    });
}

bool GetThreadingPresets(JSContext* cx, unsigned argc, JS::Value* vp)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    return ListCall(cx, args, [&](RecordArray& records) {
        const auto categories = ThreadTypeNames();
        // Table numbers start at 1 but the names at 0, hence standard - 1: with three names,
        // tables 1, 2 and 3 pair with names 0, 1 and 2. The order of ThreadTypeNames must
        // therefore match the table numbers.
        for (std::size_t standard = 1; standard <= categories.size(); ++standard)
            for (const Halvorn::PWCore::ThreadSizeRow& row :
                 Halvorn::PWCore::ThreadSizeTable(static_cast<std::int32_t>(standard)))
                if (!records.Add([&](JS::HandleObject record) {
                        return SetField(cx, record, "category", categories[standard - 1]) &&
                               SetField(cx, record, "name", wxString(row.designation)) &&
                               SetField(cx, record, "diameter", Millimetres(row.diameter)) &&
                               SetField(cx, record, "pitch", Millimetres(row.pitch));
                    }))
                    return false;
        return true;
    });
}

bool GetCountersinkPresets(JSContext* cx, unsigned argc, JS::Value* vp)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    return ListCall(cx, args, [&](RecordArray& records) {
        const auto categories = CountersinkTypeNames();
        // Numbers and names pair as for threads, and the number of names decides how many tables
        // are read. A table without a name would not be listed.
        for (std::size_t standard = 1; standard <= categories.size(); ++standard)
            for (const Halvorn::PWCore::SunkSizeRow& row :
                 Halvorn::PWCore::SunkSizeTable(static_cast<std::int32_t>(standard)))
                if (!records.Add([&](JS::HandleObject record) {
                        // The script names differ from the row's: diameter becomes threadDiameter,
                        // holeDiameter drillDiameter and sinkDepth flatDepth.
                        return SetField(cx, record, "category", categories[standard - 1]) &&
                               SetField(cx, record, "name", wxString(row.designation)) &&
                               SetField(cx, record, "threadDiameter", Millimetres(row.diameter)) &&
                               SetField(cx, record, "drillDiameter", Millimetres(row.holeDiameter)) &&
                               SetField(cx, record, "coneDiameter", Millimetres(row.coneDiameter)) &&
                               SetField(cx, record, "flatDepth", Millimetres(row.sinkDepth));
                    }))
                    return false;
        return true;
    });
}

bool GetPressNutTypes(JSContext* cx, unsigned argc, JS::Value* vp)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    return ListCall(cx, args, [&](RecordArray& records) {
        const Halvorn::PWCore::CBoltList& bolts = Halvorn::PWCore::GetBoltList(SessionOf(cx).GetProgramSettings());
        for (const auto& entry : bolts.BoltsById()) {
            // Named, not bound: the record's lambda captures them.
            const auto& id = entry.first;
            const auto& bolt = entry.second;
            const Halvorn::PWCore::BoltType* type = bolts.GetSpecBoltType(bolt.Type);
            // The null test must come first because the second reads type->Id. A bolt whose type
            // is unknown is left out like one that is no press nut, without an error.
            if (type == nullptr || !IsPressNutType(type->Id))
                continue;
            std::vector<double> lengths;
            // Converted one by one so that the lengths share the unit of the two diameters below.
            // A bolt without lengths gives an empty vector.
            for (const std::int32_t length : bolt.Lengths)
                lengths.push_back(Millimetres(length));
            if (!records.Add([&](JS::HandleObject record) {
                    return SetField(cx, record, "name", id) && SetField(cx, record, "displayName", bolt.Name.get()) &&
                           SetField(cx, record, "system", type->System) &&
                           SetField(cx, record, "threadDiameter", Millimetres(bolt.ThreadSize)) &&
                           SetField(cx, record, "plateDiameter", Millimetres(bolt.PlateDiameter)) &&
                           SetField(cx, record, "lengths", lengths) && SetField(cx, record, "inchUnit", bolt.InchUnit);
                }))
                return false;
        }
        return true;
    });
}

bool GetAvailableFonts(JSContext* cx, unsigned argc, JS::Value* vp)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    return ListCall(cx, args, [&](RecordArray& records) {
        const Halvorn::PWCore::FontInfoList& fonts =
            Halvorn::PWCore::FontInfoList::Get(SessionOf(cx).GetProgramSettings());
        // No font is skipped, so array index and list position agree.
        for (std::int32_t i = 0; i < fonts.Count(); ++i) {
            const Halvorn::PWCore::FontInfo& font = fonts.At(i);
            if (!records.Add([&](JS::HandleObject record) {
                    return SetField(cx, record, "id", font.GetIDFontName()) &&
                           SetField(cx, record, "displayName", font.GetDisplayName()) &&
                           SetField(cx, record, "isDefault", font.IsDefault());
                }))
                return false;
        }
        return true;
    });
}

} // namespace Scripting::Global
