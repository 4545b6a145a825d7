// The application's saved searches.
#include "ui/OrderApp.h"

void OrderApp::MemoSearch(const wxString& name)
{
    Search saved = currentSearch_;
    saved.description = name;
    savedSearches_.push_back(saved);
    // The file lies in the user folder of the search's interpreter.
    Expr::Context* context = saved.context != nullptr ? saved.context : context_.get();
    if (context != nullptr)
        SaveSavedSearches(savedSearches_, *context);
}

void OrderApp::RestoreSearch(unsigned index)
{
    if (index >= savedSearches_.size())
        return;
    currentSearch_ = savedSearches_[index];
}
