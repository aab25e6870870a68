// A kitchen stock record: the units kept under its store key, bought one at a time as a purchase,
// taken one at a time and never below none; its row shows the stock and the price of one unit.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/GameRegistry.h"
#include "core/Ledger.h"
#include "core/Money.h"
#include "desktop/Food.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Label.h"
#include "tests/support/TestAssets.h"

namespace bl::test {
namespace {

// One stock row with an engine of its own, so the store, the money and the ledger are not shared
// between cases. The engine is declared before the scene reference that is taken from it.
struct Row {
    std::unique_ptr<Engine> engine = makeGameEngine(withAssets());
    Scene& scene = engine->emptyScene(1);
    Food* food = nullptr;

    Row(float price, int stock) {
        auto& o = scene.createObject("ColaRow");
        food = &o.addComponent<Food>();
        food->objPrefs = "kitchenColaStock";
        food->price = price;
        food->amountTxt = &scene.createObject("Amount", &o).addComponent<Label>();
        food->priceTxt = &scene.createObject("Price", &o).addComponent<Label>();
        // A negative stock leaves the key unwritten, which differs from a stored zero; the row
        // must show "0" for both.
        if (stock >= 0) engine->prefs().setInt("kitchenColaStock", stock);
        scene.activate(o);
        // One frame lets the row fill its labels before a test reads them.
        engine->step(1.0 / 60);
    }
    void frame() { engine->step(1.0 / 60); }
};

TEST(Food, TheRowShowsTheStockAndTheShortestPrice) {
    struct Case {
        float price;
        int stock; // -1: the key was never written
        const char* amount;
        const char* priceText;
    };
    // Prices drop needless zeros, so 3 shows as "3$", and a float such as 0.1, which has no exact
    // binary form, must still show as "0.1$" and not with a tail of digits.
    const Case cases[] = {{2.5f, 3, "3", "2.5$"},     {3, 0, "0", "3$"},     {0.1f, -1, "0", "0.1$"},
                          {1.25f, 12, "12", "1.25$"}, {799, 1, "1", "799$"}, {0.05f, 2, "2", "0.05$"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.priceText);
        Row row(c.price, c.stock);
        EXPECT_EQ(row.food->amountTxt->text, c.amount);
        EXPECT_EQ(row.food->priceTxt->text, c.priceText);
        // Written straight to the store, past the Food component, to show that the row reads the
        // store again instead of keeping its own count.
        row.engine->prefs().setInt("kitchenColaStock", 7);
        row.frame();
        EXPECT_EQ(row.food->amountTxt->text, "7") << "the row follows the store";
    }
}

TEST(Food, OneUnitIsBoughtOnlyWithTheMoneyForItAndTakenOnlyWhileThereIsOne) {
    struct Case {
        float money;
        int stock;
        bool bought;
    };
    // The limit is tested from both sides: exactly 2.5 buys a unit and leaves nothing, while 2.49
    // does not. The last case shows that stock already held does not help without money.
    const Case cases[] = {{2.5f, 0, true}, {2.49f, 0, false}, {100, 4, true}, {0, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.money);
        Row row(2.5f, c.stock);
        row.engine->prefs().setFloat("money", c.money);
        // Emptied after the money is set, so that any entry found later comes from buyOne alone.
        row.engine->service<Ledger>().clear();
        EXPECT_EQ(row.food->buyOne(), c.bought);
        EXPECT_EQ(row.food->stock(), c.stock + (c.bought ? 1 : 0));
        EXPECT_NEAR(Money::of(*row.engine).read(), c.money - (c.bought ? 2.5f : 0), 1e-4);
        const auto& entries = row.engine->service<Ledger>().entries();
        ASSERT_EQ(entries.size(), c.bought ? 1u : 0u);
        if (c.bought) {
            EXPECT_EQ(entries.front().reason, MoneyReason::Purchase);
        }
        const int before = row.food->stock();
        // Takes two more than there are. In the third case the stock is 5 after the purchase, so
        // seven calls are made and the last two must change nothing.
        for (int i = 0; i < before + 2; ++i) row.food->takeOne();
        EXPECT_EQ(row.food->stock(), 0) << "never below none";
    }
}

} // namespace
} // namespace bl::test
