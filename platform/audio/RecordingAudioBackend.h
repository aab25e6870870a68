#pragma once
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace bl {

// The headless backend: plays nothing and keeps every event, for tests and the scenario driver.
class RecordingAudioBackend : public AudioBackend {
public:
    void play(const PlayEvent& event) override;
    const std::vector<PlayEvent>& events() const { return events_; }
    void clear() { events_.clear(); }

private:
    std::vector<PlayEvent> events_;
};

} // namespace bl
