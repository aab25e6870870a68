// The cafe's rating: the mean of the reviews posted since the scene was made, on the window's label
// with two decimals, for the customers and in the store; what a continued game starts from.
#include <gtest/gtest.h>

#include <vector>

#include "core/PrefFlags.h"
#include "tests/customers/CommentRig.h"

namespace bl::test {
namespace {

TEST(StoreStars, TheRatingIsTheMeanOfThePostedScores) {
    struct Case {
        std::vector<float> scores;
        const char* label;
        float rating;
    };
    const Case cases[] = {
        {{4.0f}, "4.00", 4.0f},                // the first review sets the rating to its own score
        {{4.0f, 2.0f}, "3.00", 3.0f},
        {{5.0f, 4.5f, 1.25f}, "3.58", 3.5833333f},
        {{1.0f, 1.0f, 1.0f, 5.0f}, "2.00", 2.0f},
        {{2.0f, 2.0f, 2.0f, 3.99f}, "2.50", 2.4975f}, // two decimals, rounded
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        CommentRig rig;
        for (float s : c.scores) rig.manager->GenerateComment("review", s);
        EXPECT_EQ(rig.rating->text, c.label);
        EXPECT_FLOAT_EQ(rig.controller->generalStorePoint, c.rating);
        EXPECT_FLOAT_EQ(rig.engine.prefs().getFloat(PrefKeys::storepoint), c.rating);
        EXPECT_EQ(rig.stars->comments.size(), c.scores.size());
    }
}

TEST(StoreStars, TheWindowHidesItselfWhenTheSceneIsMade) {
    CommentRig rig;
    EXPECT_FALSE(rig.window->activeSelf());
    // Hidden, it still takes reviews and rates them.
    rig.manager->GenerateComment("review", 2.5f);
    EXPECT_EQ(rig.rating->text, "2.50");
}

// A continued game reads the stored rating at creation, and the label and the customers' rating start
// from it until the first new review; a new game starts from none even if an old rating is stored.
TEST(StoreStars, AContinuedGameStartsFromTheStoredRatingAndTheFirstReviewReplacesIt) {
    struct Case {
        int gamestart;
        float generalStar;
        const char* label;
    };
    const Case cases[] = {{PrefFlags::gameContinued, 4.25f, "4.25"},
                          {PrefFlags::gameStartedNew, 0.0f, "0.00"},
                          {PrefFlags::gameNeverStarted, 0.0f, "0.00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gamestart);
        CommentRig rig(1, [&](PrefStore& prefs) {
            prefs.setInt(PrefKeys::gamestart, c.gamestart);
            prefs.setFloat(PrefKeys::storepoint, 4.25f);
        });
        EXPECT_FLOAT_EQ(rig.stars->generalStar, c.generalStar);
        EXPECT_EQ(rig.rating->text, c.label);
        EXPECT_FLOAT_EQ(rig.controller->generalStorePoint, c.generalStar);
        EXPECT_FLOAT_EQ(rig.engine.prefs().getFloat(PrefKeys::storepoint), 4.25f) << "nothing is written before a review";

        rig.manager->GenerateComment("review", 2.0f);
        EXPECT_EQ(rig.rating->text, "2.00") << "the rating counts only the reviews of this scene";
        EXPECT_FLOAT_EQ(rig.controller->generalStorePoint, 2.0f);
        EXPECT_FLOAT_EQ(rig.engine.prefs().getFloat(PrefKeys::storepoint), 2.0f);
    }
}

TEST(StoreStars, RecomputingWithNoReviewKeepsTheRating) {
    CommentRig rig(1, [](PrefStore& prefs) {
        prefs.setInt(PrefKeys::gamestart, PrefFlags::gameContinued);
        prefs.setFloat(PrefKeys::storepoint, 3.5f);
    });
    rig.stars->SetStarPoint();
    EXPECT_EQ(rig.rating->text, "3.50");
    EXPECT_FLOAT_EQ(rig.controller->generalStorePoint, 3.5f);
    EXPECT_FLOAT_EQ(rig.engine.prefs().getFloat(PrefKeys::storepoint), 3.5f);
}

} // namespace
} // namespace bl::test
