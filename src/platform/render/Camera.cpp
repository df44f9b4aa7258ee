/*
 * Turns a camera's settings and its object's placement into matrices, keeps the camera in its
 * world's RenderScene while enabled, and decides per frame whether it draws.
 */
#include "platform/render/Camera.h"

#include <algorithm>

#include "platform/render/RenderScene.h"
#include "platform/scene/SceneObject.h"

namespace engine {

Mat4 Camera::viewMatrix() const { return Mat4::view(transform().position(), transform().rotation()); }

Mat4 Camera::projection(float aspect) const {
    float n = std::max(nearClip, 0.001f);
    // Keeps the depth range from being empty: near 0.3 with far 0 gives far 0.6.
    float f = std::max(farClip, n * 2);
    aspect = aspect > 0 ? aspect : 1.0f;
    if (orthographic) {
        float h = std::max(orthographicSize, 0.001f), w = h * aspect;
        return Mat4::orthographic(-w, w, -h, h, n, f);
    }
    return Mat4::perspective(std::clamp(fieldOfView, 1.0f, 179.0f), aspect, n, f);
}

void Camera::onEnable() { RenderScene::of(world()).add(*this); }
void Camera::onDisable() { RenderScene::of(world()).remove(*this); }

bool Camera::takeDrawTurn() const {
    if (!drawOnRequest) return true;
    // Several requests before one frame give one draw.
    bool turn = drawRequested_;
    drawRequested_ = false;
    return turn;
}

}  // namespace engine
