#include "customers/Comment.h"

#include <cstdio>

#include "platform/scene/TypeBuilder.h"
#include "platform/ui/Label.h"

namespace bl {

BL_DEFINE_TYPE(Comment)

void Comment::describe(TypeBuilder<Comment>& t) {
    t.field("starPoint", &Comment::starPoint);
    t.field("comment", &Comment::comment);
    t.field("starPointTxt", &Comment::starPointTxt);
    t.field("commenTxt", &Comment::commenTxt);
}

std::string Comment::scoreText(float score) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(score));
    return buf;
}

void Comment::update() {
    // Formatting is the costly part with a long list: it is done again only when the score changed.
    if (starPointTxt) {
        if (starPoint != shownScore_ || shownScoreText_.empty()) {
            shownScore_ = starPoint;
            shownScoreText_ = scoreText(starPoint);
        }
        if (starPointTxt->text != shownScoreText_) starPointTxt->text = shownScoreText_;
    }
    if (commenTxt && commenTxt->text != comment) commenTxt->text = comment;
}

} // namespace bl
