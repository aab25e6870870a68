#pragma once
#include <stdexcept>
#include <string>

namespace bl {

// A mistake in a text file: broken JSON, a key listed twice, or a value of the wrong shape. what() is
// one line naming the file and, where there is one, the key:
//   FILE: key 'K': message
class TextError : public std::runtime_error {
public:
    TextError(std::string file, std::string key, std::string message)
        : std::runtime_error(compose(file, key, message)),
          file_(std::move(file)),
          key_(std::move(key)),
          message_(std::move(message)) {}

    const std::string& file() const { return file_; }
    const std::string& key() const { return key_; }
    const std::string& message() const { return message_; }

private:
    static std::string compose(const std::string& file, const std::string& key, const std::string& message) {
        std::string line = file;
        if (!key.empty()) line += (line.empty() ? "" : ": ") + std::string("key '") + key + "'";
        return line + (line.empty() ? "" : ": ") + message;
    }

    std::string file_;
    std::string key_;
    std::string message_;
};

} // namespace bl
