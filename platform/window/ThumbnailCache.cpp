/*
 * Makes square pictures of templates and keeps them in memory and, where a folder is available, as
 * PNG files. entry() does the work for pixels(), texture() and prepare(): it looks in memory, then
 * on disk, and draws only when both fail. held() and heldOnGround() look in memory alone and so
 * never cause drawing. File names carry a hash of the template's text, so an edited template leads
 * to a new file instead of an outdated picture.
 */
#include "platform/window/ThumbnailCache.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <system_error>

#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/scene/Engine.h"
#include "platform/scene/FieldScan.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/JsonFile.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/TemplateLibrary.h"
#include "platform/scene/Transform.h"
#include "platform/scene/TypeInfo.h"
#include "platform/window/DrawList.h"
#include "platform/window/GlRenderer.h"
#include "platform/window/GlTexture.h"
#include "platform/window/PngFile.h"

namespace bl {
namespace {

// Bumped whenever the way pictures are drawn changes, so that old cache files are not used.
constexpr std::string_view kDrawingVersion = "thumbnail drawing 1";
// In degrees. draw() gives this angle to the camera and also works out the viewing distance from
// it, so both must use the same value.
constexpr float kFieldOfView = 30;

// `h` can be the hash of earlier text, which lets keyOf() chain the drawing version and the JSON.
// Bytes are read as unsigned so that those above 127 are not sign-extended into the upper bits.
std::uint64_t fnv1a(std::string_view text, std::uint64_t h = 1469598103934665603ull) {
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

} // namespace

ThumbnailCache::ThumbnailCache(Engine& engine, std::filesystem::path dir, int size)
    : engine_(engine), dir_(std::move(dir)), size_(size) {}

// Defaulted here, where the renderer and texture types are complete, as deleting through
// unique_ptr needs.
ThumbnailCache::~ThumbnailCache() = default;

std::filesystem::path ThumbnailCache::defaultDir() {
    // A variable that is set but empty counts as unset.
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "bytelounge" / "thumbnails";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".cache" / "bytelounge" / "thumbnails";
    // An empty path turns the disk cache off; entry() then keeps pictures in memory only.
    return {};
}

std::string ThumbnailCache::keyOf(std::string_view json) {
    const std::uint64_t h = fnv1a(json, fnv1a(kDrawingVersion));
    static constexpr char digits[] = "0123456789abcdef";
    std::string key(16, '0');
    // Highest four bits first: i = 0 shifts by 60, i = 15 by 0. The key is always 16 digits,
    // leading zeros included.
    for (int i = 0; i < 16; ++i) key[static_cast<std::size_t>(i)] = digits[(h >> (60 - 4 * i)) & 0xF];
    return key;
}

// The size is part of the name, so caches of different sizes can share a folder.
std::filesystem::path ThumbnailCache::fileOf(std::string_view name, std::string_view key) const {
    return dir_ / (std::string(name) + "-" + std::string(key) + "-" + std::to_string(size_) + ".png");
}

std::vector<unsigned char> ThumbnailCache::draw(const Template& tmpl) {
    // Made at the first drawing, so a run served wholly from disk never builds a renderer.
    if (!renderer_) {
        renderer_ = std::make_unique<GlRenderer>();
        renderer_->setTextureDirectory((engine_.assetDir() / "textures").string());
    }
    // Built into a scene of its own that never wakes: only its look is wanted.
    Scene scratch(engine_, -1, "thumbnail");
    GameObject& root = SceneLoader(engine_, engine_.templates()).instantiate(scratch, tmpl);
    root.transform().setPosition({0, 0, 0});
    GameObject& eye = scratch.createObject("ThumbnailCamera");
    Camera& camera = eye.addComponent<Camera>();
    camera.fieldOfView = kFieldOfView;
    camera.depth = std::numeric_limits<int>::max();
    GameObject& lamp = scratch.createObject("ThumbnailLight");
    Light& light = lamp.addComponent<Light>();
    light.kind = Light::Kind::Directional;
    light.intensity = 0.85f;

    // Frame what shows: the corners of every drawn shape.
    DrawList list;
    // Collected before the camera is placed, because the bounds found here decide where it goes.
    list.collect(scratch, size_, size_);
    // Starts inside out, so the first corner replaces both ends.
    Vec3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
    bool any = false;
    for (const auto* items : {&list.opaque, &list.transparent}) {
        for (const auto& item : *items) {
            for (int c = 0; c < 8; ++c) {
                // The three bits of c pick a corner of the unit cube: c = 5 gives (0.5, -0.5,
                // 0.5).
                const Vec3 p = item.model.transformPoint({c & 1 ? 0.5f : -0.5f, c & 2 ? 0.5f : -0.5f, c & 4 ? 0.5f : -0.5f});
                lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
                hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
                any = true;
            }
        }
    }
    // A template that draws nothing has no bounds to frame, so the picture is empty.
    if (!any) return {};
    const Vec3 centre = (lo + hi) * 0.5f;
    // Half the box's diagonal. The lower limit keeps the clip planes apart for a tiny shape.
    const float radius = std::max(0.05f, (hi - lo).length() * 0.5f);
    // A three-quarter view from the front right (things face +z), a little from above, just far
    // enough back for every corner to show.
    const Vec3 toEye = Vec3{0.55f, 0.45f, 0.70f}.normalized();
    // right, up and toEye form a perpendicular set of unit vectors. toEye must not point straight
    // up, or this cross product would be zero.
    const Vec3 right = Vec3::cross(Vec3::up(), toEye).normalized();
    const Vec3 up = Vec3::cross(toEye, right);
    const float spread = std::tan(kFieldOfView * 0.5f * 3.14159265f / 180.0f);
    float distance = 0.1f;
    for (int c = 0; c < 8; ++c) {
        const Vec3 d = Vec3{c & 1 ? hi.x : lo.x, c & 2 ? hi.y : lo.y, c & 4 ? hi.z : lo.z} - centre;
        const float across = std::max(std::abs(Vec3::dot(d, right)), std::abs(Vec3::dot(d, up)));
        // A corner nearer the eye needs the camera further back by that amount. With across 0.5,
        // spread tan(15°) = 0.268 and a corner 0.2 nearer, the distance is 0.5 / 0.268 + 0.2,
        // about 2.07.
        distance = std::max(distance, across / spread + Vec3::dot(d, toEye));
    }
    // Leaves a small margin around the outermost corner.
    distance *= 1.08f;
    eye.transform().setPosition(centre + toEye * distance);
    eye.transform().lookAt(centre);
    // Every corner lies within radius of the centre, so 1.5 times that on each side encloses the
    // shape. The lower limit keeps the near plane positive when a long shape brings the difference
    // to zero or below.
    camera.nearClip = std::max(0.01f, distance - radius * 1.5f);
    camera.farClip = distance + radius * 1.5f;
    // The light comes over the viewer's left shoulder.
    lamp.transform().setPosition(centre + Vec3{-0.4f, 0.9f, -0.6f}.normalized() * distance);
    lamp.transform().lookAt(centre);
    return renderer_->renderOffscreen(scratch, size_, size_);
}

ThumbnailCache::Entry& ThumbnailCache::entry(std::string_view name) {
    if (auto it = entries_.find(name); it != entries_.end()) return it->second;
    // Stored before anything can fail: a missing, broken or invisible template keeps its empty
    // entry, so later calls neither retry it nor log the error again.
    Entry& e = entries_[std::string(name)];
    const std::filesystem::path source = engine_.templates().fileOf(name);
    // The raw text is needed for the key, since find() gives only the parsed template.
    const auto text = JsonFile::readText(source);
    const Template* tmpl = nullptr;
    try {
        tmpl = text ? engine_.templates().find(name) : nullptr;
    } catch (const std::exception& ex) {
        engine_.log().error(std::string("thumbnail: ") + ex.what());
    }
    if (!tmpl) return e;
    const std::filesystem::path file = dir_.empty() ? std::filesystem::path{} : fileOf(name, keyOf(*text));
    if (!file.empty()) {
        PngFile::Picture cached;
        // read() returns a fault text, empty on success. A picture of the wrong size is ignored
        // and drawn anew.
        if (PngFile::read(file, cached).empty() && cached.width == size_ && cached.height == size_) {
            e.rgba = std::move(cached.rgba);
            ++counts_.read;
            return e;
        }
    }
    e.rgba = draw(*tmpl);
    if (e.rgba.empty()) return e;
    ++counts_.drawn;
    std::error_code ec;
    std::string fault = file.empty() ? "no cache folder ($XDG_CACHE_HOME or $HOME)" : "";
    if (fault.empty()) {
        std::filesystem::create_directories(file.parent_path(), ec);
        // The folder's error code is not checked; if the folder could not be made, the write fails
        // and gives the reason.
        fault = PngFile::write(file, size_, size_, e.rgba);
    }
    if (!fault.empty()) {
        ++counts_.unwritten;
        // Every failed write is counted, but only the first is logged.
        if (!writeFaultLogged_)
            engine_.log().warning("thumbnails: kept in memory only, the cache cannot be written (" +
                                  (file.empty() ? fault : file.string() + ": " + fault) + ")");
        writeFaultLogged_ = true;
    }
    return e;
}

std::vector<unsigned char> ThumbnailCache::pixels(std::string_view name) { return entry(name).rgba; }

// Null both for a name not yet loaded and for one whose picture is empty.
const std::vector<unsigned char>* ThumbnailCache::held(std::string_view name) const {
    const auto it = entries_.find(name);
    return it == entries_.end() || it->second.rgba.empty() ? nullptr : &it->second.rgba;
}

std::vector<unsigned char> ThumbnailCache::heldOnGround(std::string_view name) const {
    const std::vector<unsigned char>* rgba = held(name);
    if (!rgba) return {};
    std::vector<unsigned char> out(*rgba);
    constexpr int paper[3] = {242, 240, 232};
    // Blends by alpha over the paper colour, then makes the pixel opaque. A channel of 100 at
    // alpha 128 over 242 gives (100 * 128 + 242 * 127) / 255 = 170.
    for (std::size_t i = 0; i + 3 < out.size(); i += 4) {
        const int a = out[i + 3];
        for (std::size_t c = 0; c < 3; ++c)
            out[i + c] = static_cast<unsigned char>((out[i + c] * a + paper[c] * (255 - a)) / 255);
        out[i + 3] = 255;
    }
    return out;
}

// May load or draw the picture first. The cache owns the texture, which is made once and is null
// when there is no picture.
const GlTexture* ThumbnailCache::texture(std::string_view name) {
    Entry& e = entry(name);
    if (!e.texture && !e.rgba.empty()) e.texture = std::make_unique<GlTexture>(size_, size_, e.rgba.data());
    return e.texture.get();
}

void ThumbnailCache::prepare(const std::vector<std::string>& names) {
    // Pixels only: a texture is made when the picture is first shown.
    for (const auto& n : names) entry(n);
}

std::vector<std::string> ThumbnailCache::named(Engine& engine, const std::vector<std::filesystem::path>& dirs) {
    std::vector<std::filesystem::path> files;
    for (const auto& dir : dirs) {
        // With the error code, a folder that cannot be opened yields no files instead of throwing.
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(dir, ec))
            if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
    }
    // Directory order is unspecified; sorting by path makes the order of names repeatable.
    std::sort(files.begin(), files.end());
    std::vector<std::string> names;
    for (const auto& file : files) {
        // Caught per file, so one that throws does not stop the files after it.
        try {
            for (const auto& found : FieldScan::scan(file, engine.registry(), [](const FieldInfo& f) { return f.name == "sprite" || f.name == "texture"; }))
                for (const auto& s : found.strings)
                    if (const auto name = templateOf(s); !name.empty() && std::find(names.begin(), names.end(), name) == names.end())
                        names.emplace_back(name);
        } catch (const std::exception&) {
            // A broken file is the loader's to report.
        }
    }
    return names;
}

} // namespace bl
