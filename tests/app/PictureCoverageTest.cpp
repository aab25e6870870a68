// Every picture the shipped scenes and templates name is drawn as something: a picture file, a
// vector shape, an icon glyph or a template's drawn picture, never the lettered stand-in. The names come from the Image sprite
// fields and the fields that hold sprite names for the code to set later, as the files give them
// and as the code starts them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/FieldScan.h"
#include "platform/scene/TemplateLibrary.h"
#include "platform/scene/TypeInfo.h"
#include "platform/window/IconFont.h"
#include "platform/window/PictureNames.h"
#include "platform/window/PictureShape.h"
#include "tests/app/ScenarioFixture.h"

namespace bl {
namespace {

namespace fs = std::filesystem;

// The fields that hold sprite names, by class.
const std::map<std::string, std::set<std::string>> kSpriteFields = {
    {"Image", {"sprite"}},
    {"BuyButton", {"starEmpty", "starFull", "starHalf"}},
    {"PlayerRaycast", {"croshairOn", "crosshairNormal"}},
    {"Prices", {"vlow", "low", "high", "vhigh", "img2x", "img1x", "imgNormal", "img1xx", "img2xx"}},
    {"Message", {"hotdog", "coke", "water", "chocolate", "enegry", "hamburger"}},
    {"TableNeededItemsManager", {"hotdog", "coke", "water", "chocolate", "enegry", "hamburger"}},
};

// sprite name -> where it was first seen
std::map<std::string, std::string> spritesUsed(Engine& engine) {
    // Directory iteration has no fixed order, so the files are sorted; otherwise the place
    // reported as first seen for a sprite could change between runs.
    std::vector<fs::path> files;
    for (const char* dir : {"scenes", "templates"})
        for (const auto& e : fs::directory_iterator(engine.assetDir() / dir))
            if (e.path().extension() == ".json" && e.path().filename() != "scenes.json") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    // The scan's filter below looks only at a field's name, so the names of all the classes are
    // merged into one set. That lets too much through: a field called "low" in a class other than
    // Prices passes the filter and is dropped afterwards by the check on class and field together.
    std::set<std::string> names;
    for (const auto& [cls, fields] : kSpriteFields) names.insert(fields.begin(), fields.end());

    std::map<std::string, std::string> used;
    for (const auto& file : files) {
        const auto found = FieldScan::scan(file, engine.registry(), [&](const FieldInfo& f) { return names.count(f.name) > 0; });
        for (const auto& f : found) {
            const auto cls = kSpriteFields.find(f.component);
            if (cls == kSpriteFields.end() || !cls->second.count(f.field)) continue;
            // A field can hold several strings. Empty ones mean no picture is set and are skipped,
            // and emplace keeps the first place recorded for a name.
            for (const auto& s : f.strings)
                if (!s.empty()) used.emplace(s, file.filename().string() + " '" + f.objectPath + "' " + f.component + "." + f.field);
        }
    }
    // The values the code starts these fields with, where no file sets them.
    for (const auto& [cls, fields] : kSpriteFields) {
        // A fresh component is created from the registered type and its fields are read before
        // anything has set them, which gives the values from the code. These come after the files,
        // so a name already found in a file keeps the file as its place. An unknown class is
        // reported and skipped, and the loop goes on to the others.
        const TypeInfo* type = engine.registry().find(cls);
        EXPECT_TRUE(type) << cls << " is no class of the game";
        if (!type || !type->create) continue;
        const auto component = type->create();
        for (const auto& f : type->fields)
            if (fields.count(f.name))
                if (const Value v = f.get(*component); v.isString() && !v.asString().empty())
                    used.emplace(v.asString(), cls + "." + f.name + " as the code starts it");
    }
    return used;
}

TEST(Pictures, EverySpriteTheShippedFilesNameIsAPictureFileAShapeOrAGlyph) {
    auto engine = test::gameEngine();
    PictureNames pictures;
    // load() returns an empty string on success and the fault's text otherwise, so a failed load
    // shows its reason. The test stops there, as the lookups below would mean nothing without the
    // list.
    ASSERT_EQ(pictures.load(engine->assetDir() / "ui" / "pictures.json"), "");
    IconFont font;
    ASSERT_EQ(font.load(IconFont::Files::installed()), "") << "the icon font package is a build dependency";

    // These names are a sample that must turn up in the scan. Without them, a scan that found
    // nothing would let the loop below pass with no sprite checked.
    const auto used = spritesUsed(*engine);
    // The scan reaches the desktop's icons, the table panel and the names set from code.
    for (const char* known : {"appShop", "caseIcon", "tick", "starHalf", "croshairOn", "priceVeryHigh", "energy", "template:chair1"})
        EXPECT_TRUE(used.count(known)) << known << " not found among the names the files use";

    // Each name is tried in turn as a template picture, a texture file, a shape and a glyph. A
    // failure is recorded without stopping, so one run lists all the sprites that have no picture.
    for (const auto& [sprite, where] : used) {
        if (sprite.starts_with("template:")) {
            // A picture the game draws of a template: the template must be there and build.
            const std::string name = sprite.substr(9);
            // The lookup runs inside EXPECT_NO_THROW so that a template that throws while being
            // built is recorded as a failure and the remaining sprites are still checked.
            EXPECT_NO_THROW(EXPECT_TRUE(engine->templates().find(name)) << where << ": no template '" << name << "'");
            continue;
        }
        if (fs::exists(engine->assetDir() / "textures" / (sprite + ".png"))) continue;
        // The result is null for a name that is not in the list, so both tests below check the
        // pointer first.
        const PictureNames::Picture* p = pictures.find(sprite);
        const bool shape = p && PictureShape::named(p->shape) != PictureShape::Kind::None;
        const bool glyph = p && !p->icon.empty() && font.codepoint(p->icon);
        EXPECT_TRUE(shape || glyph) << "'" << sprite << "' (" << where << ") has no picture file, shape or glyph"
                                    << (p && !p->icon.empty() ? ": the font has no glyph '" + p->icon + "'" : "");
    }
}

TEST(Pictures, ThePictureListReadsShapesAndTintedGlyphsAndNamesItsFaults) {
    PictureNames p;
    // The three forms an entry can take: a plain string names a shape, an object names an icon
    // with a tint, or an icon alone. A tint of three numbers gets alpha 1, and a missing tint is
    // opaque white.
    ASSERT_EQ(p.parse(R"({"s": "star-full", "m": {"icon": "mail", "tint": [1, 0.5, 0]}, "b": {"icon": "lock"}})"), "");
    EXPECT_EQ(p.generic("s"), "star-full");
    ASSERT_TRUE(p.find("m"));
    EXPECT_EQ(p.find("m")->icon, "mail");
    EXPECT_EQ(p.find("m")->tint, (Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(p.find("b")->tint, (Color{1, 1, 1, 1}));
    // The icon names come back sorted, "lock" before "mail", although the text gives them the
    // other way round.
    EXPECT_EQ(p.icons(), (std::vector<std::string>{"lock", "mail"}));
    EXPECT_EQ(p.find("nothing"), nullptr);

    const std::pair<const char*, const char*> faults[] = {
        {R"({"a": 3})", "a: not a picture name or an icon"},
        {R"({"a": {"tint": [1, 1, 1]}})", "a: an icon picture needs \"icon\": a glyph name"},
        {R"({"a": {"icon": "x", "tint": [1, 1]}})", "a: \"tint\" is not [r, g, b] or [r, g, b, a]"},
        {R"({"a": {"icon": "x", "tint": [1, "1", 1]}})", "a: \"tint\" holds a non-number"},
        {R"({"a": {"icon": "x", "colour": [1, 1, 1]}})", "a: unknown key \"colour\""},
        {R"([1])", "not an object of sprite names"},
    };
    // The faulty texts are parsed into the same object that holds the good list, which is what
    // lets the check after the loop show that a failed parse leaves the earlier entries in place.
    for (const auto& [json, fault] : faults) EXPECT_EQ(p.parse(json), fault) << json;
    EXPECT_EQ(p.generic("s"), "star-full") << "a faulty list leaves the last good one";
}

TEST(Pictures, IconCodePointsReadFromTheSassMapOrPlainLines) {
    IconFont f;
    // One text mixes both notations: quoted names with a colon inside a Sass map, and a bare "lock
    // e897" line. The last two lines are no entries, since "not a line" has a word too many and
    // "zz" is not a hexadecimal number, yet they do not make the parse fail.
    ASSERT_EQ(f.parseCodepoints("$map: map-merge((\n\t\"10k\": e951,\n\t\"mail\": e158,\n\t\"zoom_out_map\": e56b\n), $x);\n"
                                "lock e897\nnot a line\n\"bad\" : zz,\n"),
              "");
    const std::pair<const char*, char32_t> cases[] = {{"10k", 0xe951}, {"mail", 0xe158}, {"zoom_out_map", 0xe56b}, {"lock", 0xe897}};
    for (const auto& [name, cp] : cases) EXPECT_EQ(f.codepoint(name), std::optional<char32_t>(cp)) << name;
    // None of these words may become an icon: two come from the rejected lines, and "map" and "x"
    // from the Sass code around the entries.
    for (const char* absent : {"not", "bad", "map", "x"}) EXPECT_FALSE(f.codepoint(absent)) << absent;
    // Skipping unreadable lines has a limit: a text that yields no entry at all is a fault.
    EXPECT_EQ(f.parseCodepoints("nothing here\n"), "no icon names with code points");
}

TEST(Pictures, TheInstalledFontKnowsTheCommonGlyphs) {
    IconFont f;
    ASSERT_EQ(f.load(IconFont::Files::installed()), "");
    // A lower bound rather than an exact count, so the test does not depend on how many glyphs the
    // installed package holds.
    EXPECT_GT(f.size(), 1000u);
    EXPECT_EQ(f.codepoint("mail"), std::optional<char32_t>(0xe158));
}

} // namespace
} // namespace bl
