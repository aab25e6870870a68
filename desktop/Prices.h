#pragma once
#include <string>

#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"

namespace bl {

class GameObject;
class Image;
class Label;
class Slider;

// The price window: the cafe's hourly price level (a five-step slider that locks at 10:00) and the
// sale prices of the six foods and drinks and of the arcade token, each moved by fixed steps between
// a floor and a ceiling of 2.5 x its catalogue price. Every price carries a status ("vlow", "low",
// "high", "vhigh") that customers read when they choose what to order. Every change is stored at once.
class Prices : public Component {
    BL_COMPONENT(Prices)
public:
    inline static Prices* Instance = nullptr;

    int cafePriceCounter = 3; // hourly level 1..5, 3 is normal; taken from the slider each frame
    Ref<Slider> cafeCounterPriceSlider;
    Ref<Label> sliderTxt;
    Ref<Image> iconImage;
    // Level icons, levels 1 to 5.
    std::string img2x;
    std::string img1x;
    std::string imgNormal;
    std::string img1xx;
    std::string img2xx;

    float hotDogPrices = 0;
    float cokePrices = 0;
    float waterPrices = 0;
    float chocoPrices = 0;
    float energyPrices = 0;
    float hamburgerPrices = 0;
    float tokenPrices = 0;

    Ref<Label> hotTogPricesTxT;
    Ref<Label> cokePricesTxt;
    Ref<Label> waterPricesTxt;
    Ref<Label> chocoPricesTxt;
    Ref<Label> energyPricesTxt;
    Ref<Label> hamburgerPricesTxt;
    Ref<Label> tokenPricesTxt;

    // Catalogue prices: a new game's prices and the reference of floor, ceiling and status.
    float _hotdogstaticprices = 0;
    float _cokestaticPrices = 0;
    float _waterstaticPrices = 0;
    float _chocostaticPrices = 0;
    float _energystaticPrices = 0;
    float _hamburgerstaticPrices = 0;
    float _tokenStaticPrices = 0;

    std::string statusHotDog;
    std::string statusCoke;
    std::string statusWater;
    std::string statusChoco;
    std::string statusEnergy;
    std::string statusHamburger;
    std::string statusToken;

    // Status icons, by status name.
    std::string vlow;
    std::string low;
    std::string high;
    std::string vhigh;

    Ref<Image> imgHotDog;
    Ref<Image> imgCoke;
    Ref<Image> imgWater;
    Ref<Image> imgChoco;
    Ref<Image> imgEnergy;
    Ref<Image> imgHamburger;
    Ref<Image> imgToken;

    Ref<GameObject> cafePriceLock; // covers the slider from 10:00
    Ref<GameObject> pcNormalBg;    // covers the window while it sets up

    Prices() = default;
    // Lets go of Instance when it is the one registered, so that it never points past its scene.
    ~Prices() override;

    // Reads the stored level and prices, works out the statuses and uncovers the window a second later.
    void awake() override;
    // Price labels, the level from the slider, and the lock by the clock.
    void update() override;

    void OnChangeCafePriceSlider();

    void UpHotDogButton();
    void DownHotDogButton();
    void UpCokeButton();
    void DownCokeButton();
    void UpWaterButton();
    void DownWaterButton();
    void UpChocoButton();
    void DownChocoButton();
    void UpEnergyButton();
    void DownEnergyButton();
    void UpHamburgerButton();
    void DownHamburgerButton();
    void UpTokenButton();
    void DownTokenButton();

    void ChangePriceSetStatus();
    void closeNormalBg();

    // The status of price p against catalogue price c: above c "high", above 2c "vhigh"; at or below c
    // "low", below c/2 "vlow".
    static std::string statusOf(float price, float catalogue);

private:
    // By row of the price table in the source: 0 hot dog ... 6 token.
    void up(int row);
    void down(int row);
    void showLevel(float sliderValue);
    void playClick();
};

} // namespace bl
