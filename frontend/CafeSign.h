#pragma once
#include <memory>
#include <string>
#include <vector>

#include "frontend/SignFont.h"
#include "platform/scene/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bl {

class GameObject;
class GlyphRaster;
class TextInput;

// The sign over the cafe's door in the menu scene: the cafe's name in glowing block letters, built
// from boxes under this object (centred on it, in its x-y plane, facing -z). While the new-game
// panel's name field shows and holds text, the sign writes what is typed; otherwise the stored
// "cafename"; with neither, the text under `placeholderKey` in the current language. Letters shrink
// to keep the name within `maxWidth`. The boxes are rebuilt only when the text changes.
// Characters the block letters lack (Chinese, for one) are the interface font's glyphs thresholded
// into `fontRows` cells from top to bottom, as tall as a block letter: finer cells than the block
// letters' seven, so an ideograph's strokes stay apart.
class CafeSign : public Component {
    BL_COMPONENT(CafeSign)
public:
    Ref<TextInput> cafeNameInputField;
    std::string placeholderKey = "menu.sign_placeholder";
    float letterHeight = 0.45f; // metres, the height of a letter at most
    float maxWidth = 4.4f;      // metres
    float depth = 0.04f;
    Color letterColor{1.0f, 0.85f, 0.35f, 1};
    int fontRows = 16;
    std::string shownText; // what the sign writes now, as SignFont writes it

    CafeSign();
    ~CafeSign() override;
    void awake() override;
    void start() override;
    void update() override;

    // The text the sign should write now (before SignFont drops what it cannot draw).
    std::string wantedText() const;

private:
    void rebuild(const std::string& wanted);
    SignFont::Drawable drawable() const;
    std::string written_; // the text last asked for, before SignFont
    std::vector<Ref<GameObject>> blocks_;
    std::unique_ptr<GlyphRaster> raster_; // the interface font, for characters without a block letter
};

} // namespace bl
