#include "platform/window/ImGuiCanvas.h"

#include <SDL.h>
#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasSet.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Dropdown.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/window/IconFont.h"
#include "platform/window/PictureNames.h"
#include "platform/window/PictureShape.h"
#include "platform/input/Input.h"
#include "platform/input/InputBindings.h"
#include "platform/input/TouchLayout.h"
#include "platform/ui/Label.h"
#include "platform/scene/Log.h"
#include "platform/ui/Mask.h"
#include "platform/ui/OnScreenControls.h"
#include "platform/ui/Panel.h"
#include "platform/ui/RichLabel.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIPointer.h"
#include "platform/window/FontAtlas.h"
#include "platform/window/GlyphSet.h"
#include "platform/window/SdlWindow.h"
#include "platform/window/GlTexture.h"
#include "platform/window/ThumbnailCache.h"

namespace bl {
namespace {

constexpr float kIconPixels = 64; // icon glyphs, drawn at each image's size

ImU32 rgba(const Color& c, float alphaScale = 1) {
    auto b = [](float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return IM_COL32(b(c.r), b(c.g), b(c.b), b(c.a * alphaScale));
}

// WCAG relative luminance of an sRGB colour, and the contrast ratio of two luminances.
float luminance(const Color& c) {
    auto lin = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}
float contrast(float l1, float l2) { return (std::max(l1, l2) + 0.05f) / (std::min(l1, l2) + 0.05f); }

// Text over `ground`: its own colour when that reads (4.5:1), else near-black or white, whichever reads better.
Color readableInk(const Color& ink, const Color& ground) {
    const float g = luminance(ground);
    if (contrast(luminance(ink), g) >= 4.5f) return ink;
    const Color dark{0.08f, 0.08f, 0.1f, ink.a}, light{1, 1, 1, ink.a};
    return contrast(luminance(dark), g) >= contrast(luminance(light), g) ? dark : light;
}

Color shade(Color c, float f) { return {std::clamp(c.r * f, 0.0f, 1.0f), std::clamp(c.g * f, 0.0f, 1.0f), std::clamp(c.b * f, 0.0f, 1.0f), c.a}; }

Color mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// A button that cannot be clicked: its fill mostly greyed and drawn toward a mid grey, so it looks
// flat beside the clickable ones.
Color dimmedFill(const Color& c) {
    const float g = c.r * 0.3f + c.g * 0.59f + c.b * 0.11f;
    const float grey = g * 0.6f + 0.45f * 0.4f;
    return mix(c, {grey, grey, grey, c.a}, 0.75f);
}

// A caption on a button that cannot be clicked: drawn toward the fill, to about 3.5:1 (never below
// 3:1), so it is fainter than a clickable caption but still legible.
Color dimmedInk(const Color& ink, const Color& fill) {
    const Color full = readableInk(ink, fill);
    const float g = luminance(fill);
    Color best = full;
    for (float t = 0.05f; t <= 0.8f; t += 0.05f) {
        const Color c = mix(full, {fill.r, fill.g, fill.b, full.a}, t);
        if (contrast(luminance(c), g) < 3.5f) break;
        best = c;
    }
    return best;
}

// The outermost canvas above an object: its reference size is what is scaled to the window.
const Canvas* rootCanvas(const GameObject& o) {
    const Canvas* root = nullptr;
    for (const GameObject* p = &o; p; p = p->parent())
        if (auto* c = p->getComponent<Canvas>()) root = c;
    return root;
}

// Reference pixels to window pixels for an object's root canvas, which fits the window (see Canvas):
// one scale, no offset, so the mapping both ways is exact.
struct Fit {
    float scale = 1;
    ImVec2 toScreen(float px, float py) const { return {px * scale, py * scale}; }
    ImVec2 toReference(float sx, float sy) const { return {sx / scale, sy / scale}; }
};

Fit fitFor(const GameObject& o, int width, int height) {
    Fit f;
    if (const Canvas* c = rootCanvas(o)) f.scale = c->viewScale();
    else f.scale = std::min(static_cast<float>(width) / 1280.0f, static_cast<float>(height) / 720.0f);
    return f;
}

bool interactive(const GameObject& o) {
    return o.getComponent<Button>() || o.getComponent<Toggle>() || o.getComponent<Slider>() || o.getComponent<Dropdown>() ||
           o.getComponent<TextInput>();
}

// The object a hit on `o` acts on: itself or the nearest ancestor with a control (a button's caption
// passes its click to the button).
GameObject* actingObject(GameObject& o) {
    for (GameObject* p = &o; p; p = p->parent())
        if (interactive(*p)) return p;
    return &o;
}

// The colour a caption sits on: its parent's button or dropdown, when it has one, and whether that
// is a button that cannot be clicked.
struct Ground {
    Color color;
    bool dimmed = false;
};
std::optional<Ground> controlGround(const Label& label) {
    const GameObject* p = label.gameObject().parent();
    if (!p) return std::nullopt;
    std::optional<Ground> g;
    if (auto* b = p->getComponent<Button>()) g = b->clickable ? Ground{b->color} : Ground{dimmedFill(b->color), true};
    else if (auto* d = p->getComponent<Dropdown>()) g = Ground{d->color};
    if (g && g->color.a < 0.5f) return std::nullopt; // a see-through control shows what lies under it
    if (g) {
        // A label laid out beside its control (an icon's name under it) stands on what is there instead.
        const Widget::Rect own = label.rect();
        const Widget::Rect control = p->getComponent<Widget>()->rect();
        if (!control.contains(own.x + own.width * 0.5f, own.y + own.height * 0.5f)) return std::nullopt;
    }
    return g;
}

ImVec2 alignedText(const FontAtlas::Face& face, const std::string& text, const ImVec2& min, const ImVec2& max, Label::Alignment a, float wrap) {
    const ImVec2 t = face.font->CalcTextSizeA(face.size, FLT_MAX, wrap, text.c_str());
    const int column = static_cast<int>(a) % 3, row = static_cast<int>(a) / 3;
    const float x = column == 0 ? min.x : column == 1 ? (min.x + max.x - t.x) * 0.5f : max.x - t.x;
    const float y = row == 0 ? min.y : row == 1 ? (min.y + max.y - t.y) * 0.5f : max.y - t.y;
    return {x, y};
}

} // namespace

struct ImGuiCanvas::State {
    SdlWindow* window = nullptr;
    Engine* engine = nullptr;
    ImGuiContext* context = nullptr;
    std::unique_ptr<FontAtlas> fonts;
    InputBindings bindings;
    PictureNames pictures; // sprite names drawn as vector shapes or icon glyphs
    IconFont icons;
    std::unique_ptr<ThumbnailCache> thumbnails; // template pictures, made on first need

    // The picture of the template a "template:NAME" sprite names; null for other sprites.
    const GlTexture* thumbnail(std::string_view sprite) {
        const std::string_view name = ThumbnailCache::templateOf(sprite);
        if (name.empty() || !engine) return nullptr;
        if (!thumbnails) thumbnails = std::make_unique<ThumbnailCache>(*engine, ThumbnailCache::defaultDir());
        return thumbnails->texture(name);
    }
    bool touchShown = false;
    int width = 1280, height = 720;
    Scene* scene = nullptr; // the scene drawn last, which pointer events act on

    // Pointer state, by object: widgets may be destroyed between events, so each use looks them up again.
    GameObject* hovered = nullptr;
    GameObject* pressed = nullptr;
    GameObject* sliding = nullptr;
    Dropdown* openDropdown = nullptr;
    TextInput* focused = nullptr;
    std::vector<GameObject*> drawnObjects; // every object drawn last frame, to check pointers against

    // Touch: which finger holds which control.
    static constexpr int kPointerFinger = -1; // the finger acting as the pointer on the widgets
    struct Finger {
        SDL_FingerID id;
        int control; // index into the touch controls: axes first, then buttons; or kPointerFinger
        float startX, startY, lastX, lastY;
    };
    std::vector<Finger> fingers;
    // Look area motion written since the last frame, by touch axis index: summed over the frame's
    // motion events, taken back to 0 once the frame has used it.
    struct LookMotion {
        float x = 0, y = 0;
        bool written = false;
    };
    std::vector<LookMotion> look;

    bool alive(const GameObject* o) const {
        return o && std::find(drawnObjects.begin(), drawnObjects.end(), o) != drawnObjects.end() && !o->destroyed();
    }
    Widget* hitTest(float sx, float sy) const;
    void moveTo(float sx, float sy);
    void setHovered(GameObject* o);
    bool pointerDown(float sx, float sy);
    bool pointerUp(float sx, float sy);
    void slideTo(Slider& s, float sx);
    void focus(TextInput* input);
    void drawWidgets(Scene& scene, int width, int height);
    void rebuildFonts(); // between frames only: the fonts' pointers change

    // Touch controls in window pixels.
    using Area = TouchLayout::Area;
    float touchScale() const { return TouchLayout::scale(width, height); }
    int controlCount() const { return static_cast<int>(bindings.touchAxes().size() + bindings.touchButtons().size()); }
    Area controlArea(int i) const {
        const auto& axes = bindings.touchAxes();
        if (i < static_cast<int>(axes.size())) return TouchLayout::area(axes[static_cast<std::size_t>(i)], width, height);
        return TouchLayout::area(bindings.touchButtons()[static_cast<std::size_t>(i) - axes.size()], width, height);
    }
    // A control whose group the scene hides (see OnScreenControls): neither drawn nor touched.
    bool hidden(int i) const {
        if (!scene) return false;
        const auto& axes = bindings.touchAxes();
        if (i < static_cast<int>(axes.size())) return OnScreenControls::hides(*scene, axes[static_cast<std::size_t>(i)].xAxis);
        return OnScreenControls::hides(*scene, bindings.touchButtons()[static_cast<std::size_t>(i) - axes.size()].name);
    }
    // The bands the shown controls take along the window's top and bottom (none while touch is off):
    // canvases that keep clear of the touch controls fit between them.
    CanvasSet::Bands touchBands() const {
        if (!touchShown || !scene) return {};
        std::vector<Area> shown;
        const auto& axes = bindings.touchAxes();
        for (int i = 0; i < controlCount(); ++i) {
            const bool look = i < static_cast<int>(axes.size()) &&
                              axes[static_cast<std::size_t>(i)].control == InputBindings::TouchControl::LookArea;
            if (!look && !hidden(i)) shown.push_back(controlArea(i));
        }
        const TouchLayout::Bands b = TouchLayout::bands(shown, height);
        return {b.top, b.bottom};
    }
    void fitView(Scene& s) const {
        CanvasSet& set = CanvasSet::of(s);
        set.setView(s, width, height);
        set.setTouchBands(s, touchBands());
    }
    // Buttons and the joystick win over the look area, which is usually large.
    int controlAt(float px, float py) const;
    // The button names a touch button control holds: its own and those of buttons in the same place,
    // which show as one button (as one key may feed several names).
    std::vector<std::string> buttonNames(int control) const;
    bool sharesPlaceWithEarlier(int control) const;
    void fingerDown(SDL_FingerID id, float px, float py, int control);
    void fingerMove(Finger& f, float px, float py);
    void fingerUp(const Finger& f); // `f` already removed from `fingers`
    void endLookFrame();
    void drawTouch(ImDrawList& dl) const;
};

Widget* ImGuiCanvas::State::hitTest(float sx, float sy) const {
    if (!scene) return nullptr;
    fitView(*scene);
    const auto order = Widget::drawOrder(*scene);
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Widget& w = **it;
        if (!w.raycastTarget || dynamic_cast<Mask*>(&w)) continue;
        if (!w.onCanvas()) continue;
        const Fit fit = fitFor(w.gameObject(), width, height);
        const ImVec2 p = fit.toReference(sx, sy);
        if (w.shownRect().contains(p.x, p.y)) return &w;
    }
    return nullptr;
}

void ImGuiCanvas::State::setHovered(GameObject* o) {
    if (o == hovered) return;
    if (alive(hovered)) UIPointer::leave(*hovered);
    hovered = o;
    if (o) UIPointer::enter(*o);
}

void ImGuiCanvas::State::moveTo(float sx, float sy) {
    if (sliding && alive(sliding))
        if (auto* s = sliding->getComponent<Slider>()) slideTo(*s, sx);
    Widget* hit = hitTest(sx, sy);
    setHovered(hit ? actingObject(hit->gameObject()) : nullptr);
}

void ImGuiCanvas::State::slideTo(Slider& s, float sx) {
    const Fit fit = fitFor(s.gameObject(), width, height);
    const Widget::Rect r = s.rect();
    const float x = fit.toReference(sx, 0).x;
    const float t = r.width > 0 ? std::clamp((x - r.x) / r.width, 0.0f, 1.0f) : 0;
    s.slide(s.minValue + t * (s.maxValue - s.minValue));
}

void ImGuiCanvas::State::focus(TextInput* input) {
    if (focused == input) return;
    if (focused && alive(&focused->gameObject())) focused->type(""); // typing ends: onEndEdit
    focused = input;
    if (input) SDL_StartTextInput();
    else SDL_StopTextInput();
}

bool ImGuiCanvas::State::pointerDown(float sx, float sy) {
    // An open dropdown list takes the click first: on an option it chooses, anywhere else it closes.
    if (openDropdown && alive(&openDropdown->gameObject())) {
        Dropdown& d = *openDropdown;
        const Fit fit = fitFor(d.gameObject(), width, height);
        const ImVec2 p = fit.toReference(sx, sy);
        const Widget::Rect r = d.rect();
        openDropdown = nullptr;
        const int n = static_cast<int>(d.options.size());
        if (p.x >= r.x && p.x < r.x + r.width && p.y >= r.y + r.height && p.y < r.y + r.height * static_cast<float>(n + 1)) {
            d.choose(static_cast<int>((p.y - r.y - r.height) / r.height));
            return true;
        }
        if (r.contains(p.x, p.y)) return true; // a second click on the box closes the list
    }
    openDropdown = nullptr;
    Widget* hit = hitTest(sx, sy);
    if (!hit) {
        focus(nullptr);
        return false;
    }
    GameObject* target = actingObject(hit->gameObject());
    pressed = target;
    if (auto* s = target->getComponent<Slider>(); s && s->clickable) {
        sliding = target;
        slideTo(*s, sx);
    }
    if (auto* d = target->getComponent<Dropdown>(); d && d->clickable && d->visible()) openDropdown = d;
    auto* input = target->getComponent<TextInput>();
    focus(input && input->clickable ? input : nullptr);
    return true;
}

bool ImGuiCanvas::State::pointerUp(float sx, float sy) {
    GameObject* wasPressed = pressed;
    pressed = nullptr;
    sliding = nullptr;
    if (!alive(wasPressed)) return false;
    Widget* hit = hitTest(sx, sy);
    // A click is a press and a release on the same control.
    if (hit && actingObject(hit->gameObject()) == wasPressed) UIPointer::click(*wasPressed);
    return true;
}

int ImGuiCanvas::State::controlAt(float px, float py) const {
    int look = -1;
    const auto& axes = bindings.touchAxes();
    for (int i = controlCount() - 1; i >= 0; --i) {
        if (!controlArea(i).contains(px, py) || hidden(i)) continue;
        if (i < static_cast<int>(axes.size()) && axes[static_cast<std::size_t>(i)].control == InputBindings::TouchControl::LookArea) {
            look = i;
            continue;
        }
        return i;
    }
    return look;
}

std::vector<std::string> ImGuiCanvas::State::buttonNames(int control) const {
    const auto& axes = bindings.touchAxes();
    const auto& buttons = bindings.touchButtons();
    const auto& own = buttons[static_cast<std::size_t>(control) - axes.size()];
    std::vector<std::string> names;
    for (std::size_t j = 0; j < buttons.size(); ++j) {
        const auto& b = buttons[j];
        if (TouchLayout::samePlace(b, own) && !hidden(static_cast<int>(j + axes.size())) &&
            std::find(names.begin(), names.end(), b.name) == names.end())
            names.push_back(b.name);
    }
    return names;
}

bool ImGuiCanvas::State::sharesPlaceWithEarlier(int control) const {
    const auto& axes = bindings.touchAxes();
    const auto& buttons = bindings.touchButtons();
    const std::size_t i = static_cast<std::size_t>(control) - axes.size();
    for (std::size_t j = 0; j < i; ++j)
        if (TouchLayout::samePlace(buttons[j], buttons[i]) && !hidden(static_cast<int>(j + axes.size()))) return true;
    return false;
}

void ImGuiCanvas::State::fingerDown(SDL_FingerID id, float px, float py, int control) {
    fingers.push_back({id, control, px, py, px, py});
    const auto& axes = bindings.touchAxes();
    if (control >= static_cast<int>(axes.size())) {
        for (const std::string& name : buttonNames(control)) engine->input().setButton(name, true);
    } else if (axes[static_cast<std::size_t>(control)].control == InputBindings::TouchControl::Joystick) {
        fingerMove(fingers.back(), px, py);
    }
    // A finger landing on the look area has not moved yet: no motion.
}

void ImGuiCanvas::State::fingerMove(Finger& f, float px, float py) {
    const auto& axes = bindings.touchAxes();
    if (f.control >= static_cast<int>(axes.size())) return;
    const auto& a = axes[static_cast<std::size_t>(f.control)];
    Input& input = engine->input();
    if (a.control == InputBindings::TouchControl::Joystick) {
        // The stick's centre is the control's centre; a full push is its radius. Up is positive.
        const Area area = controlArea(f.control);
        const float radius = std::max(1.0f, std::min(area.w, area.h) * 0.5f);
        float dx = (px - (area.x + area.w * 0.5f)) / radius, dy = ((area.y + area.h * 0.5f) - py) / radius;
        const float len = std::sqrt(dx * dx + dy * dy);
        if (len > 1) { dx /= len; dy /= len; }
        if (!a.xAxis.empty()) input.setAxis(a.xAxis, dx);
        if (!a.yAxis.empty()) input.setAxis(a.yAxis, dy);
    } else {
        const float s = touchScale();
        LookMotion& m = look[static_cast<std::size_t>(f.control)];
        m.x += (px - f.lastX) / s * a.scale;
        m.y += (f.lastY - py) / s * a.scale;
        m.written = true;
        if (!a.xAxis.empty()) input.setAxis(a.xAxis, m.x);
        if (!a.yAxis.empty()) input.setAxis(a.yAxis, m.y);
    }
    f.lastX = px;
    f.lastY = py;
}

void ImGuiCanvas::State::fingerUp(const Finger& f) {
    const auto& axes = bindings.touchAxes();
    Input& input = engine->input();
    if (f.control >= static_cast<int>(axes.size())) {
        // A name stays held while another finger still holds a button feeding it.
        for (const std::string& name : buttonNames(f.control)) {
            const bool stillHeld = std::any_of(fingers.begin(), fingers.end(), [&](const Finger& other) {
                if (other.control < static_cast<int>(axes.size())) return false;
                const auto names = buttonNames(other.control);
                return std::find(names.begin(), names.end(), name) != names.end();
            });
            if (!stillHeld) input.setButton(name, false);
        }
        return;
    }
    const auto& a = axes[static_cast<std::size_t>(f.control)];
    if (a.control == InputBindings::TouchControl::LookArea) return; // its last motion still counts this frame
    if (!a.xAxis.empty()) input.setAxis(a.xAxis, 0);
    if (!a.yAxis.empty()) input.setAxis(a.yAxis, 0);
}

void ImGuiCanvas::State::endLookFrame() {
    const auto& axes = bindings.touchAxes();
    for (std::size_t i = 0; i < look.size() && i < axes.size(); ++i) {
        if (!look[i].written) continue;
        if (!axes[i].xAxis.empty()) engine->input().setAxis(axes[i].xAxis, 0);
        if (!axes[i].yAxis.empty()) engine->input().setAxis(axes[i].yAxis, 0);
        look[i] = {};
    }
}

void ImGuiCanvas::State::drawTouch(ImDrawList& dl) const {
    const auto& axes = bindings.touchAxes();
    const float s = touchScale();
    for (int i = 0; i < controlCount(); ++i) {
        if (hidden(i)) continue;
        const Area a = controlArea(i);
        const ImVec2 centre{a.x + a.w * 0.5f, a.y + a.h * 0.5f};
        const bool held = std::any_of(fingers.begin(), fingers.end(), [&](const Finger& f) { return f.control == i; });
        if (i < static_cast<int>(axes.size())) {
            const auto& ax = axes[static_cast<std::size_t>(i)];
            if (ax.control == InputBindings::TouchControl::LookArea) continue; // an invisible area
            const float r = std::min(a.w, a.h) * 0.5f;
            dl.AddCircleFilled(centre, r, IM_COL32(255, 255, 255, 40), 48);
            dl.AddCircle(centre, r, IM_COL32(255, 255, 255, 120), 48, 2 * s);
            ImVec2 knob = centre;
            for (const Finger& f : fingers)
                if (f.control == i) {
                    float dx = f.lastX - centre.x, dy = f.lastY - centre.y;
                    const float len = std::sqrt(dx * dx + dy * dy);
                    if (len > r) { dx *= r / len; dy *= r / len; }
                    knob = {centre.x + dx, centre.y + dy};
                }
            dl.AddCircleFilled(knob, r * 0.4f, IM_COL32(255, 255, 255, 140), 32);
        } else {
            if (sharesPlaceWithEarlier(i)) continue; // drawn with the first button in its place
            const auto& buttons = bindings.touchButtons();
            const auto& b = buttons[static_cast<std::size_t>(i) - axes.size()];
            // One shape for every button in this place, as large as the largest, with their labels: a
            // circle for a square button, a pill for a wide one.
            float w = a.w, h = a.h;
            std::string text = b.label.empty() ? b.name : b.label;
            bool anyHeld = held;
            for (int j = i + 1; j < controlCount(); ++j) {
                const auto& other = buttons[static_cast<std::size_t>(j) - axes.size()];
                if (!TouchLayout::samePlace(other, b) || hidden(j)) continue;
                const Area oa = controlArea(j);
                w = std::max(w, oa.w);
                h = std::max(h, oa.h);
                text += " / " + (other.label.empty() ? other.name : other.label);
                anyHeld = anyHeld || std::any_of(fingers.begin(), fingers.end(), [&](const Finger& f) { return f.control == j; });
            }
            const ImU32 fill = anyHeld ? IM_COL32(255, 255, 255, 150) : IM_COL32(255, 255, 255, 60);
            const bool round = std::abs(w - h) <= 0.1f * std::max(w, h);
            const float r = std::min(w, h) * 0.5f;
            if (round) dl.AddCircleFilled(centre, r, fill, 40);
            else dl.AddRectFilled({centre.x - w * 0.5f, centre.y - h * 0.5f}, {centre.x + w * 0.5f, centre.y + h * 0.5f}, fill, r);
            // The label fits inside the shape: long ones are drawn smaller, never under 14 px of the
            // 1280x720 screen.
            const float room = round ? r * 1.8f : w - r;
            float size = round ? r * 0.7f : std::min(r * 0.9f, h * 0.45f);
            FontAtlas::Face face = fonts->face(size, text);
            ImVec2 t = face.font->CalcTextSizeA(face.size, FLT_MAX, 0, text.c_str());
            if (t.x > room) {
                size = std::max(size * room / t.x, 14 * s);
                face = fonts->face(size, text);
                t = face.font->CalcTextSizeA(face.size, FLT_MAX, 0, text.c_str());
            }
            dl.AddText(face.font, face.size, {centre.x - t.x * 0.5f, centre.y - t.y * 0.5f}, IM_COL32(20, 20, 20, 230), text.c_str());
        }
    }
}

ImGuiCanvas::ImGuiCanvas(SdlWindow& window, Engine& engine, bool touchControls) : state_(std::make_unique<State>()) {
    State& s = *state_;
    s.window = &window;
    s.engine = &engine;
    s.touchShown = touchControls;
    s.width = window.width();
    s.height = window.height();
    const std::filesystem::path assets = engine.assetDir();
    if (!assets.empty()) {
        try {
            s.bindings = InputBindings::load(assets / "input" / "bindings.json");
        } catch (const std::exception& e) {
            engine.log().error(std::string("touch controls: ") + e.what());
        }
    }
    if (!assets.empty())
        if (std::string fault = s.pictures.load(assets / "ui" / "pictures.json"); !fault.empty())
            engine.log().error("pictures: " + fault);
    if (!s.pictures.icons().empty()) {
        std::filesystem::path file;
        if (std::string fault = s.icons.load(IconFont::Files::installed(), &file); !fault.empty())
            engine.log().error("icons: " + file.string() + ": " + fault);
    }
    s.look.resize(s.bindings.touchAxes().size());
    IMGUI_CHECKVERSION();
    GlyphSet glyphs;
    glyphs.addAscii();
    if (!assets.empty()) {
        try {
            glyphs = GlyphSet::fromJsonFolders({assets / "text", assets / "scenes", assets / "templates"});
        } catch (const std::exception& e) {
            engine.log().error(std::string("font glyphs: ") + e.what());
        }
    }
    glyphs.addUtf8("\xE2\x96\xBC\xE2\x9C\x93"); // the dropdown arrow and the check mark
    // Baked first at the labels' common size for this window; the first frame adds the sizes it draws.
    const float scale = std::min(static_cast<float>(s.width) / 1280.0f, static_cast<float>(s.height) / 720.0f);
    // The icon glyphs go into the same atlas at each build.
    FontAtlas::Extra icons;
    if (s.icons.loaded()) icons = [&s](ImFontAtlas& atlas) { s.icons.addTo(atlas, s.pictures.icons(), kIconPixels); };
    s.fonts = std::make_unique<FontAtlas>(FontFiles::interface, std::move(glyphs), 20 * scale, FontFiles::fallback,
                                          std::move(icons));
    if (!s.fonts->fault().empty()) engine.log().error("font: " + s.fonts->fault());
    if (!s.fonts->fallbackFault().empty()) engine.log().warning("font: " + s.fonts->fallbackFault());
    s.context = ImGui::CreateContext(&s.fonts->imgui());
    ImGui::SetCurrentContext(s.context);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    ImGui_ImplOpenGL3_Init("#version 330 core");
}

ImGuiCanvas::~ImGuiCanvas() {
    ImGui::SetCurrentContext(state_->context);
    ImGui_ImplOpenGL3_Shutdown();
    ImGui::DestroyContext(state_->context);
}

void ImGuiCanvas::prepareThumbnails() {
    State& s = *state_;
    const std::filesystem::path assets = s.engine->assetDir();
    if (assets.empty()) return;
    if (!s.thumbnails) s.thumbnails = std::make_unique<ThumbnailCache>(*s.engine, ThumbnailCache::defaultDir());
    s.thumbnails->prepare(ThumbnailCache::named(*s.engine, {assets / "scenes", assets / "templates"}));
}

std::vector<unsigned char> ImGuiCanvas::preparedPicture(std::string_view name, int& width, int& height) const {
    const State& s = *state_;
    const std::string_view tmpl = ThumbnailCache::templateOf(name);
    if (tmpl.empty() || !s.thumbnails) return {};
    std::vector<unsigned char> out = s.thumbnails->heldOnGround(tmpl);
    if (!out.empty()) width = height = s.thumbnails->size();
    return out;
}

bool ImGuiCanvas::touchControlsShown() const { return state_->touchShown; }

std::u32string ImGuiCanvas::missingGlyphs(std::string_view utf8) const {
    std::u32string missing;
    for (char32_t c : GlyphSet::decode(utf8)) {
        if (c < 0x20) continue; // line breaks and tabs are layout, not glyphs
        const bool has = state_->fonts->has(c);
        if (!has && missing.find(c) == std::u32string::npos) missing.push_back(c);
    }
    return missing;
}

bool ImGuiCanvas::handle(const SDL_Event& e) {
    State& s = *state_;
    ImGui::SetCurrentContext(s.context);
    const bool locked = s.engine->cursor().lockState() == Cursor::LockState::Locked;
    // The window library also turns a touch into mouse events (sent before the finger's own event).
    // The finger events carry the touch, so these copies reach neither the widgets (a second click)
    // nor the game (a held left button the finger's release never lets go of).
    auto fromTouch = [](Uint32 which) { return which == SDL_TOUCH_MOUSEID; };
    switch (e.type) {
    case SDL_FINGERDOWN: {
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return false; // a mouse posing as a finger
        s.touchShown = true;
        const float px = e.tfinger.x * static_cast<float>(s.width), py = e.tfinger.y * static_cast<float>(s.height);
        // Widgets under the finger come first: the finger is their pointer, if no other finger is.
        if (!locked && s.hitTest(px, py)) {
            const bool pointerTaken = std::any_of(s.fingers.begin(), s.fingers.end(),
                                                  [](const State::Finger& f) { return f.control == State::kPointerFinger; });
            if (pointerTaken) return true;
            s.fingers.push_back({e.tfinger.fingerId, State::kPointerFinger, px, py, px, py});
            s.moveTo(px, py);
            s.pointerDown(px, py);
            return true;
        }
        const int control = s.controlAt(px, py);
        if (control < 0) return false;
        s.fingerDown(e.tfinger.fingerId, px, py, control);
        return true;
    }
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        auto it = std::find_if(s.fingers.begin(), s.fingers.end(), [&](const State::Finger& f) { return f.id == e.tfinger.fingerId; });
        if (it == s.fingers.end()) return false;
        const float px = e.tfinger.x * static_cast<float>(s.width), py = e.tfinger.y * static_cast<float>(s.height);
        if (it->control == State::kPointerFinger) {
            if (e.type == SDL_FINGERMOTION) {
                it->lastX = px;
                it->lastY = py;
                s.moveTo(px, py);
            } else {
                s.fingers.erase(it);
                s.pointerUp(px, py);
                s.setHovered(nullptr); // a lifted finger hovers over nothing
            }
        } else if (e.type == SDL_FINGERMOTION) {
            s.fingerMove(*it, px, py);
        } else {
            const State::Finger lifted = *it;
            s.fingers.erase(it);
            s.fingerUp(lifted);
        }
        return true;
    }
    case SDL_MOUSEMOTION:
        if (fromTouch(e.motion.which)) return true;
        if (locked) {
            s.setHovered(nullptr);
            return false;
        }
        s.moveTo(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
        return s.sliding != nullptr;
    case SDL_MOUSEBUTTONDOWN:
        if (fromTouch(e.button.which)) return true;
        if (locked || e.button.button != SDL_BUTTON_LEFT) return false;
        return s.pointerDown(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
    case SDL_MOUSEBUTTONUP:
        if (fromTouch(e.button.which)) return true;
        if (e.button.button != SDL_BUTTON_LEFT) return false;
        return s.pointerUp(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
    case SDL_TEXTINPUT:
        if (!s.focused || !s.alive(&s.focused->gameObject())) return false;
        s.fonts->add(e.text.text); // baked before the next frame shows it
        s.focused->setText(s.focused->text() + e.text.text);
        return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (!s.focused || !s.alive(&s.focused->gameObject())) return false;
        if (e.type == SDL_KEYDOWN) {
            const SDL_Keycode k = e.key.keysym.sym;
            if (k == SDLK_BACKSPACE) {
                std::string t = s.focused->text();
                while (!t.empty() && (static_cast<unsigned char>(t.back()) & 0xC0) == 0x80) t.pop_back();
                if (!t.empty()) t.pop_back();
                s.focused->setText(t);
            } else if (k == SDLK_RETURN || k == SDLK_KP_ENTER || k == SDLK_ESCAPE) {
                s.focus(nullptr);
            }
        }
        return true; // typing never reaches the game's keys
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            s.width = s.window->width();
            s.height = s.window->height();
        }
        return false;
    default:
        return false;
    }
}

void ImGuiCanvas::draw(Scene& scene, int width, int height) {
    State& s = *state_;
    ImGui::SetCurrentContext(s.context);
    s.scene = &scene;
    s.width = width;
    s.height = height;
    // The look area gives motion, not a position: the frame drawn now has used this frame's motion,
    // so the next frame sees only what moves before it.
    s.endLookFrame();

    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {static_cast<float>(width), static_cast<float>(height)};
    io.DeltaTime = 1.0f / 60.0f;
    s.fonts->setWindow(width, height);
    if (s.fonts->wantsRebuild()) s.rebuildFonts();
    // A frame that drew sizes or characters the atlas lacks is drawn again once they are baked: no
    // frame, a screenshot's single one included, shows scaled or missing glyphs.
    for (int pass = 0; pass < 2; ++pass) {
        ImGui_ImplOpenGL3_NewFrame();
        ImGui::NewFrame();
        s.drawWidgets(scene, width, height);
        ImGui::Render();
        // The second pass's draw data refers to the texture in use: a rebuild it asks for waits for
        // the next frame (rebuilding now would draw every shape and glyph from a destroyed texture).
        if (pass == 1 || !s.fonts->wantsRebuild()) break;
        s.rebuildFonts();
    }
    glViewport(0, 0, width, height);
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void ImGuiCanvas::State::rebuildFonts() {
    fonts->rebuild();
    ImGui_ImplOpenGL3_DestroyFontsTexture();
    ImGui_ImplOpenGL3_CreateFontsTexture();
}

void ImGuiCanvas::State::drawWidgets(Scene& scene, int width, int height) {
    State& s = *this;
    ImDrawList& dl = *ImGui::GetBackgroundDrawList();

    fitView(scene);
    const auto order = Widget::drawOrder(scene);
    s.drawnObjects.clear();
    for (Widget* wp : order) {
        Widget& w = *wp;
        s.drawnObjects.push_back(&w.gameObject());
        if (dynamic_cast<Mask*>(&w)) continue; // clips, draws nothing
        if (!w.onCanvas()) continue;            // parked outside the window
        const Fit fit = fitFor(w.gameObject(), width, height);
        const Widget::Rect r = w.rect();
        const ImVec2 min = fit.toScreen(r.x, r.y), max = fit.toScreen(r.x + r.width, r.y + r.height);
        const auto clip = w.clipRect();
        if (clip) {
            const ImVec2 c0 = fit.toScreen(clip->x, clip->y), c1 = fit.toScreen(clip->x + clip->width, clip->y + clip->height);
            dl.PushClipRect(c0, c1, true);
        }
        const bool hovered = &w.gameObject() == s.hovered || w.hovered();
        const bool pressed = &w.gameObject() == s.pressed && hovered;

        if (auto* label = dynamic_cast<Label*>(&w)) {
            const float size = label->fontSize * fit.scale;
            const float wrap = max.x - min.x;
            if (auto* rich = dynamic_cast<RichLabel*>(label)) {
                // Runs flow left to right and wrap at the rect's edge, word by word.
                float x = min.x, y = min.y, lineHeight = size;
                const auto runs = rich->runs();
                for (const auto& run : runs) {
                    const float runSize = run.size ? *run.size * fit.scale : size;
                    const ImU32 col = rgba(run.color ? *run.color : w.color);
                    std::size_t i = 0;
                    while (i < run.text.size()) {
                        if (run.text[i] == '\n') {
                            x = min.x;
                            y += lineHeight;
                            lineHeight = size;
                            ++i;
                            continue;
                        }
                        std::size_t end = run.text.find_first_of(" \n", i);
                        if (end == std::string::npos) end = run.text.size();
                        else if (run.text[end] == ' ') ++end;
                        const std::string word = run.text.substr(i, end - i);
                        const FontAtlas::Face face = s.fonts->face(runSize, word);
                        const ImVec2 t = face.font->CalcTextSizeA(face.size, FLT_MAX, 0, word.c_str());
                        if (x > min.x && x + t.x > max.x) {
                            x = min.x;
                            y += lineHeight;
                            lineHeight = size;
                        }
                        dl.AddText(face.font, face.size, {x, y}, col, word.c_str());
                        if (run.bold) dl.AddText(face.font, face.size, {x + std::max(1.0f, runSize / 24), y}, col, word.c_str());
                        x += t.x;
                        lineHeight = std::max(lineHeight, runSize);
                        i = end;
                    }
                }
            } else if (!label->text.empty()) {
                const FontAtlas::Face face = s.fonts->face(size, label->text);
                const ImVec2 at = alignedText(face, label->text, min, max, label->alignment, wrap);
                Color ink = w.color;
                if (label->backing.a > 0) {
                    const ImVec2 t = face.font->CalcTextSizeA(face.size, FLT_MAX, wrap, label->text.c_str());
                    const float padX = size * 0.35f, padY = size * 0.12f;
                    dl.AddRectFilled({at.x - padX, at.y - padY}, {at.x + t.x + padX, at.y + t.y + padY}, rgba(label->backing),
                                     size * 0.25f);
                } else if (const auto ground = controlGround(*label)) {
                    // A caption on its button or dropdown always reads; fainter on a button that cannot be clicked.
                    ink = ground->dimmed ? dimmedInk(ink, ground->color) : readableInk(ink, ground->color);
                }
                dl.AddText(face.font, face.size, at, rgba(ink), label->text.c_str(), nullptr, wrap);
            }
        } else if (auto* image = dynamic_cast<Image*>(&w)) {
            const float fill = std::clamp(image->fillAmount, 0.0f, 1.0f);
            const ImVec2 fillMax{min.x + (max.x - min.x) * fill, max.y};
            const GlTexture* thumb = s.thumbnail(image->sprite);
            const PictureNames::Picture* picture = s.pictures.find(image->sprite);
            const PictureShape::Kind shape = picture ? PictureShape::named(picture->shape) : PictureShape::Kind::None;
            const auto glyph = picture && !picture->icon.empty() ? s.icons.codepoint(picture->icon) : std::nullopt;
            const Color ink{w.color.r * (picture ? picture->tint.r : 1), w.color.g * (picture ? picture->tint.g : 1),
                            w.color.b * (picture ? picture->tint.b : 1), w.color.a * (picture ? picture->tint.a : 1)};
            if (thumb) {
                // A template's picture, in the largest square centred in the rect.
                const float side = std::min(max.x - min.x, max.y - min.y);
                const ImVec2 at{(min.x + max.x - side) * 0.5f, (min.y + max.y - side) * 0.5f};
                dl.AddImage(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(thumb->id())), at,
                            {at.x + side, at.y + side}, {0, 1}, {1, 0}, rgba(w.color)); // textures keep the top row at v = 1
            } else if (glyph && s.icons.draw(dl, *glyph, min, max, rgba(ink))) {
                // An icon glyph, tinted; it has no ground of its own.
            } else if (shape != PictureShape::Kind::None) {
                PictureShape::draw(dl, shape, min, max, w.color);
            } else {
                dl.AddRectFilled(min, fillMax, rgba(w.color));
            }
            if (shape == PictureShape::Kind::None && !glyph && !thumb && !image->sprite.empty() && max.y - min.y >= 8) {
                // A stand-in picture: the tinted rectangle with the picture name's initial on it.
                const std::string initial = image->sprite.substr(0, 1);
                const float size = (max.y - min.y) * 0.6f;
                const FontAtlas::Face face = s.fonts->face(size, initial);
                const ImVec2 t = face.font->CalcTextSizeA(face.size, FLT_MAX, 0, initial.c_str());
                const float lum = w.color.r * 0.3f + w.color.g * 0.59f + w.color.b * 0.11f;
                dl.AddText(face.font, face.size, {(min.x + max.x - t.x) * 0.5f, (min.y + max.y - t.y) * 0.5f},
                           lum > 0.5f ? IM_COL32(0, 0, 0, 110) : IM_COL32(255, 255, 255, 130), initial.c_str());
            }
        } else if (auto* button = dynamic_cast<Button*>(&w)) {
            Color c = w.color;
            if (!button->clickable) c = dimmedFill(c);
            else if (pressed) c = shade(c, 0.7f);
            else if (hovered) c = shade(c, 1.15f);
            dl.AddRectFilled(min, max, rgba(c), 3 * fit.scale);
        } else if (auto* slider = dynamic_cast<Slider*>(&w)) {
            const float range = slider->maxValue - slider->minValue;
            const float t = range != 0 ? std::clamp((slider->value() - slider->minValue) / range, 0.0f, 1.0f) : 0;
            const float midY = (min.y + max.y) * 0.5f, half = std::max(2.0f, (max.y - min.y) * 0.2f);
            dl.AddRectFilled({min.x, midY - half}, {max.x, midY + half}, rgba(shade(w.color, 0.5f)), half);
            const float x = min.x + (max.x - min.x) * t;
            dl.AddRectFilled({min.x, midY - half}, {x, midY + half}, rgba(w.color), half);
            dl.AddCircleFilled({x, midY}, std::max(4.0f, (max.y - min.y) * 0.45f), rgba(hovered ? shade(w.color, 1.2f) : w.color), 24);
        } else if (auto* toggle = dynamic_cast<Toggle*>(&w)) {
            const float side = std::min(max.x - min.x, max.y - min.y);
            const ImVec2 b0 = min, b1{min.x + side, min.y + side};
            dl.AddRectFilled(b0, b1, rgba(hovered ? shade(w.color, 1.15f) : w.color), 3 * fit.scale);
            if (toggle->isOn())
                dl.AddRectFilled({b0.x + side * 0.22f, b0.y + side * 0.22f}, {b1.x - side * 0.22f, b1.y - side * 0.22f},
                                 IM_COL32(30, 30, 30, 230), 2 * fit.scale);
        } else if (auto* dropdown = dynamic_cast<Dropdown*>(&w)) {
            dl.AddRectFilled(min, max, rgba(hovered ? shade(w.color, 1.1f) : w.color), 3 * fit.scale);
            const float size = std::min(18.0f * fit.scale, (max.y - min.y) * 0.7f);
            if (!dropdown->captionLabel) {
                const FontAtlas::Face face = s.fonts->face(size, dropdown->captionText());
                dl.AddText(face.font, face.size, {min.x + 6 * fit.scale, (min.y + max.y - size) * 0.5f},
                           rgba(readableInk({0.08f, 0.08f, 0.1f, 1}, w.color)),
                           dropdown->captionText().c_str());
            }
            dl.AddTriangleFilled({max.x - size * 1.2f, (min.y + max.y) * 0.5f - size * 0.2f},
                                 {max.x - size * 0.4f, (min.y + max.y) * 0.5f - size * 0.2f},
                                 {max.x - size * 0.8f, (min.y + max.y) * 0.5f + size * 0.25f}, IM_COL32(40, 40, 40, 255));
        } else if (auto* input = dynamic_cast<TextInput*>(&w)) {
            dl.AddRectFilled(min, max, rgba(w.color), 2 * fit.scale);
            const bool focused = s.focused == input;
            dl.AddRect(min, max, focused ? IM_COL32(40, 110, 230, 255) : IM_COL32(90, 90, 90, 200), 2 * fit.scale, 0, 1.5f);
            const float size = input->fontSize * fit.scale;
            const bool empty = input->text().empty();
            const std::string& shown = empty ? input->placeholder : input->text();
            const ImVec2 at{min.x + 4 * fit.scale, (min.y + max.y - size) * 0.5f};
            const FontAtlas::Face face = s.fonts->face(size, shown);
            dl.AddText(face.font, face.size, at, empty ? IM_COL32(120, 120, 120, 200) : IM_COL32(20, 20, 20, 255), shown.c_str());
            if (focused) {
                const float cx = at.x + (empty ? 0 : face.font->CalcTextSizeA(face.size, FLT_MAX, 0, shown.c_str()).x) + 1;
                dl.AddLine({cx, at.y}, {cx, at.y + size}, IM_COL32(20, 20, 20, 255), 1.5f);
            }
        } else {
            // Panels and any other widget: a filled rectangle in its colour.
            dl.AddRectFilled(min, max, rgba(w.color));
        }
        if (clip) dl.PopClipRect();
    }

    // The open dropdown's list lies over everything else.
    if (s.openDropdown && s.alive(&s.openDropdown->gameObject()) && s.openDropdown->visible()) {
        Dropdown& d = *s.openDropdown;
        const Fit fit = fitFor(d.gameObject(), width, height);
        const Widget::Rect r = d.rect();
        const float size = std::min(18.0f * fit.scale, r.height * fit.scale * 0.7f);
        for (std::size_t i = 0; i < d.options.size(); ++i) {
            const float top = r.y + r.height * static_cast<float>(i + 1);
            const ImVec2 o0 = fit.toScreen(r.x, top), o1 = fit.toScreen(r.x + r.width, top + r.height);
            const bool chosen = static_cast<int>(i) == d.value();
            dl.AddRectFilled(o0, o1, chosen ? IM_COL32(200, 220, 250, 255) : IM_COL32(245, 245, 245, 255));
            const FontAtlas::Face face = s.fonts->face(size, d.options[i]);
            dl.AddText(face.font, face.size, {o0.x + 6 * fit.scale, (o0.y + o1.y - size) * 0.5f}, IM_COL32(20, 20, 20, 255), d.options[i].c_str());
        }
    } else {
        s.openDropdown = nullptr;
    }
    if (s.touchShown) s.drawTouch(*ImGui::GetForegroundDrawList());
}

} // namespace bl
