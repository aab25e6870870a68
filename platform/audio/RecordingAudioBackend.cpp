/*
 * Stores a copy of each event, in the order they arrive.
 */
#include "platform/audio/RecordingAudioBackend.h"

namespace bl {

void RecordingAudioBackend::play(const PlayEvent& event) { events_.push_back(event); }

} // namespace bl
