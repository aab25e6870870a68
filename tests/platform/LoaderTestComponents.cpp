/*
 * Makes three component classes usable by name: their describe functions map field names to
 * members, the Probe hooks write log lines that tests can read, and a single registration call
 * hands the classes to a registry.
 */
#include "tests/platform/LoaderTestComponents.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TypeBuilder.h"

namespace bl::loadertest {

BL_DEFINE_TYPE(Marker)
void Marker::describe(TypeBuilder<Marker>& t) { t.field("color", &Marker::color); }

// &RedMarker::color names an inherited member, so its type is std::string Marker::*. The
// static_cast in describe turns it into the RedMarker member pointer that a TypeBuilder<RedMarker>
// works with.
BL_DEFINE_TYPE(RedMarker)
// A subclass lists the fields it inherits itself.
void RedMarker::describe(TypeBuilder<RedMarker>& t) { t.field("color", static_cast<std::string RedMarker::*>(&RedMarker::color)); }

BL_DEFINE_TYPE(Probe)
void Probe::describe(TypeBuilder<Probe>& t) {
    t.field("flag", &Probe::flag)
        .field("count", &Probe::count)
        .field("speed", &Probe::speed)
        .field("label", &Probe::label)
        .field("offset", &Probe::offset)
        .field("turn", &Probe::turn)
        .field("tint", &Probe::tint)
        .field("target", &Probe::target)
        .field("peer", &Probe::peer)
        .field("marker", &Probe::marker)
        .field("spawnable", &Probe::spawnable)
        .field("counts", &Probe::counts)
        .field("targets", &Probe::targets)
        .field("link", &Probe::link);
}

void Probe::awake() {
    // The reference is tested before its path is read, so an unset peer is logged as "none".
    engine().log().info("probe awake " + gameObject().path() + " peer=" + (peer ? peer->gameObject().path() : "none"));
}
void Probe::start() { engine().log().info("probe start " + gameObject().path()); }
void Probe::onDestroy() { engine().log().info("probe destroy " + gameObject().path()); }

void registerLoaderTestComponents(ComponentRegistry& registry) {
    registry.add<Probe>();
    registry.add<Marker>();
    registry.add<RedMarker>();
}

} // namespace bl::loadertest
