#pragma once
#include <string>

#include "platform/ui/Widget.h"

namespace bl {

// A line or block of text in the widget's colour.
class Label : public Widget {
    BL_COMPONENT(Label)
public:
    // Where the text sits in the rect; scene files write the number.
    enum class Alignment : int { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

    std::string text;
    float fontSize = 14;
    Alignment alignment = Alignment::TopLeft;
    Color backing{0, 0, 0, 0}; // a plate drawn just behind the text, when not fully clear

protected:
    // The label's fields, for this class and the ones built on it.
    template <class T> static void describeLabel(TypeBuilder<T>& t) {
        describeWidget(t);
        t.field("text", static_cast<std::string T::*>(&Label::text));
        t.field("fontSize", static_cast<float T::*>(&Label::fontSize));
        t.field("alignment", static_cast<Alignment T::*>(&Label::alignment));
        t.field("backing", static_cast<Color T::*>(&Label::backing));
    }
};

} // namespace bl
