/*
 * Checks the shipped files before play and throws at the first check that fails. run goes through
 * the scene list, the input bindings, the texts, the sound clips and the pictures in that order,
 * and the scene files found first are what the clip check scans. The checks of texts, clips and
 * picture names gather their findings before throwing, so one message covers them together,
 * shortened by listed.
 */
#include "app/StartCheck.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "core/Language.h"
#include "core/TextKeys.h"
#include "platform/audio/Audio.h"
#include "platform/input/InputBindings.h"
#include "platform/scene/EdgeError.h"
#include "platform/scene/Engine.h"
#include "platform/scene/FieldScan.h"
#include "platform/scene/SceneError.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/TypeInfo.h"
#include "platform/ui/TextCatalog.h"
#include "platform/window/PictureNames.h"
#include "platform/window/PictureShape.h"

namespace bl {
namespace {

namespace fs = std::filesystem;

// Enough of a long list to act on, and how many more there are.
std::string listed(const std::vector<std::string>& items) {
    // Ten items give the first eight joined by commas and then " and 2 more"; eight or fewer are
    // given in full.
    constexpr std::size_t shown = 8;
    std::string out;
    for (std::size_t i = 0; i < items.size() && i < shown; ++i) out += (i ? ", " : "") + items[i];
    if (items.size() > shown) out += " and " + std::to_string(items.size() - shown) + " more";
    return out;
}

// The error_code form makes a path that cannot be queried count as no file, so the caller reports
// it with its own message in place of a filesystem exception.
bool isFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// Returns the scene paths in list order and stops at the first name without a file. The scene
// number in that message counts from 0, as the position in the list does.
std::vector<fs::path> sceneFiles(const fs::path& assets) {
    const fs::path dir = assets / "scenes";
    const fs::path listFile = dir / "scenes.json";
    if (!isFile(listFile)) throw SceneError(listFile.string(), "missing: the list of scenes");
    std::vector<fs::path> files;
    const auto names = SceneLoader::readSceneList(listFile);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const fs::path file = dir / names[i];
        if (!isFile(file))
            throw SceneError(listFile.string(), "scene " + std::to_string(i) + " is '" + names[i] +
                                                    "', and there is no such file (" + file.string() + ")");
        files.push_back(file);
    }
    return files;
}

void checkTexts(Engine& engine) {
    std::vector<std::string> missing;
    for (std::string_view key : TextKeys::all) {
        std::vector<std::string> languages;
        for (std::string_view code : Language::codes) {
            // An empty text counts as missing, just like an absent key.
            const std::string* text = engine.texts().find(key, code);
            if (!text || text->empty()) languages.emplace_back(code);
        }
        if (languages.empty()) continue;
        std::string item = "'" + std::string(key) + "'";
        // A key missing in every language is listed bare; one missing in only some also names
        // their codes, so the reader knows which texts to fill in.
        if (languages.size() < Language::codes.size()) {
            std::string which;
            for (const auto& l : languages) which += (which.empty() ? "" : " ") + l;
            item += " (no " + which + ")";
        }
        missing.push_back(std::move(item));
    }
    if (!missing.empty())
        throw EdgeError((engine.assetDir() / "text").string(), {},
                        std::to_string(missing.size()) + " text key(s) the game uses are missing or incomplete: " +
                            listed(missing));
}

// Scans the scenes and then the templates for clip names, and asks the engine's audio to resolve
// each. Every missing clip is reported once, with the first place that names it.
void checkClips(Engine& engine, const std::vector<fs::path>& scenes) {
    std::vector<fs::path> files = scenes;
    std::vector<fs::path> templates;
    std::error_code ec;
    // With the error_code, a templates folder that cannot be opened gives an empty range, so the
    // check goes on with the scenes alone.
    for (const auto& e : fs::directory_iterator(engine.assetDir() / "templates", ec))
        if (e.is_regular_file() && e.path().extension() == ".json") templates.push_back(e.path());
    // Directory order is unspecified; sorting keeps the message, and which file is named as a
    // clip's first user, the same from run to run.
    std::sort(templates.begin(), templates.end());
    files.insert(files.end(), templates.begin(), templates.end());

    const auto isClip = [](const FieldInfo& f) { return f.refType == "AudioClip"; };
    std::map<std::string, std::string> missing; // clip -> who first names it
    // The map sorts by clip name, so this list keeps the order in which the clips were found.
    std::vector<std::string> order;
    for (const auto& file : files) {
        for (const auto& found : FieldScan::scan(file, engine.registry(), isClip)) {
            for (const auto& clip : found.strings) {
                // An empty name means no clip is set in that field. A resolved length above 0 is
                // the sign that the sound is there.
                if (clip.empty() || engine.audio().resolve(AudioClip{clip, 0}).length > 0) continue;
                if (missing.count(clip)) continue;
                missing[clip] = file.filename().string() + " '" + found.objectPath + "' " + found.component + "." + found.field;
                order.push_back(clip);
            }
        }
    }
    if (order.empty()) return;
    const fs::path sounds = engine.assetDir() / "sounds";
    std::vector<std::string> items;
    for (const auto& clip : order) items.push_back(clip + ".wav (for " + missing[clip] + ")");
    // A single missing clip puts its own .wav path in the error; several put the sounds folder
    // there and leave the names to the message.
    throw EdgeError(order.size() == 1 ? (sounds / (order[0] + ".wav")).string() : sounds.string(), {},
                    "missing " + std::to_string(order.size()) + " sound file(s): " + listed(items));
}

// The picture list reads, its shapes are known, and the icon font it draws from is there and has
// every glyph named.
void checkPictures(Engine& engine, const IconFont::Files& iconFiles) {
    const fs::path file = engine.assetDir() / "ui" / "pictures.json";
    PictureNames pictures;
    if (std::string fault = pictures.load(file); !fault.empty()) throw EdgeError(file.string(), {}, fault);
    // Collects unknown shapes and unknown icons alike, so one error can report both. A picture
    // with a bad shape and a bad icon is counted twice.
    std::vector<std::string> unknown;
    for (const auto& [sprite, p] : pictures.all())
        if (!p.shape.empty() && PictureShape::named(p.shape) == PictureShape::Kind::None)
            unknown.push_back(sprite + " (shape '" + p.shape + "')");
    const auto icons = pictures.icons();
    // The font is loaded only when the list asks for icons, so a list without them passes even
    // where no icon font is installed.
    if (!icons.empty()) {
        IconFont font;
        fs::path faulty;
        // On failure, faulty holds the path for the error, since the font is loaded from a set of
        // files.
        if (std::string fault = font.load(iconFiles, &faulty); !fault.empty())
            throw EdgeError(faulty.string(), {}, fault);
        for (const auto& [sprite, p] : pictures.all())
            if (!p.icon.empty() && !font.codepoint(p.icon)) unknown.push_back(sprite + " (icon '" + p.icon + "')");
    }
    if (!unknown.empty())
        throw EdgeError(file.string(), {}, std::to_string(unknown.size()) + " picture(s) name no known shape or icon: " +
                                               listed(unknown));
}

} // namespace

void StartCheck::run(Engine& engine, const IconFont::Files& iconFiles) {
    const fs::path assets = engine.assetDir();
    const auto scenes = sceneFiles(assets);

    const fs::path bindings = assets / "input" / "bindings.json";
    if (!isFile(bindings)) throw EdgeError(bindings.string(), {}, "missing: the input bindings");
    // The loaded bindings are dropped; the call is made so that a broken file throws now and not
    // when play starts.
    InputBindings::load(bindings);

    checkTexts(engine);
    checkClips(engine, scenes);
    checkPictures(engine, iconFiles);
}

} // namespace bl
