/*
 * Stores each line before handing it to the sink, dropping the oldest once more than 2000 are
 * held.
 */
#include "platform/scene/Log.h"

namespace bl {

void Log::write(Level level, std::string_view text) {
    lines_.push_back({level, std::string(text)});
    if (lines_.size() > kKeep) lines_.pop_front();
    if (sink_) sink_(lines_.back());
}

bool Log::contains(std::string_view text) const {
    for (const auto& l : lines_)
        if (l.text.find(text) != std::string::npos) return true;
    return false;
}

} // namespace bl
