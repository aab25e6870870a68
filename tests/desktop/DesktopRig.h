/*
 * Builds an engine with a complete desktop and wires the controller and its managers by hand, the
 * way a loaded scene would have them. The constructor creates and connects everything first and
 * activates the desktop and the managers at the end. Tests then act through call, which finds a
 * controller operation by name, and look at the result through window, page, placeOf and isLast.
 * Sounds go to a recording backend, and played counts them from there. The counts add up over the
 * life of a rig, so a test that needs a fresh count needs a fresh rig.
 */
#pragma once
// A small desktop built in code: the sound manager, a desktop canvas with the 24 windows (each a
// panel named as its controller field), the shop's category pages, the badges and the managers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop/ComputerController.h"
#include "desktop/DesktopComponents.h"
#include "desktop/ErrorManager.h"
#include "desktop/MailManager.h"
#include "desktop/MessageManager.h"
#include "desktop/StealItemManager.h"
#include "frontend/AudioManager.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Canvas.h"
#include "platform/scene/Engine.h"
#include "player/ItemCatalogue.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TemplateLibrary.h"
#include "platform/scene/TypeInfo.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "tests/support/TestAssets.h"

namespace bl::test {

// Each name is used twice, as the name of the object and as the controller field that points to
// it, so both must change together. The list is built once, on first use.
inline const std::vector<std::string>& windowNames() {
    static const std::vector<std::string> names{
        "zamazorPanel",  "icDesignPanel", "wallColorsPanel", "wallFloorsPanel", "wallCeilingPanel", "icStore",
        "billPanel",     "computersPanel", "myStorePanel",   "coinExchanePanel", "kitchenShop",     "priceListShop",
        "messagesPanel", "orderPanel",    "workersPanel",    "gamesPanel",      "mailPanel",        "wallpaperPanel",
        "scratchPanel",  "sellItemPanel", "deepwwPanel",     "tutorialPanel",   "casePanel",        "shopPanel"};
    return names;
}

struct DesktopRig {
    // The two places differ on both axes they use, so a check can tell a parked window from one
    // brought on screen.
    static constexpr Vec3 closed{4000, 0, 0};
    static constexpr Vec3 opening{20, -10, 0};

    // Declared first because members are initialised in this order: the scene reference below is
    // taken from the engine. The plain pointers that follow own nothing and are valid only as long
    // as the rig.
    Engine engine{withAssets()};
    Scene& scene = engine.emptyScene();
    GameObject* desktop = nullptr;
    ComputerController* controller = nullptr;
    ErrorManager* errors = nullptr;
    GameObject* errorBox = nullptr;
    MailManager* mail = nullptr;
    MessageManager* messages = nullptr;
    StealItemManager* auctions = nullptr;
    GameObject* pages = nullptr;

    DesktopRig() {
        registerDesktopComponents(engine.registry());
        auto& sounds = scene.createObject("AudioManager");
        auto& source = sounds.addComponent<AudioSource>();
        auto& audio = sounds.addComponent<AudioManager>();
        audio.mySource = &source;
        audio.errorSfx = AudioClip{"errorSfx", 0};
        audio.buttonClick = AudioClip{"buttonClick", 0};
        audio.notification = AudioClip{"notification", 0};
        scene.activate(sounds);

        desktop = &scene.createObject("Desktop");
        desktop->addComponent<Canvas>();
        controller = &desktop->addComponent<ComputerController>();
        // Named differently from the sound manager's own "buttonClick", so that counting
        // "deskClick" finds only the clicks the controller asked for.
        controller->buttonClick = AudioClip{"deskClick", 0};
        controller->zamazorClosedPosition = closed;
        controller->zamazorOpeningPosition = opening;
        // The window fields are set through the type description, which lets one loop fill all of
        // them by name.
        const TypeInfo& type = ComputerController::staticType();
        for (const auto& name : windowNames()) {
            auto& w = scene.createObject(name, desktop);
            w.addComponent<Panel>();
            set(type, name, &w);
        }
        // The pages hang below the shop window, so they move on and off screen with it.
        pages = &scene.createObject("Pages", &window("zamazorPanel"));
        // The shop's pages, as the catalogue lists them.
        const ItemCatalogue catalogue = ItemCatalogue::ofAssets(engine);
        for (const auto& page : catalogue.pages()) {
            auto& p = scene.createObject(page.name, pages);
            p.addComponent<Panel>();
            // Pages start hidden, as they are while no category is chosen. The controller gets the
            // same objects in its list.
            p.setActive(false);
            controller->allZamazorPanel.push_back(&p);
        }
        for (const char* name : {"BillBadge", "CommentBadge", "MailBadge", "MessageBadge", "AuctionBadge"})
            scene.createObject(name, desktop).setActive(false);
        // The badges are already inactive here; findChild returns inactive children too, which
        // window and page also rely on.
        controller->billNotification = desktop->findChild("BillBadge");
        controller->commentNotification = desktop->findChild("CommentBadge");

        // Windows hide by deactivation, except the two parked ones; the price window starts active, parked.
        for (const auto& name : windowNames()) window(name).setActive(false);
        // This has to come after the loop that deactivates every window, or it would be undone.
        for (const char* parked : {"zamazorPanel", "sellItemPanel", "priceListShop"}) {
            window(parked).setActive(true);
            place(window(parked), closed);
        }

        // Created after the windows and badges, so the error box is the desktop's last child. No
        // window is on top until a handler moves it there, which is what isLast is used to detect.
        errorBox = &scene.createObject("ErrorPanel", desktop);
        errorBox->addComponent<Panel>();
        auto& errorText = scene.createObject("Text", errorBox).addComponent<Label>();
        errorBox->setActive(false);

        auto& managers = scene.createObject("Managers");
        auto& errorObject = scene.createObject("ErrorManager", &managers);
        errors = &errorObject.addComponent<ErrorManager>();
        errors->errorPanel = errorBox;
        errors->errorTxt = &errorText;
        auto& mailObject = scene.createObject("MailManager", &managers);
        auto& mailSource = mailObject.addComponent<AudioSource>();
        mail = &mailObject.addComponent<MailManager>();
        mail->mail = &engine.templates().get("mail");
        mail->messageSpawnParent = &list(window("mailPanel"));
        mail->notification = desktop->findChild("MailBadge");
        mail->notificationSource = &mailSource;
        auto& messageObject = scene.createObject("MessageManager", &managers);
        auto& messageSource = messageObject.addComponent<AudioSource>();
        messages = &messageObject.addComponent<MessageManager>();
        messages->message = &engine.templates().get("message");
        messages->messageSpawnParent = &list(window("messagesPanel"));
        messages->notification = desktop->findChild("MessageBadge");
        messages->notificationSource = &messageSource;
        auctions = &scene.createObject("StealItemManager", &managers).addComponent<StealItemManager>();
        auctions->notification = desktop->findChild("AuctionBadge");

        // Left until all fields are set, so no component becomes active with half of its
        // references missing.
        scene.activate(*desktop);
        scene.activate(managers);
    }

    // The name must belong to a child of the desktop, since the result is dereferenced at once.
    // The same holds for page and the names in the catalogue.
    GameObject& window(const std::string& name) const { return *desktop->findChild(name); }
    GameObject& page(const std::string& name) const { return *pages->findChild(name); }

    static Vec3 placeOf(const GameObject& o) { return o.getComponent<Widget>()->offsetPosition; }
    // The last child is drawn on top of its siblings. The object must have a parent.
    static bool isLast(const GameObject& o) {
        const auto& siblings = o.transform().parent()->children();
        return siblings.back() == &o.transform();
    }
    // Calls a controller operation by name, as a button binding does.
    void call(const std::string& op) {
        const OperationInfo* info = ComputerController::staticType().operation(op);
        // A failed ASSERT leaves only this helper, not the test that called it, so the checks
        // after the call still run and may fail as well.
        ASSERT_NE(info, nullptr) << op;
        Value result;
        // An operation reports failure as text; an empty string means it ran. It is called without
        // arguments, so only operations that need none can be used.
        ASSERT_EQ(info->call(*controller, {}, result), "") << op;
    }
    // Counts one-shot plays of the clip since the rig was built and checks the volume of each. A
    // wrong volume fails the test but is still counted.
    int played(const std::string& clip, float volume) {
        int n = 0;
        for (const auto& e : engine.audio().recorder()->events())
            if (e.clip == clip && e.kind == PlayEvent::OneShot) {
                ++n;
                EXPECT_FLOAT_EQ(e.volume, volume) << clip;
            }
        return n;
    }

private:
    void set(const TypeInfo& type, const std::string& field, GameObject* o) {
        const FieldInfo* f = type.field(field);
        ASSERT_NE(f, nullptr) << field;
        EXPECT_EQ(f->set(*controller, Value(o)), "") << field;
    }
    // Sets the widget's offset and the transform together, so the two agree from the start;
    // placeOf reads the first.
    static void place(GameObject& o, Vec3 at) {
        o.getComponent<Widget>()->offsetPosition = at;
        o.transform().setLocalPosition(at);
    }
    // The layout group stacks whatever the manager adds, so entries get places of their own
    // without the tests setting any.
    GameObject& list(GameObject& window) {
        auto& l = scene.createObject("List", &window);
        l.addComponent<Panel>();
        l.addComponent<VerticalLayoutGroup>();
        return l;
    }
};

} // namespace bl::test
