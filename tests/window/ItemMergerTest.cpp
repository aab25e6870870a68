// Which items the merger bakes into shared meshes, and when it lets go of them.
#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/Transform.h"
#include "platform/window/DrawList.h"
#include "platform/window/ItemMerger.h"

namespace bl {
namespace {

// Two parts of one item (the root is only compared as an address, never read).
struct ItemMergerFixture : ::testing::Test {
    ItemMerger merger;
    std::vector<DrawList::Item> parts;
    std::vector<const DrawList::Item*> loose;
    const Transform* root = reinterpret_cast<const Transform*>(&parts);

    ItemMergerFixture() {
        merger.settleFrames = 3;
        for (int i = 0; i < 2; ++i) {
            DrawList::Item p;
            p.model = Matrix4::translation({static_cast<float>(i), 0.5f, 2});
            p.normal = p.model.normalMatrix();
            DrawList::unitBounds(p.model, p.boundsMin, p.boundsMax);
            p.root = root;
            parts.push_back(p);
        }
    }
    bool merged() {
        merger.update(parts, loose);
        return loose.empty() && !merger.chunks().empty();
    }
    void nudge(float by) {
        parts[0].model.at(0, 3) += by;
        DrawList::unitBounds(parts[0].model, parts[0].boundsMin, parts[0].boundsMax);
    }
};

TEST_F(ItemMergerFixture, AnItemStirredByAHairStaysMergedButOneThatMovesLetsGo) {
    for (int f = 0; f < 4; ++f) merger.update(parts, loose);
    ASSERT_TRUE(merged());
    // A resting body the physics still stirs: far below what the eye can see, every frame.
    for (int f = 0; f < 5; ++f) {
        nudge(ItemMerger::kStillTolerance / 10);
        EXPECT_TRUE(merged()) << "frame " << f;
    }
    // The hairs add up: once it stands further from its baked place than the tolerance, it is drawn
    // where it is.
    bool letGo = false;
    for (int f = 0; f < 20 && !letGo; ++f) {
        nudge(ItemMerger::kStillTolerance / 10);
        letGo = !merged();
    }
    EXPECT_TRUE(letGo);
    EXPECT_EQ(loose.size(), parts.size());
}

TEST_F(ItemMergerFixture, AMoveOfACentimetreLetsGoAtOnce) {
    for (int f = 0; f < 4; ++f) merger.update(parts, loose);
    ASSERT_TRUE(merged());
    nudge(0.01f);
    EXPECT_FALSE(merged());
    // Still again, it is merged after settling, at its new place.
    for (int f = 0; f < 3; ++f) merger.update(parts, loose);
    ASSERT_TRUE(merged());
    const auto* chunk = merger.chunks().front();
    EXPECT_NEAR(chunk->boundsMin.x, parts[0].boundsMin.x, 1e-6f);
}

} // namespace
} // namespace bl
