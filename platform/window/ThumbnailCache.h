#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bl {

class Engine;
class GlRenderer;
class GlTexture;
class Template;

// Small pictures of templates, for the interface: each template is drawn once offscreen from a fixed
// three-quarter view in a neutral light, on a clear ground, and kept as a PNG in a cache folder under
// a key hashed from the template file's text, so that a changed template is drawn again. A picture
// that cannot be written to the cache is kept in memory only (the log says so once). Needs a current
// OpenGL context for its whole life.
class ThumbnailCache {
public:
    static constexpr int defaultSize = 128;
    // A sprite or texture name "template:NAME" shows the picture of the template NAME.
    static constexpr std::string_view prefix = "template:";
    // The template a sprite or texture name shows, or an empty view.
    static std::string_view templateOf(std::string_view name) {
        return name.starts_with(prefix) ? name.substr(prefix.size()) : std::string_view{};
    }

    ThumbnailCache(Engine& engine, std::filesystem::path dir, int size = defaultSize);
    ~ThumbnailCache();
    ThumbnailCache(const ThumbnailCache&) = delete;
    ThumbnailCache& operator=(const ThumbnailCache&) = delete;

    // $XDG_CACHE_HOME/bytelounge/thumbnails, else ~/.cache/bytelounge/thumbnails; empty with neither.
    static std::filesystem::path defaultDir();
    // The cache key of a template file's text (and of how pictures are drawn): 16 hex digits.
    static std::string keyOf(std::string_view json);

    // The picture of the template `name`: from memory, else the cache file, else drawn now (and
    // written to the cache). Null when there is no such template, it is broken, or nothing showed.
    const GlTexture* texture(std::string_view name);
    // The same picture's pixels (RGBA, size x size, top row first), drawn or read as above; empty
    // where texture would be null.
    std::vector<unsigned char> pixels(std::string_view name);
    // The picture of `name` if it is already in memory (nothing is read or drawn); else null.
    const std::vector<unsigned char>* held(std::string_view name) const;
    // The same, laid on a light ground like a printed label (opaque); empty when not in memory.
    std::vector<unsigned char> heldOnGround(std::string_view name) const;
    // Draws the template now, whatever the cache holds; RGBA, size x size, top row first.
    std::vector<unsigned char> draw(const Template& tmpl);

    // Reads or draws the pictures of all these templates now, so that none is drawn mid-game.
    void prepare(const std::vector<std::string>& names);
    // The templates whose pictures the scene and template files in `dirs` ask for: every Image
    // sprite or MeshRenderer texture "template:NAME", once each, in the order first named.
    static std::vector<std::string> named(Engine& engine, const std::vector<std::filesystem::path>& dirs);

    // The cache file of a template with the given key.
    std::filesystem::path fileOf(std::string_view name, std::string_view key) const;
    int size() const { return size_; }

    struct Counts {
        int read = 0;      // pictures read from the cache folder
        int drawn = 0;     // pictures drawn
        int unwritten = 0; // drawn pictures the cache folder did not take
    };
    const Counts& counts() const { return counts_; }

private:
    struct Entry {
        std::vector<unsigned char> rgba;
        std::unique_ptr<GlTexture> texture;
    };
    Entry& entry(std::string_view name);

    Engine& engine_;
    std::filesystem::path dir_;
    int size_;
    std::unique_ptr<GlRenderer> renderer_;
    std::map<std::string, Entry, std::less<>> entries_;
    Counts counts_;
    bool writeFaultLogged_ = false;
};

} // namespace bl
