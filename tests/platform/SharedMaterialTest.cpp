// Shared materials in scene files: named once, used by many renderers, beside renderers that keep
// their own inline material as scenes always wrote it.
#include <gtest/gtest.h>

#include "platform/render/MaterialLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SharedMaterial.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "tests/platform/TempAssetDir.h"

namespace bl {
namespace {

// Covers the cases side by side: the shared materials sit on an inactive object, North and Floor
// name one without an inline texture, South names one and has its own texture too, and Sign has
// only inline fields.
const char* room = R"({"objects": [
  {"name": "Materials", "active": false, "components": [
    {"type": "SharedMaterial", "name": "wall", "texture": "BrickWhite", "tiling": 1.5, "color": [0.9, 0.9, 0.9, 1]},
    {"type": "SharedMaterial", "name": "floor", "texture": "woodDecking", "tiling": 1}]},
  {"name": "North", "components": [{"type": "MeshRenderer", "size": [6, 3, 0.2], "sharedMaterial": "wall"}]},
  {"name": "South", "components": [{"type": "MeshRenderer", "size": [6, 3, 0.2], "sharedMaterial": "wall", "texture": "wallPlaster"}]},
  {"name": "Floor", "components": [{"type": "MeshRenderer", "mesh": "plane", "size": [6, 1, 6], "sharedMaterial": "floor"}]},
  {"name": "Sign", "components": [{"type": "MeshRenderer", "texture": "poster1", "tiling": 0.5, "color": [1, 0, 0, 1],
                                   "emission": true, "emissionColor": [0.2, 0.2, 0.2, 1], "shader": "Unlit/Texture"}]}
]})";

class SharedMaterialScene : public ::testing::Test {
protected:
    // Declared before the engine, so the folder object is destroyed after the engine that reads
    // from it.
    TempAssetDir assets;
    std::unique_ptr<Engine> engine;
    Scene* scene = nullptr;

    // Both files must exist before loadNow(0), which loads the first entry of scenes.json.
    void SetUp() override {
        assets.write("scenes/scenes.json", R"(["room.json"])");
        assets.write("scenes/room.json", room);
        EngineConfig config;
        config.assetDir = assets.path();
        engine = std::make_unique<Engine>(std::move(config));
        engine->scenes().loadNow(0);
        // Not owned here; the engine holds the scene.
        scene = engine->scene();
    }
    // Looks at root objects only and throws for an unknown name. The object found must have a
    // MeshRenderer, because the result of getComponent is dereferenced unchecked.
    MeshRenderer& renderer(const char* name) {
        for (auto* r : scene->roots())
            if (r->gameObject().name() == name) return *r->gameObject().getComponent<MeshRenderer>();
        throw std::runtime_error(name);
    }
};

TEST_F(SharedMaterialScene, RenderersNamingAMaterialDrawWithItAndChangingItOnceChangesThemAll) {
    const MaterialLibrary library(*scene);
    SharedMaterial* wall = library.find("wall");
    // Fatal on null, since the pointer is dereferenced right below.
    ASSERT_NE(wall, nullptr) << "found although its object is not shown";
    EXPECT_EQ(wall->material.texture, "BrickWhite");
    EXPECT_FLOAT_EQ(wall->material.tiling, 1.5f);
    ASSERT_NE(library.find("floor"), nullptr);
    EXPECT_EQ(library.find("ceiling"), nullptr);

    for (const char* name : {"North", "South"}) {
        const MeshRenderer& r = renderer(name);
        EXPECT_EQ(r.sharedMaterial, "wall");
        // Equal addresses show that resolve returns the component's own material, not a copy. That
        // is why one edit reaches both renderers.
        EXPECT_EQ(&library.resolve(r.sharedMaterial, r.material), &wall->material) << name;
    }
    // Edited through the component after the library was built; the same library must return the
    // new texture without being rebuilt.
    wall->material.texture = "StoneWalls";
    for (const char* name : {"North", "South"})
        EXPECT_EQ(library.resolve(renderer(name).sharedMaterial, renderer(name).material).texture, "StoneWalls");
    // Floor names another material, so the edit to "wall" leaves it alone.
    EXPECT_EQ(library.resolve(renderer("Floor").sharedMaterial, renderer("Floor").material).texture, "woodDecking");
}

TEST_F(SharedMaterialScene, InlineMaterialFieldsStillLoadAndAreDrawnWhereNoSharedOneIsNamed) {
    const MeshRenderer& sign = renderer("Sign");
    // An empty name is how a renderer says that it uses its inline material.
    EXPECT_TRUE(sign.sharedMaterial.empty());
    EXPECT_EQ(sign.material.texture, "poster1");
    EXPECT_FLOAT_EQ(sign.material.tiling, 0.5f);
    EXPECT_EQ(sign.material.color, (Color{1, 0, 0, 1}));
    EXPECT_TRUE(sign.material.emission);
    EXPECT_EQ(sign.material.shader, "Unlit/Texture");
    const MaterialLibrary library(*scene);
    // With no name to look up, resolve hands back the very material passed as its second argument.
    EXPECT_EQ(&library.resolve(sign.sharedMaterial, sign.material), &sign.material);
    // The inline texture of a renderer that names a shared material is kept, for when that is gone.
    EXPECT_EQ(renderer("South").material.texture, "wallPlaster");
    // A name that isn't in the library falls back in the same way, so South would be drawn with
    // "wallPlaster".
    EXPECT_EQ(&library.resolve("no such material", renderer("South").material), &renderer("South").material);
}

} // namespace
} // namespace bl
