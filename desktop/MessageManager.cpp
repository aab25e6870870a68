/*
 * Posts an order as a new entry in the message list and hands that entry back to the caller.
 * GenerateMessage spawns the template, fills its Message, asks pictureFor which of the entry's own
 * pictures fits the item, then lights the badge and plays the sound. The entry's labels follow
 * from Message::update, so only fields are set here.
 */
#include "desktop/MessageManager.h"

#include "desktop/NotificationBadge.h"
#include "desktop/Message.h"
#include "frontend/AudioManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TemplateLibrary.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(MessageManager)

void MessageManager::describe(TypeBuilder<MessageManager>& t) {
    t.field("message", &MessageManager::message);
    t.field("messageSpawnParent", &MessageManager::messageSpawnParent);
    t.field("notification", &MessageManager::notification);
    t.field("notificationSource", &MessageManager::notificationSource);
    t.operation("GenerateMessage", &MessageManager::GenerateMessage);
}

void MessageManager::awake() { Instance = this; }

MessageManager::~MessageManager() {
    if (Instance == this) Instance = nullptr;
}

std::string MessageManager::pictureFor(const Message& entry, std::string_view itemName) {
    // The kitchen's item names, as the seats report what was ordered.
    if (itemName == "chocolate") return entry.chocolate;
    // Names are compared exactly, including case and odd spellings; "cola" selects the coke
    // picture, while "coke" would fall through to the empty result.
    if (itemName == "cola") return entry.coke;
    if (itemName == "energy") return entry.enegry;
    if (itemName == "waterbootle") return entry.water;
    if (itemName == "hotdog") return entry.hotdog;
    if (itemName == "hamburger") return entry.hamburger;
    return {};
}

Message* MessageManager::GenerateMessage(std::string tableName, std::string text, std::string itemName,
                                         GameObject* customer) {
    if (!message || !messageSpawnParent) {
        engine().log().error("MessageManager: no message template or list to post into");
        return nullptr;
    }
    const Vec3 at = messageSpawnParent->transform().position();
    GameObject& entry = engine().templates().spawn(scene(), *message, at, Quat{}, messageSpawnParent);
    // Null when the template has no Message component; the spawned object is still listed and
    // counted, but the caller gets null.
    Message* m = entry.getComponent<Message>();
    if (m) {
        m->computerName = std::move(tableName);
        m->message = std::move(text);
        // The pictures belong to the spawned entry, so this lookup needs the entry to exist first.
        m->selectedSprite = pictureFor(*m, itemName);
        m->customer = customer;
    }
    NotificationBadge::light(notification);
    if (notificationSource && AudioManager::Instance)
        notificationSource->playOneShot(AudioManager::Instance->notification, 1.0f);
    entry.transform().setAsFirstSibling();
    return m;
}

} // namespace bl
