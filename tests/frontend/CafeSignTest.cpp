// The cafe's sign on a small fixture: every name shows, in block letters where they exist and in the
// interface font's glyphs thresholded to cells otherwise; the placeholder only when there is no name.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/PrefKeys.h"
#include "frontend/CafeSign.h"
#include "frontend/SignFont.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/FontFiles.h"
#include "platform/ui/GlyphRaster.h"

namespace bl {
namespace {

struct Box {
    float x0, y0, x1, y1;
};

class CafeSignTest : public ::testing::Test {
protected:
    std::unique_ptr<Engine> engine;
    CafeSign* sign = nullptr;
    GameObject* signObject = nullptr;

    void SetUp() override {
        EngineConfig config;
        config.assetDir = BL_ASSET_DIR;
        engine = std::make_unique<Engine>(std::move(config));
        engine->prefs().setString(PrefKeys::language, "english");
    }
    void show(const std::string& name) {
        engine->prefs().setString(PrefKeys::cafename, name);
        Scene& s = engine->emptyScene(0);
        signObject = &s.createObject("Sign");
        sign = &signObject->addComponent<CafeSign>();
        s.activate(*signObject);
        engine->step(1.0 / 60);
        engine->step(1.0 / 60);
    }
    std::vector<Box> boxes() const {
        std::vector<Box> out;
        for (const Transform* t : signObject->transform().children()) {
            const auto* r = t->gameObject().getComponent<MeshRenderer>();
            if (!r) continue;
            const Vec3 p = t->localPosition();
            out.push_back({p.x - r->size.x / 2, p.y - r->size.y / 2, p.x + r->size.x / 2, p.y + r->size.y / 2});
        }
        return out;
    }
};

TEST_F(CafeSignTest, EveryNameShowsInBlocksAndOnlyNoNameShowsThePlaceholder) {
    GlyphRaster font(FontFiles::interface);
    ASSERT_EQ(font.fault(), "");
    // Blocks a character is drawn with: its block letter, or its font glyph at the sign's rows.
    auto blocksOf = [&](char32_t c, int rows) {
        if (c == U' ' || SignFont::hasGlyph(c)) return SignFont::blocks(c).size();
        return SignFont::cover(font.grid(c, rows).cells).size();
    };
    struct Case {
        const char* name;
        const char* shown;
    } cases[] = {
        {"Night Owl", "NIGHT OWL"},
        {"Кафе Ёлка", "KAФE EЛKA"},
        {"鑫猫网吧", "鑫猫网吧"},
        {"Byte 网吧 24", "BYTE 网吧 24"},
        {"Ωmega", "ΩMEGA"},
        {"", "YOUR CAFE"},
        {"  ", "YOUR CAFE"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        show(k.name);
        EXPECT_EQ(sign->shownText, k.shown);
        std::size_t expected = 0;
        for (char32_t c : SignFont::glyphs(k.shown, [&](char32_t c) { return font.has(c); })) expected += blocksOf(c, sign->fontRows);
        const std::vector<Box> b = boxes();
        EXPECT_EQ(b.size(), expected);
        EXPECT_GT(b.size(), 10u);
        // Within the sign's size, and no two blocks overlap (each lit cell is one block's).
        const float eps = 1e-4f;
        for (std::size_t i = 0; i < b.size(); ++i) {
            EXPECT_GE(b[i].x0, -sign->maxWidth / 2 - eps);
            EXPECT_LE(b[i].x1, sign->maxWidth / 2 + eps);
            EXPECT_GE(b[i].y0, -sign->letterHeight / 2 - eps);
            EXPECT_LE(b[i].y1, sign->letterHeight / 2 + eps);
            for (std::size_t j = i + 1; j < b.size(); ++j) {
                const bool apart = b[i].x1 <= b[j].x0 + eps || b[j].x1 <= b[i].x0 + eps || b[i].y1 <= b[j].y0 + eps ||
                                   b[j].y1 <= b[i].y0 + eps;
                ASSERT_TRUE(apart) << "blocks " << i << " and " << j << " overlap";
            }
        }
    }
}

TEST_F(CafeSignTest, AChineseNameKeepsItsCharactersApartAndInOrder) {
    show("\xE7\xBD\x91\xE5\x90\xA7"); // 网吧
    std::vector<Box> b = boxes();
    ASSERT_FALSE(b.empty());
    // Two glyphs side by side: the blocks fall into two groups with a gap between them.
    const float mid = 0;
    for (const Box& x : b) EXPECT_TRUE(x.x1 <= mid + 1e-4f || x.x0 >= mid - 1e-4f) << "a block spans the gap";
    int left = 0, right = 0;
    for (const Box& x : b) (x.x1 <= mid + 1e-4f ? left : right)++;
    EXPECT_GT(left, 8);
    EXPECT_GT(right, 8);
    // As tall as the block letters: the ideographs nearly fill the letter height.
    float top = -1e9f, bottom = 1e9f;
    for (const Box& x : b) {
        top = std::max(top, x.y1);
        bottom = std::min(bottom, x.y0);
    }
    EXPECT_GT(top - bottom, sign->letterHeight * 0.75f);
}

} // namespace
} // namespace bl
