// bl_soundgen: writes the game's stand-in sound clips (16-bit mono WAV at 22050 Hz) into a folder.
//   bl_soundgen OUTPUT_DIR     write every clip as OUTPUT_DIR/NAME.wav
//   bl_soundgen --list         print each clip's name and length
//   bl_soundgen --check DIR    write nothing; list the clips whose file in DIR differs or is missing,
//                              and exit 1 if any does (the test command runs it on assets/sounds)
// The same build always writes the same bytes. The shipped clips in assets/sounds/ are its output:
//   build/tools/soundgen/bl_soundgen assets/sounds
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/soundgen/SoundBook.h"
#include "tools/soundgen/WavWriter.h"

namespace {

std::vector<std::uint8_t> fileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Compares what would be written with what DIR holds; the names of the clips that differ go to stderr.
int check(const std::filesystem::path& dir) {
    using namespace bl::soundgen;
    int differing = 0;
    for (const auto& r : SoundBook::recipes()) {
        const auto file = dir / (r.name + ".wav");
        if (fileBytes(file) != WavWriter::encode(SoundBook::render(r), Synth::kRate)) {
            std::cerr << "bl_soundgen: " << file.string() << " differs from what the recipe writes\n";
            ++differing;
        }
    }
    if (differing) std::cerr << "bl_soundgen: " << differing << " clip(s) out of date: run bl_soundgen " << dir.string() << "\n";
    return differing ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    using namespace bl::soundgen;
    if (argc == 3 && std::string(argv[1]) == "--check") return check(argv[2]);
    if (argc != 2 || std::string(argv[1]) == "--help") {
        std::cerr << "usage: bl_soundgen OUTPUT_DIR | --list | --check DIR\n";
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
