/*
 * Keeps a count, its text and the badge's visibility together: add and clear change the count,
 * rewrite the label, then show or hide the object. Producers use the static light and putOut,
 * which also accept a null badge or a plain object without a count.
 */
#include "desktop/NotificationBadge.h"

#include <limits>

#include "platform/scene/GameObject.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/Label.h"

namespace bl {

BL_DEFINE_TYPE(NotificationBadge)

void NotificationBadge::describe(TypeBuilder<NotificationBadge>& t) {
    t.field("countLabel", &NotificationBadge::countLabel);
    t.field("count", &NotificationBadge::count);
    t.operation("add", &NotificationBadge::add);
    t.operation("clear", &NotificationBadge::clear);
}

std::string NotificationBadge::countText(int n) {
    if (n <= 0) return {};
    // 9 is written as "9" and 10 as "9+"; the count itself keeps growing.
    if (n > 9) return "9+";
    return std::to_string(n);
}

void NotificationBadge::add() {
    // Stops at the largest int, since one more step would overflow.
    if (count < std::numeric_limits<int>::max()) ++count;
    write();
    if (!gameObject().activeSelf()) gameObject().setActive(true);
}

void NotificationBadge::clear() {
    count = 0;
    write();
    if (gameObject().activeSelf()) gameObject().setActive(false);
}

void NotificationBadge::write() {
    if (countLabel) countLabel->text = countText(count);
}

void NotificationBadge::light(GameObject* badge) {
    if (!badge) return;
    // Without the component there is nothing to count, so a second arrival leaves a plain badge as
    // it is.
    if (auto* b = badge->getComponent<NotificationBadge>()) b->add();
    else if (!badge->activeSelf()) badge->setActive(true);
}

void NotificationBadge::putOut(GameObject* badge) {
    if (!badge) return;
    if (auto* b = badge->getComponent<NotificationBadge>()) b->clear();
    else if (badge->activeSelf()) badge->setActive(false);
}

} // namespace bl
