// The delivered-order pop-up.
#include <gtest/gtest.h>

#include "customers/OrderTaker.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Label.h"
#include "platform/scene/Scene.h"

namespace bl::test {
namespace {

// Builds the pop-up by hand, wiring its animator and two labels before activation, then reports
// one delivery and reads back the seat name, the price text and the trigger.
TEST(OrderTaker, ShowsTheSeatAndWhatTheOrderBroughtIn) {
    Engine engine(EngineConfig{});
    Scene& scene = engine.emptyScene();
    auto& o = scene.createObject("OrderTaker");
    auto& pop = o.addComponent<OrderTaker>();
    pop.anim = &o.addComponent<Animator>();
    pop.desktopNameTxt = &scene.createObject("Seat", &o).addComponent<Label>();
    pop.deliveredPriceTxt = &scene.createObject("Price", &o).addComponent<Label>();
    scene.activate(o);
    ASSERT_EQ(OrderTaker::Instance, &pop);
    pop.GenerateOrderTaker("desktop2", 3.25f);
    EXPECT_EQ(pop.desktopNameTxt->text, "desktop2");
    // 3.25 is exact in binary and lies midway between 3.2 and 3.3; the expected text takes the
    // even digit.
    EXPECT_EQ(pop.deliveredPriceTxt->text, "+3.2$");
    EXPECT_TRUE(pop.anim->getTrigger("ordertaker"));
}

} // namespace
} // namespace bl::test
