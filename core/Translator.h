#pragma once
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {

class CurrentLanguage;

// What the four translators share: the nine texts set on the scene object, or the key of a text in the
// text catalogue, and the code last read. Each frame a translator reads "language" (the scene reads it
// once a frame for all of them) and writes the matching text into its own target; on no match the
// target keeps what it shows. A change of language therefore shows in the next frame. A key, when set,
// wins over the nine fields.
class Translator : public Component {
public:
    std::string english;
    std::string chinese;
    std::string russian;
    std::string german;
    std::string spanish;
    std::string portuguese;
    std::string polish;
    std::string french;
    std::string turkish;
    std::string key;      // text catalogue key; empty: the nine fields above
    std::string language; // the code read this frame

protected:
    // Reads "language" into `language` and returns the text of that code, or null when it matches none.
    const std::string* currentText();

    // The shared fields, listed first by each translator's describe.
    template <class T> static void describeTranslator(TypeBuilder<T>& t) {
        t.field("english", static_cast<std::string T::*>(&Translator::english));
        t.field("chinese", static_cast<std::string T::*>(&Translator::chinese));
        t.field("russian", static_cast<std::string T::*>(&Translator::russian));
        t.field("german", static_cast<std::string T::*>(&Translator::german));
        t.field("spanish", static_cast<std::string T::*>(&Translator::spanish));
        t.field("portuguese", static_cast<std::string T::*>(&Translator::portuguese));
        t.field("polish", static_cast<std::string T::*>(&Translator::polish));
        t.field("french", static_cast<std::string T::*>(&Translator::french));
        t.field("turkish", static_cast<std::string T::*>(&Translator::turkish));
        t.field("key", static_cast<std::string T::*>(&Translator::key));
        t.field("language", static_cast<std::string T::*>(&Translator::language));
    }

private:
    CurrentLanguage* current_ = nullptr; // the scene's, found on first use
};

} // namespace bl
