/*
 * Sets up and drives a scene that holds only what the bill code touches, so a test can step it
 * frame by frame. The constructor makes the engine, fills the preference store, hooks the mail
 * callback and calls build, which wires the objects by hand before activating them. Tests then add
 * bills, tick them, pass nights and read results from the window, `mails` or the store. Engine and
 * store outlive a second call of build, which replaces every scene pointer here; entries and items
 * taken from the earlier scene must not be used afterwards.
 */
#pragma once
// A small bills window built in code on the game's own bill entry and texts: the bill generator, the
// window's list, pay button and labels, the bill save slots, the foreclosure list, and placed items
// with their item save slots. Mails posted are kept in `mails`.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameRegistry.h"
#include "core/ItemSaver.h"
#include "core/Ledger.h"
#include "core/MessagePort.h"
#include "core/PrefKeys.h"
#include "customers/AllOrdersList.h"
#include "customers/Bill.h"
#include "customers/BillGenerator.h"
#include "customers/BillSaveManager.h"
#include "customers/BillSaver.h"
#include "customers/PayBill.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TemplateLibrary.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/RichLabel.h"
#include "platform/ui/Toggle.h"
#include "player/ItemName.h"
#include "tests/support/TestAssets.h"

namespace bl::test {

struct BillRig {
    static constexpr double kFrame = 1.0 / 60;
    struct Mail {
        std::string sender, content;
    };

    std::unique_ptr<Engine> engine;
    Scene* scene = nullptr;
    BillGenerator* generator = nullptr;
    Bill* bill = nullptr;
    BillSaveManager* saves = nullptr;
    AllOrdersList* foreclosures = nullptr;
    GameObject* list = nullptr;
    Button* pay = nullptr;
    Label* total = nullptr;
    Label* money = nullptr;
    std::vector<Mail> mails;
    // Index for the next "itemSaver" name; build sets it back to 0 because the new scene has none.
    int itemSlots = 0;

    explicit BillRig(int slots = 8, std::uint32_t seed = 3) {
        EngineConfig config = withAssets();
        config.seed = seed;
        engine = makeGameEngine(std::move(config));
        // Language and money go in before build, which already activates the scene and runs a
        // frame.
        engine->prefs().setString(PrefKeys::language, "english");
        engine->prefs().setFloat(PrefKeys::money, 10000);
        // The handler keeps the rig's address, so a rig must stay where it was constructed.
        engine->service<MessagePort>().onMail = [this](const std::string& sender, const std::string& content) {
            mails.push_back({sender, content});
            return true;
        };
        build(slots);
    }

    // A fresh scene on the same engine and store, as a continued game starts.
    void build(int slots) {
        scene = &engine->emptyScene(1);
        itemSlots = 0;
        auto& m = scene->createObject("Managers");
        auto& gen = scene->createObject("BillGenerator", &m);
        generator = &gen.addComponent<BillGenerator>();
        generator->bill = &engine->templates().get("billEntry");
        list = &scene->createObject("List", &gen);
        // Entries are looked up under this same object by the window (billChild) and by entries(),
        // so the three must agree.
        generator->spawnPos = list;

        auto& window = scene->createObject("Bill", &m);
        bill = &window.addComponent<Bill>();
        bill->billChild = list;
        pay = &scene->createObject("PayButton", &window).addComponent<Button>();
        total = &scene->createObject("Total", &window).addComponent<Label>();
        money = &scene->createObject("Money", &window).addComponent<Label>();
        bill->payButton = pay;
        bill->txtTotalPrice = total;
        bill->txtMoney = money;

        auto& saveObject = scene->createObject("BillSaveManager", &m);
        saves = &saveObject.addComponent<BillSaveManager>();
        saves->bill = bill;
        for (int i = 0; i < slots; ++i) {
            auto& slot = scene->createObject("billSaver" + std::to_string(i), &saveObject).addComponent<BillSaver>();
            slot.billGenerator = generator;
            saves->billsavers.emplace_back(&slot);
        }
        generator->billsaveManager = saves;
        foreclosures = &scene->createObject("AllOrdersList", &m).addComponent<AllOrdersList>();
        // Activated only after all references are set, so no component wakes with a field still
        // null.
        scene->activate(m);
        frames(1);
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->step(kFrame);
    }
    // Rounds to the nearest frame: 0.3 s gives 18. Plain truncation could lose a frame to
    // floating-point error.
    void seconds(double s) { frames(static_cast<int>(s / kFrame + 0.5)); }

    // Reads the list afresh on each call, in child order, skipping entries already destroyed but
    // still attached.
    std::vector<PayBill*> entries() const {
        std::vector<PayBill*> out;
        for (Transform* t : list->transform().children())
            if (!t->gameObject().destroyed())
                if (auto* e = t->gameObject().getComponent<PayBill>()) out.push_back(e);
        return out;
    }
    PayBill& entry(std::size_t i) const { return *entries().at(i); }
    // A new bill, as the window shows it after a frame.
    PayBill& add(int amount, const std::string& name) {
        generator->Generate(amount, name);
        frames(1);
        // Relies on new entries being appended: the last child is the one just generated.
        return *entries().back();
    }
    void tick(PayBill& e, bool on = true) {
        e.checkBtn->setIsOn(on);
        frames(1);
    }
    // `n` nights.
    void days(int n) {
        for (int i = 0; i < n; ++i) {
            bill->AddWaitingTime();
            frames(1);
        }
    }

    // A placed item (tag "obj", or `tag`) holding the next item save slot.
    GameObject& place(const std::string& id, const std::string& tag = "obj") {
        auto& o = scene->createObject(id);
        o.setTag(tag);
        auto& name = o.addComponent<ItemName>();
        name.itemID = id;
        auto& slotObject = scene->createObject("itemSaver" + std::to_string(itemSlots++));
        auto& slot = slotObject.addComponent<ItemSaver>();
        slot.Hold(&o, id);
        // Marks the slot as already saved, so a test can see the record drop to 0 when the item is
        // taken.
        engine->prefs().setInt(PrefKeys::slotKey(slotObject.name(), PrefKeys::slotBool), 20);
        name.mySaver = &slot;
        scene->activate(slotObject);
        scene->activate(o);
        return o;
    }

    // Reads the stored record, not the slot object: 20 means saved, 0 means freed or not yet
    // written.
    int slotBool(const std::string& slot) const {
        return engine->prefs().getInt(PrefKeys::slotKey(slot, PrefKeys::slotBool));
    }
    float cash() const { return engine->prefs().getFloat(PrefKeys::money); }
};

} // namespace bl::test
