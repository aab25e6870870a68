#pragma once
#include <filesystem>
#include <string>

#include "platform/scene/EdgeError.h"

namespace bl {

// The store file cannot be used: missing folder that cannot be made, not a database, damaged,
// read-only, a database of something else. Thrown only when opening; what() is one line naming the
// file. The file itself is left exactly as it was.
class StoreError : public EdgeError {
public:
    StoreError(std::filesystem::path file, std::string reason)
        : EdgeError(Line{"cannot open the game's store " + file.string() + ": " + reason}, file.string(), {}, reason),
          file_(std::move(file)),
          reason_(std::move(reason)) {}

    const std::filesystem::path& file() const { return file_; }
    const std::string& reason() const { return reason_; }
    int exitCode() const override { return 3; }

private:
    std::filesystem::path file_;
    std::string reason_;
};

} // namespace bl
