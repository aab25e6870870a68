/*
 * Holds a field's text within a limit counted in characters. setText cuts, compares and notifies;
 * type() feeds it one character at a time. writeText stores a scene's text uncut until awake()
 * trims it.
 */
#include "platform/ui/TextInput.h"

namespace bl {
namespace {

// UTF-8 continuation bytes have the form 10xxxxxx; skipping them counts "é" (C3 A9) once.
bool continuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::size_t characterCount(std::string_view s) {
    std::size_t n = 0;
    for (char c : s) n += continuationByte(c) ? 0 : 1;
    return n;
}

} // namespace

BL_DEFINE_TYPE(TextInput)

void TextInput::describe(TypeBuilder<TextInput>& t) {
    describeWidget(t);
    t.field("characterLimit", &TextInput::characterLimit);
    t.field("clickable", &TextInput::clickable);
    t.field("placeholder", &TextInput::placeholder);
    t.field("fontSize", &TextInput::fontSize);
    t.field("onValueChanged", &TextInput::onValueChanged);
    t.field("onEndEdit", &TextInput::onEndEdit);
    t.property<std::string>("text", &TextInput::text, &TextInput::writeText);
}

void TextInput::awake() {
    Widget::awake();
    // A scene may list the text before its limit.
    text_ = limited(std::move(text_));
}

std::string TextInput::limited(std::string t) const {
    if (characterLimit <= 0) return t;
    std::size_t seen = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (continuationByte(t[i])) continue;
        // The cut falls on the first byte past the limit, so no character is split: "aéb" with
        // limit 2 is cut at byte 3.
        if (seen == static_cast<std::size_t>(characterLimit)) {
            t.resize(i);
            break;
        }
        ++seen;
    }
    return t;
}

void TextInput::setText(std::string t) {
    t = limited(std::move(t));
    if (t == text_) return;
    text_ = std::move(t);
    const Value arg = text_;
    notify(onValueChanged, {&arg, 1}, "onValueChanged");
}

void TextInput::setTextWithoutNotify(std::string t) { text_ = limited(std::move(t)); }

void TextInput::type(std::string_view typed) {
    if (!visible() || !clickable) return;
    std::size_t i = 0;
    while (i < typed.size()) {
        std::size_t end = i + 1;
        while (end < typed.size() && continuationByte(typed[end])) ++end;
        // Counted afresh for each character, so a change made by an onValueChanged handler is
        // taken into account.
        if (characterLimit > 0 && characterCount(text_) >= static_cast<std::size_t>(characterLimit)) break;
        setText(text_ + std::string(typed.substr(i, end - i)));
        i = end;
    }
    // Sent even when nothing was appended, as with a full field.
    const Value arg = text_;
    notify(onEndEdit, {&arg, 1}, "onEndEdit");
}

void TextInput::writeText(std::string t) {
    if (woken()) setText(std::move(t));
    else text_ = std::move(t);
}

} // namespace bl
