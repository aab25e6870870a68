#pragma once
#include <string>

#include "platform/scene/EdgeError.h"

namespace bl {

// A mistake in a text file: broken JSON, a key listed twice, or a value of the wrong shape. what() is
// one line naming the file and, where there is one, the key:
//   FILE: key 'K': message
class TextError : public EdgeError {
public:
    TextError(std::string file, std::string key, std::string message)
        : EdgeError(std::move(file), key.empty() ? std::string{} : "key '" + key + "'", std::move(message)),
          key_(std::move(key)) {}

    const std::string& file() const { return fileName(); }
    const std::string& key() const { return key_; }

private:
    std::string key_;
};

} // namespace bl
