#pragma once
// The live picture of a race, on each of the two live-view objects. The
// player's own copy (the writer) takes a small picture of the player's view
// ten times a second and sends the newest one with the object's next update;
// the other player's copy (the reader) shows every valid picture it receives
// in the opponent panel, reusing one sprite. At most one picture waits to go.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "multiplayer/RaceProtocol.h"
#include "platform/net/JpegEncoder.h"
#include "platform/net/rooms/SerializationStream.h"
#include "platform/scene/Component.h"

namespace engine {
class Camera;
class Image;
}  // namespace engine

class SendViewEnemyNew : public engine::ComponentOf<SendViewEnemyNew>, public engine::StreamObserver {
public:
    static constexpr const char* kLiveSprite = "race.liveView";

    SendViewEnemyNew() = default;
    SendViewEnemyNew(const SendViewEnemyNew& other);
    std::string_view typeName() const override { return "SendViewEnemyNew"; }
    static void RegisterOperations(engine::Operations<SendViewEnemyNew>& ops);

    engine::Camera* cameraRender = nullptr;  // draws into myRender, on request
    engine::Image* myImage = nullptr;
    int widthImage = race::kPictureWidth;
    int heighImage = race::kPictureHeight;
    bool isWriting = true;
    int maxPing = 500;
    std::vector<uint8_t> byteImage;
    bool statusSend = false;

    void CallStart();
    void UpdateSendImage();
    void onSerializeNetworkView(engine::SerializationStream& stream) override;
    // A picture the other player sent (as an update or a message).
    void ShowPicture(std::span<const uint8_t> bytes);

private:
    std::vector<uint8_t> sendImage_;  // RGB24 of the last capture
    std::unique_ptr<engine::JpegEncoder> encoder_;
    bool warnedNoRenderer_ = false;
    int refusedLogged_ = 0;
};
