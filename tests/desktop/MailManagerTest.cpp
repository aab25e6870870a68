// The mail inbox: newest mail first, the badge and the notification sound, on the game's template.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop/DesktopComponents.h"
#include "desktop/Mail.h"
#include "desktop/MailManager.h"
#include "frontend/AudioManager.h"
#include "tests/support/TestAssets.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Label.h"
#include "platform/store/PrefStore.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TemplateLibrary.h"

namespace bl {
namespace {

// Drives the inbox through GenerateMessage, using the game's real mail template but a list, badge
// and sound source made in code. What happened is read from the children of the list, the badge's
// active flag and the recorded sounds. The inbox is activated last, when its references are set.
constexpr double kFrame = 1.0 / 60;

using test::withAssets;

class MailTest : public ::testing::Test {
protected:
    Engine engine{withAssets()};
    Scene& scene = engine.emptyScene();
    MailManager* inbox = nullptr;
    GameObject* list = nullptr;
    GameObject* badge = nullptr;

    void SetUp() override {
        registerDesktopComponents(engine.registry());
        auto& sounds = scene.createObject("AudioManager");
        // This manager gets a clip but no source of its own, because the inbox plays through the
        // source on its own object.
        sounds.addComponent<AudioManager>().notification = AudioClip{"notification", 0};
        scene.activate(sounds);

        auto& window = scene.createObject("MailWindow");
        list = &scene.createObject("List", &window);
        badge = &scene.createObject("Badge");
        // Off from the start, so that finding it on later proves a mail lit it.
        badge->setActive(false);
        auto& o = scene.createObject("MailManager");
        auto& source = o.addComponent<AudioSource>();
        inbox = &o.addComponent<MailManager>();
        inbox->mail = &engine.templates().get("mail");
        inbox->messageSpawnParent = list;
        inbox->notification = badge;
        inbox->notificationSource = &source;
        scene.activate(window);
        scene.activate(*badge);
        scene.activate(o);
    }

    // Reads the senders from top to bottom in child order. Every child of the list must carry a
    // Mail with its sender label, as there is no null check.
    std::vector<std::string> shownSenders() const {
        std::vector<std::string> out;
        for (Transform* child : list->transform().children())
            out.push_back(child->gameObject().getComponent<Mail>()->sendedNameTxt->text);
        return out;
    }
};

TEST_F(MailTest, TheNewestMailIsFirst) {
    EXPECT_EQ(MailManager::Instance, inbox);
    inbox->GenerateMessage("Police_Department", "inspection");
    inbox->GenerateMessage("Bodyguard Agency", "hired");
    inbox->GenerateMessage("@darkweb", "offer");
    // The list is read after a frame, when the three mails have settled in it.
    engine.step(kFrame);
    EXPECT_EQ(shownSenders(), (std::vector<std::string>{"@darkweb", "Bodyguard Agency", "Police_Department"}));
    auto* newest = list->transform().child(0)->gameObject().getComponent<Mail>();
    EXPECT_EQ(newest->contentTxt->text, "offer");
}

// Two mails must give two sounds, so the second is heard although the badge is already lit.
TEST_F(MailTest, EachMailLightsTheBadgeAndSoundsAtFullVolume) {
    inbox->GenerateMessage("a", "1");
    EXPECT_TRUE(badge->activeSelf());
    inbox->GenerateMessage("b", "2");
    int notifications = 0;
    for (const auto& e : engine.audio().recorder()->events()) {
        // Other clips may be recorded too, so they are skipped before counting.
        if (e.clip != "notification") continue;
        ++notifications;
        EXPECT_FLOAT_EQ(e.volume, 1.0f);
        EXPECT_EQ(e.source, "MailManager") << "on the inbox's own source";
    }
    EXPECT_EQ(notifications, 2);
}

} // namespace
} // namespace bl
