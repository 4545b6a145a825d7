// The action table's parts, one per menu (and one for the toolbars' own
// tools, one for the other windows'), and the helpers their conditions
// share.
#pragma once

#include "MainWin/Actions/Actions.h"

#include "Canvas/CanvasPlatte.h"

#include "dlgOther/Common/CommandIds.h"

#include <optional>
#include <vector>

std::vector<Action> FileActions();
std::vector<Action> EditActions();
std::vector<Action> SelectionActions();
std::vector<Action> ViewActions();
std::vector<Action> InsertActions();
std::vector<Action> OrderAndHelpActions();
std::vector<Action> ToolbarActions();
std::vector<Action> OtherWindowActions();

// The condition of a plain test of the page's state.
template <class Test>
ActionCondition When(Test test)
{
    return [test](const PageState& s) -> std::optional<bool> { return test(s); };
}

// The condition of a test asked only while the precondition holds; without
// it the item keeps its state.
template <class Precondition, class Test>
ActionCondition Provided(Precondition precondition, Test test)
{
    return [precondition, test](const PageState& s) -> std::optional<bool> {
        if (!precondition(s))
            return std::nullopt;
        return test(s);
    };
}

// On with a document.
inline const ActionCondition WithDocument = When([](const PageState& s) { return s.document; });

// Checked while the test holds, never unchecked: a radio item, which the
// toolkit unchecks when another one of its group is checked.
template <class Test>
ActionCondition ChosenWhen(Test test)
{
    return [test](const PageState& s) -> std::optional<bool> {
        if (test(s))
            return true;
        return std::nullopt;
    };
}
