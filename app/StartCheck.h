#pragma once
#include "platform/window/IconFont.h"

namespace bl {

class Engine;

// Before anything plays, the executable makes sure the shipped files it needs are all there: the
// list of scenes and every scene it names, the input bindings, every text key the code asks for in
// each of the nine languages, a sound file for every clip the scenes and templates name, and the
// icon font with every glyph the picture list (assets/ui/pictures.json) names. What is
// needed comes from the code (the text keys and language codes it uses) and from the files
// themselves (the scene list, the clip fields), not from a list kept by hand.
class StartCheck {
public:
    // Throws EdgeError (SceneError, InputBindingsError for a broken file) naming the missing file,
    // or the keys and clips that are missing. Reads the scene and template files once, without
    // building them.
    static void run(Engine& engine, const IconFont::Files& iconFiles = IconFont::Files::installed());
};

} // namespace bl
