#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bl {

// A picture on the GPU, sampled with mipmaps and repeat. Pictures are given top row first.
class GlTexture {
public:
    GlTexture(int width, int height, const unsigned char* rgba);
    ~GlTexture();
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    // The picture file at `path` (PNG, JPEG, ...); null when it is missing or unreadable.
    static std::unique_ptr<GlTexture> load(const std::string& path);

    // The picture shown for a name with no file: RGBA, size x size, top row first. Colour stripes
    // whose colours and slant come from the name; a name ending in a number ("poster6") shows that
    // number large on a framed card instead, so numbered pictures tell apart.
    static std::vector<unsigned char> standIn(std::string_view name, int size = 64);

    void bind(int unit) const;
    unsigned id() const { return id_; } // the GL texture name, for the interface's image draws
    int width() const { return width_; }
    int height() const { return height_; }

private:
    unsigned id_ = 0;
    int width_ = 0, height_ = 0;
};

} // namespace bl
