/*
 * Fetches one avatar as a coroutine: it checks the address, polls the request, decodes the bytes
 * within the limits, keeps a thumbnail in the list and shows that thumbnail.
 */
#include "online/LoadImage.h"

#include "online/AvatarSprites.h"
#include "platform/core/Log.h"

engine::Routine LoadImage(engine::HttpClient& client, std::string url, int index, AvatarList& list,
                          engine::PictureLimits limits, AvatarShow show, std::function<bool()> mayDecode) {
    if (url == "Null") co_return;
    if (!engine::HttpClient::isWebAddress(url)) {
        // Rows are counted from 1 in the log, so index 0 is reported as row 1.
        engine::logWarn("avatar of row {} is not an http or https address; the row keeps its picture", index + 1);
        co_return;
    }
    // Taken before the first wait, so that a rebuild during the download shows up as a different
    // number.
    const uint64_t generation = list.generation();
    auto request = client.get(url, {.maxResponseBytes = limits.maxBytes, .followRedirects = true});
    while (!request->done()) co_await engine::waitUnscaled(0.1);
    if (request->failed() || request->status() < 200 || request->status() > 299) {
        engine::logWarn("avatar {} not loaded: {}", engine::HttpRequest::loggable(url),
                        request->failed() ? request->error() : "HTTP status " + std::to_string(request->status()));
        co_return;
    }
    if (generation != list.generation()) co_return;  // rebuilt meanwhile: not worth decoding
    while (mayDecode && !mayDecode()) co_await engine::nextFrame();
    std::string why;
    std::optional<engine::Picture> picture = engine::decodePicture(request->bytes(), limits, &why);
    if (!picture) {
        engine::logWarn("avatar {} not shown: {}", engine::HttpRequest::loggable(url), why);
        co_return;
    }
    // The wait for mayDecode comes after the earlier check and leaves time for another rebuild, so
    // Keep is given the starting generation too.
    if (!list.Keep(generation, index, AvatarThumbnail(*picture))) co_return;  // the list was rebuilt meanwhile
    if (show) show(*list.picture(index));
}
