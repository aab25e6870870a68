/*
 * Keeps a mood icon over a point in the world by placing a flat panel afresh in each lateUpdate.
 * iconPoint gives the world position, the camera turns it into a screen point with a depth, and
 * these set the panel's anchors and size. A test that fails on the way hides the icon through
 * show. SetEmojies changes the picture independently of the placement.
 */
#include "customers/CustomerEmoji.h"

#include <cmath>

#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"

namespace bl {

BL_DEFINE_TYPE(CustomerEmoji)

void CustomerEmoji::describe(TypeBuilder<CustomerEmoji>& t) {
    t.field("emojiImg", &CustomerEmoji::emojiImg);
    t.field("follow", &CustomerEmoji::follow);
    t.field("above", &CustomerEmoji::above);
    t.field("noPayEmoji", &CustomerEmoji::noPayEmoji);
    t.field("noPayEscapeTimerTxt", &CustomerEmoji::noPayEscapeTimerTxt);
    t.field("angry1", &CustomerEmoji::angry1);
    t.field("angry2", &CustomerEmoji::angry2);
    t.field("angry3", &CustomerEmoji::angry3);
    t.field("angry4", &CustomerEmoji::angry4);
    t.field("angry5", &CustomerEmoji::angry5);
    t.field("happy1", &CustomerEmoji::happy1);
    t.field("happy2", &CustomerEmoji::happy2);
    t.field("happy3", &CustomerEmoji::happy3);
    t.field("shock1", &CustomerEmoji::shock1);
    t.field("shock2", &CustomerEmoji::shock2);
    t.field("standart", &CustomerEmoji::standart);
    t.field("dead", &CustomerEmoji::dead);
    t.field("icon", &CustomerEmoji::icon);
    t.field("worldSize", &CustomerEmoji::worldSize);
    t.field("showDistance", &CustomerEmoji::showDistance);
    t.operation("SetEmojies", &CustomerEmoji::SetEmojies);
}

void CustomerEmoji::SetEmojies(const std::string& picture) {
    if (emojiImg) emojiImg->sprite = picture;
}

void CustomerEmoji::show(bool on) {
    if (icon && icon->gameObject().activeSelf() != on) icon->gameObject().setActive(on);
}

Vec3 CustomerEmoji::iconPoint() const {
    // The offset runs along the world's y axis, not the head's own up direction, so the icon stays
    // overhead when the customer lies down. Without follow, above is not applied.
    return follow ? follow->transform().position() + Vec3{0, above, 0} : transform().position();
}

void CustomerEmoji::lateUpdate() {
    if (!icon) return;
    const Camera* camera = Camera::current(scene());
    const auto* canvas = gameObject().getComponent<Canvas>();
    if (!camera || !canvas) return show(false);
    const Vec3 at = iconPoint();
    const Vec3 eye = camera->transform().position();
    if ((at - eye).length() > showDistance) return show(false);
    const Widget::Rect area = canvas->rect();
    if (area.width <= 0 || area.height <= 0) return show(false);
    const Vec3 p = camera->worldToScreenPoint(at, area.width, area.height);
    // Rejects points behind the camera and keeps the division by p.z below away from zero.
    if (p.z <= 0.05f) return show(false);
    // Screen points count from the bottom left, widget anchors from the top left.
    icon->anchorMin = icon->anchorMax = {p.x / area.width, 1 - p.y / area.height, 0};
    const float tanHalf = std::tan(camera->fieldOfViewAt(area.width / area.height) * 0.5f * 0.01745329f);
    // At depth p.z the view is 2 * p.z * tanHalf units high, and the icon gets its share of the
    // canvas height. With a 60 degree field of view, depth 2, worldSize 0.3 and a canvas 1080 high
    // this is 0.3 / 2.309 * 1080, about 140 pixels.
    const float pixels = worldSize / (2 * p.z * tanHalf) * area.height;
    icon->size = {pixels, pixels, 0};
    show(true);
}

} // namespace bl
