#include "platform/navigation/NavigationWorld.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "platform/scene/Engine.h"
#include "platform/scene/Log.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/scene/Quat.h"
#include "platform/scene/Scene.h"

namespace bl {

namespace {

constexpr unsigned short kWalkFlag = 1; // every walkable polygon; the query filter needs some flag set
constexpr int kQueryNodes = 2048;
constexpr int kMaxPathPolys = 1024;
constexpr int kMaxStraightPath = 256;
constexpr int kFirstCrowdCapacity = 64;
constexpr float kFirstCrowdRadius = 1.0f;
// A transform further than this from where the world last put it was moved by game code.
constexpr float kMovedByHandSq = 1e-3f * 1e-3f;
// Below this speed an agent keeps its heading.
constexpr float kTurnSpeed = 0.1f;
// Braking never slows an agent below this, so that a tiny acceleration cannot stall it short of the goal.
constexpr float kCreepSpeed = 0.2f;
// A holding agent pushed this far has its remaining distance measured again.
constexpr float kRemeasureDistance = 0.01f;
// How far past the radii of two agents a standing one looks for others that may walk into it within
// one sub-step: twice the way the fastest agent goes in one, and at least this.
constexpr float kStandingReach = 0.25f;
// A standing agent at rest through this many crowd updates in a row may be left out of the next ones.
constexpr int kRestUpdates = 2;
// Moving less than this in an update counts as standing still.
constexpr float kStillSq = 1e-5f * 1e-5f;
// Buckets of the grid the sleep pass files moving agents in (a power of two).
constexpr int kSleepBuckets = 256;

using HeightfieldPtr = std::unique_ptr<rcHeightfield, decltype(&rcFreeHeightField)>;
using CompactPtr = std::unique_ptr<rcCompactHeightfield, decltype(&rcFreeCompactHeightfield)>;
using ContoursPtr = std::unique_ptr<rcContourSet, decltype(&rcFreeContourSet)>;
using PolyMeshPtr = std::unique_ptr<rcPolyMesh, decltype(&rcFreePolyMesh)>;
using DetailPtr = std::unique_ptr<rcPolyMeshDetail, decltype(&rcFreePolyMeshDetail)>;
using NavMeshPtr = std::unique_ptr<dtNavMesh, decltype(&dtFreeNavMesh)>;
using QueryPtr = std::unique_ptr<dtNavMeshQuery, decltype(&dtFreeNavMeshQuery)>;
using CrowdPtr = std::unique_ptr<dtCrowd, decltype(&dtFreeCrowd)>;

// Hands Recast's warnings and errors to the engine's log.
class RecastLog : public rcContext {
public:
    explicit RecastLog(Log& log) : rcContext(true), log_(log) { enableTimer(false); }

protected:
    void doLog(const rcLogCategory category, const char* msg, const int len) override {
        std::string text = "navigation: " + std::string(msg, static_cast<std::size_t>(std::max(len, 0)));
        if (category == RC_LOG_ERROR) log_.error(text);
        else if (category == RC_LOG_WARNING) log_.warning(text);
    }

private:
    Log& log_;
};

Vec3 toVec(const float* p) { return {p[0], p[1], p[2]}; }

// An obstacle's footprint on the floor (a convex polygon in x and z, y unused) and its height range.
struct Footprint {
    std::vector<float> verts;
    float ymin = 0, ymax = 0;
};

float cross2(Vec3 o, Vec3 a, Vec3 b) { return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x); }

// Convex hull of the corners seen from above (monotone chain).
Footprint footprintOf(const std::array<Vec3, 8>& corners) {
    std::vector<Vec3> pts(corners.begin(), corners.end());
    std::sort(pts.begin(), pts.end(), [](Vec3 a, Vec3 b) { return a.x < b.x || (a.x == b.x && a.z < b.z); });
    std::vector<Vec3> hull(2 * pts.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && cross2(hull[k - 2], hull[k - 1], pts[i]) <= 1e-9f) --k;
        hull[k++] = pts[i];
    }
    for (std::size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross2(hull[k - 2], hull[k - 1], pts[i - 1]) <= 1e-9f) --k;
        hull[k++] = pts[i - 1];
    }
    hull.resize(k > 0 ? k - 1 : 0);
    Footprint f;
    f.ymin = std::numeric_limits<float>::max();
    f.ymax = std::numeric_limits<float>::lowest();
    for (Vec3 c : corners) {
        f.ymin = std::min(f.ymin, c.y);
        f.ymax = std::max(f.ymax, c.y);
    }
    for (Vec3 h : hull) f.verts.insert(f.verts.end(), {h.x, 0.0f, h.z});
    return f;
}

// The faces of a box as corner quads (corner index bits: 1 = +x, 2 = +y, 4 = +z).
constexpr std::array<std::array<int, 4>, 6> kBoxFaces{{
    {0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6},
}};

// Appends a box's triangles, each wound so that its normal points out of the box (Recast reads the
// slope from the winding). Faces of no area (a floor of no thickness) are left out.
void appendBox(const std::array<Vec3, 8>& corners, std::vector<float>& verts, std::vector<int>& tris) {
    Vec3 middle{};
    for (Vec3 c : corners) middle += c * 0.125f;
    const int base = static_cast<int>(verts.size() / 3);
    for (Vec3 c : corners) verts.insert(verts.end(), {c.x, c.y, c.z});
    for (const auto& face : kBoxFaces) {
        const std::array<std::array<int, 3>, 2> halves{{{face[0], face[1], face[2]}, {face[0], face[2], face[3]}}};
        for (auto tri : halves) {
            Vec3 a = corners[static_cast<std::size_t>(tri[0])];
            Vec3 b = corners[static_cast<std::size_t>(tri[1])];
            Vec3 c = corners[static_cast<std::size_t>(tri[2])];
            Vec3 n = Vec3::cross(b - a, c - a);
            if (n.sqrLength() < 1e-10f) continue;
            if (Vec3::dot(n, (a + b + c) / 3.0f - middle) < 0) std::swap(tri[1], tri[2]);
            tris.insert(tris.end(), {base + tri[0], base + tri[1], base + tri[2]});
        }
    }
}

float pathLength(Vec3 from, const float* points, int count) {
    float total = 0;
    Vec3 at = from;
    for (int i = 0; i < count; ++i) {
        Vec3 p = toVec(points + 3 * i);
        total += Vec3::distance(at, p);
        at = p;
    }
    return total;
}

} // namespace

struct NavigationWorld::Detour {
    NavMeshPtr mesh{nullptr, &dtFreeNavMesh};
    QueryPtr query{nullptr, &dtFreeNavMeshQuery};
    CrowdPtr crowd{nullptr, &dtFreeCrowd};
    dtQueryFilter filter;
    int polygons = 0;
    int crowdCapacity = 0;
    float crowdRadius = 0;
    std::vector<dtPolyRef> polys = std::vector<dtPolyRef>(kMaxPathPolys);
    std::vector<float> straight = std::vector<float>(3 * kMaxStraightPath);

    bool nearest(Vec3 p, Vec3 extents, dtPolyRef& ref, Vec3& out) const {
        const float centre[3] = {p.x, p.y, p.z};
        const float half[3] = {extents.x, extents.y, extents.z};
        float pt[3] = {p.x, p.y, p.z};
        ref = 0;
        if (dtStatusFailed(query->findNearestPoly(centre, half, &filter, &ref, pt)) || ref == 0) return false;
        out = toVec(pt);
        return true;
    }
};

NavigationWorld::NavigationWorld(Scene& scene) : scene_(&scene) {}

NavigationWorld::~NavigationWorld() {
    for (auto* a : agents_) {
        a->world_ = nullptr;
        a->crowdIndex_ = -1;
    }
}

NavigationWorld& NavigationWorld::of(Scene& scene) {
    if (auto* world = scene.system<NavigationWorld>()) return *world;
    auto made = std::make_unique<NavigationWorld>(scene);
    NavigationWorld& world = *made;
    scene.addSystem(std::move(made));
    return world;
}

void NavigationWorld::setSettings(const Settings& settings) {
    settings_ = settings;
    stale_ = true;
}

void NavigationWorld::rebake() { bake(); }

bool NavigationWorld::ensureBaked() {
    if (stale_) bake();
    return detour_ && detour_->mesh;
}

bool NavigationWorld::hasMesh() { return ensureBaked(); }

int NavigationWorld::polygonCount() { return ensureBaked() ? detour_->polygons : 0; }

void NavigationWorld::bake() {
    stale_ = false;
    for (auto* a : agents_) leave(*a);
    detour_.reset();
    Log& log = scene_->engine().log();
    const Settings& s = settings_;

    // Walkable boxes become triangles; obstacle boxes become footprints cut out of the floor later.
    std::vector<float> verts;
    std::vector<int> tris;
    std::vector<Footprint> obstacles;
    float bmin[3] = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                     std::numeric_limits<float>::max()};
    float bmax[3] = {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest(),
                     std::numeric_limits<float>::lowest()};
    for (auto* surface : scene_->findComponents<NavMeshSurface>()) {
        const auto corners = surface->worldCorners();
        if (!surface->walkable) {
            Footprint f = footprintOf(corners);
            if (f.verts.size() >= 9) obstacles.push_back(std::move(f));
            continue;
        }
        appendBox(corners, verts, tris);
        for (Vec3 c : corners) {
            const float p[3] = {c.x, c.y, c.z};
            rcVmin(bmin, p);
            rcVmax(bmax, p);
        }
    }
    if (tris.empty()) {
        if (!agents_.empty()) log.warning("navigation: no walkable surface, agents stand still");
        return;
    }

    const float cs = std::max(s.cellSize, 0.01f);
    const float ch = std::max(s.cellHeight, 0.01f);
    rcConfig cfg{};
    cfg.cs = cs;
    cfg.ch = ch;
    cfg.walkableSlopeAngle = std::clamp(s.agentMaxSlope, 0.0f, 89.0f);
    cfg.walkableHeight = std::max(3, static_cast<int>(std::ceil(s.agentHeight / ch)));
    cfg.walkableClimb = std::max(0, static_cast<int>(std::floor(s.agentMaxClimb / ch)));
    cfg.walkableRadius = std::max(0, static_cast<int>(std::ceil(s.agentRadius / cs)));
    cfg.maxEdgeLen = std::max(0, static_cast<int>(s.maxEdgeLength / cs));
    cfg.maxSimplificationError = std::max(0.0f, s.maxEdgeError);
    cfg.minRegionArea = std::max(0, static_cast<int>(s.minRegionArea / (cs * cs)));
    cfg.mergeRegionArea = std::max(0, static_cast<int>(s.mergeRegionArea / (cs * cs)));
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.detailSampleDist = s.detailSampleDistance < 0.9f ? 0 : s.detailSampleDistance;
    cfg.detailSampleMaxError = std::max(0.0f, s.detailMaxError);
    // One cell of margin around the floors, and headroom above the highest.
    bmin[0] -= cs;
    bmin[1] -= ch;
    bmin[2] -= cs;
    bmax[0] += cs;
    bmax[1] += s.agentHeight;
    bmax[2] += cs;
    rcVcopy(cfg.bmin, bmin);
    rcVcopy(cfg.bmax, bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    RecastLog ctx(log);
    auto fail = [&](const char* step) { log.error(std::string("navigation: bake failed at ") + step); };

    HeightfieldPtr solid(rcAllocHeightfield(), &rcFreeHeightField);
    if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return fail("heightfield");
    const int vertCount = static_cast<int>(verts.size() / 3);
    const int triCount = static_cast<int>(tris.size() / 3);
    std::vector<unsigned char> areas(static_cast<std::size_t>(triCount), 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), vertCount, tris.data(), triCount, areas.data());
    if (!rcRasterizeTriangles(&ctx, verts.data(), vertCount, tris.data(), areas.data(), triCount, *solid,
                              cfg.walkableClimb))
        return fail("rasterising");
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    CompactPtr compact(rcAllocCompactHeightfield(), &rcFreeCompactHeightfield);
    if (!compact || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *compact))
        return fail("compact heightfield");
    solid.reset();
    // Obstacles go before the erosion, so the floor keeps the agent radius away from them as from walls.
    // An obstacle takes floor from an agent's height below its bottom (no walking under a low shelf)
    // up to its top, plus a voxel for the floor's rounding (a rug on the floor still counts).
    for (auto& o : obstacles)
        rcMarkConvexPolyArea(&ctx, o.verts.data(), static_cast<int>(o.verts.size() / 3), o.ymin - s.agentHeight,
                             o.ymax + ch, RC_NULL_AREA, *compact);
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *compact)) return fail("erosion");
    if (!rcBuildDistanceField(&ctx, *compact)) return fail("distance field");
    if (!rcBuildRegions(&ctx, *compact, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return fail("regions");

    ContoursPtr contours(rcAllocContourSet(), &rcFreeContourSet);
    if (!contours || !rcBuildContours(&ctx, *compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours))
        return fail("contours");
    PolyMeshPtr polyMesh(rcAllocPolyMesh(), &rcFreePolyMesh);
    if (!polyMesh || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *polyMesh)) return fail("polygons");
    DetailPtr detail(rcAllocPolyMeshDetail(), &rcFreePolyMeshDetail);
    if (!detail || !rcBuildPolyMeshDetail(&ctx, *polyMesh, *compact, cfg.detailSampleDist, cfg.detailSampleMaxError,
                                          *detail))
        return fail("detail mesh");
    if (polyMesh->npolys == 0) {
        log.warning("navigation: the walkable surfaces leave no floor wide enough for an agent");
        return;
    }
    for (int i = 0; i < polyMesh->npolys; ++i)
        polyMesh->flags[i] = polyMesh->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;

    dtNavMeshCreateParams params{};
    params.verts = polyMesh->verts;
    params.vertCount = polyMesh->nverts;
    params.polys = polyMesh->polys;
    params.polyAreas = polyMesh->areas;
    params.polyFlags = polyMesh->flags;
    params.polyCount = polyMesh->npolys;
    params.nvp = polyMesh->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    rcVcopy(params.bmin, polyMesh->bmin);
    rcVcopy(params.bmax, polyMesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return fail("mesh data (too many vertices for one tile?)");

    auto made = std::make_unique<Detour>();
    made->mesh.reset(dtAllocNavMesh());
    if (!made->mesh || dtStatusFailed(made->mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data); // the mesh owns the data only once its tile is in
        return fail("mesh");
    }
    made->query.reset(dtAllocNavMeshQuery());
    if (!made->query || dtStatusFailed(made->query->init(made->mesh.get(), kQueryNodes))) return fail("query");
    made->polygons = polyMesh->npolys;
    detour_ = std::move(made);
    log.info("navigation: baked " + std::to_string(detour_->polygons) + " polygons");

    // Destinations are projected onto the new floor; one that no longer has floor near is dropped.
    for (auto* a : agents_) {
        if (!a->hasDestination_) continue;
        dtPolyRef ref = 0;
        if (!detour_->nearest(a->requested_, settings_.searchExtents, ref, a->destination_)) {
            a->hasDestination_ = false;
            log.info("navigation: " + a->gameObject().name() + " lost its destination in a rebake");
        }
    }
    float radius = kFirstCrowdRadius;
    for (auto* a : agents_) radius = std::max(radius, a->radius);
    rebuildCrowd(std::max(kFirstCrowdCapacity, static_cast<int>(agents_.size()) * 2), radius);
    for (auto* a : agents_) join(*a);
}

void NavigationWorld::rebuildCrowd(int capacity, float maxRadius) {
    std::vector<NavMeshAgent*> members;
    for (auto* a : agents_)
        if (a->crowdIndex_ >= 0) members.push_back(a);
    for (auto* a : members) leave(*a);
    CrowdPtr crowd(dtAllocCrowd(), &dtFreeCrowd);
    if (!crowd || !crowd->init(capacity, maxRadius, detour_->mesh.get())) {
        scene_->engine().log().error("navigation: the crowd could not be made");
        detour_->crowd.reset();
        return;
    }
    detour_->crowd = std::move(crowd);
    detour_->crowdCapacity = capacity;
    detour_->crowdRadius = maxRadius;
    for (auto* a : members) join(*a);
}

bool NavigationWorld::join(NavMeshAgent& a) {
    a.written_ = a.transform().position();
    a.velocity_ = {};
    a.pathKnown_ = false;
    a.pathFailed_ = false;
    a.reachedGoal_ = false;
    a.drive_ = NavMeshAgent::Drive::Idle;
    a.asleep_ = false;
    a.stillUpdates_ = 0;
    if (!detour_ || !detour_->crowd || a.destroyed()) return false;
    dtPolyRef ref = 0;
    Vec3 at;
    if (!detour_->nearest(a.written_, settings_.searchExtents, ref, at)) return false; // off the mesh

    int members = 0;
    for (auto* other : agents_) members += other->crowdIndex_ >= 0;
    if (members >= detour_->crowdCapacity || a.radius > detour_->crowdRadius) {
        rebuildCrowd(std::max(detour_->crowdCapacity * 2, members + 1), std::max(detour_->crowdRadius, a.radius));
        if (!detour_->crowd) return false;
    }
    dtCrowdAgentParams params{};
    const float pos[3] = {at.x, at.y, at.z};
    a.crowdIndex_ = detour_->crowd->addAgent(pos, &params); // the real figures follow at once
    if (a.crowdIndex_ < 0) return false;
    sendParameters(a, a.speed);
    if (at != a.written_) {
        a.transform().setPosition(at);
        a.written_ = a.transform().position();
    }
    steer(a, true);
    return true;
}

void NavigationWorld::leave(NavMeshAgent& a) {
    if (a.crowdIndex_ >= 0 && detour_ && detour_->crowd) detour_->crowd->removeAgent(a.crowdIndex_);
    a.crowdIndex_ = -1;
    a.velocity_ = {};
    a.drive_ = NavMeshAgent::Drive::Idle;
    a.pathKnown_ = false;
    a.reachedGoal_ = false;
    a.asleep_ = false;
    a.stillUpdates_ = 0;
}

// How fast the agent may go now: its speed, less near the goal so that it can brake to a stop at
// its stopping distance (the crowd alone would overshoot at full speed).
float NavigationWorld::speedLimit(const NavMeshAgent& a) const {
    if (a.drive_ != NavMeshAgent::Drive::Seek || !a.pathKnown_) return a.speed;
    const float left = std::max(0.0f, a.remaining_ - a.stoppingDistance);
    const float braking = std::sqrt(2 * std::max(a.acceleration, 0.0f) * left);
    return std::min(a.speed, std::max(braking, kCreepSpeed));
}

void NavigationWorld::sendParameters(NavMeshAgent& a, float limit) {
    dtCrowdAgentParams p{};
    p.radius = std::max(a.radius, 0.01f);
    p.height = std::max(a.height, 0.01f);
    p.maxAcceleration = std::max(a.acceleration, 0.0f);
    p.maxSpeed = std::max(limit, 1e-3f); // never 0: avoidance divides by it
    p.collisionQueryRange = p.radius * 12;
    p.pathOptimizationRange = p.radius * 30;
    // No separation steering: it pushes from as far as the collision range and keeps agents queued
    // behind others short of their goals. Avoidance steers around others, and the crowd's collision
    // step still keeps any two agents from overlapping.
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_OPTIMIZE_VIS |
                    DT_CROWD_OPTIMIZE_TOPO;
    const bool standing = a.drive_ != NavMeshAgent::Drive::Seek;
    if (standing) {
        // A standing agent does not steer out of the way: walkers steer round it, and one that walks
        // into it pushes it aside. It needs to know only of those close enough to touch it.
        p.updateFlags = 0;
        p.collisionQueryRange = standingRange(a);
    }
    p.obstacleAvoidanceType = 0;
    p.queryFilterType = 0;
    p.userData = &a;
    wake(a);
    detour_->crowd->updateAgentParameters(a.crowdIndex_, &p);
    a.sentLimit_ = limit;
    a.sentAcceleration_ = a.acceleration;
    a.sentRadius_ = a.radius;
    a.sentHeight_ = a.height;
    a.sentStanding_ = standing;
    a.sentRange_ = p.collisionQueryRange;
}

// A standing agent's neighbour range: as far as the widest agent's centre may be when it could touch
// it after one sub-step.
float NavigationWorld::standingRange(const NavMeshAgent& a) const {
    const float widest = std::max(widest_, a.radius);
    const float fastest = std::max(fastest_, a.speed);
    return std::max(a.radius, 0.01f) + widest +
           std::max(kStandingReach, 2 * fastest * static_cast<float>(kMaxSubstep));
}

// Gives the crowd the move that the agent's state asks for; `replan` plans the way again even when
// the agent is already walking.
void NavigationWorld::steer(NavMeshAgent& a, bool replan) {
    if (a.crowdIndex_ < 0) return;
    dtCrowd& crowd = *detour_->crowd;
    using Drive = NavMeshAgent::Drive;
    if (a.hasDestination_ && !a.isStopped && !a.reachedGoal_) {
        if (a.drive_ == Drive::Seek && !replan) return;
        wake(a);
        dtPolyRef ref = 0;
        Vec3 at;
        const Vec3 tight{0.1f, 0.5f, 0.1f};
        const float target[3] = {a.destination_.x, a.destination_.y, a.destination_.z};
        if (!detour_->nearest(a.destination_, tight, ref, at) || !crowd.requestMoveTarget(a.crowdIndex_, ref, target)) {
            a.pathFailed_ = true;
            a.drive_ = Drive::Idle;
            crowd.resetMoveTarget(a.crowdIndex_);
            return;
        }
        a.drive_ = Drive::Seek;
    } else if (a.hasDestination_) {
        if (a.drive_ == Drive::Hold) return;
        wake(a);
        // The crowd drops the corridor of an agent held by velocity: measure while it is there.
        if (a.pathKnown_ && crowd.getAgent(a.crowdIndex_)->targetState == DT_CROWDAGENT_TARGET_VALID) {
            a.remaining_ = measureAlongCorridor(a);
            a.measuredAt_ = toVec(crowd.getAgent(a.crowdIndex_)->npos);
        }
        const float still[3] = {0, 0, 0};
        crowd.requestMoveVelocity(a.crowdIndex_, still);
        a.drive_ = Drive::Hold;
    } else if (a.drive_ != Drive::Idle) {
        wake(a);
        crowd.resetMoveTarget(a.crowdIndex_);
        a.drive_ = Drive::Idle;
    }
}

void NavigationWorld::addAgent(NavMeshAgent& a) {
    if (std::find(agents_.begin(), agents_.end(), &a) == agents_.end()) agents_.push_back(&a);
    a.world_ = this;
    if (!stale_) join(a);
    else a.written_ = a.transform().position();
}

void NavigationWorld::removeAgent(NavMeshAgent& a) {
    leave(a);
    std::erase(agents_, &a);
    a.world_ = nullptr;
}

void NavigationWorld::retarget(NavMeshAgent& a) {
    ensureBaked();
    a.pathKnown_ = false;
    a.pathFailed_ = false;
    a.reachedGoal_ = false;
    if (a.crowdIndex_ < 0) join(a);
    else steer(a, true);
}

void NavigationWorld::warpAgent(NavMeshAgent& a, Vec3 position) {
    ensureBaked();
    leave(a);
    a.transform().setPosition(position);
    join(a);
}

void NavigationWorld::resetAgent(NavMeshAgent& a) { steer(a, false); }

bool NavigationWorld::nearestPoint(Vec3 p, Vec3& out) {
    dtPolyRef ref = 0;
    return ensureBaked() && detour_->nearest(p, settings_.searchExtents, ref, out);
}

bool NavigationWorld::samplePosition(Vec3 near, float maxDistance, Vec3& out) {
    if (maxDistance < 0 || !ensureBaked()) return false;
    dtPolyRef ref = 0;
    Vec3 at;
    if (!detour_->nearest(near, {maxDistance, maxDistance, maxDistance}, ref, at)) return false;
    if (Vec3::distance(at, near) > maxDistance + 1e-4f) return false;
    out = at;
    return true;
}

std::vector<Vec3> NavigationWorld::findPath(Vec3 from, Vec3 to) {
    if (!ensureBaked()) return {};
    Detour& d = *detour_;
    dtPolyRef startRef = 0, endRef = 0;
    Vec3 start, end;
    const Vec3 extents = settings_.searchExtents;
    if (!d.nearest(from, extents, startRef, start) || !d.nearest(to, extents, endRef, end))
        return {};
    const float startPos[3] = {start.x, start.y, start.z};
    const float endPos[3] = {end.x, end.y, end.z};
    int count = 0;
    if (dtStatusFailed(d.query->findPath(startRef, endRef, startPos, endPos, &d.filter, d.polys.data(), &count,
                                         kMaxPathPolys)) ||
        count == 0 || d.polys[static_cast<std::size_t>(count - 1)] != endRef)
        return {};
    int points = 0;
    if (dtStatusFailed(d.query->findStraightPath(startPos, endPos, d.polys.data(), count, d.straight.data(), nullptr,
                                                 nullptr, &points, kMaxStraightPath)))
        return {};
    std::vector<Vec3> out;
    out.reserve(static_cast<std::size_t>(points));
    for (int i = 0; i < points; ++i) out.push_back(toVec(d.straight.data() + 3 * i));
    return out;
}

float NavigationWorld::measureAlongCorridor(const NavMeshAgent& a) {
    const dtCrowdAgent* ca = detour_->crowd->getAgent(a.crowdIndex_);
    const Vec3 pos = toVec(ca->npos);
    // The crowd's next corners already end at the goal when it is near: no search needed.
    if (ca->targetState == DT_CROWDAGENT_TARGET_VALID && ca->ncorners > 0 &&
        (ca->cornerFlags[ca->ncorners - 1] & DT_STRAIGHTPATH_END))
        return pathLength(pos, ca->cornerVerts, ca->ncorners);
    const dtPathCorridor& corridor = ca->corridor;
    int points = 0;
    if (corridor.getPathCount() == 0 ||
        dtStatusFailed(detour_->query->findStraightPath(ca->npos, corridor.getTarget(), corridor.getPath(),
                                                        corridor.getPathCount(), detour_->straight.data(), nullptr,
                                                        nullptr, &points, kMaxStraightPath)))
        return Vec3::distance(pos, toVec(corridor.getTarget()));
    return pathLength(pos, detour_->straight.data(), points);
}

// For a holding agent, whose corridor the crowd has cut down to the polygon it stands on.
float NavigationWorld::measureByQuery(const NavMeshAgent& a) {
    Detour& d = *detour_;
    const dtCrowdAgent* ca = d.crowd->getAgent(a.crowdIndex_);
    const dtPolyRef startRef = ca->corridor.getFirstPoly();
    dtPolyRef endRef = 0;
    Vec3 end;
    if (!startRef || !d.nearest(a.destination_, {0.1f, 0.5f, 0.1f}, endRef, end)) return a.remaining_;
    const float endPos[3] = {end.x, end.y, end.z};
    int count = 0, points = 0;
    if (dtStatusFailed(d.query->findPath(startRef, endRef, ca->npos, endPos, &d.filter, d.polys.data(), &count,
                                         kMaxPathPolys)) ||
        count == 0 ||
        dtStatusFailed(d.query->findStraightPath(ca->npos, endPos, d.polys.data(), count, d.straight.data(), nullptr,
                                                 nullptr, &points, kMaxStraightPath)))
        return a.remaining_;
    return pathLength(toVec(ca->npos), d.straight.data(), points);
}

void NavigationWorld::readBack(NavMeshAgent& a, float dt) {
    const dtCrowdAgent* ca = detour_->crowd->getAgent(a.crowdIndex_);
    Transform& t = a.transform();
    const Vec3 pos = toVec(ca->npos);
    a.velocity_ = toVec(ca->vel);
    if (pos != a.written_) {
        t.setPosition(pos);
        a.written_ = t.position();
    }
    const Vec3 flat{a.velocity_.x, 0, a.velocity_.z};
    if (flat.length() > kTurnSpeed && a.angularSpeed > 0) {
        const Quat now = t.rotation();
        const Quat want = Quat::lookRotation(flat);
        const float angle = Quat::angle(now, want);
        const float turn = a.angularSpeed * dt;
        if (angle > 1e-3f) t.setRotation(angle <= turn ? want : Quat::slerp(now, want, turn / angle));
    }

    if (a.drive_ == NavMeshAgent::Drive::Seek) {
        if (ca->targetState == DT_CROWDAGENT_TARGET_VALID) a.pathKnown_ = true;
        else if (ca->targetState == DT_CROWDAGENT_TARGET_FAILED) a.pathFailed_ = true;
    }
    if (!a.pathKnown_) return;
    const float stopAt = a.stoppingDistance + kArrivalSlack;
    if (a.drive_ == NavMeshAgent::Drive::Seek) {
        if (ca->targetState != DT_CROWDAGENT_TARGET_VALID) return; // a replan in flight: keep the last figure
        a.remaining_ = measureAlongCorridor(a);
        a.measuredAt_ = pos;
        if (a.remaining_ <= stopAt) {
            // Braking brought it in slowly: stand at once rather than drift past.
            a.reachedGoal_ = true;
            dtCrowdAgent* e = detour_->crowd->getEditableAgent(a.crowdIndex_);
            dtVset(e->vel, 0, 0, 0);
            dtVset(e->nvel, 0, 0, 0);
            dtVset(e->dvel, 0, 0, 0);
            a.velocity_ = {};
            steer(a, false);
        }
    } else if (a.drive_ == NavMeshAgent::Drive::Hold) {
        if (Vec3::distance(pos, a.measuredAt_) > kRemeasureDistance) {
            a.remaining_ = measureByQuery(a);
            a.measuredAt_ = pos;
        }
        if (a.reachedGoal_ && a.remaining_ > stopAt + a.radius) {
            // Pushed well away from the goal by others: walk back.
            a.reachedGoal_ = false;
            steer(a, true);
        }
    }
}

void NavigationWorld::wake(NavMeshAgent& a) {
    a.stillUpdates_ = 0;
    if (!a.asleep_) return;
    a.asleep_ = false;
    if (dtCrowdAgent* ca = detour_->crowd->getEditableAgent(a.crowdIndex_)) ca->state = DT_CROWDAGENT_STATE_WALKING;
}

// Before a crowd update: standing agents that stood at rest through the last updates, with no agent
// in their neighbour range that moved in the last one (or was just placed, sent or changed by game
// code), are marked out of this update; sleeping ones with such an agent now in range are marked back
// in. The crowd skips agents not in its walking state yet still lists them as neighbours of others,
// so walkers keep steering round them. A standing agent's update with only agents at rest around it
// leaves it where it is, so leaving it out changes nothing.
void NavigationWorld::settle() {
    dtCrowd& crowd = *detour_->crowd;
    movers_.clear();
    moverAt_.clear();
    resting_.clear();
    float reach = 0;
    for (auto* a : agents_) {
        if (a->crowdIndex_ < 0 || a->destroyed()) continue;
        const dtCrowdAgent* ca = crowd.getAgent(a->crowdIndex_);
        if (!a->asleep_ && a->stillUpdates_ == 0) {
            movers_.push_back(a);
            moverAt_.push_back(toVec(ca->npos));
        } else if (a->asleep_ || a->stillUpdates_ >= kRestUpdates) {
            resting_.push_back(a);
            reach = std::max(reach, ca->params.collisionQueryRange);
        }
    }
    if (resting_.empty()) return;

    // The movers filed in a grid of cells `reach` wide: a resting agent's range spans at most the
    // cells next to its own.
    const float cell = std::max(reach, 0.1f);
    const auto cellOf = [cell](float v) { return static_cast<int>(std::floor(v / cell)); };
    const auto bucket = [](int x, int z) {
        return static_cast<std::size_t>((static_cast<unsigned>(x) * 73856093u ^ static_cast<unsigned>(z) * 19349663u) &
                                        (kSleepBuckets - 1));
    };
    buckets_.assign(kSleepBuckets, -1);
    chain_.resize(movers_.size());
    for (std::size_t i = 0; i < movers_.size(); ++i) {
        const std::size_t b = bucket(cellOf(moverAt_[i].x), cellOf(moverAt_[i].z));
        chain_[i] = buckets_[b];
        buckets_[b] = static_cast<int>(i);
    }
    for (auto* a : resting_) {
        dtCrowdAgent* ca = crowd.getEditableAgent(a->crowdIndex_);
        const Vec3 at = toVec(ca->npos);
        const float rangeSq = ca->params.collisionQueryRange * ca->params.collisionQueryRange;
        const int cx = cellOf(at.x), cz = cellOf(at.z);
        bool disturbed = false;
        for (int dx = -1; dx <= 1 && !disturbed; ++dx)
            for (int dz = -1; dz <= 1 && !disturbed; ++dz)
                for (int i = buckets_[bucket(cx + dx, cz + dz)]; i >= 0 && !disturbed; i = chain_[static_cast<std::size_t>(i)]) {
                    const Vec3 d = moverAt_[static_cast<std::size_t>(i)] - at;
                    disturbed = d.x * d.x + d.z * d.z <= rangeSq;
                }
        if (disturbed) {
            if (a->asleep_) {
                // Back in, counted at rest already: it has not moved.
                wake(*a);
                a->stillUpdates_ = kRestUpdates;
            }
        } else if (!a->asleep_) {
            a->asleep_ = true;
            ca->state = DT_CROWDAGENT_STATE_INVALID;
        }
    }
}

void NavigationWorld::frameStep(double dt) {
    if (!ensureBaked() || !detour_->crowd || dt <= 0) return;
    // What game code changed since the last step. A copy: joining may rebuild the crowd.
    const std::vector<NavMeshAgent*> agents = agents_;
    widest_ = fastest_ = 0;
    for (auto* a : agents) {
        widest_ = std::max(widest_, a->radius);
        fastest_ = std::max(fastest_, a->speed);
    }
    for (auto* a : agents) {
        if (a->destroyed()) continue;
        if ((a->transform().position() - a->written_).sqrLength() > kMovedByHandSq) {
            // Moved by hand (or an agent off the mesh was moved): a warp.
            leave(*a);
            join(*a);
            continue;
        }
        if (a->crowdIndex_ < 0) continue;
        if (a->radius > detour_->crowdRadius) {
            rebuildCrowd(detour_->crowdCapacity, a->radius);
            if (!detour_->crowd) return;
            continue;
        }
        steer(*a, false);
        const float limit = speedLimit(*a);
        if (limit != a->sentLimit_ || a->acceleration != a->sentAcceleration_ || a->radius != a->sentRadius_ ||
            a->height != a->sentHeight_ || (a->drive_ != NavMeshAgent::Drive::Seek) != a->sentStanding_ ||
            (a->sentStanding_ && standingRange(*a) != a->sentRange_))
            sendParameters(*a, limit);
    }
    const int steps = std::max(1, static_cast<int>(std::ceil(dt / kMaxSubstep - 1e-9)));
    const float step = static_cast<float>(dt / steps);
    dtCrowd& crowd = *detour_->crowd;
    for (int i = 0; i < steps; ++i) {
        if (settings_.restStanding) settle();
        for (auto* a : agents_)
            if (a->crowdIndex_ >= 0 && !a->asleep_) a->before_ = toVec(crowd.getAgent(a->crowdIndex_)->npos);
        crowd.update(step, nullptr);
        // Who stood at rest through this update (walking agents never count).
        for (auto* a : agents_) {
            if (a->crowdIndex_ < 0 || a->asleep_ || a->destroyed()) continue;
            const dtCrowdAgent* ca = crowd.getAgent(a->crowdIndex_);
            const bool still = a->drive_ != NavMeshAgent::Drive::Seek && ca->state == DT_CROWDAGENT_STATE_WALKING &&
                               dtVlenSqr(ca->vel) == 0 && dtVlenSqr(ca->dvel) == 0 &&
                               (toVec(ca->npos) - a->before_).sqrLength() <= kStillSq;
            a->stillUpdates_ = still ? std::min(a->stillUpdates_ + 1, kRestUpdates) : 0;
        }
    }
    for (auto* a : agents_)
        if (a->crowdIndex_ >= 0 && !a->destroyed()) readBack(*a, static_cast<float>(dt));
}

} // namespace bl
