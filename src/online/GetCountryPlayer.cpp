#include "online/GetCountryPlayer.h"

#include "online/CountryCodes.h"
#include "online/GeocodeReply.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/time/Routine.h"

void GetCountryPlayer::onStart() {
    if (!store) {
        engine::logWarn("GetCountryPlayer on '{}' has no preference store; the country is not kept", object().name());
        return;
    }
    GuessFromLanguage();
    std::optional<engine::GeoPosition> position = engine::Device::instance().location();
    if (!position) return;
    if (!fetchText) {
        engine::logWarn("GetCountryPlayer: a position is set but no HTTP client; the country stays the first guess");
        return;
    }
    startRoutine(LocateCountry(*position));
}

void GetCountryPlayer::GuessFromLanguage() {
    // "Null", nothing, or anything else that is not a country (a damaged
    // store) is guessed again.
    if (IsCountryCode(store->getString(nameVarCodeCountry, ""))) return;
    store->setString(nameVarCodeCountry, ToCountryCode(engine::Device::instance().languageCode()));
    store->save();
}

namespace {
struct Answer {
    bool done = false;
    std::optional<std::string> body;
};

// Shared with the fetch's callback, which may come after the asking component
// is gone. Built outside the routine so that the callback owns its own copy.
std::shared_ptr<Answer> Ask(const TextFetch& fetch, const std::string& url) {
    auto answer = std::make_shared<Answer>();
    fetch(url, [answer](std::optional<std::string> body) {
        answer->body = std::move(body);
        answer->done = true;
    });
    return answer;
}
}  // namespace

engine::Routine GetCountryPlayer::LocateCountry(engine::GeoPosition position) {
    std::shared_ptr<Answer> answer = Ask(fetchText, GeocodeRequestUrl(settings, position));
    // Named, not a temporary: g++ 12 destroys a lambda written inside the
    // co_await expression twice, which would drop `answer` too early.
    engine::WaitAwaiter answered = engine::waitUntil([answer] { return answer->done; });
    co_await answered;
    if (!answer->body) {
        engine::logInfo("geocoding request failed; the country stays {}", store->getString(nameVarCodeCountry, ""));
        co_return;
    }
    if (std::optional<std::string> code = CountryFromGeocodeReply(*answer->body)) {
        store->setString(nameVarCodeCountry, *code);
        store->save();
        engine::logInfo("country from the position: {}", *code);
    }
}
