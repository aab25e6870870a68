#pragma once
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

// A throw-away asset folder (scenes/, templates/) for tests that need files of their own; removed
// with everything in it when the test ends.
class TempAssetDir {
public:
    TempAssetDir() {
        std::random_device rd;
        dir_ = std::filesystem::temp_directory_path() /
               ("bl-assets-" + std::to_string(rd()) + "-" + std::to_string(rd()));
        std::filesystem::create_directories(dir_ / "scenes");
        std::filesystem::create_directories(dir_ / "templates");
    }
    TempAssetDir(const TempAssetDir&) = delete;
    TempAssetDir& operator=(const TempAssetDir&) = delete;
    ~TempAssetDir() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    const std::filesystem::path& path() const { return dir_; }

    // Writes `text` to a file below the folder ("scenes/a.json") and returns its full path.
    std::filesystem::path write(std::string_view relative, std::string_view text) const {
        auto file = dir_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

private:
    std::filesystem::path dir_;
};
