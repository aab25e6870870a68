#pragma once
#include <functional>
#include <string>
#include <vector>

#include "tools/soundgen/Synth.h"

namespace bl::soundgen {

// The game's stand-in sounds: one recipe per clip name, each a short synthesised imitation of what the
// game plays it for (a click, a till chime, a thud, a whoosh, a hum loop...).
class SoundBook {
public:
    struct Recipe {
        std::string name;   // the clip name, and the file name without ".wav"
        double seconds = 0; // the finished length
        bool loop = false;  // joins end to start without a seam
        double overlap = 0; // a noise loop's extra seconds, crossfaded into its start
        std::function<void(Synth&)> build;
    };

    static std::vector<Recipe> recipes();
    // The finished samples of one recipe: built, levelled, and faded at the ends (or looped).
    static std::vector<std::int16_t> render(const Recipe& recipe);
};

} // namespace bl::soundgen
