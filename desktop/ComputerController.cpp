/*
 * Turns the desktop's button presses into window changes. The window handlers work through open,
 * close and moveTo and play the click sound; the bill, computer and review windows also call named
 * slots in DesktopWindows, where other folders add their steps. No record is kept of which window
 * is open: each frame update reads the windows' own state, the balance and two stored times, and
 * derives the shade, label and icons from them. The shop's category handlers meet in showPageOf,
 * which depends on the catalogue that awake loads.
 */
#include "desktop/ComputerController.h"

#include "desktop/NotificationBadge.h"
#include "core/LocalizedText.h"
#include "core/Money.h"
#include "core/PrefKeys.h"
#include "core/TextKeys.h"
#include "desktop/DesktopWindows.h"
#include "desktop/ErrorManager.h"
#include "desktop/MailManager.h"
#include "desktop/MessageManager.h"
#include "desktop/StealItemManager.h"
#include "frontend/AudioManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/store/PrefStore.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/Widget.h"
#include "player/ComputerCameraZoom.h"

namespace bl {
namespace {

// Switches only on a change, so update can call it every frame without activating the same object
// again. It tests the object's own flag, not its parents', and ignores null, so an unassigned
// panel needs no check in the handlers.
void setShown(GameObject* o, bool on) {
    if (o && o->activeSelf() != on) o->setActive(on);
}

} // namespace

BL_DEFINE_TYPE(ComputerController)

void ComputerController::describe(TypeBuilder<ComputerController>& t) {
    using C = ComputerController;
    // The strings are the names the fields and operations are registered under, separate from the
    // C++ identifiers. catalogue_ is not among them because awake fills it from the assets.
    t.field("generalStorePoint", &C::generalStorePoint);
    t.field("buttonClick", &C::buttonClick);
    t.field("computerCameraZoom", &C::computerCameraZoom);
    t.field("moneyTxt", &C::moneyTxt);
    t.field("zamazorPanel", &C::zamazorPanel);
    t.field("icDesignPanel", &C::icDesignPanel);
    t.field("wallColorsPanel", &C::wallColorsPanel);
    t.field("wallFloorsPanel", &C::wallFloorsPanel);
    t.field("wallCeilingPanel", &C::wallCeilingPanel);
    t.field("icStore", &C::icStore);
    t.field("billPanel", &C::billPanel);
    t.field("computersPanel", &C::computersPanel);
    t.field("myStorePanel", &C::myStorePanel);
    t.field("coinExchanePanel", &C::coinExchanePanel);
    t.field("kitchenShop", &C::kitchenShop);
    t.field("priceListShop", &C::priceListShop);
    t.field("messagesPanel", &C::messagesPanel);
    t.field("orderPanel", &C::orderPanel);
    t.field("workersPanel", &C::workersPanel);
    t.field("gamesPanel", &C::gamesPanel);
    t.field("mailPanel", &C::mailPanel);
    t.field("wallpaperPanel", &C::wallpaperPanel);
    t.field("scratchPanel", &C::scratchPanel);
    t.field("sellItemPanel", &C::sellItemPanel);
    t.field("deepwwPanel", &C::deepwwPanel);
    t.field("tutorialPanel", &C::tutorialPanel);
    t.field("casePanel", &C::casePanel);
    t.field("shopPanel", &C::shopPanel);
    t.field("zamazorClosedPosition", &C::zamazorClosedPosition);
    t.field("zamazorOpeningPosition", &C::zamazorOpeningPosition);
    t.field("windowShade", &C::windowShade);
    t.field("protectOBJ", &C::protectOBJ);
    t.field("adBlockOBJ", &C::adBlockOBJ);
    t.field("allZamazorPanel", &C::allZamazorPanel);
    t.field("billNotification", &C::billNotification);
    t.field("commentNotification", &C::commentNotification);

    t.operation("ZamazonButton", &C::ZamazonButton);
    t.operation("CloseZamazonButton", &C::CloseZamazonButton);
    t.operation("icDesignButton", &C::icDesignButton);
    t.operation("icDesignCLOSEButton", &C::icDesignCLOSEButton);
    t.operation("icDesignWALLOPENBUTTON", &C::icDesignWALLOPENBUTTON);
    t.operation("icDesignFLOOROPEN", &C::icDesignFLOOROPEN);
    t.operation("CeilingOPEN", &C::CeilingOPEN);
    t.operation("OpenICstore", &C::OpenICstore);
    t.operation("CloseICstore", &C::CloseICstore);
    t.operation("BillOpen", &C::BillOpen);
    t.operation("BillClose", &C::BillClose);
    t.operation("OpenComputerPanel", &C::OpenComputerPanel);
    t.operation("CloseComputerPanel", &C::CloseComputerPanel);
    t.operation("MyStoreOpen", &C::MyStoreOpen);
    t.operation("MyStoreClose", &C::MyStoreClose);
    t.operation("CoinExchangeOpen", &C::CoinExchangeOpen);
    t.operation("CoinExchangeClose", &C::CoinExchangeClose);
    t.operation("KitchenOpen", &C::KitchenOpen);
    t.operation("KitchenClose", &C::KitchenClose);
    t.operation("PriceOpen", &C::PriceOpen);
    t.operation("PriceClose", &C::PriceClose);
    t.operation("MessageOpen", &C::MessageOpen);
    t.operation("MessageClose", &C::MessageClose);
    t.operation("OrderOpen", &C::OrderOpen);
    t.operation("OrderClose", &C::OrderClose);
    t.operation("WorkersOpen", &C::WorkersOpen);
    t.operation("WorkersClose", &C::WorkersClose);
    t.operation("GamesOpen", &C::GamesOpen);
    t.operation("GamesClose", &C::GamesClose);
    t.operation("MailOpen", &C::MailOpen);
    t.operation("MailClose", &C::MailClose);
    t.operation("WallpaperOpen", &C::WallpaperOpen);
    t.operation("WallpaperClose", &C::WallpaperClose);
    t.operation("ScratchOpen", &C::ScratchOpen);
    t.operation("ScratchClose", &C::ScratchClose);
    t.operation("SellItemOpen", &C::SellItemOpen);
    t.operation("SellItemClose", &C::SellItemClose);
    t.operation("DeepOpen", &C::DeepOpen);
    t.operation("DeepClose", &C::DeepClose);
    t.operation("TutorialOpen", &C::TutorialOpen);
    t.operation("TutorialClose", &C::TutorialClose);
    t.operation("CaseOpen", &C::CaseOpen);
    t.operation("CaseClose", &C::CaseClose);
    t.operation("ShopPanelOpen", &C::ShopPanelOpen);
    t.operation("CloseAllZamazorPanel", &C::CloseAllZamazorPanel);
    t.operation("ButtonAIRCONDITIONER", &C::ButtonAIRCONDITIONER);
    t.operation("ButtonARCADEMACHINES", &C::ButtonARCADEMACHINES);
    t.operation("ButtonCOMPUTERCASES", &C::ButtonCOMPUTERCASES);
    t.operation("ButtonCEILINGFAN", &C::ButtonCEILINGFAN);
    t.operation("ButtonCHAIR", &C::ButtonCHAIR);
    t.operation("ButtonFAN", &C::ButtonFAN);
    t.operation("ButtonGAMECONSOLE", &C::ButtonGAMECONSOLE);
    t.operation("ButtonHEADSET", &C::ButtonHEADSET);
    t.operation("ButtonKEYBOARD", &C::ButtonKEYBOARD);
    t.operation("ButtonMouse", &C::ButtonMouse);
    t.operation("ButtonNOTEBOOK", &C::ButtonNOTEBOOK);
    t.operation("ButtonMONITOR", &C::ButtonMONITOR);
    t.operation("ButtonTable", &C::ButtonTable);
    t.operation("ButtonTVLCD", &C::ButtonTVLCD);
    t.operation("ButtonPOSTER", &C::ButtonPOSTER);
    t.operation("ShutdownComputer", &C::ShutdownComputer);
    t.operation("KitchenLockError", &C::KitchenLockError);
    t.operation("PriceLockError", &C::PriceLockError);
    t.operation("clicksfx", &C::clicksfx);
}

void ComputerController::awake() { catalogue_ = ItemCatalogue::ofAssets(engine()); }

void ComputerController::update() {
    PrefStore& prefs = engine().prefs();
    // Rewritten every frame from the stored balance, so a purchase made anywhere shows up without
    // the desktop being told.
    if (moneyTxt) moneyTxt->text = Money::format(Money(prefs).read(), 1);
    // Each icon follows its stored time: 1 or more shows it, 0 or less hides it.
    setShown(protectOBJ, prefs.getInt(PrefKeys::protectedtime) > 0);
    setShown(adBlockOBJ, prefs.getInt(PrefKeys::adblockTime) > 0);
    // The shade is up while a window is open and on the screen (a parked one waits off it).
    bool windowOpen = false;
    // A window counts only if it and its parents are active and its widget lies on the canvas. The
    // shop parked at zamazorClosedPosition is still active but fails the canvas test, so it raises
    // no shade. A window left out of this list, or one without a Widget, opens with no shade
    // behind it.
    for (GameObject* w : {zamazorPanel.get(), icDesignPanel.get(), wallColorsPanel.get(), wallFloorsPanel.get(),
                          wallCeilingPanel.get(), icStore.get(), billPanel.get(), computersPanel.get(), myStorePanel.get(),
                          coinExchanePanel.get(), kitchenShop.get(), priceListShop.get(), messagesPanel.get(),
                          orderPanel.get(), workersPanel.get(), gamesPanel.get(), mailPanel.get(), wallpaperPanel.get(),
                          scratchPanel.get(), sellItemPanel.get(), deepwwPanel.get(), tutorialPanel.get(), casePanel.get(),
                          shopPanel.get()})
        if (w && w->activeInHierarchy())
            if (const auto* widget = w->getComponent<Widget>(); widget && widget->onCanvas()) windowOpen = true;
    setShown(windowShade, windowOpen);
}

// Activation leaves the position alone, so a parked window needs moveTo as well. With front false
// the window keeps its place among its siblings.
void ComputerController::open(GameObject* window, bool front) {
    if (!window) return;
    setShown(window, true);
    if (front) window->transform().setAsLastSibling();
}

void ComputerController::close(GameObject* window) { setShown(window, false); }

// An interface window stands where its widget's offset puts it; the transform follows so that the
// world position reads the same place.
void ComputerController::moveTo(GameObject* window, Vec3 position) {
    if (!window) return;
    if (auto* widget = window->getComponent<Widget>()) widget->offsetPosition = position;
    window->transform().setLocalPosition(position);
}

const DesktopWindows& ComputerController::windows() const { return engine().service<DesktopWindows>(); }

void ComputerController::clicksfx() {
    // Without an audio manager the press is silent, and the rest of the handler still takes
    // effect.
    if (AudioManager::Instance) AudioManager::Instance->PlaySound(buttonClick, 0.3f, 0);
}

void ComputerController::ZamazonButton() {
    // A parked shop is still active, so open changes nothing then and the move is what makes it
    // appear; the call matters when the window had been deactivated. Raising it is a separate step
    // here because open is told not to.
    open(zamazorPanel, false);
    moveTo(zamazorPanel, zamazorOpeningPosition);
    if (zamazorPanel) zamazorPanel->transform().setAsLastSibling();
    clicksfx();
}

void ComputerController::CloseZamazonButton() {
    // The shop window itself stays active at its parking place. Its category pages are deactivated
    // below, and ZamazonButton does not bring one back, so a category button has to be pressed
    // again. Delivery bars of cards on a hidden page stand still until that page is shown.
    moveTo(zamazorPanel, zamazorClosedPosition);
    clicksfx();
    CloseAllZamazorPanel();
}

// This window and icStore open without being raised and keep their sibling order, while the wall,
// floor and ceiling windows come to the front.
void ComputerController::icDesignButton() { open(icDesignPanel, false); clicksfx(); }
void ComputerController::icDesignCLOSEButton() { close(icDesignPanel); clicksfx(); }
void ComputerController::icDesignWALLOPENBUTTON() { open(wallColorsPanel, true); clicksfx(); }
void ComputerController::icDesignFLOOROPEN() { open(wallFloorsPanel, true); clicksfx(); }
void ComputerController::CeilingOPEN() { open(wallCeilingPanel, true); clicksfx(); }
void ComputerController::OpenICstore() { open(icStore, false); clicksfx(); }
void ComputerController::CloseICstore() { close(icStore); clicksfx(); }

void ComputerController::BillOpen() {
    open(billPanel, true);
    // Opening is what puts the badge out; BillClose does not touch it.
    setShown(billNotification, false);
    clicksfx();
    // Called last, so the steps added under "bills" find the window already switched on and the
    // badge out. They receive this controller and can reach its panels through it.
    windows().opened.call("bills", *this);
}

void ComputerController::BillClose() {
    close(billPanel);
    clicksfx();
    // By now the window is deactivated, so a step run on closing cannot count on it being active.
    windows().closed.call("bills", *this);
}

void ComputerController::OpenComputerPanel() {
    open(computersPanel, false);
    clicksfx();
    windows().opened.call("computers", *this);
}

void ComputerController::CloseComputerPanel() {
    close(computersPanel);
    clicksfx();
    windows().closed.call("computers", *this);
}

void ComputerController::MyStoreOpen() {
    open(myStorePanel, true);
    setShown(commentNotification, false);
    clicksfx();
    // The same order as for the bills: window, badge, sound, then the steps added under "reviews".
    windows().opened.call("reviews", *this);
}

void ComputerController::MyStoreClose() {
    close(myStorePanel);
    clicksfx();
    windows().closed.call("reviews", *this);
}
void ComputerController::CoinExchangeOpen() { open(coinExchanePanel, true); clicksfx(); }
void ComputerController::CoinExchangeClose() { close(coinExchanePanel); clicksfx(); }
void ComputerController::KitchenOpen() { open(kitchenShop, true); clicksfx(); }
void ComputerController::KitchenClose() { close(kitchenShop); clicksfx(); }

// The price window starts active and parked; the first opening brings it on screen, and since it is
// closed by deactivation, later openings find it where it was.
void ComputerController::PriceOpen() {
    // On the first press the window is active and parked, so it moves to zamazorOpeningPosition.
    // PriceClose deactivates it, and the next press finds activeSelf false, skips the move and
    // only switches it back on. The test has to come before open, after which it would be true
    // every time.
    if (priceListShop && priceListShop->activeSelf()) moveTo(priceListShop, zamazorOpeningPosition);
    open(priceListShop, true);
    clicksfx();
}

void ComputerController::PriceClose() { close(priceListShop); clicksfx(); }

void ComputerController::MessageOpen() {
    open(messagesPanel, true);
    // The badge belongs to the message manager and is reached through its Instance; with no
    // manager the window still opens.
    if (MessageManager* m = MessageManager::Instance) NotificationBadge::putOut(m->notification);
    clicksfx();
}

void ComputerController::MessageClose() { close(messagesPanel); clicksfx(); }
void ComputerController::OrderOpen() { open(orderPanel, true); clicksfx(); }
void ComputerController::OrderClose() { close(orderPanel); clicksfx(); }
void ComputerController::WorkersOpen() { open(workersPanel, true); clicksfx(); }
void ComputerController::WorkersClose() { close(workersPanel); clicksfx(); }
void ComputerController::GamesOpen() { open(gamesPanel, true); clicksfx(); }
void ComputerController::GamesClose() { close(gamesPanel); clicksfx(); }

void ComputerController::MailOpen() {
    open(mailPanel, true);
    if (MailManager* m = MailManager::Instance) NotificationBadge::putOut(m->notification);
    clicksfx();
}

void ComputerController::MailClose() { close(mailPanel); clicksfx(); }
void ComputerController::WallpaperOpen() { open(wallpaperPanel, true); clicksfx(); }
void ComputerController::WallpaperClose() { close(wallpaperPanel); clicksfx(); }
void ComputerController::ScratchOpen() { open(scratchPanel, true); clicksfx(); }
void ComputerController::ScratchClose() { close(scratchPanel); clicksfx(); }

void ComputerController::SellItemOpen() {
    // This window is parked like the shop, so it takes the same steps: activate, move on screen,
    // raise to the front. Its badge belongs to StealItemManager and is put out on the way.
    open(sellItemPanel, false);
    moveTo(sellItemPanel, zamazorOpeningPosition);
    if (StealItemManager* m = StealItemManager::Instance) NotificationBadge::putOut(m->notification);
    if (sellItemPanel) sellItemPanel->transform().setAsLastSibling();
    clicksfx();
}

// Only the position changes. The window stays active off screen, so closing it does not stop what
// runs on it.
void ComputerController::SellItemClose() { moveTo(sellItemPanel, zamazorClosedPosition); clicksfx(); }
void ComputerController::DeepOpen() { open(deepwwPanel, true); clicksfx(); }
void ComputerController::DeepClose() { close(deepwwPanel); clicksfx(); }
void ComputerController::TutorialOpen() { open(tutorialPanel, true); clicksfx(); }
void ComputerController::TutorialClose() { close(tutorialPanel); clicksfx(); }
void ComputerController::CaseOpen() { open(casePanel, true); clicksfx(); }
void ComputerController::CaseClose() { close(casePanel); clicksfx(); }
void ComputerController::ShopPanelOpen() { open(shopPanel, true); clicksfx(); }

void ComputerController::CloseAllZamazorPanel() {
    for (GameObject* page : allZamazorPanel) setShown(page, false);
}

void ComputerController::showPageOf(std::string_view button) {
    const ItemCatalogue::Page* page = catalogue_.pageOfButton(button);
    GameObject* shown = nullptr;
    // Pages are matched by object name, so renaming a page in the scene without the catalogue
    // makes it impossible to find here. If two pages share a name, the later one in the list is
    // shown.
    for (GameObject* p : allZamazorPanel)
        if (page && p && p->name() == page->name) shown = p;
    // When the catalogue does not know the button or no page matches, shown is still null: every
    // page is hidden and open does nothing, which leaves the shop without a page. This path plays
    // no click sound.
    CloseAllZamazorPanel();
    open(shown, true);
}

// Each handler passes its own name as the lookup key, so the string has to agree with the button
// name in the catalogue. ButtonMouse and ButtonTable keep their mixed case.
void ComputerController::ButtonAIRCONDITIONER() { showPageOf("ButtonAIRCONDITIONER"); }
void ComputerController::ButtonARCADEMACHINES() { showPageOf("ButtonARCADEMACHINES"); }
void ComputerController::ButtonCOMPUTERCASES() { showPageOf("ButtonCOMPUTERCASES"); }
void ComputerController::ButtonCEILINGFAN() { showPageOf("ButtonCEILINGFAN"); }
void ComputerController::ButtonCHAIR() { showPageOf("ButtonCHAIR"); }
void ComputerController::ButtonFAN() { showPageOf("ButtonFAN"); }
void ComputerController::ButtonGAMECONSOLE() { showPageOf("ButtonGAMECONSOLE"); }
void ComputerController::ButtonHEADSET() { showPageOf("ButtonHEADSET"); }
void ComputerController::ButtonKEYBOARD() { showPageOf("ButtonKEYBOARD"); }
void ComputerController::ButtonMouse() { showPageOf("ButtonMouse"); }
void ComputerController::ButtonNOTEBOOK() { showPageOf("ButtonNOTEBOOK"); }
void ComputerController::ButtonMONITOR() { showPageOf("ButtonMONITOR"); }
void ComputerController::ButtonTable() { showPageOf("ButtonTable"); }
void ComputerController::ButtonTVLCD() { showPageOf("ButtonTVLCD"); }
void ComputerController::ButtonPOSTER() { showPageOf("ButtonPOSTER"); }

void ComputerController::ShutdownComputer() {
    if (computerCameraZoom) {
        // The camera's Shutdown runs before the computer's sound source is disabled. The click is
        // requested from AudioManager, outside this block, so it does not depend on a camera zoom
        // being assigned.
        computerCameraZoom->Shutdown();
        if (computerCameraZoom->computerSource) computerCameraZoom->computerSource->setEnabled(false);
    }
    clicksfx();
}

void ComputerController::lockError(std::string_view key) {
    // The language is picked at the moment of the call, so a changed preference applies to the
    // next message. A key that yields no text shows nothing.
    const auto text = LocalizedText::fromCatalog(engine().texts(), key).select(engine().prefs());
    if (text && ErrorManager::Instance) ErrorManager::Instance->GENERATE_ERROR(*text);
}

// The two lock handlers only show a message; they open no window and play no click.
void ComputerController::KitchenLockError() { lockError(TextKeys::kitchenLocked); }
void ComputerController::PriceLockError() { lockError(TextKeys::priceLocked); }

} // namespace bl
