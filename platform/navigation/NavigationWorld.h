#pragma once
#include <memory>
#include <vector>

#include "platform/scene/SceneSystem.h"
#include "platform/scene/Vec3.h"

namespace bl {

class Scene;
class NavMeshAgent;

// The navigation mesh of one scene and the crowd of agents that walk on it.
//
// The mesh is a single tile baked from every active NavMeshSurface: walkable boxes are voxelised,
// obstacle boxes are cut out of the floor under them, the floor is shrunk by the agent radius so that
// an agent's centre may go anywhere on it, and what is left becomes convex polygons. It is baked the
// first time it is needed after the scene went live (the first agent that asks, or the first frame
// step) and again when it is next needed after going stale: a surface was enabled or disabled, the
// settings changed. rebake() bakes at once, for surfaces that moved or changed their fields. A bake
// places every agent anew and plans its way again.
//
// Each frame step first takes in what game code changed (destinations, isStopped, speeds, transforms
// moved by hand), then moves the crowd on scaled time, in sub-steps of at most kMaxSubstep seconds so
// that a fast-forwarded frame cannot cut corners, and writes the agents' positions and headings to
// their transforms. While the time scale is 0 nothing moves and no path is planned.
//
// Agents that stand (arrived, held by isStopped, or without a destination) do not steer out of the
// way of others: walkers steer round them, and one that comes onto them pushes them aside. They cost
// next to nothing while they stay at rest: after two crowd updates without moving, with no moving agent
// near enough to touch them within a sub-step, they are left out of the crowd's update, where they
// would only have computed that they stay put. Walkers still see them and steer round them. The first
// update after a moving agent comes that near, or after game code gives them a destination, a warp or
// new figures, takes them in again, so they make room and walk on as if never left out.
class NavigationWorld : public SceneSystem {
public:
    // Bake settings. Horizontal sizes are in metres; the voxel sizes bound how closely the mesh
    // follows the boxes (a wall edge may move by up to one cell).
    struct Settings {
        float cellSize = 0.15f;            // horizontal voxel: the default agent radius is two cells
        float cellHeight = 0.1f;           // vertical voxel
        float agentRadius = 0.3f;          // the floor keeps this far from edges and obstacles
        float agentHeight = 1.8f;          // headroom needed under obstacles and upper floors
        float agentMaxClimb = 0.3f;        // steps up to this high are walked over
        float agentMaxSlope = 45;          // degrees
        float minRegionArea = 1.5f;        // square metres: smaller islands of floor are dropped
        float mergeRegionArea = 9;         // square metres: smaller regions join a neighbour
        float maxEdgeLength = 12;          // longer outline edges are split
        float maxEdgeError = 1.3f;         // cells an outline may stray from the voxels
        float detailSampleDistance = 0.9f; // between height samples of the surface detail
        float detailMaxError = 0.1f;       // the detail surface may stray this far from the voxels
        // Half size of the box around a point inside which the mesh counts as near it: destinations,
        // warps and agents placed at bake time look for the mesh in it.
        Vec3 searchExtents{2, 2, 2};
        // Standing agents at rest are left out of the crowd's update (off: every agent is updated
        // every frame, to compare).
        bool restStanding = true;
    };

    // Within this of its stopping distance (along the path) an agent has arrived: it stops and holds.
    // Nudged by a neighbour it still counts as arrived, until pushed further than its radius, when it
    // walks back.
    static constexpr float kArrivalSlack = 0.05f;
    static constexpr double kMaxSubstep = 0.05;

    explicit NavigationWorld(Scene& scene);
    ~NavigationWorld() override;
    NavigationWorld(const NavigationWorld&) = delete;
    NavigationWorld& operator=(const NavigationWorld&) = delete;

    // The scene's world, made on first use.
    static NavigationWorld& of(Scene& scene);

    const Settings& settings() const { return settings_; }
    void setSettings(const Settings& settings);

    void markStale() { stale_ = true; }
    void rebake();
    // Bakes if needed. False when no walkable surface gave any floor.
    bool hasMesh();
    int polygonCount();

    // The point of the mesh nearest `near`, if one lies within `maxDistance` of it.
    bool samplePosition(Vec3 near, float maxDistance, Vec3& out);
    // The corners of the shortest way over the mesh, from the mesh point nearest `from` to the one
    // nearest `to` (each searched within settings().searchExtents). Empty when either has no mesh
    // near or `to` cannot be reached from `from`.
    std::vector<Vec3> findPath(Vec3 from, Vec3 to);
    // The point of the mesh nearest `p` within settings().searchExtents.
    bool nearestPoint(Vec3 p, Vec3& out);

    void frameStep(double dt) override;

private:
    friend class NavMeshAgent;
    struct Detour; // the mesh, its query and the crowd (kept out of this header)

    void addAgent(NavMeshAgent& agent);
    void removeAgent(NavMeshAgent& agent);
    void retarget(NavMeshAgent& agent);
    void warpAgent(NavMeshAgent& agent, Vec3 position);
    void resetAgent(NavMeshAgent& agent);

    bool ensureBaked();
    void bake();
    bool join(NavMeshAgent& agent);
    void leave(NavMeshAgent& agent);
    void steer(NavMeshAgent& agent, bool replan);
    void rebuildCrowd(int capacity, float maxRadius);
    void sendParameters(NavMeshAgent& agent, float speedLimit);
    float speedLimit(const NavMeshAgent& agent) const;
    void readBack(NavMeshAgent& agent, float dt);
    float measureAlongCorridor(const NavMeshAgent& agent);
    float measureByQuery(const NavMeshAgent& agent);
    float standingRange(const NavMeshAgent& agent) const;
    void settle();
    void wake(NavMeshAgent& agent);

    Scene* scene_;
    Settings settings_;
    std::unique_ptr<Detour> detour_;
    std::vector<NavMeshAgent*> agents_; // live agents, in the order they went live
    bool stale_ = true;
    float widest_ = 0, fastest_ = 0; // the largest radius and speed among the agents, this frame
    // Scratch lists of the crowd's sleep pass, kept to spare allocations each update.
    std::vector<NavMeshAgent*> movers_, resting_;
    std::vector<Vec3> moverAt_;
    std::vector<int> buckets_, chain_;
};

} // namespace bl
