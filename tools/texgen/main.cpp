// bl_texgen: writes the game's tiling textures (8-bit RGB PNG, 64 or 128 pixels square) into a folder.
//   bl_texgen OUTPUT_DIR     write every texture as OUTPUT_DIR/NAME.png
//   bl_texgen --list         print each texture's name and size
//   bl_texgen --check DIR    write nothing; list the textures whose file in DIR differs or is missing,
//                            and exit 1 if any does (the test command runs it on assets/textures)
// The same build always writes the same bytes. The shipped textures in assets/textures/ are its output:
//   build/tools/texgen/bl_texgen assets/textures
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/texgen/PngWriter.h"
#include "tools/texgen/TextureBook.h"

namespace {

std::vector<std::uint8_t> fileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Compares what would be written with what DIR holds; the names of the textures that differ go to stderr.
int check(const std::filesystem::path& dir) {
    using namespace bl::texgen;
    int differing = 0;
    for (const auto& r : TextureBook::recipes()) {
        const auto file = dir / (r.name + ".png");
        if (fileBytes(file) != PngWriter::encode(TextureBook::render(r))) {
            std::cerr << "bl_texgen: " << file.string() << " differs from what the recipe writes\n";
            ++differing;
        }
    }
    if (differing) std::cerr << "bl_texgen: " << differing << " texture(s) out of date: run bl_texgen " << dir.string() << "\n";
    return differing ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    using namespace bl::texgen;
    if (argc == 3 && std::string(argv[1]) == "--check") return check(argv[2]);
    if (argc != 2 || std::string(argv[1]) == "--help") {
        std::cerr << "usage: bl_texgen OUTPUT_DIR | --list | --check DIR\n";
        return 2;
    }
    const auto recipes = TextureBook::recipes();
    if (std::string(argv[1]) == "--list") {
        for (const auto& r : recipes) std::printf("%-22s %dx%d\n", r.name.c_str(), r.size, r.size);
        return 0;
    }
    const std::filesystem::path out = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    if (ec) {
        std::cerr << "bl_texgen: cannot make " << out.string() << ": " << ec.message() << "\n";
        return 1;
    }
    std::size_t bytes = 0;
    for (const auto& r : recipes) {
        const Image image = TextureBook::render(r);
        const auto file = out / (r.name + ".png");
        if (!PngWriter::write(file, image)) {
            std::cerr << "bl_texgen: cannot write " << file.string() << "\n";
            return 1;
        }
        bytes += PngWriter::encode(image).size();
    }
    std::cout << "wrote " << recipes.size() << " textures, " << bytes << " bytes, to " << out.string() << "\n";
    return 0;
}
