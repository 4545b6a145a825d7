// The SQL aggregate "aggGetTranslation" (language code, name) of the macro
// databases: per object it picks the name in the program's language (the
// LanguageCode of its settings), else the English one, else the first name
// the rows give.
#pragma once

#include <wx/string.h>
#include <wx/wxsqlite3.h>

struct GlobalSettingsRecord;

class hvnAggregateTranslation : public wxSQLite3AggregateFunction {
public:
    // The current language is the LanguageCode of the program's settings,
    // kept by reference and read at each row.
    explicit hvnAggregateTranslation(const GlobalSettingsRecord& settings) : settings_(settings) {}

    // One row of a group: with other than two arguments the statement gets
    // the usage error and the row is ignored; otherwise the row's name is
    // taken while the picked name is empty, when its code is the current
    // language, or when it is "EN" and the picked name is not in the
    // current language.
    void Aggregate(wxSQLite3FunctionContext& context) override;
    // The group's result: the picked name (empty for a group without rows);
    // frees the group's state.
    void Finalize(wxSQLite3FunctionContext& context) override;

private:
    const GlobalSettingsRecord& settings_;
};

// The usage text of a call with the wrong number of arguments.
extern const wxString AggregateTranslationUsage;
