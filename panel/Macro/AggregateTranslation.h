// The SQL aggregate "aggGetTranslation" (language code, name) of the macro
// databases: per object it picks the name in the program's language, else
// (GlobalSettings.LanguageCode), else the English one, else the first name the rows give.
#pragma once

#include <wx/string.h>
#include <wx/wxsqlite3.h>

class hvnAggregateTranslation : public wxSQLite3AggregateFunction {
public:
    // One row of a group: with other than two arguments the statement gets
    // the usage error and the row is ignored; otherwise the row's name is
    // taken while the picked name is empty, when its code is the current
    // language, or when it is "EN" and the picked name is not in the
    // current language.
    void Aggregate(wxSQLite3FunctionContext& context) override;
    // The group's result: the picked name (empty for a group without rows);
    // frees the group's state.
    void Finalize(wxSQLite3FunctionContext& context) override;
};

// The usage text of a call with the wrong number of arguments.
extern const wxString AggregateTranslationUsage;
