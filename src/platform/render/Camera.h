#pragma once
// A view of the scene (perspective or parallel): into the window or into a RenderTexture.
// Cameras draw in ascending depth (texture cameras first); each clears its
// viewport as asked and draws the renderers whose layer is in its mask.
#include <cstdint>
#include <memory>

#include "platform/math/Mat4.h"
#include "platform/render/RenderTexture.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layers.h"
#include "platform/ui/RectTransform.h"

namespace engine {

enum class ClearMode { Sky, Color, DepthOnly, Nothing };

class Camera : public ComponentOf<Camera> {
public:
    std::string_view typeName() const override { return "Camera"; }

    float fieldOfView = 60;  // vertical, degrees
    // Parallel projection (UI cameras, top-down previews): orthographicSize is half the view's height in units.
    bool orthographic = false;
    float orthographicSize = 5;
    float nearClip = 0.3f;
    float farClip = 1000;
    ClearMode clear = ClearMode::Sky;
    Color clearColor{0.2f, 0.3f, 0.4f, 1};
    uint32_t cullingMask = Layers::kAll;
    int depth = 0;
    Rect viewport{0, 0, 1, 1};  // fractions of the target
    std::shared_ptr<RenderTexture> target;  // none: the window
    // Draws only in the frames after requestDraw(), once each: a picture taken
    // a few times a second costs nothing in the frames between.
    bool drawOnRequest = false;
    void requestDraw() { drawRequested_ = true; }
    // Whether this frame draws it (and a request is used up).
    bool takeDrawTurn() const;

    Mat4 viewMatrix() const;
    Mat4 projection(float aspect) const;
    bool sees(int layer) const { return (cullingMask & Layers::bit(layer)) != 0; }

    void onEnable() override;
    void onDisable() override;

private:
    mutable bool drawRequested_ = false;
};

}  // namespace engine
