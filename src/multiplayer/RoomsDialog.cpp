// The rooms dialog: two panel buttons, the names, create and join random, the
// list of rooms with its waiting word, the short message, and the empty panel
// the multiplayer ranking is built into.
#include "multiplayer/ButtonRoom.h"
#include "multiplayer/MessageNetwork.h"
#include "multiplayer/RaceLayout.h"
#include "online/RankingPanel.h"
#include "platform/core/ServiceSlot.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "ui/SettingsDialog.h"
#include "ui/TextLoading.h"
#include "ui/UiBuilder.h"
#include "ui/UiSprites.h"

namespace content {
namespace {
using namespace palette;
constexpr engine::Color kField{0.02f, 0.06f, 0.18f, 1};
constexpr engine::Color kPlaceholder{1, 1, 1, 0.45f};
constexpr size_t kNameCharacters = 20;
// One row's share of the list: 34 of row and 4 of gap. Ten rows take 380 of the list's 384.
constexpr float kRowStep = 38;

// Builds a field from a panel, a label for the typed text and a fainter one for the hint. Both
// labels have the same box, so the hint sits just where the typing will appear.
engine::InputField& NameField(engine::SceneObject& parent, const char* name, float y, const char* hint) {
    engine::Image& back = UiPanel(parent, name, {{0.5f, 1}, {0, y}, {400, 48}}, kField, kSpriteRound);
    auto& field = back.object().addComponent<engine::InputField>();
    engine::Text& text = UiLabel(back.object(), "Text", {{0.5f, 0.5f}, {}, {380, 44}}, "", 26);
    // Typed text is shown as it is, so tags in a name do not change its look while it is edited.
    text.richText = false;
    engine::Text& placeholder = UiLabel(back.object(), "Placeholder", {{0.5f, 0.5f}, {}, {380, 44}}, "", 24, kPlaceholder);
    UiTranslate(placeholder, hint, 'B');
    field.textComponent = text.object().handle();
    field.placeholder = placeholder.object().handle();
    field.characterLimit = kNameCharacters;
    return field;
}

// Lays out one list row: a button with the room's name at the left and its member count at the
// right.
void RoomRow(engine::SceneObject& list, engine::SceneObject& root) {
    engine::Image& row = UiPanel(list, "Item", {{0.5f, 1}, {0, -kRowStep / 2}, {400, kRowStep - 4}}, kPanel, kSpriteRound);
    row.object().addComponent<ButtonRoom>().networkManagerBox = &root;
    // The click goes to the row's own ButtonRoom, not to the dialog root, which the row reaches
    // through networkManagerBox.
    row.object().addComponent<engine::Button>().bind(row.object(), "ClickButton");
    engine::Text& name = UiLabel(row.object(), "Name", {{0, 0.5f}, {150, 0}, {280, 32}}, "", 22);
    name.richText = false;
    name.alignment = engine::TextAlign::MiddleLeft;
    UiLabel(row.object(), "Member", {{1, 0.5f}, {-45, 0}, {70, 32}}, "", 22, kGold);
    // Left hidden, so the list opens with no blank row showing.
    row.object().setActive(false);
}

// Fills the rooms page from the top down and hands each piece that changes later to
// MessageNetwork.
void NetworkPanel(engine::SceneObject& panel, engine::SceneObject& root, MessageNetwork& rooms) {
    rooms.inputNamePlay = &NameField(panel, "InputNamePlay", -30, "netPlayerName");
    rooms.inputNameRoom = &NameField(panel, "InputNameRoom", -86, "netRoomName");
    UiCaption(UiButton(panel, "ButtonCreateRoom", {{0.5f, 1}, {-102, -146}, {196, 52}}, kGreen, " ", root,
                       "ButtonCreateRoom"), "netCreateRoom");
    UiCaption(UiButton(panel, "ButtonJoinRandom", {{0.5f, 1}, {102, -146}, {196, 52}}, kOrange, " ", root,
                       "ButtonJoinRandom"), "netJoinRandom");
    // Anchored to the bottom, the well spans 4 to 396 of the panel's 600. The buttons above end at
    // 428, which leaves 32 between.
    engine::Image& well = UiPanel(panel, "ContentFullA", {{0.5f, 0}, {0, 200}, {420, 392}}, kField, kSpriteRound);
    rooms.contentFullA = &well.object();
    rooms.contentListRoom = &UiGroup(well.object(), "ContentListRoom", {{0.5f, 1}, {0, -200}, {400, 384}});
    RoomRow(*rooms.contentListRoom, root);
    // Passed on so that row height and row spacing come from the same constant.
    rooms.rowStep = kRowStep;
    // A sibling of the well at the same centre, not its child, so that hiding the well does not
    // hide the waiting word too.
    engine::Text& waiting = UiLabel(panel, "LoadingTextA", {{0.5f, 0}, {0, 200}, {300, 40}}, "", 26);
    waiting.object().addComponent<TextLoading>().textLoading = &waiting;
    rooms.loadingTextA = &waiting.object();
}
}  // namespace

// Builds both pages in the same box and leaves the rooms page showing. As in the other dialogs,
// operations go to root, so the component must be on root and not on box.
engine::SceneObject& BuildRoomsDialog(engine::SceneObject& dialogs) {
    engine::SceneObject* box = nullptr;
    engine::SceneObject& root = PausableDialog(dialogs, "NetworkBox", {460, 690}, box);
    auto& rooms = root.addComponent<MessageNetwork>();
    UiCaption(UiButton(*box, "ButtonNetwork", {{0.5f, 1}, {-118, -40}, {170, 52}}, kBlue, " ", root, "ButtonNetwork"),
              "netRooms");
    UiCaption(UiButton(*box, "ButtonRanking", {{0.5f, 1}, {62, -40}, {170, 52}}, kBlue, " ", root, "ButtonRanking"),
              "topTopMultiplayer");
    CloseButton(*box, root, "ButtonCloseBox");
    rooms.panelNetwork = &UiGroup(*box, "PanelNetwork", {{0.5f, 0}, {0, 300}, {460, 600}});
    NetworkPanel(*rooms.panelNetwork, root, rooms);
    rooms.panelRanking = &UiGroup(*box, "PanelRanking", {{0.5f, 0}, {0, 320}, {440, 560}});
    // The ranking is built into its panel now and the panel is then hidden, so switching pages
    // only needs the two panels turned on and off.
    engine::ServiceSlot<RankingPanel>::get().Build(*rooms.panelRanking);
    rooms.panelRanking->setActive(false);
    // A child of the box rather than of a page, so the message can appear whichever page is open.
    engine::Image& message = UiPanel(*box, "QuickMessageBox", {{0.5f, 0}, {0, 70}, {420, 90}}, kDim, kSpriteRound);
    rooms.quickMessageBox = &message.object();
    rooms.textContentMessage = &UiLabel(message.object(), "TextContentMessage", {{0.5f, 0.5f}, {}, {400, 84}}, "", 22);
    rooms.textContentMessage->wrap = true;
    message.object().setActive(false);
    return root;
}

}  // namespace content
