/*
 * Once a frame, advances the noise scroller and writes its noise to the object's local pose, as
 * the data's target selects; without data it leaves the pose alone.
 */
#include "player/CameraBreathing.h"

#include "platform/scene/Engine.h"
#include "platform/scene/Transform.h"
#include "platform/scene/TypeBuilder.h"
#include "player/PerlinNoiseData.h"

namespace bl {

BL_DEFINE_TYPE(CameraBreathing)

void CameraBreathing::describe(TypeBuilder<CameraBreathing>& t) {
    t.field("data", &CameraBreathing::data);
    t.field("x", &CameraBreathing::x);
    t.field("y", &CameraBreathing::y);
    t.field("z", &CameraBreathing::z);
}

void CameraBreathing::awake() { scroller_ = PerlinNoiseScroller(data, engine().random()); }

void CameraBreathing::lateUpdate() {
    if (!data) return;
    // Handed over each frame so that a change of `data` after awake takes effect.
    scroller_.m_data = data;
    scroller_.UpdateNoise(static_cast<float>(engine().time().deltaTime));
    const Vec3 noise = scroller_.m_noise;
    // Noise replaces a flagged axis rather than adding to it; an unflagged axis keeps its current
    // value.
    auto mix = [&](Vec3 current) {
        return Vec3{x ? noise.x : current.x, y ? noise.y : current.y, z ? noise.z : current.z};
    };
    using Target = PerlinNoiseData::TransformTarget;
    if (data->transformTarget == Target::Position || data->transformTarget == Target::Both)
        transform().setLocalPosition(mix(transform().localPosition()));
    if (data->transformTarget == Target::Rotation || data->transformTarget == Target::Both)
        transform().setLocalEulerAngles(mix(transform().localEulerAngles()));
}

} // namespace bl
