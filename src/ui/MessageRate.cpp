/*
 * Fills the rating dialog and acts on the star count held in RateUs::starNum. Enough stars open
 * the store page built by StorePageAddress; in either case ButtonRateClick records that the player
 * has rated and then shares the closing path with ButtonCloseClick. That button alone records
 * nothing.
 */
#include "ui/MessageRate.h"

#include "core/Modules.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"
#include "ui/DialogBox.h"
#include "ui/LanguageText.h"
#include "ui/RateUs.h"

namespace {
constexpr int kStarsToOpenStore = 4;
}  // namespace

void MessageRate::RegisterOperations(engine::Operations<MessageRate>& ops) {
    ops.add("StartShowMessage", &MessageRate::StartShowMessage);
    ops.add("ButtonRateClick", &MessageRate::ButtonRateClick);
    ops.add("ButtonCloseClick", &MessageRate::ButtonCloseClick);
}

void MessageRate::StartShowMessage() {
    ShowTable(textTitle, "menuRate");
    ShowTable(textNote, "menuNoteRate", 'B');
    ShowTable(textButton, "menuButtonRate");
}

// A slash is added only when the site lacks one, so both spellings lead to the same page. The
// empty result tells ButtonRateClick to open nothing.
std::string MessageRate::StorePageAddress(const std::string& storeSite, const std::string& applicationId) {
    if (!engine::Device::isWebAddress(storeSite)) return {};
    return storeSite + (storeSite.ends_with('/') ? "" : "/") + "store/apps/details?id=" + applicationId;
}

void MessageRate::ButtonRateClick() {
    // Three stars or fewer skip the store and go straight to the saving below.
    if (RateUs::starNum >= kStarsToOpenStore) {
        std::string address = StorePageAddress(storeSite, engine::Device::instance().applicationId());
        if (address.empty())
            engine::logWarn("rating: the store's site '{}' is no http or https address; nothing opened", storeSite);
        else
            engine::Device::instance().openUrl(address);
    }
    // Saved even when no page was opened, whether for too few stars or an unusable site.
    Modules::clickRate = 1;
    Modules::SaveRateGame();
    ButtonCloseClick();
}

void MessageRate::ButtonCloseClick() {
    CloseDialog(&object());
    Modules::PlayAudioClipFree(Modules::audioButton);
}
