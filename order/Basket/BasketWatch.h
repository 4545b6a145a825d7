// The basket watch: finds panel positions whose panel file changed on disk
// since it was evaluated, asks the design program, when told to, whether it
// holds unsaved changes of a basket panel, and in its reload mode evaluates
// the whole basket anew by writing it and reading it back.
#pragma once

namespace Expr {
class Context;
}
struct GlobalSettingsRecord;

// What a check found.
enum BasketModifs : int {
    kBasketNoModif = 0,      // nothing; always the result of the reload mode
    kBasketModifReload = 1,  // a panel file changed on disk
    kBasketModifUnsaved = 2, // the design program holds unsaved changes
};

// Walks the valid panel positions of the basket in list order. In the
// check mode (0) the first position that tells decides: with ask, the
// design program's answer that the panel has unsaved changes gives 2; a
// panel file newer than the position's panel file time gives 1 (a position
// whose time was never set counts as changed). A panel file that is gone
// makes its position invalid, in either mode. In the reload mode (1) a
// changed file makes the basket be written and read back, which evaluates
// every position again; the result is 0. A design program that cannot be
// reached is tried once per call: its further questions count as no. The
// design program is asked in the user data folder of the program's
// settings record.
int run_basket_modifs(Expr::Context& context, const GlobalSettingsRecord& settings, int mode, bool ask);
// run_basket_modifs in the check mode.
int CheckBasketModifs(Expr::Context& context, const GlobalSettingsRecord& settings, bool ask);
// run_basket_modifs in the reload mode; ask has no effect there.
int ReloadBasketModifs(Expr::Context& context, const GlobalSettingsRecord& settings, bool ask);
