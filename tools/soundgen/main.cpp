// bl_soundgen: writes the game's stand-in sound clips (16-bit mono WAV at 22050 Hz) into a folder.
//   bl_soundgen OUTPUT_DIR     write every clip as OUTPUT_DIR/NAME.wav
//   bl_soundgen --list         print each clip's name and length
// The same build always writes the same bytes. The shipped clips in assets/sounds/ are its output:
//   build/tools/soundgen/bl_soundgen assets/sounds
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

#include "tools/soundgen/SoundBook.h"
#include "tools/soundgen/WavWriter.h"

int main(int argc, char** argv) {
    using namespace bl::soundgen;
    if (argc != 2 || std::string(argv[1]) == "--help") {
        std::cerr << "usage: bl_soundgen OUTPUT_DIR | --list\n";
        return 2;
    }
    const auto recipes = SoundBook::recipes();
    if (std::string(argv[1]) == "--list") {
        for (const auto& r : recipes) std::printf("%-18s %.2f s%s\n", r.name.c_str(), r.seconds, r.loop ? " loop" : "");
        return 0;
    }
    const std::filesystem::path out = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    if (ec) {
        std::cerr << "bl_soundgen: cannot make " << out.string() << ": " << ec.message() << "\n";
        return 1;
    }
    std::size_t bytes = 0;
    for (const auto& r : recipes) {
        const auto samples = SoundBook::render(r);
        const auto file = out / (r.name + ".wav");
        if (!WavWriter::write(file, samples, Synth::kRate)) {
            std::cerr << "bl_soundgen: cannot write " << file.string() << "\n";
            return 1;
        }
        bytes += 44 + samples.size() * 2;
    }
    std::cout << "wrote " << recipes.size() << " clips, " << bytes << " bytes, to " << out.string() << "\n";
    return 0;
}
