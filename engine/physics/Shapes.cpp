/*
 * Builds Bullet shapes for boxes, spheres, capsules and convex hulls, and estimates the volume of
 * a finished shape. Sizes go through Extent first, so NaN, infinities and negative scales become
 * numbers Bullet can take. Boxes and hulls also get a margin fitted to their size, while spheres
 * and capsules have their radius as margin. The caller owns each returned shape.
 */
#include "engine/physics/Shapes.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <LinearMath/btConvexHullComputer.h>

#include "engine/physics/BulletMath.h"

namespace engine::shapes {
namespace {

// Bullet's usual margin; smaller shapes get a margin in proportion so the outline survives.
constexpr float kMargin = 0.04f;
// Gives a flat or zero-sized box some thickness, which also keeps its margin above zero.
constexpr float kMinHalfExtent = 1e-4f;
// A hull is never shrunk by more than this share of its inner radius to make room for the margin.
constexpr float kHullShrinkClamp = 0.25f;

}  // namespace

float Extent(float value) { return std::isfinite(value) ? std::fabs(value) : 0.0f; }

Vector3 Extent(Vector3 value) { return {Extent(value.x), Extent(value.y), Extent(value.z)}; }

// The margin is at most half the thinnest half extent, leaving a core inside it: a half extent of
// 0.02 gets 0.01, while anything from 0.08 up gets the full 0.04.
std::unique_ptr<btCollisionShape> Box(Vector3 halfExtents) {
    const Vector3 half = glm::max(Extent(halfExtents), Vector3(kMinHalfExtent));
    auto box = std::make_unique<btBoxShape>(ToBullet(half));
    // btBoxShape keeps its outline when the margin changes: the core shrinks by the margin.
    box->setMargin(std::min(kMargin, 0.5f * std::min({half.x, half.y, half.z})));
    return box;
}

std::unique_ptr<btCollisionShape> Sphere(float radius) { return std::make_unique<btSphereShape>(Extent(radius)); }

// Bullet's capsule height leaves out the caps, so both radii are taken off. Radius 0.5 and height
// 2 give a cylinder of 1; height 0.6 gives 0, a sphere.
std::unique_ptr<btCollisionShape> Capsule(float radius, float height, int axis) {
    const float r = Extent(radius);
    const float cylinder = std::max(0.0f, Extent(height) - 2 * r);
    if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
    if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
    // Any axis other than 0 or 2 ends up here as y.
    return std::make_unique<btCapsuleShape>(r, cylinder);
}

std::unique_ptr<btCollisionShape> Hull(const std::vector<Vector3>& given) {
    std::vector<Vector3> points;
    // One NaN or infinite point would spoil the whole hull, so such points are left out
    // beforehand.
    std::copy_if(given.begin(), given.end(), std::back_inserter(points),
                 [](Vector3 p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); });
    if (points.empty()) return std::make_unique<btCompoundShape>();
    btConvexHullComputer computer;
    // The hull is shrunk by the margin Bullet adds back around it.
    const btScalar shrunk = computer.compute(&points[0].x, sizeof(Vector3), static_cast<int>(points.size()), kMargin,
                                             kHullShrinkClamp);
    auto hull = std::make_unique<btConvexHullShape>();
    // With no vertices or a negative shrink there is no usable shrunken hull. The finite points
    // are then taken as they are, with margin 0 because no room was made for one.
    if (computer.vertices.size() == 0 || shrunk < 0) {
        for (const Vector3& p : points) hull->addPoint(ToBullet(p), false);
        hull->recalcLocalAabb();
        hull->setMargin(0);
        return hull;
    }
    // Passing false puts off the bounds update for each point, so recalcLocalAabb must follow the
    // loop.
    for (int i = 0; i < computer.vertices.size(); ++i) hull->addPoint(computer.vertices[i], false);
    hull->recalcLocalAabb();
    // The margin has to equal the shrink really achieved, not kMargin: an inner radius of 0.08
    // allows only 0.02.
    hull->setMargin(shrunk);
    return hull;
}

float Volume(const btCollisionShape& shape) {
    constexpr float kPi = 3.14159265358979f;
    switch (shape.getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE: {
            const float r = static_cast<const btSphereShape&>(shape).getRadius();
            return 4.0f / 3.0f * kPi * r * r * r;
        }
        case CAPSULE_SHAPE_PROXYTYPE: {
            // The x and z capsules derive from btCapsuleShape, so the cast holds for all three
            // axes. The half height covers the cylinder alone; the last term adds both caps as one
            // sphere.
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            const float r = capsule.getRadius();
            return kPi * r * r * (2 * capsule.getHalfHeight() + 4.0f / 3.0f * r);
        }
        // The bounding box is exact for a box but an upper estimate for a hull. Clamping each side
        // stops two inverted sides from multiplying into a positive volume.
        default: {
            btVector3 lo, hi;
            shape.getAabb(btTransform::getIdentity(), lo, hi);
            const btVector3 size = hi - lo;
            return std::max(0.0f, size.x()) * std::max(0.0f, size.y()) * std::max(0.0f, size.z());
        }
    }
}

}  // namespace engine::shapes
