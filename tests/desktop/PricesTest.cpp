// The price window: stored settings read back, steps between floor and ceiling, statuses, the
// hourly slider and its morning lock, on a small window built in code and on the game's template.
#include <gtest/gtest.h>

#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/GameRegistry.h"
#include "desktop/DesktopComponents.h"
#include "desktop/Prices.h"
#include "frontend/AudioManager.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/store/PrefStore.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Slider.h"
#include "platform/scene/TemplateLibrary.h"
#include "platform/ui/UIPointer.h"
#include "player/ItemName.h"
#include "tests/support/TestAssets.h"
#include "time/TimerManager.h"

namespace bl {
namespace {

// Tests the price window in two settings: one built in code, where names and catalogue prices are
// set by the fixture, and one spawned from the game's template, where real pointer input must
// reach the same handlers. A table of member pointers lets one loop run through all seven prices.
// Stored settings are read when the window is activated, so a test writes them to the store before
// calling open(). Stepping the engine then refreshes labels, level, lock and cover, while the test
// sets the clock itself.
constexpr double kFrame = 1.0 / 60;

using test::withAssets;

// One price of the window as the tests reach it: the operations of its buttons and its fields.
struct RowAccess {
    // Used to look a row up, to name it in failure messages, and as the stem of its object's name
    // in the built window.
    const char* name;
    // Member pointers, to be applied to a live Prices, so the table itself holds no window and can
    // be shared by all tests.
    void (Prices::*up)();
    void (Prices::*down)();
    float Prices::*price;
    // The fixed reference price, against which the status and the ceiling are worked out.
    float Prices::*catalogue;
    std::string Prices::*status;
    Ref<Image> Prices::*image;
    Ref<Label> Prices::*label;
    // The store key of the current price. It is absent until a press writes it.
    const char* key;
};

// Built once, on the first call, and handed out by reference, so a row taken from it stays valid.
// The order matters: the catalogue list in open() and the names in the template test are matched
// to it by position.
const std::vector<RowAccess>& rows() {
    static const std::vector<RowAccess> all{
        {"hotdog", &Prices::UpHotDogButton, &Prices::DownHotDogButton, &Prices::hotDogPrices,
         &Prices::_hotdogstaticprices, &Prices::statusHotDog, &Prices::imgHotDog, &Prices::hotTogPricesTxT, "hotDogPrices"},
        {"coke", &Prices::UpCokeButton, &Prices::DownCokeButton, &Prices::cokePrices, &Prices::_cokestaticPrices,
         &Prices::statusCoke, &Prices::imgCoke, &Prices::cokePricesTxt, "cokePrices"},
        {"water", &Prices::UpWaterButton, &Prices::DownWaterButton, &Prices::waterPrices, &Prices::_waterstaticPrices,
         &Prices::statusWater, &Prices::imgWater, &Prices::waterPricesTxt, "waterPrices"},
        {"choco", &Prices::UpChocoButton, &Prices::DownChocoButton, &Prices::chocoPrices, &Prices::_chocostaticPrices,
         &Prices::statusChoco, &Prices::imgChoco, &Prices::chocoPricesTxt, "chocoPrices"},
        {"energy", &Prices::UpEnergyButton, &Prices::DownEnergyButton, &Prices::energyPrices,
         &Prices::_energystaticPrices, &Prices::statusEnergy, &Prices::imgEnergy, &Prices::energyPricesTxt, "energyPrices"},
        {"hamburger", &Prices::UpHamburgerButton, &Prices::DownHamburgerButton, &Prices::hamburgerPrices,
         &Prices::_hamburgerstaticPrices, &Prices::statusHamburger, &Prices::imgHamburger, &Prices::hamburgerPricesTxt,
         "hamburgerPrices"},
        {"token", &Prices::UpTokenButton, &Prices::DownTokenButton, &Prices::tokenPrices, &Prices::_tokenStaticPrices,
         &Prices::statusToken, &Prices::imgToken, &Prices::tokenPricesTxt, "tokenPrices"},
    };
    return all;
}

// Compares text, not pointers, and throws on an unknown name so that a typo fails the test at
// once.
const RowAccess& row(const std::string& name) {
    for (const auto& r : rows())
        if (r.name == name) return r;
    throw std::invalid_argument(name);
}

// A price window built in code: the clock, the sound player, and a window whose Prices knows a
// slider, the level label and icon, a label and status image per price, the lock and the cover.
class PricesTest : public ::testing::Test {
protected:
    Engine engine{withAssets()};
    // The engine is declared first because this reference and the store below are taken from it.
    Scene& scene = engine.emptyScene();
    PrefStore& prefs = engine.prefs();
    TimerManager* clock = nullptr;
    GameObject* window = nullptr;
    Prices* prices = nullptr;
    Slider* slider = nullptr;
    GameObject* lock = nullptr;
    GameObject* cover = nullptr;

    // Makes the clock and the sound player but no window, which leaves room for a test to fill the
    // store first.
    void SetUp() override {
        auto& clockObject = scene.createObject("TimerManager");
        clock = &clockObject.addComponent<TimerManager>();
        clock->gameUpperX = 0; // the tests set the time themselves
        // Nine o'clock is before the lock's hour, so the slider starts out free.
        clock->game_Time = 9.0f;
        scene.activate(clockObject);

        auto& sounds = scene.createObject("AudioManager");
        auto& manager = sounds.addComponent<AudioManager>();
        manager.mySource = &sounds.addComponent<AudioSource>();
        manager.buttonClick = AudioClip{"buttonClick", 0};
        scene.activate(sounds);
    }

    // Builds the window with the catalogue prices of the game's template and creates it, so that it
    // reads whatever the test stored beforehand.
    Prices& open(float sliderStart = 3) {
        window = &scene.createObject("priceListShop");
        auto& sliderObject = scene.createObject("HourlySlider", window);
        slider = &sliderObject.addComponent<Slider>();
        slider->minValue = 1;
        slider->maxValue = 5;
        slider->wholeNumbers = true;
        // Set without notifying, so building the window does not itself look like the player
        // moving the slider.
        slider->setValueWithoutNotify(sliderStart);
        lock = &scene.createObject("cafePriceLock", window);
        lock->addComponent<Button>();
        lock->setActive(false);
        cover = &scene.createObject("pcNormalBg", window);

        prices = &window->addComponent<Prices>();
        prices->cafeCounterPriceSlider = slider;
        prices->sliderTxt = &scene.createObject("LevelLabel", window).addComponent<Label>();
        prices->iconImage = &scene.createObject("LevelIcon", window).addComponent<Image>();
        // Made-up names, all different, so a test can tell which icon was chosen. The row statuses
        // get their own set below.
        prices->img2x = "m2";
        prices->img1x = "m1";
        prices->imgNormal = "n";
        prices->img1xx = "p1";
        prices->img2xx = "p2";
        prices->vlow = "icon-vlow";
        prices->low = "icon-low";
        prices->high = "icon-high";
        prices->vhigh = "icon-vhigh";
        // In the order of rows(): hot dog 4, coke 2.50, water 1.50, chocolate 2, energy 3.50,
        // hamburger 6, token 4.
        const float catalogue[] = {4, 2.5f, 1.5f, 2, 3.5f, 6, 4};
        for (std::size_t i = 0; i < rows().size(); ++i) {
            const RowAccess& r = rows()[i];
            prices->*r.catalogue = catalogue[i];
            auto& rowObject = scene.createObject(std::string(r.name) + "Row", window);
            prices->*r.label = &scene.createObject("Price", &rowObject).addComponent<Label>();
            prices->*r.image = &scene.createObject("Status", &rowObject).addComponent<Image>();
        }
        prices->cafePriceLock = lock;
        prices->pcNormalBg = cover;
        // Comes last, because activation reads the store and fills in labels, icons and statuses,
        // which must all be attached by then.
        scene.activate(*window);
        return *prices;
    }

    // Compares volumes exactly, so the caller has to pass the very float the sound is played with.
    int clicksAt(float volume) {
        int n = 0;
        for (const auto& e : engine.audio().recorder()->events())
            if (e.clip == "buttonClick" && e.volume == volume) ++n;
        return n;
    }
};

TEST_F(PricesTest, ANewGameStartsAtTheNormalLevelAndTheCataloguePrices) {
    Prices& p = open();
    EXPECT_EQ(Prices::Instance, &p);
    EXPECT_EQ(p.cafePriceCounter, 3);
    EXPECT_EQ(p.sliderTxt->text, "0");
    EXPECT_EQ(p.iconImage->sprite, "n");
    for (const auto& r : rows()) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(p.*r.price, p.*r.catalogue);
        // A price equal to its catalogue price counts as low, so a new game shows low on all seven
        // rows.
        EXPECT_EQ(p.*r.status, "low");
        EXPECT_EQ((p.*r.image)->sprite, "icon-low");
        EXPECT_FALSE(prefs.hasKey(r.key)) << "nothing is written until the player changes it";
    }
    EXPECT_FALSE(prefs.hasKey("cafecounterprices"));
    // The price labels are looked at after a frame, while the level label and icon were right
    // straight after opening.
    engine.step(kFrame);
    EXPECT_EQ(p.hotTogPricesTxT->text, "4.00");
    EXPECT_EQ(p.cokePricesTxt->text, "2.50");
    EXPECT_EQ(p.waterPricesTxt->text, "1.50");
}

TEST_F(PricesTest, AMissingLevelKeepsTheSlidersSceneValue) {
    // The level reads 3, but the slider is the scene's, and from the first frame the level follows it.
    Prices& p = open(2);
    EXPECT_EQ(p.cafePriceCounter, 3);
    EXPECT_EQ(slider->value(), 2);
    // The label already goes by the slider, which says 2, and not by the counter, which says 3.
    EXPECT_EQ(p.sliderTxt->text, "-1x");
    engine.step(kFrame);
    EXPECT_EQ(p.cafePriceCounter, 2);
}

TEST_F(PricesTest, StoredSettingsAreReadBack) {
    prefs.setInt("cafecounterprices", 5);
    prefs.setFloat("hotDogPrices", 5.5f);
    prefs.setFloat("waterPrices", 0.5f);
    prefs.setFloat("tokenPrices", 10);
    Prices& p = open();
    EXPECT_EQ(p.cafePriceCounter, 5);
    EXPECT_EQ(slider->value(), 5);
    EXPECT_EQ(p.sliderTxt->text, "2x");
    EXPECT_EQ(p.iconImage->sprite, "p2");
    EXPECT_FLOAT_EQ(p.hotDogPrices, 5.5f);
    EXPECT_FLOAT_EQ(p.waterPrices, 0.5f);
    EXPECT_FLOAT_EQ(p.tokenPrices, 10);
    // Hot dog 5.50 lies between 4 and 8, so it is high. Water 0.50 is under half of 1.50, so very
    // low, and token 10 is over twice 4, so very high.
    EXPECT_EQ(p.statusHotDog, "high");
    EXPECT_EQ(p.statusWater, "vlow");
    EXPECT_EQ(p.statusToken, "vhigh");
    EXPECT_EQ(prefs.getInt("cafecounterprices"), 5);
    engine.step(kFrame);
    EXPECT_EQ(p.hotTogPricesTxT->text, "5.50");
    EXPECT_EQ(p.tokenPricesTxt->text, "10.00");
}

TEST_F(PricesTest, AStoredPriceBelowTheLowestIsReplacedButRewrittenOnlyAtTheNextPress) {
    prefs.setFloat("hotDogPrices", 0.2f);
    Prices& p = open();
    EXPECT_FLOAT_EQ(p.hotDogPrices, 4);
    engine.step(kFrame);
    EXPECT_FLOAT_EQ(prefs.getFloat("hotDogPrices"), 0.2f);
    // Steps from the replaced price, 4, and not from the stored 0.2, which gives 4.25 and
    // overwrites the bad value.
    p.UpHotDogButton();
    EXPECT_FLOAT_EQ(prefs.getFloat("hotDogPrices"), 4.25f);
}

// With catalogue price 2: above it high, above twice it very high, at or below it low, under half very low.
TEST_F(PricesTest, StatusesFollowThePriceAgainstTheCatalogue) {
    struct Case {
        float price;
        const char* status;
    };
    // Includes the edges: 4 is exactly twice the catalogue price and still high, and 1 is exactly
    // half and still low.
    const Case cases[] = {{4, "high"}, {4.25f, "vhigh"}, {2, "low"}, {0.75f, "vlow"}, {1, "low"}, {2.25f, "high"}};
    Prices& p = open();
    ASSERT_FLOAT_EQ(p._chocostaticPrices, 2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.price);
        p.chocoPrices = c.price;
        // Writing the field directly does not refresh the status, so the test asks for it.
        p.ChangePriceSetStatus();
        EXPECT_EQ(p.statusChoco, c.status);
        EXPECT_EQ(p.imgChoco->sprite, std::string("icon-") + c.status);
        EXPECT_EQ(Prices::statusOf(c.price, 2), c.status);
    }
}

// The ceiling is tested before each step, so a price climbs to the first step at or past 2.5 x the
// catalogue price and stops there; every press clicks, taken or not.
TEST_F(PricesTest, UpClimbsToTheFirstStepPastTheCeilingAndStops) {
    struct Case {
        const char* row;
        float catalogue;
        float top;
    };
    // Hot dog at 1.10 has its ceiling at 2.75: it climbs by 0.25 to 2.60, is still below, and ends
    // at 2.85. Coke lands on 6.25 exactly. Tokens move by 2, so from 3 they pass 5 and 7 and end
    // at 9, over a ceiling of 7.50.
    const Case cases[] = {{"hotdog", 1.10f, 2.85f}, {"coke", 2.5f, 6.25f}, {"token", 4, 10}, {"token", 3, 9}};
    Prices& p = open();
    int presses = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.row) + " " + std::to_string(c.catalogue));
        const RowAccess& r = row(c.row);
        p.*r.catalogue = c.catalogue;
        p.*r.price = c.catalogue;
        // Forty presses are far more than the longest climb, coke's fifteen, so the later ones
        // test that the price stays put.
        for (int i = 0; i < 40; ++i, ++presses) (p.*r.up)();
        EXPECT_NEAR(p.*r.price, c.top, 1e-4);
        EXPECT_NEAR(prefs.getFloat(r.key), c.top, 1e-4);
        EXPECT_EQ(p.*r.status, "vhigh");
    }
    EXPECT_EQ(clicksAt(0.15f), presses);
}

TEST_F(PricesTest, UpOnTheCeilingWritesNothing) {
    Prices& p = open();
    p.cokePrices = 6.25f; // 2.5 x 2.5: not below the ceiling
    p.UpCokeButton();
    EXPECT_FLOAT_EQ(p.cokePrices, 6.25f);
    // A refused step up leaves the store alone, whereas a step down writes its key even when
    // nothing changed.
    EXPECT_FALSE(prefs.hasKey("cokePrices"));
    EXPECT_EQ(clicksAt(0.15f), 1);
}

// Down steps while above the floor: a token at 3 goes to 1 and stays; a food step that would pass
// the floor lands on it.
TEST_F(PricesTest, DownStopsAtTheFloorAndAlwaysWritesTheKey) {
    struct Case {
        const char* row;
        float from;
        float after;
    };
    // Water at 0.35 would fall to 0.10 and is held at 0.25. A token at 3 may still step to 1, but
    // one at 2 stays, as the step would bring it to 0.
    const Case cases[] = {
        {"hotdog", 1, 0.75f}, {"hotdog", 0.25f, 0.25f}, {"water", 0.35f, 0.25f},
        {"token", 6, 4},      {"token", 2, 2},          {"token", 3, 1},
        {"token", 1, 1},      {"coke", 0.5f, 0.25f},
    };
    Prices& p = open();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.row) + " " + std::to_string(c.from));
        const RowAccess& r = row(c.row);
        // Several cases share a row, so a key left by the one before would make the hasKey check
        // pass for nothing.
        prefs.deleteAll();
        p.*r.price = c.from;
        (p.*r.down)();
        EXPECT_FLOAT_EQ(p.*r.price, c.after);
        EXPECT_TRUE(prefs.hasKey(r.key)) << "written also when unchanged";
        EXPECT_FLOAT_EQ(prefs.getFloat(r.key), c.after);
    }
    EXPECT_EQ(clicksAt(0.15f), static_cast<int>(std::size(cases)));
}

// Every price the down buttons reach is one the store gives back: the token's lowest step of 1 and
// a food's floor survive closing the window and opening it again.
TEST_F(PricesTest, TheLowestPricesReadBackAsStored) {
    Prices& first = open();
    first.tokenPrices = 5;
    first.DownTokenButton();
    first.DownTokenButton();
    // Five goes to 3 and then to 1; the third press changes nothing.
    first.DownTokenButton();
    EXPECT_FLOAT_EQ(first.tokenPrices, 1);
    first.hamburgerPrices = 0.75f;
    // Two presses bring 0.75 down to 0.25, and the other two find it at the floor.
    for (int i = 0; i < 4; ++i) first.DownHamburgerButton();
    scene.destroy(*window);
    // A frame lets the destruction take effect before a new window is opened. From here on the
    // reference first must not be used.
    engine.step(kFrame);

    Prices& again = open();
    EXPECT_FLOAT_EQ(again.tokenPrices, 1) << "not the catalogue's 4";
    EXPECT_EQ(again.statusToken, "vlow");
    EXPECT_FLOAT_EQ(again.hamburgerPrices, 0.25f) << "not the catalogue's 6";
}

TEST_F(PricesTest, AFoodPriceNeverStepsBelowWhatTheStoreKeeps) {
    // Stepping down from an off-grid price must not leave a price that reads back as the catalogue's.
    Prices& p = open();
    p.waterPrices = 1.1f;
    // Runs 1.10, 0.85, 0.60, 0.35 and then 0.25, where the remaining presses leave it.
    for (int i = 0; i < 10; ++i) p.DownWaterButton();
    EXPECT_FLOAT_EQ(p.waterPrices, 0.25f);
    p.DownWaterButton();
    EXPECT_FLOAT_EQ(p.waterPrices, 0.25f);
    EXPECT_EQ(p.statusWater, "vlow");
}

TEST_F(PricesTest, TheSliderSetsTheStoredLevelItsLabelAndIcon) {
    struct Case {
        float value;
        const char* label;
        const char* icon;
    };
    // The window opens at 3, and each value differs from the one before it, so every slide is a
    // real change.
    const Case cases[] = {{1, "-2x", "m2"}, {2, "-1x", "m1"}, {4, "1x", "p1"}, {5, "2x", "p2"}, {3, "0", "n"}};
    Prices& p = open();
    // The built window has no binding on its slider, so this test adds the one it needs.
    slider->onValueChanged.push_back(EventBinding{&p, "OnChangeCafePriceSlider", {}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        ASSERT_TRUE(slider->slide(c.value));
        // The store, label and icon change at once with the slide; cafePriceCounter is checked
        // after the next frame.
        EXPECT_EQ(prefs.getInt("cafecounterprices"), static_cast<int>(c.value));
        EXPECT_EQ(p.sliderTxt->text, c.label);
        EXPECT_EQ(p.iconImage->sprite, c.icon);
        engine.step(kFrame);
        EXPECT_EQ(p.cafePriceCounter, static_cast<int>(c.value));
    }
}

TEST_F(PricesTest, ALevelOutsideTheTableIsStoredAndChangesNothingElse) {
    Prices& p = open();
    // The range is widened first, so that the slider can hold a 0 at all.
    slider->minValue = 0;
    slider->setValueWithoutNotify(0);
    // Called by hand, because the value was set without notifying.
    p.OnChangeCafePriceSlider();
    EXPECT_TRUE(prefs.hasKey("cafecounterprices"));
    EXPECT_EQ(prefs.getInt("cafecounterprices"), 0);
    // Label and icon still show level 3 from opening, since 0 has no entry of its own.
    EXPECT_EQ(p.sliderTxt->text, "0");
    EXPECT_EQ(p.iconImage->sprite, "n");
}

TEST_F(PricesTest, TheLockShowsExactlyFromTenUntilMidnight) {
    struct Case {
        float time;
        bool locked;
    };
    // 9.589 shows as 09:59; the float nearest 9.59 already counts as past the minute and rolls to 10.
    const Case cases[] = {{9.589f, false}, {10.0f, true}, {15.3f, true}, {23.5f, true}, {0.0f, false}, {9.0f, false}};
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        clock->game_Time = c.time;
        // The lock is brought up to date by the frame, so the new time has to be set before it.
        engine.step(kFrame);
        ASSERT_FLOAT_EQ(clock->game_Time, c.time) << "the clock stands still";
        EXPECT_EQ(lock->activeSelf(), c.locked);
    }
}

TEST_F(PricesTest, TheCoverHidesOneSecondAfterCreation) {
    open();
    EXPECT_TRUE(cover->activeSelf());
    // 54 frames make 0.9 seconds, and the 12 below bring it to 1.1, so the change is caught on
    // both sides of the one second mark.
    for (int i = 0; i < 54; ++i) engine.step(kFrame);
    EXPECT_TRUE(cover->activeSelf()) << "still covered at 0.9 s";
    for (int i = 0; i < 12; ++i) engine.step(kFrame);
    EXPECT_FALSE(cover->activeSelf());
}

TEST_F(PricesTest, InstanceIsReleasedWithItsWindow) {
    open();
    ASSERT_EQ(Prices::Instance, prices);
    scene.destroy(*window);
    // The instance is looked at after a frame, once the destroyed window is really gone.
    engine.step(kFrame);
    EXPECT_EQ(Prices::Instance, nullptr);
}

// The game's window template, on a canvas: its buttons and slider reach Prices, the lock takes the
// slider's pointer from 10:00, and its catalogue prices are those of the food items.
class PriceWindowTemplateTest : public PricesTest {
protected:
    // The spawned window. The base fixture's window and cover pointers stay null here, because
    // open() is not called.
    GameObject* instance = nullptr;

    void SetUp() override {
        // Still needed for the clock at nine and the sound player.
        PricesTest::SetUp();
        registerGameComponents(engine.registry());
        auto& canvas = scene.createObject("Desktop");
        canvas.addComponent<Canvas>();
        scene.activate(canvas);
        // Spawned under the canvas, so that pointer input has a surface to work on.
        instance = &engine.templates().spawn(scene, engine.templates().get("priceWindow"), Vec3{}, Quat{}, &canvas);
        // Points the fixture's members at the template's parts, which lets these tests share the
        // base class's names.
        prices = instance->getComponent<Prices>();
        slider = instance->findChild("HourlySlider")->getComponent<Slider>();
        lock = instance->findChild("cafePriceLock");
    }

    // Takes a path from the window down, such as HotDogRow/Up, and throws when it leads nowhere,
    // so a renamed part does not end in a null pointer.
    GameObject& child(const std::string& path) {
        GameObject* o = instance->findChild(path);
        if (!o) throw std::invalid_argument(path);
        return *o;
    }

    // Steps past the cover the window shows while it sets up.
    void uncover() {
        // 66 frames are 1.1 seconds, just past the one second the cover stays. Without this the
        // cover would take the clicks and slides.
        for (int i = 0; i < 66; ++i) engine.step(kFrame);
    }
};

TEST_F(PriceWindowTemplateTest, TheButtonsAndTheSliderReachPrices) {
    ASSERT_NE(prices, nullptr);
    EXPECT_EQ(Prices::Instance, prices);
    EXPECT_EQ(prices->cafeCounterPriceSlider, slider);
    uncover();
    // Must keep the order of rows(), as both are read with the same index.
    const char* names[] = {"HotDog", "Coke", "Water", "Choco", "Energy", "Hamburger", "Token"};
    for (std::size_t i = 0; i < rows().size(); ++i) {
        SCOPED_TRACE(names[i]);
        const RowAccess& r = rows()[i];
        const float start = prices->*r.price;
        EXPECT_EQ(prices->*r.label, child(std::string(names[i]) + "Row/Price").getComponent<Label>());
        EXPECT_EQ(prices->*r.image, child(std::string(names[i]) + "Row/Status").getComponent<Image>());
        ASSERT_TRUE(UIPointer::click(child(std::string(names[i]) + "Row/Up")));
        EXPECT_GT(prices->*r.price, start);
        ASSERT_TRUE(UIPointer::click(child(std::string(names[i]) + "Row/Down")));
        // One step up and one down cancel out, so the price has to be back where it began, for the
        // token's larger step as well.
        EXPECT_FLOAT_EQ(prices->*r.price, start);
    }
    ASSERT_TRUE(UIPointer::slide(slider->gameObject(), 4));
    EXPECT_EQ(prefs.getInt("cafecounterprices"), 4);
    EXPECT_EQ(prices->sliderTxt->text, "1x");
}

TEST_F(PriceWindowTemplateTest, FromTenTheLockTakesTheSlidersPointer) {
    uncover();
    // Proves that the slider answers before ten, so the refusal below can be put down to the lock.
    ASSERT_TRUE(UIPointer::slide(slider->gameObject(), 2));
    EXPECT_EQ(prefs.getInt("cafecounterprices"), 2);

    clock->game_Time = 10.0f;
    engine.step(kFrame);
    ASSERT_TRUE(lock->activeInHierarchy());
    EXPECT_TRUE(UIPointer::covered(*slider));
    // The slide is refused outright, and both the slider and the stored level keep the earlier 2.
    EXPECT_FALSE(UIPointer::slide(slider->gameObject(), 5));
    EXPECT_EQ(slider->value(), 2);
    EXPECT_EQ(prefs.getInt("cafecounterprices"), 2);
    auto* lockButton = lock->getComponent<Button>();
    ASSERT_NE(lockButton, nullptr);
    EXPECT_TRUE(lockButton->visible() && lockButton->clickable) << "the lock itself takes the press";
}

TEST_F(PriceWindowTemplateTest, CataloguePricesAreTheFoodItemsPrices) {
    struct Case {
        const char* item;
        float Prices::*catalogue;
    };
    const Case cases[] = {{"foodHotDog", &Prices::_hotdogstaticprices},   {"foodCola", &Prices::_cokestaticPrices},
                          {"foodBottleWater", &Prices::_waterstaticPrices}, {"foodChocolate", &Prices::_chocostaticPrices},
                          {"foodEnergy", &Prices::_energystaticPrices},     {"foodHamburger", &Prices::_hamburgerstaticPrices}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        // Spawns the item itself and reads its price, so a change to either template alone makes
        // this fail.
        GameObject& food = engine.templates().spawn(scene, engine.templates().get(c.item), Vec3{}, Quat{});
        auto* name = food.getComponent<ItemName>();
        ASSERT_NE(name, nullptr);
        EXPECT_FLOAT_EQ(prices->*c.catalogue, name->itemPrices);
    }
    // The token has no food item to compare with, so its price is checked against the number.
    EXPECT_FLOAT_EQ(prices->_tokenStaticPrices, 4);
}

TEST_F(PriceWindowTemplateTest, TheCoverIsOnTopUntilItHides) {
    // While it shows, the cover takes every pointer of the window.
    EXPECT_TRUE(UIPointer::covered(*child("HotDogRow/Up").getComponent<Button>()));
    // Once the cover has hidden itself, the same button, and the slider too, must be open to the
    // pointer.
    uncover();
    EXPECT_FALSE(child("pcNormalBg").activeSelf());
    EXPECT_FALSE(UIPointer::covered(*child("HotDogRow/Up").getComponent<Button>()));
    EXPECT_FALSE(UIPointer::covered(*slider));
}

} // namespace
} // namespace bl
