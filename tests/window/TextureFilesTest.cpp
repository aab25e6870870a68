// The shipped tiling textures of assets/textures, as the window face reads them.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "platform/window/PngFile.h"

namespace bl {
namespace {

namespace fs = std::filesystem;
const fs::path textures = fs::path(BL_ASSET_DIR) / "textures";

// Mean difference of the red, green and blue of two columns (or rows) of a picture.
double lineDifference(const PngFile::Picture& p, int a, int b, bool columns) {
    double sum = 0;
    // The picture's width serves as the length of a column as well as of a row, so this needs a
    // square picture.
    for (int i = 0; i < p.width; ++i)
        for (int c = 0; c < 3; ++c) {
            const auto at = [&](int line) {
                const int x = columns ? line : i, y = columns ? i : line;
                // Pixels lie row by row, four bytes each: in a picture 64 wide, pixel (3, 2)
                // starts at (2 * 64 + 3) * 4 = 524.
                return p.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(p.width) + static_cast<std::size_t>(x)) * 4 + static_cast<std::size_t>(c)];
            };
            // The bytes widen to int before the subtraction, so a darker second line gives a
            // negative number and not a wrapped one.
            sum += std::abs(at(a) - at(b));
        }
    // The mean is per channel, on the 0 to 255 scale of the bytes.
    return sum / (p.width * 3);
}

TEST(TextureFiles, EachIsASquareOpaquePictureOf64Or128PixelsWithAPatternThatTilesWithoutASeam) {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(textures)) {
        if (entry.path().extension() != ".png") continue;
        ++count;
        const std::string name = entry.path().stem().string();
        PngFile::Picture p;
        // An empty string means the picture was read; otherwise the comparison prints the reason.
        // The test stops there, as the pixels would be of no use.
        ASSERT_EQ(PngFile::read(entry.path(), p), "") << name;
        EXPECT_EQ(p.width, p.height) << name;
        EXPECT_TRUE(p.width == 64 || p.width == 128) << name << " is " << p.width;
        double mean = 0, spread = 0;
        // Alpha is checked on every pixel, while brightness is judged by the red channel alone.
        for (std::size_t i = 0; i < p.rgba.size(); i += 4) {
            EXPECT_EQ(p.rgba[i + 3], 255) << name;
            mean += p.rgba[i];
        }
        mean /= static_cast<double>(p.rgba.size() / 4);
        for (std::size_t i = 0; i < p.rgba.size(); i += 4) spread += std::abs(p.rgba[i] - mean);
        // The spread is the mean distance from the mean red. A flat picture gives 0; one half at
        // 100 and half at 104 gives 2 and passes.
        EXPECT_GT(spread / static_cast<double>(p.rgba.size() / 4), 1.0) << name << " is one flat colour";
        // Across the wrap the picture changes no more than between neighbouring lines inside it.
        const int n = p.width;
        for (bool columns : {true, false}) {
            double inside = 0;
            // A picture of n lines has n - 1 neighbouring pairs, 63 for a width of 64, and the
            // wrap from last to first is not among them.
            for (int k = 0; k + 1 < n; ++k) inside += lineDifference(p, k, k + 1, columns);
            inside /= n - 1;
            // The limit grows with the picture's own contrast: if neighbours differ by 5 on
            // average, the seam may differ by 16. The added 6 leaves some room for very smooth
            // pictures, where twice the average is close to nothing.
            EXPECT_LE(lineDifference(p, n - 1, 0, columns), 2 * inside + 6)
                << name << (columns ? ": its right edge does not meet its left" : ": its bottom does not meet its top");
        }
    }
    // An empty folder would pass the loop without a single check.
    EXPECT_GT(count, 0) << "no textures in " << textures;
}

TEST(TextureFiles, TheDecorationSurfacesAndTheRoomsOwnAreThere) {
    for (const char* name :
         {"BrickWhite", "BrickWall", "MetalCorrugated", "StoneWalls", "Wall_a", "WallTexture1", "wallTexture2",
          "WoodSiding", "WoodSiding2", "woodDecking", "woodDeckingB", "woodDeckingC", "stoneDecking", "metalDecking",
          "MetalTreadPlate", "PavementTactile", "pavementTactileC", "blackCeiling", "grayPatternedCeiling",
          "plasterCeiling", "squareCeiling", "weatheredCeiling", "whiteWoodenCeiling", "whiteGrayCeiling",
          "orangeWoodCeiling", "wallPlaster", "floorTiles", "woodFloor", "ceilingPanels", "wood", "metal", "plastic",
          "fabric", "asphalt", "brickFront"})
        EXPECT_TRUE(fs::exists(textures / (std::string(name) + ".png"))) << name;
}

TEST(TextureFiles, EveryTextureTheGameSceneNamesHasAFile) {
    // The scene and the building it instances.
    std::stringstream text;
    for (const char* file : {"scenes/game.json", "templates/building.json"}) {
        std::ifstream in(fs::path(BL_ASSET_DIR) / file);
        ASSERT_TRUE(in) << file;
        text << in.rdbuf();
    }
    const std::string scene = text.str();
    // The pattern expects exactly one space after the colon and at least one character in the
    // name, so empty texture fields are passed over.
    const std::regex field("\"texture\": \"([^\"]+)\"");
    std::set<std::string> named;
    for (std::sregex_iterator it(scene.begin(), scene.end(), field), end; it != end; ++it) named.insert((*it)[1]);
    // These two also guard the search itself: if the files' spacing changed and the pattern
    // matched nothing, the loop below would have nothing to check and would pass.
    EXPECT_TRUE(named.count("wallPlaster") && named.count("floorTiles")) << "the room's walls and floor are textured";
    for (const auto& name : named) EXPECT_TRUE(fs::exists(textures / (name + ".png"))) << name;
}

} // namespace
} // namespace bl
