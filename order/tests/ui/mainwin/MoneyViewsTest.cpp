// Panel prices through the basket page as the customer sees it: every row
// price, the goods, the VAT and the total are what one works out by hand
// from the unit prices, for prices whose doubles lie just below or just
// above a cent, for the quantities a customer types (each price shown whole
// however much wider than the first its label was made for) and for baskets
// of more than fifty rows.
#include "MainWinHarness.h"

#include "ui/ActionWidgets.h"
#include "ui/ArticlesView.h"
#include "ui/UpdatableTextLabel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <wx/spinctrl.h>

namespace {

using MainWinTest::Installation;
using MainWinTest::Spin;
using MainWinTest::WidgetsOf;
using TestSupport::ChildOutput;
using TestSupport::Report;

// A row of a basket: the panel price as the panel file gives it and the
// quantity typed for it.
struct Row {
    const char* price;
    int quantity;
};

// The name of the panel file of a basket's row.
std::string PanelFile(int basket, std::size_t row)
{
    return "b" + std::to_string(basket) + "r" + std::to_string(row) + ".plw";
}

// Single rows: 17.20 and 8.20 are doubles just below their cents, 0.07 and
// 1.10 just above; 0.29, 1.15, 4.35 and 0.57 below; the most a row may
// count of a dear panel gives a price far wider than its first.
const Row kRows[] = {{"17.2", 1},    {"17.2", 3},   {"17.2", 64},   {"17.2", 99},   {"17.2", 100},
                     {"17.2", 1000}, {"0.29", 100}, {"1.15", 1000}, {"0.07", 99},   {"4.35", 64},
                     {"1.1", 100},   {"0.57", 3},   {"8.2", 1000},  {"0.07", 1000}, {"172.5", 9999}};

// The baskets of many rows: 56 rows of 17.20 each once, and 52 rows of four
// prices and quantities in turn.
std::vector<Row> ManyRows(int basket)
{
    std::vector<Row> rows;
    if (basket == 0) {
        for (int i = 0; i < 56; ++i)
            rows.push_back({"17.2", 1});
        return rows;
    }
    const Row cycle[] = {{"17.2", 3}, {"0.29", 64}, {"1.15", 99}, {"4.35", 1}};
    for (int i = 0; i < 52; ++i)
        rows.push_back(cycle[i % 4]);
    return rows;
}

// What the basket page shows: the rows' prices (a price cut by its label
// marked so), then goods, VAT and total.
std::string BasketPage(MainWin* window)
{
    std::string text;
    for (Updatable_TextLabel* price : WidgetsOf<Updatable_TextLabel>(window->GetBasketView()))
        text += MainWinTest::ShownText(*price) + " ";
    const auto& labels = window->Views().GetSummaryLabels();
    text += "| " + labels[2]->GetLabel().utf8_string() + " + " + labels[5]->GetLabel().utf8_string() + " = " +
            labels[6]->GetLabel().utf8_string();
    return text;
}

// Fills the basket with the rows of the basket's panel files, each count
// typed in on the basket page.
void Fill(MainWin* window, int basket, const std::vector<Row>& rows)
{
    ResetBasket(MainWinTest::AppContext());
    const wxString home = wxGetCwd() + "/";
    for (std::size_t i = 0; i < rows.size(); ++i)
        window->Intake().AddPLWFile(home + PanelFile(basket, i));
    const std::vector<Action_SpinCtrl*> counts = WidgetsOf<Action_SpinCtrl>(window->GetBasketView());
    for (std::size_t i = 0; i < rows.size() && i < counts.size(); ++i)
        if (rows[i].quantity != 1)
            Spin(WidgetsOf<Action_SpinCtrl>(window->GetBasketView())[i], rows[i].quantity);
}

void MoneyViews()
{
    wxSetWorkingDirectory(wxGetenv("HOME"));
    wxGetApp().UsePanelReader(MainWinTest::SmallPanelFacts);
    MainWin* window = MainWinTest::StartWindow();
    if (window == nullptr)
        return;
    window->GetNotebook()->ChangeSelection(1);
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
        Fill(window, 2 + static_cast<int>(i), {kRows[i]});
        Report("row" + std::to_string(i), BasketPage(window));
    }
    for (int basket = 0; basket < 2; ++basket) {
        Fill(window, basket, ManyRows(basket));
        const std::string page = BasketPage(window);
        Report("many" + std::to_string(basket), page.substr(page.find('|')));
    }
}
const bool kMoneyViews = TestSupport::RegisterChild("MoneyViews", MoneyViews);

// Whole cents of a price as the customer reads it.
std::int64_t Cents(const char* price)
{
    return std::llround(std::stod(price) * 100.0);
}

// An amount as the page shows it: "1.719,99 €".
std::string Euro(std::int64_t cents)
{
    std::string whole = std::to_string(cents / 100);
    for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3)
        whole.insert(static_cast<std::size_t>(at), ".");
    const std::int64_t rest = cents % 100;
    return whole + "," + (rest < 10 ? "0" : "") + std::to_string(rest) + " €";
}

// The sums worked out by hand: goods, 19 % VAT rounded to the cent, total.
std::string Sums(std::int64_t goods)
{
    const std::int64_t vat = (goods * 19 + 50) / 100;
    return "| " + Euro(goods) + " + " + Euro(vat) + " = " + Euro(goods + vat);
}

TEST(MoneyViewsTest, RowsSumsVatAndTotalAreWhatTheCustomerWorksOutByHand)
{
    Installation installation;
    for (std::size_t i = 0; i < std::size(kRows); ++i)
        installation.program.Write("home/" + PanelFile(2 + static_cast<int>(i), 0), std::string(kRows[i].price) + "\n");
    for (int basket = 0; basket < 2; ++basket) {
        const std::vector<Row> rows = ManyRows(basket);
        for (std::size_t i = 0; i < rows.size(); ++i)
            installation.program.Write("home/" + PanelFile(basket, i), std::string(rows[i].price) + "\n");
    }
    const ChildOutput out = installation.Run("MoneyViews");
    ASSERT_EQ(out.exitCode, 0) << out.raw;
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
        const std::int64_t row = Cents(kRows[i].price) * kRows[i].quantity;
        EXPECT_EQ(out["row" + std::to_string(i)], Euro(row) + " " + Sums(row))
            << kRows[i].quantity << " x " << kRows[i].price;
    }
    for (int basket = 0; basket < 2; ++basket) {
        std::int64_t goods = 0;
        for (const Row& row : ManyRows(basket))
            goods += Cents(row.price) * row.quantity;
        EXPECT_EQ(out["many" + std::to_string(basket)], Sums(goods)) << "basket " << basket;
    }
}

} // namespace
