#include "online/GetCountryPlayer.h"

#include "core/SaveLoadData.h"
#include "lang/CountryCodes.h"
#include "online/GeocodeReply.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/net/HttpSystem.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/time/Routine.h"

namespace {
// A reverse-geocoding reply for one point is a few tens of kilobytes.
constexpr size_t kMaxReplyBytes = 256 * 1024;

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

void GetCountryPlayer::onStart() {
    GuessFromLanguage();
    std::optional<engine::GeoPosition> position = engine::Device::instance().location();
    if (!position) return;
    if (!fetchText) {
        auto* http = world().system<engine::HttpSystem>();
        if (!http) {
            engine::logWarn("GetCountryPlayer: a position is set but there is no HTTP service; the country stays {}",
                            SaveLoadData::LoadData(nameVarCodeCountry, true));
            return;
        }
        fetchText = HttpTextFetch(http->client(), kMaxReplyBytes, "geocoding request");
    }
    startRoutine(LocateCountry(*position));
}

void GetCountryPlayer::GuessFromLanguage() {
    // "Null", nothing, or anything else that is not a country (a damaged
    // store) is guessed again.
    if (IsCountryCode(SaveLoadData::LoadData(nameVarCodeCountry, true))) return;
    SaveLoadData::SaveData(nameVarCodeCountry, ToCountryCode(engine::Device::instance().languageCode()), true);
}


engine::Routine GetCountryPlayer::LocateCountry(engine::GeoPosition position) {
    std::shared_ptr<Answer> answer = Ask(fetchText, GeocodeRequestUrl(settings, position));
    // Named, not a temporary: g++ 12 destroys a lambda written inside the
    // co_await expression twice, which would drop `answer` too early.
    engine::WaitAwaiter answered = engine::waitUntil([answer] { return answer->done; });
    co_await answered;
    if (!answer->body) {
        engine::logInfo("no geocoding answer; the country stays {}", SaveLoadData::LoadData(nameVarCodeCountry, true));
        co_return;
    }
    if (std::optional<std::string> code = CountryFromGeocodeReply(*answer->body)) {
        SaveLoadData::SaveData(nameVarCodeCountry, *code, true);
        engine::logInfo("country from the position: {}", *code);
    }
}
