/*
 * Holds a track catalogue against its layout rules and collects each breach as a line of text,
 * going on after a fault so that one run reports as many as it can. ValidateTrack builds a Checker
 * for a single run, which goes through the kinds, then the segments with their placed objects and
 * substitutes, then the scenes. Extent and InsideSolid do the box geometry, while LaneGrid tells
 * which lanes are clear and how they connect. Kind lookups are dereferenced directly, so placed
 * objects must name kinds that exist; unknown segment codes are reported instead.
 */
#include "track/TrackValidator.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "platform/math/Quat.h"
#include "track/LaneGrid.h"

namespace content {
namespace {

// Slack for float rounding, shared by the centring of a part and the lane position of an object.
constexpr float kLaneTolerance = 0.01f;

struct Span {
    float low = 0, high = 0;  // extent of a part along one axis, after its rotation
};

// Extent along x, y or z of a unit box scaled by `size` and turned by `euler`.
Span Extent(const ShapePart& p, int axis) {
    engine::Quat q = engine::Quat::euler(p.euler);
    // Starts inside out, so the first corner sets both ends.
    Span s{1e9f, -1e9f};
    // The three low bits of `corner` pick the sign on x, y and z: corner 5 (binary 101) is +x, -y,
    // +z.
    for (int corner = 0; corner < 8; ++corner) {
        engine::Vec3 c{(corner & 1 ? 0.5f : -0.5f) * p.size.x, (corner & 2 ? 0.5f : -0.5f) * p.size.y,
                       (corner & 4 ? 0.5f : -0.5f) * p.size.z};
        // Turned about the part's own centre first, then moved. The result is in the frame of the
        // kind; where an object of that kind stands is not included.
        engine::Vec3 w = q.rotate(c) + p.position;
        float v = axis == 0 ? w.x : axis == 1 ? w.y : w.z;
        s.low = std::min(s.low, v);
        s.high = std::max(s.high, v);
    }
    return s;
}

// Keeps references to the catalogue and its rules, so both must outlive it. Run hands the fault
// list away, which makes a Checker good for one run.
class Checker {
public:
    explicit Checker(const TrackCatalogue& c) : cat_(c), rules_(c.rules) {}

    void Fault(const SourcePlace& at, const std::string& message) {
        faults_.push_back(fmt::format("{}:{}: {}", at.file, at.line, message));
    }
    std::vector<std::string> Run();

private:
    void CheckKinds();
    void CheckObject(const SegmentSpec& s, const PlacedObject& o, const PlacedObject* owner);
    void CheckSegment(const SegmentSpec& s);
    void CheckPassage(const SegmentSpec& s, bool withContent, const char* what);
    void CheckScenes();
    void CheckScene(size_t index, const SceneSpec& scene);
    bool InsideSolid(const SegmentSpec& s, const PlacedObject* skip, engine::Vec3 at);

    const TrackCatalogue& cat_;
    const TrackRules& rules_;
    std::vector<std::string> faults_;
};

void Checker::CheckKinds() {
    float jumpTop = rules_.jumpNormalHeight - rules_.jumpMargin;
    for (const auto& [name, kind] : cat_.kinds) {
        for (const ShapePart& p : kind.parts) {
            if (p.collider != ColliderKind::solid || kind.role != KindRole::barrier) continue;
            if (p.shape != ShapeKind::box) Fault(kind.place, fmt::format("{}: obstacle part '{}' must collide as a box", name, p.name));
            // Measured after the rotation, so a turned part is judged by the room it really takes:
            // a box 1 wide and 1 deep, turned 45 degrees about y, counts as 1.41 wide.
            Span x = Extent(p, 0), y = Extent(p, 1);
            // The middle of the extent must be at x 0 of the kind: a part from -0.9 to 1.1 has its
            // middle at 0.1 and is reported.
            if (std::fabs(0.5f * (x.low + x.high)) > kLaneTolerance)
                Fault(kind.place, fmt::format("{}: part '{}' is not centred on its lane (x {:.2f})", name, p.name, 0.5f * (x.low + x.high)));
            if (x.high - x.low > rules_.laneSpacing)
                Fault(kind.place, fmt::format("{}: part '{}' is wider than one lane", name, p.name));
            if (kind.pass == PassRule::jump && y.high > jumpTop)
                Fault(kind.place, fmt::format("{}: top at {:.2f} is above the jump limit {:.2f}", name, y.high, jumpTop));
            // Both bounds are excluded: the underside has to be above a rolled hero yet below the
            // top of a standing one, or rolling would not be both possible and needed. This holds
            // for each solid part of the kind.
            if (kind.pass == PassRule::roll && (y.low <= rules_.rolledHeight || y.low >= rules_.standingHeight))
                Fault(kind.place, fmt::format("{}: clearance {:.2f} must lie between the rolled height {:.2f} and the standing "
                                              "height {:.2f}", name, y.low, rules_.rolledHeight, rules_.standingHeight));
        }
        // Asked once per kind, outside the part loop, so a barrier with no parts is caught too.
        // CheckObject uses the length to find the leading edge of a moving obstacle.
        if (kind.role == KindRole::barrier && kind.length <= 0)
            Fault(kind.place, fmt::format("{}: an obstacle needs a length", name));
    }
}

// `skip`: the object a substitute stands in for, which is then not there.
bool Checker::InsideSolid(const SegmentSpec& s, const PlacedObject* skip, engine::Vec3 at) {
    for (const PlacedObject& o : s.objects) {
        // Compared by address, so `skip` takes effect when it points at an element of s.objects.
        if (&o == skip) continue;
        const KindSpec& k = *cat_.kind(o.kind);
        for (const ShapePart& p : k.parts) {
            if (p.collider != ColliderKind::solid) continue;
            // In the part's own frame the box is axis-aligned, turned or not.
            engine::Vec3 l = engine::Quat::euler(p.euler).inverse().rotate(at - engine::Vec3{o.x, o.y, o.z} - p.position);
            // Strict on all three axes, so a point exactly on a face counts as outside: with a
            // height of 2, a local y of 1 is not inside.
            if (std::fabs(l.x) < 0.5f * p.size.x && std::fabs(l.y) < 0.5f * p.size.y && std::fabs(l.z) < 0.5f * p.size.z)
                return true;
        }
    }
    return false;
}

// `owner` is the object that `o` stands in for, or null for an object placed directly in the
// segment.
void Checker::CheckObject(const SegmentSpec& s, const PlacedObject& o, const PlacedObject* owner) {
    const KindSpec& k = *cat_.kind(o.kind);
    // The segment is centred on z 0: a length of 60 allows z from -30 to 30, ends included.
    float half = 0.5f * s.lengthTerrain;
    if (o.z < -half || o.z > half) Fault(o.place, fmt::format("z {} lies outside the segment (+-{})", o.z, half));
    // Compares x with the nearest multiple of the lane spacing. With a spacing of 2, x 2.3 rounds
    // to the lane at 2 and is 0.3 off, which is a fault.
    if (k.role == KindRole::barrier && std::fabs(o.x - rules_.laneSpacing * std::round(o.x / rules_.laneSpacing)) > kLaneTolerance)
        Fault(o.place, fmt::format("obstacle '{}' stands off its lane centre (x {})", o.kind, o.x));
    for (const ShapePart& p : k.parts) {
        // The flags belong to the kind, so a kind that is no wall leaves the loop at its first
        // part.
        if (!k.barrier.isWallLeft && !k.barrier.isWallRight) break;
        // The absolute value lets one pair of limits serve the left and right walls.
        float x = std::fabs(o.x + p.position.x);
        if (x < rules_.laneSpacing + rules_.wallLaneGap || x > rules_.wallMaxX)
            Fault(o.place, fmt::format("wall part '{}' at |x| {:.2f} must lie {}..{} from the centre", p.name, x,
                                       rules_.laneSpacing + rules_.wallLaneGap, rules_.wallMaxX));
    }
    // A speed given on the placed object takes precedence over that of its kind.
    float speed = o.speedMove.value_or(k.speedMove);
    // A negative speed moves towards -z. The leading edge, less the distance covered, must not
    // pass the segment's start: with half 30, z 0, length 4 and a reach of 20 it ends at -22 and
    // passes; a reach of 30 gives -32 and a fault.
    if (speed < 0 && o.z - 0.5f * k.length - MovingReach(cat_.tuning, speed, 100) < -half)
        Fault(o.place, fmt::format("moving '{}' would leave its segment before it meets the hero; place it further ahead",
                                   o.kind));
    if (k.role == KindRole::item)
        for (int i = 0; i < o.count; ++i) {
            // Pickup i stands i spacings after the first: 5 pickups spaced 1.5 apart cover 6
            // units. In an arc each is also raised by the jump height at that distance.
            float dz = o.spacing * static_cast<float>(i);
            engine::Vec3 at{o.x, o.y + (o.arc ? rules_.JumpHeightAt(dz) : 0), o.z + dz};
            // The owner is left out because a substitute may stand where the replaced obstacle
            // was. The first bad pickup ends the loop, so one line of pickups gives one such
            // fault.
            if (InsideSolid(s, owner, at)) {
                Fault(o.place, fmt::format("pickup '{}' at z {:.1f} lies inside an obstacle", o.kind, at.z));
                break;
            }
            if (at.z > half) {
                Fault(o.place, fmt::format("coin line runs past the segment end (z {:.1f})", at.z));
                break;
            }
        }
    // Substitutes obey the same rules, with this object as the one they replace.
    for (const PlacedObject& other : o.other) CheckObject(s, other, &o);
}

void Checker::CheckPassage(const SegmentSpec& s, bool withContent, const char* what) {
    LaneGrid grid(cat_, s, withContent);
    std::set<int> entry = grid.EntryLanes(), exits = grid.ExitLanes();
    if (entry.size() != 3 || exits.size() != 3)
        Fault(s.place, fmt::format("{}: every lane must be clear for {} units at both ends", what, rules_.edgeClear));
    // Lanes blocked at the entry are not tried here; the check above has already reported them.
    for (int lane : entry)
        if (grid.Reachable(lane).empty())
            Fault(s.place, fmt::format("{}: no passable way through from lane {}", what, lane));
}

void Checker::CheckSegment(const SegmentSpec& s) {
    for (const PlacedObject& o : s.objects) CheckObject(s, o, nullptr);
    CheckPassage(s, true, "with all content shown");
    for (const std::string& alt : s.listTerrainRan) {
        const SegmentSpec* a = cat_.segment(alt);
        if (!a) {
            Fault(s.place, fmt::format("alternative '{}' has no segment file", alt));
            continue;
        }
        // An alternative can take this segment's place, so the same lanes must be open at both
        // ends or the neighbouring segments would no longer fit.
        LaneGrid mine(cat_, s, true), theirs(cat_, *a, true);
        if (mine.EntryLanes() != theirs.EntryLanes() || mine.ExitLanes() != theirs.ExitLanes())
            Fault(s.place, fmt::format("alternative '{}' does not share this segment's entry and exit", alt));
    }
    if (s.supportMenu && s.ground != "solid")
        Fault(s.place, "a supportMenu segment needs solid ground at y = 0 under the centre lane");
}

void Checker::CheckScene(size_t index, const SceneSpec& scene) {
    // With maxShowTerrainFront at 3, a normal scene needs 4 codes and a bonus scene 5.
    int needed = cat_.tuning.maxShowTerrainFront + (scene.bonus ? 2 : 1);
    if (static_cast<int>(scene.codes.size()) < needed)
        Fault(scene.place, fmt::format("scene '{}' needs at least {} codes so that no instance is shown twice", scene.name,
                                       needed));
    for (const std::string& code : scene.codes) {
        const SegmentSpec* s = cat_.segment(code);
        if (!s) {
            Fault(scene.place, fmt::format("scene '{}': code '{}' names no template", scene.name, code));
            continue;
        }
        // Reported at the segment rather than the scene, since the ground is set there; a segment
        // used by several normal scenes is reported for each.
        if (!scene.bonus && s->ground != "solid")
            Fault(s->place, fmt::format("segment in normal scene '{}' needs solid ground across all lanes", scene.name));
        for (const std::string& alt : s->listTerrainRan)
            if (std::find(scene.codes.begin(), scene.codes.end(), alt) == scene.codes.end())
                Fault(scene.place, fmt::format("scene '{}': alternative '{}' of '{}' does not occur in its code list",
                                               scene.name, alt, code));
    }
    // The tutorial rules below concern scene 0, the one shown at first launch.
    if (index != 0) return;
    for (size_t i = 0; i < scene.codes.size() && i < static_cast<size_t>(rules_.tutorialCodes); ++i)
        if (const SegmentSpec* s = cat_.segment(scene.codes[i])) {
            // CheckSegment has tried this segment with its content shown; the tutorial hides the
            // optional part, so the way through is tested again without it.
            CheckPassage(*s, false, "tutorial, with optional content hidden");
            if (!s->supportMenu) Fault(s->place, "a tutorial segment must support the menu");
        }
}

void Checker::CheckScenes() {
    int normal = 0, bonus = 0;
    for (size_t i = 0; i < cat_.scenes.size(); ++i) {
        CheckScene(i, cat_.scenes[i]);
        (cat_.scenes[i].bonus ? bonus : normal) += 1;
    }
    // With no scene to point at, the faults about the whole list fall back to the first line of
    // the scene file.
    SourcePlace scenesFile = cat_.scenes.empty() ? SourcePlace{"scenes.json", 1} : cat_.scenes.front().place;
    if (normal < rules_.minNormalScenes)
        Fault(scenesFile, fmt::format("{} normal scenes; a scene change needs at least {}", normal, rules_.minNormalScenes));
    if (bonus < 1) Fault(scenesFile, "no bonus scene: the bonus road needs one");
    if (!cat_.scenes.empty() && cat_.scenes.front().bonus) Fault(scenesFile, "scene 0, the first-launch scene, must be normal");
}

std::vector<std::string> Checker::Run() {
    CheckKinds();
    for (const auto& [code, s] : cat_.segments) CheckSegment(s);
    CheckScenes();
    // The explicit move is needed because a member, unlike a local variable, would be copied on
    // return.
    return std::move(faults_);
}

}  // namespace

std::vector<std::string> ValidateTrack(const TrackCatalogue& catalogue) { return Checker(catalogue).Run(); }

}  // namespace content
