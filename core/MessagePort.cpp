/*
 * Passes each message to its handler; with no handler set the test fails first, so the result is
 * false and no empty function is called.
 */
#include "core/MessagePort.h"

namespace bl {

bool MessagePort::error(const std::string& text) const {
    return onError && onError(text);
}

bool MessagePort::warning(const std::string& text) const {
    return onWarning && onWarning(text);
}

bool MessagePort::mail(const std::string& sender, const std::string& content) const {
    return onMail && onMail(sender, content);
}

} // namespace bl
