#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>

namespace bl {

// The store file cannot be used: missing folder that cannot be made, not a database, damaged,
// read-only, a database of something else. Thrown only when opening; what() is one line naming the
// file. The file itself is left exactly as it was.
class StoreError : public std::runtime_error {
public:
    StoreError(std::filesystem::path file, std::string reason)
        : std::runtime_error("cannot open the game's store " + file.string() + ": " + reason),
          file_(std::move(file)),
          reason_(std::move(reason)) {}

    const std::filesystem::path& file() const { return file_; }
    const std::string& reason() const { return reason_; }

private:
    std::filesystem::path file_;
    std::string reason_;
};

} // namespace bl
