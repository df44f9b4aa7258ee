#pragma once
// A headless world with a physics service and helpers to build small scenes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace physics_test {

using namespace engine;

// Records every contact hook call on its object as "kind:otherName".
class ContactLog : public ComponentOf<ContactLog> {
public:
    std::vector<std::string> calls;
    std::vector<ContactPoint> lastEnterPoints;
    Vec3 lastEnterLocal;  // the last point of the last enter, in this collider's local space at that moment
    int stays = 0;
    std::string_view typeName() const override { return "ContactLog"; }
    void onCollisionEnter(const Collision& c) override {
        calls.push_back("enter:" + c.object().name());
        lastEnterPoints.assign(c.contacts.begin(), c.contacts.end());
        if (c.hasContacts()) lastEnterLocal = c.thisCollider->worldToLocal(c.lastContact().point);
    }
    void onCollisionStay(const Collision&) override { ++stays; }
    void onCollisionExit(const Collision& c) override { calls.push_back("exit:" + c.object().name()); }
    void onTriggerEnter(Collider& other) override { calls.push_back("tenter:" + other.object().name()); }
    void onTriggerExit(Collider& other) override { calls.push_back("texit:" + other.object().name()); }
    int count(const std::string& call) const {
        int n = 0;
        for (auto& c : calls) n += c == call;
        return n;
    }
};

class PhysicsFixture : public ::testing::Test {
protected:
    World world;
    PhysicsWorld& physics = world.addSystem<PhysicsWorld>();

    SceneObject& box(const std::string& name, Vec3 position, Vec3 size, bool trigger = false, SceneObject* parent = nullptr) {
        SceneObject& o = world.createObject(name, parent);
        o.transform().setPosition(position);
        auto& c = o.addComponent<BoxCollider>();
        c.setSize(size);
        c.setTrigger(trigger);
        return o;
    }
    // A body on `name` whose collider sits on a child "collider", as a player character is built.
    SceneObject& bodyWithChildBox(const std::string& name, Vec3 position, Vec3 size, bool gravity = false) {
        SceneObject& o = world.createObject(name);
        o.transform().setPosition(position);
        auto& rb = o.addComponent<RigidBody>();
        rb.setUseGravity(gravity);
        rb.setConstraints(RigidBody::FreezeRotation | RigidBody::FreezePositionZ);
        box("collider", {0, 0, 0}, size, false, &o).transform().setLocalPosition({0, 0, 0});
        o.addComponent<ContactLog>();
        return o;
    }
    void frames(int n, int fps = 60) {
        for (int i = 0; i < n; ++i) world.advanceFrame(1.0 / fps);
    }
};

}  // namespace physics_test
