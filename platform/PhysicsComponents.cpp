/*
 * Adds the four collider types, then the rigid body and the character controller, to the component
 * registry that the caller passes in, and keeps no state of its own.
 */
#include "platform/PhysicsComponents.h"

#include "platform/BoxCollider.h"
#include "platform/CapsuleCollider.h"
#include "platform/CharacterController.h"
#include "platform/ComponentRegistry.h"
#include "platform/MeshCollider.h"
#include "platform/Rigidbody.h"
#include "platform/SphereCollider.h"

namespace bl {

void registerPhysicsComponents(ComponentRegistry& registry) {
    registry.add<BoxCollider>();
    registry.add<SphereCollider>();
    registry.add<CapsuleCollider>();
    registry.add<MeshCollider>();
    registry.add<Rigidbody>();
    registry.add<CharacterController>();
}

} // namespace bl
