#pragma once
#include <string>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/scene/Color.h"
#include "platform/scene/Component.h"

namespace bl {

class PlayerRaycast;

// Tints the item being placed: see-through green where it may stand, red where it may not, and back to
// its own look afterwards. Works on the renderers the player's ray collected from the carried item.
class MaterialColorDesigner : public Component {
    BL_COMPONENT(MaterialColorDesigner)
public:
    Color greenColor{0, 1, 0, 0.5f};
    Color redColor{1, 0, 0, 0.5f};
    Color normalColor{1, 1, 1, 1}; // the first renderer's own colour
    Ref<PlayerRaycast> playerRay;
    std::string s_transparent; // the see-through shader of the tints
    std::string s_normal;      // the first renderer's own shader
    // Every renderer's own colour and shader, in the order of the ray's renderer list: items are
    // drawn in several colours, so each part gets back exactly what it had.
    std::vector<Color> normalColors;
    std::vector<std::string> normalShaders;

    static constexpr const char* transparentShader = "Transparent/Diffuse";

    // Records the carried item's look.
    void TakeCurrentItemMaterial();
    void Green();
    void Red();
    // Gives every part back the look recorded from it.
    void Normal();

    void awake() override;

private:
    void tint(const Color& color);
};

} // namespace bl
