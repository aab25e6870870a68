#pragma once
// A copy of the game's assets in a throw-away folder, for tests that change the catalogue and run the
// generators on it (python3, as the build's checks do).
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

#include "tests/platform/TempAssetDir.h"

namespace bl::test {

class CatalogueFixture {
public:
    // Copies catalogue.json, text/, templates/ and scenes/ of the shipped assets.
    CatalogueFixture() {
        namespace fs = std::filesystem;
        const fs::path from = BL_ASSET_DIR;
        fs::copy_file(from / "catalogue.json", dir_.path() / "catalogue.json");
        for (const char* folder : {"text", "templates", "scenes"})
            fs::copy(from / folder, dir_.path() / folder,
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }

    const std::filesystem::path& path() const { return dir_.path(); }
    std::filesystem::path catalogueFile() const { return dir_.path() / "catalogue.json"; }

    std::string read(const std::string& relative) const {
        std::ifstream in(dir_.path() / relative, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void write(const std::string& relative, const std::string& text) const { dir_.write(relative, text); }

    // Runs a generator (tools/catalogue/NAME.py) on this folder; its exit code, and what it printed
    // on its error stream in `errors`.
    int generate(const std::string& name, std::string* errors = nullptr, bool check = false) const {
        const auto script = std::filesystem::path(BL_ASSET_DIR).parent_path() / "tools" / "catalogue" / (name + ".py");
        const auto err = dir_.path() / (name + ".err");
        const std::string command = "python3 '" + script.string() + "' --assets '" + dir_.path().string() + "'" +
                                    (check ? " --check" : "") + " > /dev/null 2> '" + err.string() + "'";
        const int status = std::system(command.c_str());
        if (errors) *errors = read(name + ".err");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    TempAssetDir dir_;
};

} // namespace bl::test
