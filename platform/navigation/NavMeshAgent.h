#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Vec3.h"

namespace bl {

class NavigationWorld;

// Walks its object over the scene's navigation mesh, among the other agents.
//
// The object's position is the agent's feet: the scene's NavigationWorld places it on the mesh,
// moves it each frame on scaled time and turns it toward its motion at `angularSpeed`. Moving the
// object's transform by hand counts as a warp. While the component is disabled or its object is
// inactive the agent leaves the crowd and stands still; it keeps its destination and walks on when
// enabled again. Speed, acceleration, radius and height may change at any time and apply from the
// next frame. The mesh is baked for the world's agent radius and height; a wider agent may brush
// obstacles.
class NavMeshAgent : public Component {
    BL_COMPONENT(NavMeshAgent)
public:
    float speed = 3.5f;          // metres per second at most
    float angularSpeed = 120;    // degrees per second
    float acceleration = 8;      // metres per second per second
    float stoppingDistance = 0;  // stops once this close to the destination, measured along the path
    float radius = 0.3f;         // keeps this far from other agents
    float height = 1.8f;
    bool isStopped = false;      // holds still, keeping the destination and the path

    // Walks to the point of the mesh nearest `target` (within the world's search box; see
    // NavigationWorld::Settings). False, keeping the old destination, when no point of the mesh is near.
    // When the destination cannot be reached the agent walks to the reachable point closest to it.
    bool setDestination(Vec3 target);
    // Moves the agent to the point of the mesh nearest `position` at once (or right there, off the mesh,
    // when none is near); a destination it had is walked to from the new place.
    void warp(Vec3 position);
    // Forgets the destination; the agent slows down and stands.
    void resetPath();

    bool hasDestination() const { return hasDestination_; }
    // The point of the mesh that the agent walks to; its own position when it has no destination.
    Vec3 destination() const;
    // A destination was asked for and the way to it is not known yet (it is planned in the next
    // frame step that runs on unpaused time).
    bool pathPending() const;
    bool hasPath() const;
    // Along the path to the destination: 0 without a destination, infinity while the path is pending
    // or the agent is off the crowd (disabled, or where no mesh is).
    float remainingDistance() const;
    // No path pending and the destination within stoppingDistance (with a little slack); the agent then
    // stands, and stays arrived when nudged by others unless pushed beyond its radius. An agent without
    // a destination has nothing left to walk and counts as arrived.
    bool arrived() const;
    Vec3 velocity() const { return velocity_; }
    // The agent stands on the mesh as a member of the crowd.
    bool onMesh() const { return crowdIndex_ >= 0; }
    // Standing at rest, it is left out of the crowd's update until something near moves (see
    // NavigationWorld); it still counts as on the mesh.
    bool resting() const { return asleep_; }

    void onEnable() override;
    void onDisable() override;

private:
    friend class NavigationWorld;
    enum class Drive : unsigned char { Idle, Seek, Hold };

    NavigationWorld* world_ = nullptr; // set while the agent is live
    int crowdIndex_ = -1;
    bool hasDestination_ = false;
    Vec3 requested_{};   // as asked; projected again after a rebake
    Vec3 destination_{}; // on the mesh
    bool pathKnown_ = false;
    bool pathFailed_ = false; // the crowd could not plan a way
    bool reachedGoal_ = false;
    Drive drive_ = Drive::Idle;
    float remaining_ = 0;
    Vec3 measuredAt_{};  // where remaining_ was measured
    Vec3 velocity_{};
    Vec3 written_{};     // where the world last put the transform; anything else is a warp
    // The movement figures the crowd was last given (the speed limit includes braking).
    float sentLimit_ = 0, sentAcceleration_ = 0, sentRadius_ = 0, sentHeight_ = 0;
    bool sentStanding_ = false;
    float sentRange_ = 0;
    // Left out of the crowd's update while it stands at rest with no one moving near.
    bool asleep_ = false;
    int stillUpdates_ = 0; // crowd updates in a row it stood at rest through
    Vec3 before_{};        // its place in the crowd before the last update
};

} // namespace bl
