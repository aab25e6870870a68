/*
 * Switches video objects and the sound source on and off together. OpenGame clears the screen
 * before choosing, so that a second call does not leave two videos showing.
 */
#include "desktop/VideoManager.h"

#include "platform/audio/AudioSource.h"
#include "platform/scene/Engine.h"
#include "platform/time/Random.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(VideoManager)

void VideoManager::describe(TypeBuilder<VideoManager>& t) {
    t.field("allVideos", &VideoManager::allVideos);
    t.field("videoxxx", &VideoManager::videoxxx);
    t.field("_noRandomVideo", &VideoManager::_noRandomVideo);
    t.field("selectedVideo", &VideoManager::selectedVideo);
    t.field("mySource", &VideoManager::mySource);
    t.operation("OpenGame", &VideoManager::OpenGame);
    t.operation("CloseGame", &VideoManager::CloseGame);
}

void VideoManager::hideAll() {
    if (videoxxx) videoxxx->setActive(false);
    for (GameObject* video : allVideos)
        if (video) video->setActive(false);
}

void VideoManager::OpenGame(int forbidden) {
    hideAll();
    // The forbidden video takes precedence over _noRandomVideo, and that over the random draw.
    // When the chosen reference is empty, no other video replaces it.
    if (forbidden != 0) {
        if (videoxxx) videoxxx->setActive(true);
    } else if (_noRandomVideo) {
        if (selectedVideo) selectedVideo->setActive(true);
    } else if (!allVideos.empty()) {
        // The upper bound must be exclusive: 4 videos give a pick from 0 to 3.
        const int pick = engine().random().range(0, static_cast<int>(allVideos.size()));
        if (GameObject* video = allVideos[static_cast<std::size_t>(pick)]) video->setActive(true);
    }
    if (mySource) mySource->setEnabled(true);
}

void VideoManager::CloseGame() {
    hideAll();
    if (mySource) mySource->setEnabled(false);
}

} // namespace bl
