// A picture of customers seated at their tables, one of them close enough to the player for its mood
// icon to show: `bytelounge --screenshot` after a scenario on the game scene, checked against where the
// same scenario, played in this process, puts the figures and the icon. Needs a display; scripts/test
// runs the suite under Xvfb.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "../app/ScenarioFixture.h"
#include "PictureSamples.h"
#include "customers/Civil.h"
#include "customers/CustomerEmoji.h"
#include "equipment/TableController.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Panel.h"
#include "platform/window/PngFile.h"
#include "player/ItemName.h"

namespace bl {
namespace {

using test::hueLikeness;
using test::pixel;
using test::readFile;

const std::filesystem::path kScenario = std::filesystem::path(BL_TEST_DIR) / "window" / "scenarios" / "customers_seated.scn";

// The picture sizes: the landscape window and a phone held upright, whose taller view the icon
// must follow as the world does.
struct PictureSize {
    int width, height;
};

// The colour the happy picture is tinted with (assets/ui/pictures.json, "moodHappy2").
constexpr Color kHappyTint{0.3f, 0.8f, 0.3f, 1};

// A point on the picture, rows counted from the top.
struct Spot {
    float x, y;
};

class CustomerShot : public ::testing::TestWithParam<PictureSize> {
protected:
    const int kWidth = GetParam().width, kHeight = GetParam().height;
    std::filesystem::path dir;
    std::unique_ptr<Engine> engine;
    Camera* camera = nullptr;

    void SetUp() override {
        const char* d = std::getenv("DISPLAY");
        ASSERT_TRUE(d && *d) << "no DISPLAY: this test draws real frames; run it through scripts/test or under "
                                "xvfb-run -a -s \"-screen 0 1920x1080x24\"";
        std::random_device rd;
        dir = std::filesystem::temp_directory_path() / ("bl-customer-shot-" + std::to_string(rd()));
        std::filesystem::create_directories(dir);
        engine = test::gameEngine();
        auto r = test::runScenario(*engine, readFile(kScenario), kScenario.filename().string());
        ASSERT_EQ(r.exitCode, 0) << r.output;
        camera = Camera::current(*engine->scene());
        ASSERT_NE(camera, nullptr);
        camera->aspect = static_cast<float>(kWidth) / kHeight;
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    PngFile::Picture shoot() {
        const auto file = dir / "customers.png";
        auto r = test::runBinary("--screenshot " + file.string() + " --scenario " + kScenario.string() + " --size " +
                                 std::to_string(kWidth) + "x" + std::to_string(kHeight) + " --prefs " +
                                 (dir / "customers.db").string());
        EXPECT_EQ(r.exitCode, 0) << r.output;
        PngFile::Picture p;
        EXPECT_EQ(PngFile::read(file, p), "");
        EXPECT_EQ(p.width, kWidth);
        EXPECT_EQ(p.height, kHeight);
        return p;
    }

    // Where a world point shows on the picture, and how far it is in front of the camera.
    Spot onPicture(Vec3 world, float* depth = nullptr) const {
        const Vec3 s = camera->worldToScreenPoint(world, kWidth, kHeight);
        if (depth) *depth = s.z;
        return {s.x, kHeight - 1 - s.y};
    }

    std::vector<Civil*> seated() const {
        std::vector<Civil*> out;
        for (Civil* c : engine->scene()->findComponents<Civil>())
            if (c->civilEnum == CivilEnum::Customer && c->myAgent && !c->myAgent->enabled()) out.push_back(c);
        return out;
    }

    // Pixels of a square of `half` pixels around `at` that show `colour`'s hue.
    static int matching(const PngFile::Picture& p, Spot at, int half, Color colour, float likeness) {
        int n = 0;
        for (int y = static_cast<int>(at.y) - half; y <= static_cast<int>(at.y) + half; ++y)
            for (int x = static_cast<int>(at.x) - half; x <= static_cast<int>(at.x) + half; ++x) {
                if (x < 0 || y < 0 || x >= p.width || y >= p.height) continue;
                n += hueLikeness(pixel(p, x, y), colour) > likeness;
            }
        return n;
    }
};

TEST_P(CustomerShot, SeatedCustomersShowAtTheirTablesAndTheNearOneWearsItsMoodIcon) {
    // The scene after the scenario: at least two customers seated, each on the chair of the table it took.
    const std::vector<Civil*> sitting = seated();
    ASSERT_GE(sitting.size(), 2u);
    Civil* watched = nullptr;
    for (Civil* c : sitting) {
        ASSERT_TRUE(c->myTable);
        ASSERT_TRUE(c->myTable->chair);
        EXPECT_LT(Vec3::distance(c->transform().position(), c->myTable->chair->transform().position()), 0.6f);
        if (c->civilName == "watched") watched = c;
    }
    ASSERT_NE(watched, nullptr);
    CustomerEmoji* emoji = watched->customerEmoji;
    ASSERT_NE(emoji, nullptr);
    ASSERT_TRUE(emoji->icon);
    EXPECT_TRUE(emoji->icon->gameObject().activeInHierarchy()) << "the near customer's icon shows";
    EXPECT_EQ(emoji->emojiImg->sprite, "moodHappy2");
    for (Civil* c : sitting) {
        if (c == watched) continue;
        EXPECT_FALSE(c->customerEmoji->icon->gameObject().activeInHierarchy()) << "far ones show none";
    }

    const PngFile::Picture p = shoot();
    ASSERT_FALSE(p.rgba.empty());

    // Each seated customer's shirt shows where its chest is: the figures are drawn in their seats.
    for (Civil* c : sitting) {
        GameObject* chest = c->gameObject().findChild("Hips/Spine/Chest");
        ASSERT_NE(chest, nullptr);
        const auto* shirt = chest->getComponent<MeshRenderer>();
        ASSERT_NE(shirt, nullptr);
        float depth = 0;
        const Spot at = onPicture(chest->transform().transformPoint(shirt->offset), &depth);
        ASSERT_GT(depth, 0) << c->gameObject().name() << " is in front of the camera";
        ASSERT_TRUE(at.x > 10 && at.x < kWidth - 10 && at.y > 10 && at.y < kHeight - 10) << at.x << "," << at.y;
        // A 9 x 9 patch at the chest: most of it is the shirt (a monitor may hide its lower part).
        EXPECT_GE(matching(p, at, 4, shirt->material.color, 0.98f), 27)
            << c->gameObject().name() << "'s shirt at " << at.x << "," << at.y;
    }

    // The icon over the near customer's head, as big as its world size at that distance.
    float depth = 0;
    const Spot icon = onPicture(emoji->iconPoint(), &depth);
    ASSERT_GT(depth, 0);
    const float tanHalf = std::tan(camera->fieldOfViewAt(static_cast<float>(kWidth) / kHeight) * 0.5f * 0.01745329f);
    const int half = static_cast<int>(emoji->worldSize / (2 * depth * tanHalf) * kHeight / 2);
    ASSERT_GT(half, 12) << "the icon is big enough on screen to sample";
    ASSERT_TRUE(icon.x - half > 0 && icon.x + half < kWidth && icon.y - half > 0) << icon.x << "," << icon.y;
    const int side = 2 * half + 1;
    const int green = matching(p, icon, half, kHappyTint, 0.985f);
    // The happy face is an outline drawn in the tint: a good share of its square, not all of it.
    EXPECT_GT(green, side * side / 10) << green << " of " << side * side << " pixels show the happy tint";
    EXPECT_LT(green, side * side * 3 / 4) << "a face, not a filled square";
    // Beside it, over the same ceiling, the tint is not there.
    EXPECT_LT(matching(p, {icon.x - 3.0f * side, icon.y}, half, kHappyTint, 0.985f), side * side / 50);
    EXPECT_LT(matching(p, {icon.x + 3.0f * side, icon.y}, half, kHappyTint, 0.985f), side * side / 50);
}

INSTANTIATE_TEST_SUITE_P(Sizes, CustomerShot, ::testing::Values(PictureSize{1280, 720}, PictureSize{1080, 2340}),
                         [](const ::testing::TestParamInfo<PictureSize>& i) {
                             return std::to_string(i.param.width) + "x" + std::to_string(i.param.height);
                         });

} // namespace
} // namespace bl
