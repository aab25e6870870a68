#pragma once
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <system_error>

namespace bl::test {

// A fresh folder for one test's store files, removed with its contents when the test ends.
class StoreTestFolder {
public:
    StoreTestFolder() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() /
                ("bl-prefs-" + std::to_string(::getpid()) + "-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    StoreTestFolder(const StoreTestFolder&) = delete;
    StoreTestFolder& operator=(const StoreTestFolder&) = delete;
    ~StoreTestFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }

    const std::filesystem::path& path() const { return path_; }

    // Every regular file below the folder with its bytes: compared before and after an operation,
    // it shows that nothing was changed, added or removed.
    std::map<std::string, std::string> contents() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path_)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            files[std::filesystem::relative(entry.path(), path_).string()] =
                std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return files;
    }

    // What differs between two contents(): "" when nothing, else one line per file, without bytes.
    static std::string changes(const std::map<std::string, std::string>& before,
                               const std::map<std::string, std::string>& after) {
        std::string out;
        for (const auto& [name, bytes] : before) {
            auto it = after.find(name);
            if (it == after.end())
                out += "removed " + name + "\n";
            else if (it->second != bytes)
                out += "changed " + name + " (" + std::to_string(bytes.size()) + " -> " +
                       std::to_string(it->second.size()) + " bytes)\n";
        }
        for (const auto& [name, bytes] : after)
            if (!before.count(name)) out += "added " + name + " (" + std::to_string(bytes.size()) + " bytes)\n";
        return out;
    }

private:
    std::filesystem::path path_;
};

} // namespace bl::test
