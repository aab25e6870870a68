#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Color.h"
#include "platform/ui/Label.h"

namespace bl {

// A label whose text carries markup:
//   <b>bold</b>  <i>italic</i>  <color=#RRGGBB> or <color=#RRGGBBAA> or <color=red>...</color>
//   <size=N>...</size>   (N in pixels)
// Tag names and colour names ignore case; a value may be quoted. Anything between '<' and '>' that is
// not one of these tags is shown as it is; a closing tag with nothing open is dropped.
class RichLabel : public Label {
    BL_COMPONENT(RichLabel)
public:
    // A stretch of text drawn in one style. Colour and size are absent where the label's own apply.
    struct Run {
        std::string text;
        bool bold = false;
        bool italic = false;
        std::optional<Color> color;
        std::optional<float> size;
        bool operator==(const Run&) const = default;
    };

    // The text split into styled runs, tags removed; neighbouring runs of one style are merged.
    std::vector<Run> runs() const;
    // The text with every tag removed.
    std::string plainText() const;

    // A named or #hex colour as markup writes it; none when the text is no colour.
    static std::optional<Color> parseColor(std::string_view text);
};

} // namespace bl
