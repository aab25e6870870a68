/*
 * Checks that an engine makes one object per requested type, keeps it while scenes are replaced,
 * and shares it with no other engine.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"

namespace bl::test {
namespace {

struct Counter {
    std::vector<int> values;
};
struct Other {
    // A value of 7 shows that the object was default-constructed.
    int n = 7;
};

TEST(EngineService, OneObjectPerTypeAndEngineThatOutlivesSceneLoads) {
    Engine engine(EngineConfig{});
    Counter& first = engine.service<Counter>();
    first.values.push_back(1);
    engine.emptyScene();
    engine.emptyScene(); // a scene replaced by another
    // Comparing addresses proves it is the same object, not an equal copy.
    EXPECT_EQ(&engine.service<Counter>(), &first);
    EXPECT_EQ(engine.service<Counter>().values, std::vector<int>{1});
    EXPECT_EQ(engine.service<Other>().n, 7) << "each type has its own, made on first use";

    Engine second(EngineConfig{});
    EXPECT_NE(&second.service<Counter>(), &first);
    EXPECT_TRUE(second.service<Counter>().values.empty()) << "engines share nothing";
}

} // namespace
} // namespace bl::test
