// Posting reviews: newest on top, the badge and its sound, and every review family's draws: the text
// in the player's language, the score from that text's range in that language, the follow-up on
// games, the beggar review only with customers in, and the six products of the price review.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/Language.h"
#include "customers/CustomerRules.h"
#include "customers/ReviewFamily.h"
#include "platform/audio/Audio.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/ui/TextCatalog.h"
#include "tests/customers/CommentRig.h"

namespace bl::test {
namespace {

using Request = void (CommentManager::*)();

// A family's texts in one language, each with its number.
std::map<std::string, std::size_t> textsOf(Engine& engine, const ReviewFamily& family, std::string_view code) {
    std::map<std::string, std::size_t> out;
    for (std::size_t i = 0; i < family.texts.size(); ++i)
        if (const std::string* t = engine.texts().find(family.texts[i].key, code)) out.emplace(*t, i);
    return out;
}

TEST(CommentManager, TheNewestReviewIsOnTopWithItsScoreAndTextOnItsLabels) {
    CommentRig rig;
    EXPECT_EQ(CommentManager::Instance, rig.manager);
    rig.manager->GenerateComment("first", 4.0f);
    rig.manager->GenerateComment("second", 2.0f);
    rig.manager->GenerateComment("third", 3.456f);
    EXPECT_EQ(rig.listedTexts(), (std::vector<std::string>{"third", "second", "first"}));
    // The window keeps them in posting order.
    ASSERT_EQ(rig.stars->comments.size(), 3u);
    EXPECT_EQ(rig.stars->comments[0]->comment, "first");
    EXPECT_EQ(rig.stars->comments[2]->comment, "third");

    rig.controller->MyStoreOpen();
    rig.engine.step(CommentRig::kFrame);
    const Comment* top = rig.listed().front();
    EXPECT_EQ(top->starPointTxt->text, "3.46");
    EXPECT_EQ(top->commenTxt->text, "third");
    // A score changed later shows on the next frame.
    rig.listed().back()->starPoint = 1.5f;
    rig.engine.step(CommentRig::kFrame);
    EXPECT_EQ(rig.listed().back()->starPointTxt->text, "1.50");
    // The list stacks them top to bottom, none overlapping.
    float lastBottom = -1e9f;
    for (const Comment* c : rig.listed()) {
        const Widget::Rect r = c->gameObject().getComponent<Widget>()->rect();
        EXPECT_GE(r.y, lastBottom);
        lastBottom = r.y + r.height;
    }
}

TEST(CommentManager, EachReviewLightsTheBadgeAndSoundsAndOpeningTheWindowPutsItOut) {
    CommentRig rig;
    registerCustomerRules(rig.engine); // the reviews window's opening step
    rig.manager->GenerateComment("a", 3);
    rig.manager->GenerateComment("b", 3);
    EXPECT_TRUE(rig.badge->gameObject().activeSelf());
    EXPECT_EQ(rig.badge->countLabel->text, "2");
    int sounds = 0;
    for (const auto& e : rig.engine.audio().recorder()->events()) {
        if (e.clip != "notification") continue;
        ++sounds;
        EXPECT_FLOAT_EQ(e.volume, 1.0f);
        EXPECT_EQ(e.source, "CommentManager") << "on the manager's own source";
    }
    EXPECT_EQ(sounds, 2);

    rig.controller->MyStoreOpen();
    EXPECT_FALSE(rig.badge->gameObject().activeSelf());
    EXPECT_EQ(rig.badge->count, 0) << "the window's opening counts them as read";
    rig.manager->GenerateComment("c", 3);
    EXPECT_EQ(rig.badge->countLabel->text, "1");
}

struct FamilyCase {
    const char* name;
    Request request;
    const ReviewFamily* family;
};

const FamilyCase kFamilies[] = {
    {"high", &CommentManager::HighHappiniesComment, &ReviewFamily::highHappiness},
    {"middle", &CommentManager::MiddleHappiniesComment, &ReviewFamily::middleHappiness},
    {"low", &CommentManager::LowHappiniesComment, &ReviewFamily::lowHappiness},
    {"few games", &CommentManager::PcGameComment, &ReviewFamily::fewGames},
    {"adult videos", &CommentManager::XXXComment, &ReviewFamily::adultVideos},
    {"arcade", &CommentManager::ArcadeMachineComment, &ReviewFamily::arcadeMachines},
    {"table broken", &CommentManager::TableBrokenComment, &ReviewFamily::tableBroken},
};

// Every family, in every language: each posted review is one of the family's texts in that language,
// its score lies in that text's range for that language, and every text turns up.
TEST(CommentManager, EveryFamilyPostsItsOwnTextsWithTheirScoresInEveryLanguage) {
    CommentRig rig(7);
    rig.manager->ownedGamesCounter = 6; // no follow-up on games
    rig.manager->customersInCafe = [] { return 1; };
    for (const FamilyCase& f : kFamilies) {
        for (std::size_t lang = 0; lang < Language::count; ++lang) {
            const std::string code(Language::codes[lang]);
            SCOPED_TRACE(std::string(f.name) + " in " + code);
            rig.engine.prefs().setString(PrefKeys::language, code);
            const auto texts = textsOf(rig.engine, *f.family, code);
            std::set<std::size_t> seen;
            for (int i = 0; i < 60; ++i) {
                const std::size_t before = rig.stars->comments.size();
                (rig.manager->*f.request)();
                ASSERT_EQ(rig.stars->comments.size(), before + 1);
                const Comment& c = *rig.stars->comments.back();
                const auto found = texts.find(c.comment);
                ASSERT_NE(found, texts.end()) << c.comment;
                const ReviewFamily::Range range = f.family->texts[found->second].rangeIn(lang);
                EXPECT_GE(c.starPoint, range.lo) << c.comment;
                EXPECT_LE(c.starPoint, range.hi) << c.comment;
                seen.insert(found->second);
            }
            // The two adult texts are one text in English.
            EXPECT_EQ(seen.size(), texts.size());
        }
    }
}

// Where a text scores differently in English, the English range is used in English only.
TEST(CommentManager, ATextWithItsOwnEnglishRangeScoresByItInEnglishOnly) {
    struct Case {
        const char* key;
        Request request; // null: the chocolate price review
        float otherLo, otherHi, englishLo, englishHi;
    };
    const Case cases[] = {
        {"review.middle.1", &CommentManager::MiddleHappiniesComment, 2.5f, 3.7f, 2.5f, 3.75f},
        {"review.low.3", &CommentManager::LowHappiniesComment, 1.5f, 2.5f, 1.0f, 2.5f},
        {"review.price.chocolate.0", nullptr, 3.0f, 4.0f, 1.5f, 3.4f},
    };
    for (const Case& c : cases) {
        for (const char* code : {"english", "german"}) {
            SCOPED_TRACE(std::string(c.key) + " in " + code);
            CommentRig rig(11);
            rig.manager->ownedGamesCounter = 6;
            rig.engine.prefs().setString(PrefKeys::language, code);
            const std::string text = *rig.engine.texts().find(c.key, code);
            const bool english = std::string_view(code) == "english";
            const float lo = english ? c.englishLo : c.otherLo, hi = english ? c.englishHi : c.otherHi;
            float least = 10, most = 0;
            int hits = 0;
            for (int i = 0; i < 1500; ++i) {
                if (c.request) (rig.manager->*c.request)();
                else rig.manager->HighPriceComment("chocolate");
            }
            for (const Ref<Comment>& r : rig.stars->comments) {
                if (r->comment != text) continue;
                ++hits;
                least = std::min(least, r->starPoint);
                most = std::max(most, r->starPoint);
            }
            ASSERT_GT(hits, 200);
            EXPECT_GE(least, lo);
            EXPECT_LE(most, hi);
            // The draws reach near both ends of the range, so a range of another language would show.
            EXPECT_LT(least, lo + 0.04f);
            EXPECT_GT(most, hi - 0.04f);
        }
    }
}

TEST(CommentManager, AnUnknownLanguagePostsNothing) {
    CommentRig rig;
    rig.manager->customersInCafe = [] { return 3; };
    for (const char* code : {"klingon", "English", "", "englishx"}) {
        SCOPED_TRACE(code);
        rig.engine.prefs().setString(PrefKeys::language, code);
        for (const FamilyCase& f : kFamilies)
            for (int i = 0; i < 20; ++i) (rig.manager->*f.request)();
        for (int i = 0; i < 20; ++i) {
            rig.manager->BeggarComment();
            rig.manager->HighPriceComment("coke");
        }
        EXPECT_TRUE(rig.listed().empty());
        EXPECT_FALSE(rig.badge->gameObject().activeSelf());
        EXPECT_FALSE(rig.engine.prefs().hasKey(PrefKeys::storepoint));
    }
}

TEST(CommentManager, TheBeggarReviewIsPostedOnlyWhileCustomersAreIn) {
    CommentRig rig(3);
    const auto texts = textsOf(rig.engine, ReviewFamily::beggar, "english");
    struct Case {
        const char* name;
        std::function<int()> count;
        bool posts;
    };
    const Case cases[] = {{"no customer count yet", nullptr, false},
                          {"none in", [] { return 0; }, false},
                          {"one in", [] { return 1; }, true},
                          {"many in", [] { return 12; }, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rig.manager->customersInCafe = c.count;
        const std::size_t before = rig.stars->comments.size();
        for (int i = 0; i < 40; ++i) rig.manager->BeggarComment();
        const std::size_t posted = rig.stars->comments.size() - before;
        EXPECT_EQ(posted, c.posts ? 40u : 0u);
        for (std::size_t i = before; i < rig.stars->comments.size(); ++i)
            EXPECT_TRUE(texts.contains(rig.stars->comments[i]->comment)) << rig.stars->comments[i]->comment;
    }
}

TEST(CommentManager, APriceReviewNamesItsProductAndAnyOtherProductPostsNothing) {
    CommentRig rig(5);
    for (std::size_t p = 0; p < ReviewFamily::productCount; ++p) {
        const std::string product(ReviewFamily::products[p]);
        SCOPED_TRACE(product);
        const auto texts = textsOf(rig.engine, *ReviewFamily::highPrice(product), "english");
        ASSERT_EQ(texts.size(), 4u);
        std::set<std::size_t> seen;
        for (int i = 0; i < 40; ++i) {
            rig.manager->HighPriceComment(product);
            const auto found = texts.find(rig.stars->comments.back()->comment);
            ASSERT_NE(found, texts.end());
            seen.insert(found->second);
        }
        EXPECT_EQ(seen.size(), 4u);
    }
    const std::size_t before = rig.stars->comments.size();
    for (const char* other : {"pizza", "cola", "Chocolate", "waterbootle", ""}) rig.manager->HighPriceComment(other);
    EXPECT_EQ(rig.stars->comments.size(), before);
}

// After a happiness review, a player with at most five game licences gets a few-games review too in
// about six cases of ten; with more licences never. Also when the language matched none, the draw is
// made (and its review, in no language, is not posted either).
TEST(CommentManager, AHappinessReviewIsFollowedByAFewGamesReviewSixTimesInTen) {
    struct Case {
        const char* name;
        Request request;
        int ownedGames;
        double share;
    };
    const Case cases[] = {{"middle, no licence", &CommentManager::MiddleHappiniesComment, 0, 0.6},
                          {"middle, five licences", &CommentManager::MiddleHappiniesComment, 5, 0.6},
                          {"middle, six licences", &CommentManager::MiddleHappiniesComment, 6, 0.0},
                          {"high", &CommentManager::HighHappiniesComment, 0, 0.6},
                          {"low", &CommentManager::LowHappiniesComment, 2, 0.6},
                          {"low, many licences", &CommentManager::LowHappiniesComment, 40, 0.0}};
    constexpr int kRequests = 1500;
    for (const Case& c : cases) {
        for (std::uint32_t seed : {1u, 99u}) {
            SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed));
            CommentRig rig(seed);
            rig.manager->ownedGamesCounter = c.ownedGames;
            const auto fewGames = textsOf(rig.engine, ReviewFamily::fewGames, "english");
            for (int i = 0; i < kRequests; ++i) (rig.manager->*c.request)();
            int followUps = 0;
            for (const Ref<Comment>& r : rig.stars->comments) followUps += fewGames.contains(r->comment) ? 1 : 0;
            EXPECT_EQ(rig.stars->comments.size(), static_cast<std::size_t>(kRequests + followUps));
            // 1500 draws at 0.6: one standard deviation is about 0.013.
            EXPECT_NEAR(static_cast<double>(followUps) / kRequests, c.share, 0.045);
            // Each follow-up comes right after its own review, so it sits just above it in the list.
            if (followUps > 0) {
                bool pairedAbove = true;
                const auto listed = rig.listedTexts();
                for (std::size_t i = 0; i + 1 < listed.size(); ++i)
                    if (fewGames.contains(listed[i]) && fewGames.contains(listed[i + 1])) pairedAbove = false;
                EXPECT_TRUE(pairedAbove) << "two few-games reviews in a row";
            }
        }
    }
}

// Every review text exists in all nine languages; the two adult-video texts are one in English and
// two in the others.
TEST(CommentManager, EveryFamilyTextExistsInAllNineLanguages) {
    TextCatalog catalog;
    catalog.loadFolder(std::filesystem::path(BL_ASSET_DIR) / "text");
    std::size_t keys = 0;
    for (const ReviewFamily* family : ReviewFamily::all()) {
        SCOPED_TRACE(family->name);
        ASSERT_FALSE(family->texts.empty());
        for (const ReviewFamily::Text& text : family->texts) {
            ++keys;
            for (std::string_view code : Language::codes) {
                const std::string* t = catalog.find(text.key, code);
                ASSERT_NE(t, nullptr) << text.key << " has no " << code << " text";
                EXPECT_FALSE(t->empty()) << text.key << " in " << code;
            }
            for (std::size_t lang = 0; lang < Language::count; ++lang) {
                const ReviewFamily::Range r = text.rangeIn(lang);
                EXPECT_LE(r.lo, r.hi) << text.key;
                EXPECT_GE(r.lo, 1.0f) << text.key;
                EXPECT_LE(r.hi, 5.0f) << text.key;
            }
        }
    }
    EXPECT_EQ(keys, 29u + 6u * 4u) << "eight families of 29 texts and six products of four";
    const ReviewFamily& adult = ReviewFamily::adultVideos;
    for (std::string_view code : Language::codes) {
        const bool same = *catalog.find(adult.texts[0].key, code) == *catalog.find(adult.texts[1].key, code);
        EXPECT_EQ(same, code == Language::english) << code;
    }
}

} // namespace
} // namespace bl::test
