/*
 * Pins down how a World drives its objects and components: the order of hooks, activation, delayed
 * destruction, handles, cloning, calls by name, lookups, reparenting and scene loading. Many tests
 * attach a Recorder, whose hooks append tagged lines to a shared log, and compare that log or its
 * counters after advancing time. Destruction takes effect only as frames run, so tests look both
 * before and after a frame. Further small components change the tree or the World from inside a
 * hook, where such edits are hardest to handle.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/World.h"

using namespace engine;

namespace {
// Kept outside the components so that lines from onDisable and onDetach can still be read after
// their component is gone.
std::vector<std::string> gLog;

// Writes each hook as "tag.hook". The three update hooks log only their first call, so the log
// shows order and does not grow with the number of frames; the counters tell how often they ran.
class Recorder : public ComponentOf<Recorder> {
public:
    std::string tag = "r";
    SceneObject* target = nullptr;  // a reference into the own tree, remapped on clone
    int updates = 0, fixedUpdates = 0, lateUpdates = 0;

    std::string_view typeName() const override { return "Recorder"; }
    void onAttach() override {
        gLog.push_back(tag + ".attach");
        // Asks for the per-frame hooks once, at attach, so they are in place before the first
        // enable.
        enableUpdate();
        enableFixedUpdate();
        enableLateUpdate();
    }
    void onEnable() override { gLog.push_back(tag + ".enable"); }
    void onStart() override { gLog.push_back(tag + ".start"); }
    void fixedUpdate(float) override {
        if (fixedUpdates++ == 0) gLog.push_back(tag + ".fixed");
    }
    void update(float) override {
        if (updates++ == 0) gLog.push_back(tag + ".update");
    }
    void lateUpdate(float) override {
        if (lateUpdates++ == 0) gLog.push_back(tag + ".late");
    }
    void onDisable() override { gLog.push_back(tag + ".disable"); }
    void onDetach() override { gLog.push_back(tag + ".detach"); }
    // Without this the clone's target would still point at the object in the template's tree.
    void onCloned(const CloneMap& map) override { map.remap(target); }

    void Ping() { gLog.push_back(tag + ".Ping"); }
    void Add(int n) { gLog.push_back(tag + ".Add" + std::to_string(n)); }
    // These strings are the names that callOperation, sendMessage and invoke look up; a method not
    // listed here cannot be reached by name.
    static void RegisterOperations(Operations<Recorder>& ops) {
        ops.add("Ping", &Recorder::Ping);
        ops.add("Add", &Recorder::Add);
    }
};

// Gives each test its own World and an empty log, since gLog outlives the single test.
class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override { gLog.clear(); }
    World world;
};
}  // namespace

TEST_F(Lifecycle, HooksRunInDocumentedOrder) {
    SceneObject& o = world.createObject("o");
    o.addComponent<Recorder>();
    world.advanceFrame(0.02);  // exactly one physics step
    // Disable and detach are expected last, after the hooks of the first frame. The second frame
    // adds no update lines because only first calls are logged.
    o.destroy();
    world.advanceFrame(0.02);
    std::vector<std::string> expected = {"r.attach", "r.enable", "r.start", "r.fixed", "r.update",
                                         "r.late", "r.disable", "r.detach"};
    EXPECT_EQ(gLog, expected);
}

TEST_F(Lifecycle, InactiveObjectAttachesOnFirstActivation) {
    SceneObject& parent = world.createObject("parent");
    parent.setActive(false);
    SceneObject& child = parent.createChild("child");
    auto& r = child.addComponent<Recorder>();
    world.advanceFrame(1.0 / 60);
    // Even onAttach has not run: under an inactive parent a component waits for its first
    // activation.
    EXPECT_TRUE(gLog.empty());
    EXPECT_FALSE(child.activeInHierarchy());
    parent.setActive(true);
    EXPECT_TRUE(child.activeInHierarchy());
    world.advanceFrame(1.0 / 60);
    EXPECT_EQ(r.updates, 1);
    // Only the parent is switched off, yet the child's component is disabled and its update count
    // stops at 1.
    parent.setActive(false);
    world.advanceFrame(1.0 / 60);
    EXPECT_EQ(r.updates, 1);
    EXPECT_EQ(gLog.back(), "r.disable");
}

TEST_F(Lifecycle, DisabledComponentStartsWhenEnabled) {
    SceneObject& o = world.createObject("o");
    auto& r = o.addComponent<Recorder>();
    // Disabled before any frame ran, so onStart is still owed and must come in the first frame
    // after it is enabled again.
    r.setEnabled(false);
    world.advanceFrame(1.0 / 60);
    EXPECT_FALSE(r.started());
    r.setEnabled(true);
    world.advanceFrame(1.0 / 60);
    EXPECT_TRUE(r.started());
    EXPECT_EQ(r.updates, 1);
}

TEST_F(Lifecycle, ExecutionOrderDecidesUpdateOrder) {
    SceneObject& o = world.createObject("o");
    auto& late = o.addComponent<Recorder>();
    late.tag = "b";
    // The component added first gets the higher order and must update last, so order wins over the
    // sequence of adding.
    late.setExecutionOrder(100);
    auto& early = o.addComponent<Recorder>();
    early.tag = "a";
    // Drops the attach and enable lines, which were written under the default tag before the tags
    // were set.
    gLog.clear();
    world.advanceFrame(1.0 / 60);
    auto pos = [&](const std::string& s) { return std::find(gLog.begin(), gLog.end(), s) - gLog.begin(); };
    EXPECT_LT(pos("a.update"), pos("b.update"));
}

TEST_F(Lifecycle, DestroyWaitsForTheEndOfTheFrame) {
    SceneObject& o = world.createObject("o");
    Handle h = o.handle();
    o.destroy();
    // Until the frame ends, a destroyed object can still be reached through its handle.
    EXPECT_EQ(world.resolve(h), &o);
    world.advanceFrame(1.0 / 60);
    EXPECT_EQ(world.resolve(h), nullptr);
}

TEST_F(Lifecycle, DelayedDestroyUsesScaledTime) {
    SceneObject& o = world.createObject("o");
    Handle h = o.handle();
    // Only scaled time counts: 0.4 passes, the next second counts as 0 at time scale 0, and the
    // last 0.2 brings the sum to 0.6, past the 0.5 delay.
    o.destroy(0.5f);
    world.advance(0.4);
    EXPECT_NE(world.resolve(h), nullptr);
    world.time().setTimeScale(0);
    world.advance(1.0);
    EXPECT_NE(world.resolve(h), nullptr);
    world.time().setTimeScale(1);
    world.advance(0.2);
    EXPECT_EQ(world.resolve(h), nullptr);
}

TEST_F(Lifecycle, StaleHandleDoesNotResolveToReusedSlot) {
    SceneObject& a = world.createObject("a");
    Handle h = a.handle();
    a.destroy();
    world.advanceFrame(1.0 / 60);
    SceneObject& b = world.createObject("b");
    // Confirms that the slot really was reused; otherwise the next check would prove nothing. The
    // old handle must differ from the new one in more than its slot.
    EXPECT_EQ(b.handle().slot, h.slot);
    EXPECT_EQ(world.resolve(h), nullptr);
}

TEST_F(Lifecycle, InstantiateCopiesTreeAndRemapsReferences) {
    SceneObject& t = world.createTemplate("Coin");
    SceneObject& mesh = t.createChild("mesh");
    mesh.transform().setLocalPosition({0, 1, 0});
    auto& r = t.addComponent<Recorder>();
    r.tag = "coin";
    r.target = &mesh;
    world.advanceFrame(1.0 / 60);
    EXPECT_TRUE(gLog.empty()) << "templates never attach";

    SceneObject& parent = world.createObject("parent");
    parent.transform().setPosition({10, 0, 0});
    // The position is meant in world space: with the parent at x = 10, world x = 1 becomes local x
    // = -9.
    SceneObject& copy = world.instantiate(t, {&parent, {1, 2, 3}, Quat::identity(), true});
    EXPECT_EQ(copy.name(), "Coin(Clone)");
    EXPECT_EQ(copy.parent(), &parent);
    EXPECT_FLOAT_EQ(copy.transform().position().x, 1);
    EXPECT_FLOAT_EQ(copy.transform().localPosition().x, -9);
    auto* rc = copy.getComponent<Recorder>();
    ASSERT_NE(rc, nullptr);
    EXPECT_EQ(rc->tag, "coin");
    EXPECT_EQ(rc->target, copy.findChild("mesh"));
    // The tag is already "coin" at attach, so fields are copied before the hooks run.
    EXPECT_EQ(gLog.front(), "coin.attach");
    EXPECT_EQ(world.findTemplate("Coin"), &t);
}

TEST_F(Lifecycle, OperationsByNameAndMessages) {
    SceneObject& o = world.createObject("o");
    auto& r = o.addComponent<Recorder>();
    gLog.clear();
    EXPECT_TRUE(r.callOperation("Add", 3));
    // The text "7" is converted to the int that Add takes.
    EXPECT_TRUE(r.callOperation("Add", std::string("7")));
    EXPECT_FALSE(r.callOperation("Missing"));
    // The result is the number of components that received the message.
    EXPECT_EQ(o.sendMessage("Ping"), 1);
    EXPECT_EQ(gLog, (std::vector<std::string>{"r.Add3", "r.Add7", "r.Ping"}));
}

TEST_F(Lifecycle, FindersSearchDepthFirstPreOrder) {
    SceneObject& root = world.createObject("root");
    SceneObject& a = root.createChild("a");
    SceneObject& deep = a.createChild("x");
    root.createChild("x");
    // The walk goes root, a, a's child x, then root's own x, so the deeper one comes first.
    // findChild looks at direct children only and finds the other.
    EXPECT_EQ(root.findDescendant("x"), &deep);
    EXPECT_EQ(root.findChild("x"), root.child(1));
    EXPECT_EQ(world.find("x"), &deep);
    a.setActive(false);
    EXPECT_EQ(world.find("x"), root.child(1)) << "global find skips inactive objects";
}

TEST_F(Lifecycle, ReparentKeepsOrResetsWorldPlacement) {
    SceneObject& p = world.createObject("p");
    p.transform().setLocal({5, 0, 0}, Quat::euler(0, 90, 0), {2, 2, 2});
    SceneObject& o = world.createObject("o");
    o.transform().setPosition({1, 1, 1});
    o.setParent(&p, true);
    Vec3 w = o.transform().position();
    EXPECT_NEAR(w.x, 1, 1e-5);
    EXPECT_NEAR(w.y, 1, 1e-5);
    EXPECT_NEAR(w.z, 1, 1e-5);
    SceneObject& q = world.createObject("q");
    q.transform().setLocalPosition({1, 0, 0});
    q.setParent(&p, false);
    EXPECT_NEAR(q.transform().localPosition().x, 1, 1e-6);
    // Keeping the local (1, 0, 0) puts it under the parent's transform: scale 2 gives (2, 0, 0),
    // the 90 degree turn about y gives (0, 0, -2), and the parent's offset changes only x.
    EXPECT_NEAR(q.transform().position().z, -2, 1e-5);
}

TEST_F(Lifecycle, SceneLoadKeepsMarkedRoots) {
    SceneObject& pool = world.createObject("pool");
    // Only marked roots survive the load; the unmarked "loading" object has to be gone after the
    // next frame.
    pool.setKeepOnSceneLoad(true);
    Handle poolHandle = pool.handle();
    Handle gone = world.createObject("loading").handle();
    bool built = false;
    world.registerScene("Main", [&](World& w) {
        built = true;
        w.createObject("main");
    });
    world.loadScene("Main");
    world.advanceFrame(1.0 / 60);
    EXPECT_TRUE(built);
    EXPECT_NE(world.resolve(poolHandle), nullptr);
    EXPECT_EQ(world.resolve(gone), nullptr);
    EXPECT_EQ(world.activeSceneName(), "Main");
}

namespace {
// Moves its own object to the top of the scene as soon as it is enabled, as a
// pickup pulled out of its segment by a magnet does.
class LeaveParentOnEnable : public ComponentOf<LeaveParentOnEnable> {
public:
    std::string_view typeName() const override { return "LeaveParentOnEnable"; }
    // Changes the parent's child list while the parent is still walking it to switch its children
    // on.
    void onEnable() override { object().setParent(nullptr, true); }
};

// Runs `edit` from its first update.
class EditInUpdate : public ComponentOf<EditInUpdate> {
public:
    std::function<void()> edit;
    std::string_view typeName() const override { return "EditInUpdate"; }
    void onAttach() override { enableUpdate(); }
    void update(float) override {
        // Empties the field before calling, so the edit runs once and cannot start itself again
        // from a nested update.
        if (auto e = std::exchange(edit, nullptr)) e();
    }
};

// Empty systems, as only their types matter: FastPhysics tests lookup through a base, Sound is an
// unrelated type.
struct Physics : System {};
struct FastPhysics : Physics {};
struct Sound : System {};
}  // namespace

TEST_F(Lifecycle, ChildLeavingItsParentOnEnableDoesNotHideItsSiblings) {
    SceneObject& segment = world.createObject("segment");
    segment.setActive(false);
    // The child that leaves is the first one, so removing it at once would shift both siblings
    // down a place in the middle of the walk.
    SceneObject& pulled = segment.createChild("pulled");
    pulled.addComponent<LeaveParentOnEnable>();
    SceneObject& next = segment.createChild("next");
    SceneObject& last = segment.createChild("last");
    segment.setActive(true);
    EXPECT_TRUE(next.activeInHierarchy()) << "the walk skipped the sibling after the one that moved";
    EXPECT_TRUE(last.activeInHierarchy());
    EXPECT_EQ(pulled.parent(), nullptr) << "the move happens once the walk is over";
    EXPECT_TRUE(pulled.activeInHierarchy());
    EXPECT_EQ(segment.childCount(), 2u);
}

TEST_F(Lifecycle, ClearAndNestedFramesAreRefusedDuringAFrame) {
    SceneObject& o = world.createObject("o");
    Handle kept = o.handle();
    auto& editor = o.addComponent<EditInUpdate>();
    LogCapture log;
    int framesBefore = -1, framesInside = -1;
    // Runs inside the outer frame's update. Both calls must return without effect and leave a
    // message in the log.
    editor.edit = [&] {
        framesBefore = static_cast<int>(world.time().frameCount());
        world.advanceFrame(1.0 / 60);
        world.clear();
        framesInside = static_cast<int>(world.time().frameCount());
    };
    world.advanceFrame(1.0 / 60);
    EXPECT_EQ(framesInside, framesBefore) << "no frame ran inside a frame";
    EXPECT_EQ(world.resolve(kept), &o) << "nothing was destroyed under the running update";
    EXPECT_NE(log.text().find("World::clear called during a frame is refused"), std::string::npos) << log.text();
    EXPECT_NE(log.text().find("World::advanceFrame called during a frame is refused"), std::string::npos);
    world.clear();
    EXPECT_EQ(world.resolve(kept), nullptr) << "outside a frame clear works";
}

TEST_F(Lifecycle, SystemsAreFoundByTypeAlsoWhenAddedAfterAMiss) {
    EXPECT_EQ(world.system<Physics>(), nullptr);
    Sound& sound = world.addSystem<Sound>();
    // Asks again after an unrelated system was added. A miss may be remembered only until a
    // matching system arrives, as the next lines show.
    EXPECT_EQ(world.system<Physics>(), nullptr);
    FastPhysics& physics = world.addSystem<FastPhysics>();
    EXPECT_EQ(world.system<Physics>(), &physics) << "a derived system answers for its base";
    EXPECT_EQ(world.system<FastPhysics>(), &physics);
    EXPECT_EQ(world.system<Sound>(), &sound);
    World other;
    EXPECT_EQ(other.system<Physics>(), nullptr) << "each World remembers its own";
}

namespace {
// A plain interface with no tie to components, so finding it depends on the type of the object
// that implements it.
struct Progress {
    virtual ~Progress() = default;
    virtual float done() const = 0;
};
class Loader : public ComponentOf<Loader>, public Progress {
public:
    std::string_view typeName() const override { return "Loader"; }
    float done() const override { return 0.5f; }
};
}  // namespace

TEST_F(Lifecycle, ComponentsAreFoundByAnInterfaceTheyImplementUntilRemoved) {
    SceneObject& o = world.createObject("o");
    o.addComponent<Recorder>();
    EXPECT_EQ(o.getComponent<Progress>(), nullptr);
    Loader& loader = o.addComponent<Loader>();
    // Progress is Loader's second base and may sit at another address than the component itself,
    // so the lookup has to return the converted pointer.
    EXPECT_EQ(o.getComponent<Progress>(), static_cast<Progress*>(&loader));
    o.removeComponent(loader);
    // The removal is checked after a frame, when the interface must no longer be found.
    world.advanceFrame(1.0 / 60);
    EXPECT_EQ(o.getComponent<Progress>(), nullptr);
}

TEST_F(Lifecycle, NamesThatReachNoReceiverAreLoggedAsErrors) {
    SceneObject& o = world.createObject("box");
    auto& r = o.addComponent<Recorder>();
    {
        // Names that do reach a receiver must log nothing. The scope ends this capture before the
        // second one begins.
        LogCapture quiet;
        EXPECT_TRUE(o.receives("Ping"));
        EXPECT_EQ(o.sendMessage("Ping"), 1);
        // Even with a delay of 0 the call does not run on the spot; it is still pending in the
        // next line.
        r.invoke("Ping", 0);
        EXPECT_TRUE(r.isInvoking("Ping"));
        EXPECT_EQ(quiet.text(), "");
    }
    LogCapture log;
    EXPECT_FALSE(o.receives("Pong"));
    EXPECT_EQ(o.sendMessage("Pong"), 0);
    // An unknown name is refused when it is scheduled, so nothing is left pending.
    r.invoke("Pong", 0);
    EXPECT_FALSE(r.isInvoking("Pong"));
    EXPECT_NE(log.text().find("'box': no component has the operation 'Pong'"), std::string::npos) << log.text();
    EXPECT_NE(log.text().find("Recorder: no operation 'Pong' to call later"), std::string::npos) << log.text();
}
