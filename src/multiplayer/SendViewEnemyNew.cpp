/*
 * Exchanges live pictures between the two players, with isWriting choosing the side. On the
 * sending side a timer reads back the camera's last drawing, encodes it into byteImage and raises
 * statusSend; the network callback then writes it once and lowers the flag. The receiving side
 * passes what it reads to ShowPicture. CallStart must run on the sender after isWriting, the image
 * size and cameraRender are set, as it prepares the buffer, encoder and timer.
 */
#include "multiplayer/SendViewEnemyNew.h"

#include "core/Modules.h"
#include "multiplayer/LivePicture.h"
#include "multiplayer/NetworkMagnager.h"
#include "multiplayer/RaceRecord.h"
#include "multiplayer/RaceTuning.h"
#include "platform/core/Log.h"
#include "platform/net/rooms/RoomClient.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderScene.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"

namespace {
constexpr int kRefusalsLogged = 4;  // a peer sending rubbish ten times a second is told about a few times
}

// Copies the settings only. Buffers, encoder and the pending flag belong to one instance, so a
// copy needs its own CallStart before it can send.
SendViewEnemyNew::SendViewEnemyNew(const SendViewEnemyNew& other)
    : ComponentOf(other),
      StreamObserver(other),
      cameraRender(other.cameraRender),
      myImage(other.myImage),
      widthImage(other.widthImage),
      heighImage(other.heighImage),
      isWriting(other.isWriting),
      maxPing(other.maxPing) {}

void SendViewEnemyNew::RegisterOperations(engine::Operations<SendViewEnemyNew>& ops) {
    ops.add("CallStart", &SendViewEnemyNew::CallStart);
    ops.add("UpdateSendImage", &SendViewEnemyNew::UpdateSendImage);
}

void SendViewEnemyNew::CallStart() {
    statusSend = false;
    const RaceTuning& tuning = LoadedRaceTuning();
    maxPing = tuning.maxPing;
    byteImage.clear();
    byteImage.reserve(static_cast<size_t>(tuning.maxPictureBytes));
    if (!isWriting) return;
    // Three bytes per pixel: a 60 by 80 picture takes 14,400.
    sendImage_.assign(static_cast<size_t>(widthImage) * heighImage * 3, 0);
    encoder_ = std::make_unique<engine::JpegEncoder>();
    // The first drawing is requested now so that the first timer tick has something to read.
    if (cameraRender) cameraRender->requestDraw();
    invokeRepeating("UpdateSendImage", tuning.pictureSeconds, tuning.pictureSeconds);
}

void SendViewEnemyNew::UpdateSendImage() {
    if (!Modules::startViewOnline || !cameraRender || !cameraRender->target || !encoder_) return;
    NetworkMagnager* manager = NetworkMagnager::Find();
    engine::RoomClient* client = manager ? manager->Client() : nullptr;
    // A high ping skips this tick only; the timer keeps running and sending resumes once the ping
    // is back at maxPing or below.
    if (!client || client->pingMs() > maxPing) return;
    engine::RenderScene& scene = engine::RenderScene::of(world());
    if (!scene.drawn()) {
        if (!warnedNoRenderer_) engine::logWarn("race: nothing draws here (no window or GL context), so no live picture is sent");
        warnedNoRenderer_ = true;
        return;
    }
    bool read = scene.readPixels(*cameraRender->target, 0, 0, widthImage, heighImage, sendImage_);
    // Requested before the read is checked: the camera draws only on request, so returning first
    // after a failed read would leave it without a new drawing.
    cameraRender->requestDraw();  // for the next capture
    if (!read) return;
    std::span<const uint8_t> jpeg = encoder_->encode(sendImage_, widthImage, heighImage, race::kPictureQuality);
    if (jpeg.empty()) return;
    byteImage.assign(jpeg.begin(), jpeg.end());
    statusSend = true;  // a newer capture replaces one not yet sent
}

// Called for both directions. The sender writes nothing when no new picture is ready, so the same
// one is not sent twice.
void SendViewEnemyNew::onSerializeNetworkView(engine::SerializationStream& stream) {
    if (!Modules::startViewOnline) return;
    if (stream.isWriting()) {
        if (!isWriting || !statusSend) return;
        statusSend = false;
        stream.write(byteImage);
        ++RaceRecord::Current().picturesSent;
        return;
    }
    if (isWriting) return;
    if (std::optional<std::span<const uint8_t>> value = stream.read()) ShowPicture(*value);
}

// Counts a picture as received before decoding it, so the gap between received and shown is the
// number refused.
void SendViewEnemyNew::ShowPicture(std::span<const uint8_t> bytes) {
    if (!Modules::startViewOnline || !myImage) return;
    ++RaceRecord::Current().picturesReceived;
    std::string why;
    std::optional<engine::Picture> picture =
        DecodeLivePicture(bytes, static_cast<size_t>(LoadedRaceTuning().maxPictureBytes), &why);
    if (!picture) {
        // The counter rises with each refusal, but only the first few are logged, so a steady
        // stream of bad pictures cannot flood the log.
        if (refusedLogged_++ < kRefusalsLogged)
            engine::logWarn("race: a {}-byte live picture is not shown ({}); the last one stays", bytes.size(), why);
        return;
    }
    byteImage.assign(bytes.begin(), bytes.end());
    engine::SpriteLibrary& sprites = engine::SpriteLibrary::of(world());
    // The first picture creates the sprite and later ones refill its texture, so a new one is not
    // added for every frame.
    if (engine::ImageTexture* shown = sprites.find(kLiveSprite)) shown->setPicture(std::move(*picture));
    else sprites.add(kLiveSprite, std::move(*picture));
    myImage->sprite = kLiveSprite;
    ++RaceRecord::Current().picturesShown;
}
