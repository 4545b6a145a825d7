#include "Macro/AggregateTranslation.h"

#include "Other/GlobalSettings.h"

const wxString AggregateTranslationUsage = "Error in aggGetTranslation (Usage: aggGetTranslation(Lang, Translation) )";

namespace {

struct PickedName {
    wxString language;
    wxString name;
};

// The group's state, created at its first row: SQLite keeps a zeroed slot
// of the size of one pointer per group.
PickedName*& StateSlot(wxSQLite3FunctionContext& context)
{
    return *static_cast<PickedName**>(context.GetAggregateStruct(sizeof(PickedName*)));
}

} // namespace

void hvnAggregateTranslation::Aggregate(wxSQLite3FunctionContext& context)
{
    if (context.GetArgCount() != 2) {
        context.SetResultError(AggregateTranslationUsage);
        return;
    }
    PickedName*& state = StateSlot(context);
    if (!state)
        state = new PickedName;
    const wxString& current = settings_.LanguageCode;
    const wxString code = context.GetString(0);
    const wxString name = context.GetString(1);
    // A name once picked gives way to a non-empty one only: an empty name
    // in the current language does not hide the English one.
    if (state->name.empty() || (!name.empty() && (code == current || (code == "EN" && state->language != current)))) {
        state->language = code;
        state->name = name;
    }
}

void hvnAggregateTranslation::Finalize(wxSQLite3FunctionContext& context)
{
    PickedName*& state = StateSlot(context);
    context.SetResult(state ? state->name : wxString());
    delete state;
    state = nullptr;
}
