// The room dialog: the room's name and occupancy, the competitor, kick and start.
#include "multiplayer/MessageRoom.h"
#include "multiplayer/RaceLayout.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/ButtonStatus.h"
#include "ui/SettingsDialog.h"
#include "ui/UiBuilder.h"

namespace content {
namespace {
using namespace palette;

engine::SceneObject& RoomButton(engine::SceneObject& box, engine::SceneObject& root, const char* name, float x,
                                engine::Color colour, const char* table, const char* operation) {
    engine::Button& b = UiButton(box, name, {{0.5f, 0}, {x, 56}, {150, 60}}, colour, " ", root, operation);
    UiCaption(b, table);
    b.object().addComponent<ButtonStatus>().Disable();
    return b.object();
}
}  // namespace

engine::SceneObject& BuildRoomDialog(engine::SceneObject& dialogs) {
    engine::SceneObject* box = nullptr;
    // PausableDialog sets box, which is null until then. The component and the button operations
    // live on root, while the visible pieces hang under box.
    engine::SceneObject& root = PausableDialog(dialogs, "RoomBox", {400, 320}, box);
    auto& room = root.addComponent<MessageRoom>();
    room.textTitleMessage = &UiLabel(*box, "TextTitleMessage", {{0.5f, 1}, {-20, -46}, {280, 50}}, "", 30, kGold);
    // Players choose these names, so markup typed into one must show as plain text.
    room.textTitleMessage->richText = false;
    CloseButton(*box, root, "ButtonClose");
    room.nameCompetitor = &UiLabel(*box, "NameCompetitor", {{0.5f, 0.5f}, {0, 20}, {360, 60}}, "", 32);
    room.nameCompetitor->richText = false;
    // Centred at -85 and 85 and 150 wide, the two buttons leave a gap of 20 between them.
    room.butKick = &RoomButton(*box, root, "ButtonKick", -85, kOrange, "roomKick", "ButtonKick");
    room.butStart = &RoomButton(*box, root, "ButtonStart", 85, kGreen, "roomStart", "ButtonStart");
    return root;
}

}  // namespace content
