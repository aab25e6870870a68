/*
 * Registers the concrete physics components one by one; a new class needs its own add() here to
 * join them.
 */
#include "platform/physics/PhysicsComponents.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/ConeTwistJoint.h"
#include "platform/physics/HingeJoint.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace bl {

void registerPhysicsComponents(ComponentRegistry& registry) {
    registry.add<BoxCollider>();
    registry.add<SphereCollider>();
    registry.add<CapsuleCollider>();
    registry.add<MeshCollider>();
    registry.add<Rigidbody>();
    registry.add<CharacterController>();
    // Joint itself is not added: it is the shared base, and buildJoint picks the constraint by
    // testing for these two classes.
    registry.add<HingeJoint>();
    registry.add<ConeTwistJoint>();
}

} // namespace bl
