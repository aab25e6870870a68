#pragma once
#include <vector>

#include "platform/scene/SceneSystem.h"

namespace bl {

class Canvas;
class OnScreenControls;
class Scene;

// The scene's live canvases in scene order, found by a walk over every component only after a
// canvas was enabled, disabled or destroyed, so that working out the draw order each frame does not
// scan the whole scene.
//
// It also keeps the enabled OnScreenControls, and holds the view: the size in pixels of the window the canvases are shown in, which the root
// canvases fit (see Canvas). With no view set (headless) they keep their reference size.
class CanvasSet : public SceneSystem {
public:
    struct View {
        int width = 0, height = 0;
        bool operator==(const View&) const = default;
    };

    static CanvasSet& of(Scene& scene);
    // The set of `scene` when it has one: reading never adds it.
    static const CanvasSet* find(const Scene& scene);

    void changed() { dirty_ = true; }
    const std::vector<Canvas*>& canvases(const Scene& scene);

    // A new size starts every cached widget rect over. A size of 0 in either direction clears the view.
    void setView(Scene& scene, int width, int height);
    View view() const { return view_; }
    bool hasView() const { return view_.width > 0 && view_.height > 0; }
    // The heights, in view pixels, of the bands along the view's top and bottom edges that the shown
    // touch controls take (none without touch). A canvas that keeps clear of them fits between.
    struct Bands {
        float top = 0, bottom = 0;
        bool operator==(const Bands&) const = default;
    };
    void setTouchBands(Scene& scene, Bands bands);
    Bands touchBands() const { return bands_; }

    void addControls(const OnScreenControls& c);
    void removeControls(const OnScreenControls& c);
    const std::vector<const OnScreenControls*>& controls() const { return controls_; }

private:
    bool dirty_ = true;
    std::vector<const OnScreenControls*> controls_;
    std::vector<Canvas*> live_;
    View view_;
    Bands bands_;
};

} // namespace bl
