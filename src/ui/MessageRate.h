#pragma once
// The rating dialog: a star row and a rate button. Rating with more than 3
// stars opens the game's store page; any rating stops the menu from offering
// the dialog again, while closing it leaves the offer for next time.
#include <string>

#include "platform/scene/Component.h"

namespace engine {
class Text;
}

class MessageRate : public engine::ComponentOf<MessageRate> {
public:
    std::string_view typeName() const override { return "MessageRate"; }
    static void RegisterOperations(engine::Operations<MessageRate>& ops);

    void StartShowMessage();
    void ButtonRateClick();
    void ButtonCloseClick();

    // The game's page under the store's site, or empty when the site is no http(s) address.
    static std::string StorePageAddress(const std::string& storeSite, const std::string& applicationId);

    engine::Text *textTitle = nullptr, *textNote = nullptr, *textButton = nullptr;
    std::string storeSite;  // a setting: the platform store's web site
};
