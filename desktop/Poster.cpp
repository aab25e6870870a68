/*
 * Puts the picture chosen by posterNumber on the front face by setting its material's texture. Two
 * parallel tables, one of members and one of names, serve both the registration and the choice.
 * Setting posterNumber alone changes nothing on the wall until ChangePoster is called.
 */
#include "desktop/Poster.h"

#include <array>

#include "platform/render/MeshRenderer.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(Poster)

namespace {

// Pointers to members, so one table serves every poster; entry 0 is poster1.
constexpr std::array<std::string Poster::*, 10> kPictures{&Poster::poster1, &Poster::poster2, &Poster::poster3,
                                                          &Poster::poster4, &Poster::poster5, &Poster::poster6,
                                                          &Poster::poster7, &Poster::poster8, &Poster::poster9,
                                                          &Poster::poster10};
// Must keep the order and length of kPictures, as describe pairs the two by index.
constexpr std::array<const char*, 10> kPictureNames{"poster1", "poster2", "poster3", "poster4", "poster5",
                                                    "poster6", "poster7", "poster8", "poster9", "poster10"};

} // namespace

void Poster::describe(TypeBuilder<Poster>& t) {
    t.field("posterNumber", &Poster::posterNumber);
    for (std::size_t i = 0; i < kPictures.size(); ++i) t.field(kPictureNames[i], kPictures[i]);
    t.field("frontPoster", &Poster::frontPoster);
    t.operation("ChangePoster", &Poster::ChangePoster);
}

void Poster::ChangePoster() {
    // This range test also guards the table lookup below.
    if (!frontPoster || posterNumber < 1 || posterNumber > 10) return;
    // Numbers start at 1 and the table at 0: posterNumber 3 reads entry 2, poster3.
    frontPoster->material.texture = this->*kPictures[static_cast<std::size_t>(posterNumber - 1)];
}

} // namespace bl
