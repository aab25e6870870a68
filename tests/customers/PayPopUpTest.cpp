// The two pop-ups that show money coming in: what came in with one decimal, and the animation fired.
#include <gtest/gtest.h>

#include <string>

#include "customers/MoneyTaker.h"
#include "customers/OrderTaker.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"

namespace bl::test {
namespace {

// Sends the same amounts through both pop-ups and compares their labels and triggers, so the two
// must format money alike. Each pop-up gets its animator and labels before activation, and must
// then be reachable through its static Instance.
TEST(PayPopUp, BothPopUpsShowTheAmountWithOneDecimalAndFireTheirAnimation) {
    struct Case {
        float amount;
        const char* text;
    };
    Engine engine(EngineConfig{});
    Scene& scene = engine.emptyScene();
    auto& m = scene.createObject("MoneyTaker");
    auto& money = m.addComponent<MoneyTaker>();
    money.anim = &m.addComponent<Animator>();
    money.moneyTxt = &scene.createObject("Amount", &m).addComponent<Label>();
    auto& o = scene.createObject("OrderTaker");
    auto& order = o.addComponent<OrderTaker>();
    order.anim = &o.addComponent<Animator>();
    order.desktopNameTxt = &scene.createObject("Seat", &o).addComponent<Label>();
    order.deliveredPriceTxt = &scene.createObject("Price", &o).addComponent<Label>();
    scene.activate(m);
    scene.activate(o);
    ASSERT_EQ(MoneyTaker::Instance, &money);
    ASSERT_EQ(OrderTaker::Instance, &order);
    // 0.04 rounds to zero yet keeps its plus sign, 7.96 carries into the whole part, and 1234.56
    // gets no thousands separator. 31.25 is an exact tie and goes to the even digit, 31.2.
    for (const Case c : {Case{12.5f, "+12.5$"}, Case{0.04f, "+0.0$"}, Case{7.96f, "+8.0$"},
                         Case{1234.56f, "+1234.6$"}, Case{31.25f, "+31.2$"}}) {
        // A trigger left set by the previous row would let this row pass without firing, so both
        // are lowered first.
        money.anim->resetTrigger("saved");
        order.anim->resetTrigger("ordertaker");
        money.GenerateMoneyTaker(c.amount);
        order.GenerateOrderTaker("console1", c.amount);
        EXPECT_EQ(money.moneyTxt->text, c.text) << c.amount;
        EXPECT_EQ(order.deliveredPriceTxt->text, c.text) << c.amount;
        EXPECT_EQ(order.desktopNameTxt->text, "console1");
        EXPECT_TRUE(money.anim->getTrigger("saved")) << c.amount;
        EXPECT_TRUE(order.anim->getTrigger("ordertaker")) << c.amount;
    }
}

} // namespace
} // namespace bl::test
