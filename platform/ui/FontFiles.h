#pragma once

namespace bl {

// The font files the interface and text built in the world draw from (Debian's packages).
struct FontFiles {
    // WenQuanYi Micro Hei: Latin, Cyrillic and Chinese (fonts-wqy-microhei).
    static constexpr const char* interface = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    // DejaVu Sans, for the signs the interface font lacks (fonts-dejavu-core).
    static constexpr const char* fallback = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
};

} // namespace bl
