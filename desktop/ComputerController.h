#pragma once
#include <string_view>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Vec3.h"
#include "player/ItemCatalogue.h"

namespace bl {

class DesktopWindows;
class ComputerCameraZoom;
class GameObject;
class Label;

// The cafe computer's desktop: opens and closes the application windows, switches the online shop's
// category pages, keeps the money label and the two status icons up to date, shows the two lock
// messages and shuts the computer down.
//
// Windows hide in one of three ways: most are deactivated; the online shop and the auction window are
// parked at zamazorClosedPosition and keep running there; the price window is deactivated, and its
// opening first moves it on screen when it is still active (it starts active, parked, so that its
// prices are set up when the scene starts). Bringing a window to the front makes it the last sibling.
class ComputerController : public Component {
    BL_COMPONENT(ComputerController)
public:
    float generalStorePoint = 0; // the cafe's average star rating; the reviews write it, never this class
    AudioClip buttonClick;
    Ref<ComputerCameraZoom> computerCameraZoom;
    Ref<Label> moneyTxt;

    Ref<GameObject> zamazorPanel;
    Ref<GameObject> icDesignPanel;
    Ref<GameObject> wallColorsPanel;
    Ref<GameObject> wallFloorsPanel;
    Ref<GameObject> wallCeilingPanel;
    Ref<GameObject> icStore;
    Ref<GameObject> billPanel;
    Ref<GameObject> computersPanel;
    Ref<GameObject> myStorePanel;
    Ref<GameObject> coinExchanePanel;
    Ref<GameObject> kitchenShop;
    Ref<GameObject> priceListShop;
    Ref<GameObject> messagesPanel;
    Ref<GameObject> orderPanel;
    Ref<GameObject> workersPanel;
    Ref<GameObject> gamesPanel;
    Ref<GameObject> mailPanel;
    Ref<GameObject> wallpaperPanel;
    Ref<GameObject> scratchPanel;
    Ref<GameObject> sellItemPanel;
    Ref<GameObject> deepwwPanel;
    Ref<GameObject> tutorialPanel;
    Ref<GameObject> casePanel;
    Ref<GameObject> shopPanel;

    Vec3 zamazorClosedPosition{};  // where a parked window waits, off screen
    Vec3 zamazorOpeningPosition{}; // where an opened window stands

    Ref<GameObject> windowShade; // dims the desktop behind an open window
    Ref<GameObject> protectOBJ; // hacker protection is running
    Ref<GameObject> adBlockOBJ; // pop-up blocking is running

    std::vector<Ref<GameObject>> allZamazorPanel; // every category page of the online shop, named as the catalogue's pages

    // The bill and review badges, hidden when their windows open. They stand here until the bill and
    // review managers that light them exist.
    Ref<GameObject> billNotification;
    Ref<GameObject> commentNotification;

    void awake() override;
    void update() override;

    // Window buttons.
    void ZamazonButton();
    void CloseZamazonButton();
    void icDesignButton();
    void icDesignCLOSEButton();
    void icDesignWALLOPENBUTTON();
    void icDesignFLOOROPEN();
    void CeilingOPEN();
    void OpenICstore();
    void CloseICstore();
    void BillOpen();
    void BillClose();
    void OpenComputerPanel();
    void CloseComputerPanel();
    void MyStoreOpen();
    void MyStoreClose();
    void CoinExchangeOpen();
    void CoinExchangeClose();
    void KitchenOpen();
    void KitchenClose();
    void PriceOpen();
    void PriceClose();
    void MessageOpen();
    void MessageClose();
    void OrderOpen();
    void OrderClose();
    void WorkersOpen();
    void WorkersClose();
    void GamesOpen();
    void GamesClose();
    void MailOpen();
    void MailClose();
    void WallpaperOpen();
    void WallpaperClose();
    void ScratchOpen();
    void ScratchClose();
    void SellItemOpen();
    void SellItemClose();
    void DeepOpen();
    void DeepClose();
    void TutorialOpen();
    void TutorialClose();
    void CaseOpen();
    void CaseClose();
    void ShopPanelOpen();

    // The shop's category buttons: each hides every page, then shows its own on top.
    void CloseAllZamazorPanel();
    void ButtonAIRCONDITIONER();
    void ButtonARCADEMACHINES();
    void ButtonCOMPUTERCASES();
    void ButtonCEILINGFAN();
    void ButtonCHAIR();
    void ButtonFAN();
    void ButtonGAMECONSOLE();
    void ButtonHEADSET();
    void ButtonKEYBOARD();
    void ButtonMouse();
    void ButtonNOTEBOOK();
    void ButtonMONITOR();
    void ButtonTable();
    void ButtonTVLCD();
    void ButtonPOSTER();

    void ShutdownComputer();
    void KitchenLockError();
    void PriceLockError();

    // The desktop's click sound.
    void clicksfx();

private:
    // The steps other folders add to their windows' opening and closing.
    const DesktopWindows& windows() const;
    // Activates the window if needed and, when asked, brings it to the front.
    static void open(GameObject* window, bool front);
    static void close(GameObject* window);
    static void moveTo(GameObject* window, Vec3 position);
    // Hides every page, then shows the catalogue's page of a category handler (found by name among
    // allZamazorPanel) on top of its siblings.
    void showPageOf(std::string_view button);
    // The lock message under `key` in the player's language, through the error box.
    void lockError(std::string_view key);

    ItemCatalogue catalogue_; // read at creation: which page each category handler shows
};

} // namespace bl
