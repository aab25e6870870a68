#pragma once
#include <filesystem>
#include <string>

#include "platform/scene/EdgeError.h"

namespace bl {

// A sound file that cannot be used: unreadable, not a WAV file, cut short, or in an encoding the
// game does not play. Thrown while the clip table is read at start; what() is one line naming the
// file:
//   FILE: message
class SoundFileError : public EdgeError {
public:
    SoundFileError(std::filesystem::path file, std::string message)
        : EdgeError(file.string(), {}, std::move(message)), file_(std::move(file)) {}

    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
};

} // namespace bl
