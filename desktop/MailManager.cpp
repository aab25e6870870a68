/*
 * Turns a posted sender and text into an inbox entry: it spawns the template under the list, fills
 * in the Mail found on it, then signals the arrival by badge and sound. Callers go through
 * Instance, which is null until awake has run.
 */
#include "desktop/MailManager.h"

#include "desktop/NotificationBadge.h"
#include "desktop/Mail.h"
#include "frontend/AudioManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TemplateLibrary.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(MailManager)

void MailManager::describe(TypeBuilder<MailManager>& t) {
    t.field("mail", &MailManager::mail);
    t.field("messageSpawnParent", &MailManager::messageSpawnParent);
    t.field("notification", &MailManager::notification);
    t.field("notificationSource", &MailManager::notificationSource);
    t.operation("GenerateMessage", &MailManager::GenerateMessage);
}

MailManager::~MailManager() {
    // If another manager has registered itself since, its registration is left alone.
    if (Instance == this) Instance = nullptr;
}

void MailManager::awake() { Instance = this; }

void MailManager::GenerateMessage(std::string sender, std::string content) {
    if (!mail || !messageSpawnParent) {
        engine().log().error("MailManager: no mail template or list to post into");
        return;
    }
    // Spawned where the list stands; the entry's widget anchors place it inside the list.
    const Vec3 at = messageSpawnParent->transform().position();
    GameObject& entry = engine().templates().spawn(scene(), *mail, at, Quat{}, messageSpawnParent);
    // A template without a Mail component still yields an entry, counted on the badge but without
    // these texts.
    if (auto* m = entry.getComponent<Mail>()) {
        m->sendedName = std::move(sender);
        m->content = std::move(content);
    }
    NotificationBadge::light(notification);
    // A missing source or AudioManager only mutes the arrival; the entry is still listed.
    if (notificationSource && AudioManager::Instance)
        notificationSource->playOneShot(AudioManager::Instance->notification, 1.0f);
    entry.transform().setAsFirstSibling();
}

} // namespace bl
