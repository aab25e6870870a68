#pragma once
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"

namespace bl {

class AudioSource;
class GameObject;

// The video player of a screen (a monitor, notebook, television or arcade machine): shows one game
// video, or the forbidden one, while it plays, with its sound on.
class VideoManager : public Component {
    BL_COMPONENT(VideoManager)
public:
    std::vector<Ref<GameObject>> allVideos; // the ordinary game videos
    Ref<GameObject> videoxxx;     // the forbidden video
    bool _noRandomVideo = false;        // always show selectedVideo
    Ref<GameObject> selectedVideo;
    Ref<AudioSource> mySource;

    // forbidden 0: an ordinary video (selectedVideo, or one at random); non-zero: the forbidden one.
    void OpenGame(int forbidden);
    // Dark screen, sound off.
    void CloseGame();

private:
    void hideAll();
};

} // namespace bl
