#pragma once
// Draws every active canvas over the frame: images (sprite, tint, fills), raw
// images, texts and their vertex modifiers, clipped by rect masks, in the
// order of the UI layout (canvases by sort order, then depth-first in child
// order, so a later sibling covers an earlier one). Consecutive elements that
// share a texture and a clip rectangle go out in one draw call.
#include <epoxy/gl.h>

#include <string>
#include <vector>

#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/StreamBuffer.h"
#include "platform/render/gl/TextTextures.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiVertex.h"

namespace engine {

class World;
class SceneObject;
class GpuCache;
class SpriteLibrary;
class TextRasterizer;

class UiPass {
public:
    UiPass() = default;
    ~UiPass();
    UiPass(const UiPass&) = delete;
    UiPass& operator=(const UiPass&) = delete;

    bool init();
    void draw(World& world, Vec2 screen, GpuCache& gpu, TextRasterizer* text);
    // Uploads every sprite and draws each once under the caller's empty scissor.
    void warm(const SpriteLibrary& sprites, Vec2 screen, GpuCache& gpu);
    int drawCalls() const { return drawCalls_; }

private:
    struct Batch {
        GLuint texture;
        Rect clip;  // pixels
        size_t first, count;
    };
    struct Parts {
        GpuCache& gpu;
        SpriteLibrary& sprites;
        TextRasterizer* text;
    };
    // Rectangles and clips are in screen pixels.
    void addImage(const Parts& f, const UiElement& e, const Rect& clip);
    void addRawImage(const Parts& f, SceneObject& o, const Rect& rect, const Rect& clip);
    void addText(const Parts& f, SceneObject& o, const UiElement& e, const Rect& clip);
    // Applies the object's vertex modifiers to the vertices added since `from`,
    // then files them under `texture`.
    void finishElement(SceneObject& o, size_t from, GLuint texture, const Rect& clip);
    // Uploads the vertices and sets the program and its states.
    void begin(Vec2 screen);
    void submit(Vec2 screen);
    void warnMissingSprite(const SceneObject& o, const std::string& name);

    GlProgram program_;
    GLint screen_ = -1, texture_ = -1;
    GLuint vao_ = 0;
    StreamBuffer buffer_;
    UiLayout layout_;
    std::vector<UiVertex> vertices_;
    std::vector<Batch> batches_;
    TextTextures texts_;
    std::vector<std::string> missingSprites_;  // each named once in the log
    bool warnedNoText_ = false;
    int drawCalls_ = 0;
};

}  // namespace engine
