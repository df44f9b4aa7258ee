/*
 * Fills the strip with a copy of the template for each promoted game and animates it in update.
 * InitMoreApps runs from onStart, lays the copies out, binds each to its index and starts a
 * Download routine that swaps in the picture when it arrives. From then on update reads the
 * scrollbar while the pointer is held, pulls it towards the nearest icon after release, and scales
 * the icons.
 */
#include "ads/MoreApps.h"

#include <cmath>

#include "online/OnlineSetup.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Picture.h"
#include "platform/render/ImageTexture.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/time/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"

namespace {
// Share of the remaining way covered per update: from 0.8 towards 1 come 0.82, then 0.838.
constexpr float kEase = 0.1f;
constexpr float kSmallScale = 0.8f;

// The routine goes on after the call that started it, so it keeps its own copy of the address and
// a handle instead of a pointer; the icon is looked up again after the wait and may be gone by
// then.
engine::Routine Download(engine::HttpClient& client, engine::Handle item, std::string url) {
    const engine::PictureLimits limits{static_cast<size_t>(MoreApps::kPictureLimitBytes), 1024 * 1024, false};
    auto request = client.get(url, {.maxResponseBytes = limits.maxBytes, .followRedirects = true});
    while (!request->done()) co_await engine::waitUnscaled(0.1);
    if (request->failed() || request->status() < 200 || request->status() > 299) {
        engine::logWarn("promoted game icon {} not loaded: {}", engine::HttpRequest::loggable(url),
                        request->failed() ? request->error() : "HTTP status " + std::to_string(request->status()));
        co_return;
    }
    std::string why;
    std::optional<engine::Picture> picture = engine::decodePicture(request->bytes(), limits, &why);
    if (!picture) {
        engine::logWarn("promoted game icon {} not shown: {}", engine::HttpRequest::loggable(url), why);
        co_return;
    }
    engine::SceneObject* o = engine::World::current().resolve(item);
    auto* raw = o ? o->getComponentInChildren<engine::RawImage>(true) : nullptr;
    if (raw) raw->texture = engine::ImageTexture::make(std::move(*picture));
}

float Ease(float from, float to) { return from + kEase * (to - from); }
}  // namespace

void MoreApps::RegisterOperations(engine::Operations<MoreApps>& ops) { ops.add("ItemClicked", &MoreApps::ItemClicked); }

void MoreApps::onStart() {
    InitMoreApps();
    enableUpdate();
}

void MoreApps::InitMoreApps() {
    // A copy of the list, so the index bound to a button keeps naming the same game if the
    // settings change later.
    icons = RemoteConfig::moreAppsIcons;
    if (listItem) listItem->setActive(false);
    if (strip) strip->setActive(!icons.empty());
    if (!listItem) return;
    for (size_t i = 0; i < icons.size(); ++i) {
        engine::SceneObject& copy = world().instantiate(*listItem, &object());
        copy.setName(std::to_string(i));
        copy.setActive(true);
        // Centres in the content: with a width of 110 the icons sit at 55, 165 and 275, and three
        // of them make the content 330 wide.
        if (auto* rect = copy.getComponent<engine::RectTransform>())
            rect->anchoredPosition.x = (static_cast<float>(i) + 0.5f) * itemWidth;
        if (auto* button = copy.getComponentInChildren<engine::Button>()) {
            button->onClick.clear();
            button->bind(object(), "ItemClicked", static_cast<int>(i));
        }
        LoadImage(copy, icons[i].icon);
        engine::logInfo("promoted game {}: {}", i, icons[i].icon);
    }
    if (auto* rect = object().getComponent<engine::RectTransform>())
        rect->sizeDelta.x = static_cast<float>(icons.size()) * itemWidth;
    pos.reserve(icons.size());
}

void MoreApps::LoadImage(engine::SceneObject& image, std::string mediaUrl) {
    // Only the web: an address of another kind is not fetched (the list keeps only web ones).
    if (!engine::Device::isWebAddress(mediaUrl)) return;
    startRoutine(Download(OnlineClient(world()), image.handle(), std::move(mediaUrl)));
}

void MoreApps::ItemClicked(int itemIndex) {
    if (itemIndex < 0 || static_cast<size_t>(itemIndex) >= icons.size()) return;
    engine::Device::instance().openUrl(icons[static_cast<size_t>(itemIndex)].url);
}

void MoreApps::update(float) {
    auto* bar = scrollbar ? scrollbar->getComponent<engine::Scrollbar>() : nullptr;
    const size_t n = object().childCount();
    pos.clear();
    size_t shown = 0;
    for (size_t i = 0; i < n; ++i) shown += object().child(i)->activeSelf();
    // One icon or none: nothing to ease onto.
    if (!bar || shown < 2) return;
    // The scrollbar's range 0..1 split among the icons: three give d = 0.5 and the centres 0, 0.5
    // and 1, each nearest within 0.25 on either side.
    const float d = 1.0f / static_cast<float>(shown - 1);
    for (size_t i = 0; i < shown; ++i) pos.push_back(d * static_cast<float>(i));
    // Kept from the last held frame: after release the bar moves, but the icon it is pulled to
    // stays the one chosen then.
    if (world().input().pointerHeld()) scrollPos = bar->value();
    size_t k = 0;
    for (size_t i = 0; i < n; ++i) {
        engine::SceneObject* child = object().child(i);
        if (!child->activeSelf()) continue;
        // k counts active children only, so the hidden template takes no position.
        const float centre = pos[k++];
        const bool nearest = centre - d / 2 < scrollPos && scrollPos < centre + d / 2;
        if (nearest && !world().input().pointerHeld()) bar->setValue(Ease(bar->value(), centre));
        engine::Vec3 s = child->transform().localScale();
        const float target = nearest ? 1.0f : kSmallScale;
        child->transform().setLocalScale({Ease(s.x, target), Ease(s.y, target), s.z});
    }
}
