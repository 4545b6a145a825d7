// The order functions of scripts: their arguments with defaults and report
// names, the panel check, the hooks called with the converted values and a
// hook's error as the script's exception.
#include "ScriptPanels.h"

#include <gtest/gtest.h>

namespace {

using namespace ScriptTest;

// The order of the members matters: current is initialised from panel, and since members are
// destroyed in reverse, the panel is still held while current is taken down.
struct OrderGlobals : testing::Test {
    std::shared_ptr<Platte> panel = OutlinePanel();
    CurrentPanel current{panel, "Front"};
    // The recorded calls and the failure text live outside the fixture and are shared by its
    // tests. Calls are emptied before a test; the failure text is emptied after it, so that later
    // hooks do not fail with it.
    OrderGlobals() { OrderCalls().clear(); }
    ~OrderGlobals() override { OrderFailure().clear(); }
};

TEST_F(OrderGlobals, EachCallsItsHookWithTheConvertedArguments)
{
    // A missing count becomes 1 for both frontpanel functions. Some report names are not the name
    // called: OrderAddItemWithLength reports as OrderAddItem, and OrderAddFrontpanelFile as
    // OrderAddFrontpanel. A 5 or a DrillHole gets past the argument conversion and is stopped by
    // the panel check, hence the other message. No refused call may reach a hook.
    struct Case {
        const char* script;
        const char* call; // the hook's call; empty when none
        const char* result;
    } const cases[] = {
        {"OrderAddItem('X1', 2)", "OrderAddItem(X1, 2)", "undefined"},
        {"OrderAddItem('X1', '3')", "OrderAddItem(X1, 3)", "undefined"},
        {"OrderAddItemWithLength('X1', 1, 120.5)", "OrderAddItemWithLength(X1, 1, 120.5)", "undefined"},
        {"OrderAddFrontpanelFile('/p/a.plw')", "OrderAddFrontpanelFile(/p/a.plw, 1)", "undefined"},
        {"OrderAddFrontpanelFile('/p/a.plw', 4)", "OrderAddFrontpanelFile(/p/a.plw, 4)", "undefined"},
        {"OrderAddFrontpanel(frontpanel)", "OrderAddFrontpanel(Front, 1)", "undefined"},
        {"OrderAddFrontpanel(frontpanel, 2)", "OrderAddFrontpanel(Front, 2)", "undefined"},
        {"OrderSetRemark('a\"b')", "OrderSetRemark(a\"b)", "undefined"},
        {"OrderProcessQueue(1)", "OrderProcessQueue()", "undefined"},
        {"try { OrderAddItem('X1'); } catch (x) { x.message }", "", "OrderAddItem: called with wrong arguments"},
        {"try { OrderAddItemWithLength('X1', 1); } catch (x) { x.message }", "",
         "OrderAddItem: called with wrong arguments"},
        {"try { OrderAddFrontpanelFile(); } catch (x) { x.message }", "",
         "OrderAddFrontpanel: called with wrong arguments"},
        {"try { OrderAddFrontpanel(); } catch (x) { x.message }", "",
         "OrderAddFrontpanel: called with wrong arguments"},
        {"try { OrderSetRemark(); } catch (x) { x.message }", "", "OrderSetRemark: called with wrong arguments"},
        {"try { OrderAddFrontpanel(5); } catch (x) { x.message }", "",
         "In OrderAddFrontpanel: parameter 1 is not of type Frontpanel."},
        {"try { OrderAddFrontpanel(new DrillHole('d')); } catch (x) { x.message }", "",
         "In OrderAddFrontpanel: parameter 1 is not of type Frontpanel."},
    };
    for (const Case& c : cases) {
        // The hooks append to one list, so it is emptied for each script; otherwise the comparison
        // would also see the calls of earlier rows.
        OrderCalls().clear();
        EXPECT_EQ(Evaluate(c.script), c.result) << c.script;
        // An empty call text stands for an empty list, not for a list holding one empty string, so
        // the first character decides which is expected.
        EXPECT_EQ(OrderCalls(), *c.call ? std::vector<std::string>{c.call} : std::vector<std::string>()) << c.script;
    }
}

TEST_F(OrderGlobals, AHooksErrorIsTheScriptsException)
{
    // The hook fails with this text instead of succeeding. Were the error lost on its way, the
    // script would go on to 'sent' and the comparison would show it.
    OrderFailure() = "OrderAddItem(): cnt is < 1";
    EXPECT_EQ(Evaluate("try { OrderAddItem('X1', 0); 'sent' } catch (x) { x.message }"), "OrderAddItem(): cnt is < 1");
}

} // namespace
