/*
 * Turns the laid-out UI into triangles and draws them in layout order. draw walks the elements and
 * appends image, raw image and text geometry to one shared vertex list; finishElement lets
 * modifiers edit each piece and files it in a batch; submit uploads the list once and draws the
 * batches, each under its own scissor rectangle. Batches hold indices into that list, so vertices
 * already filed must not move before submit. init comes before draw and warm.
 */
#include "platform/render/gl/UiPass.h"

#include <algorithm>
#include <cstddef>
#include <span>

#include "platform/core/Log.h"
#include "platform/render/ImageTexture.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/gl/GpuCache.h"
#include "platform/render/gl/Shaders.h"
#include "platform/render/ui/ImageGeometry.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextPlacement.h"
#include "platform/ui/VertexModifier.h"

namespace engine {
namespace {
template <class T>
T* live(const SceneObject& o) {
    T* c = o.getComponent<T>();
    return c && c->enabled() ? c : nullptr;
}

// Pictures are stored top row first, so their v runs downwards; render
// textures are drawn bottom row first.
void flipV(std::span<UiVertex> vertices) {
    for (UiVertex& v : vertices) v.uv.y = 1 - v.uv.y;
}

}  // namespace

UiPass::~UiPass() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool UiPass::init() {
    if (!program_.build("ui", shaders::uiVertex().c_str(), shaders::uiFragment().c_str())) return false;
    screen_ = program_.uniform("uScreen");
    texture_ = program_.uniform("uTexture");
    glGenVertexArrays(1, &vao_);
    buffer_.create();
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.id());
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, color)));
    glBindVertexArray(0);
    vertices_.reserve(8192);
    batches_.reserve(512);
    return true;
}

void UiPass::draw(World& world, Vec2 screen, GpuCache& gpu, TextRasterizer* text) {
    drawCalls_ = 0;
    vertices_.clear();
    batches_.clear();
    // Laid out afresh: the UI may have changed since the frame's pointer routing.
    layout_.build(world, screen);
    Rect screenRect{0, 0, screen.x, screen.y};
    Parts parts{gpu, SpriteLibrary::of(world), text};
    for (const UiElement& e : layout_.elements()) {
        const Rect& clip = e.clipped ? e.clip : screenRect;
        // Rows scrolled out of their list, or off the screen, cost nothing: no
        // text is shaped and no picture uploaded for them. A turned image may
        // swing into view, so it is always drawn.
        const Rect seen = intersection(e.screenRect, clip);
        if (e.turn == 0 && (seen.width <= 0 || seen.height <= 0)) continue;
        // Within one object the image is painted first, then the raw image, then the text on top.
        addImage(parts, e, clip);
        addRawImage(parts, *e.object, e.screenRect, clip);
        addText(parts, *e.object, e, clip);
    }
    submit(screen);
    // Counts one frame per draw; a text skipped by the clip test above is not stamped and ages
    // towards being freed.
    texts_.endFrame();
}

void UiPass::addImage(const Parts& f, const UiElement& e, const Rect& clip) {
    SceneObject& o = *e.object;
    const Image* image = live<Image>(o);
    if (!image || image->color.a <= 0) return;
    // An empty name and an unknown one both go on with a null sprite; only the unknown one is
    // logged.
    const ImageTexture* sprite = image->sprite.empty() ? nullptr : f.sprites.find(image->sprite);
    if (!image->sprite.empty() && !sprite) warnMissingSprite(o, image->sprite);
    Rect r = e.screenRect;
    // Fitting comes before the triangles are built, so a partial fill is measured on the fitted
    // rectangle, not on the element's.
    if (sprite && image->preserveAspect && sprite->picture().height > 0)
        r = fitAspect(r, static_cast<float>(sprite->picture().width) / static_cast<float>(sprite->picture().height));
    size_t from = vertices_.size();
    appendImageTriangles(r, {image->fillMethod, image->fillAmount, image->fillOrigin, image->fillClockwise}, image->color, vertices_);
    // These spans are taken after the append because a growing vector may move its storage; from
    // is an index and stays valid.
    flipV(std::span(vertices_).subspan(from));
    turnAbout(std::span(vertices_).subspan(from), e.pivot, e.turn);
    finishElement(o, from, f.gpu.texture(sprite), clip);
}

void UiPass::warnMissingSprite(const SceneObject& o, const std::string& name) {
    for (const std::string& known : missingSprites_)
        if (known == name) return;
    missingSprites_.push_back(name);
    logWarn("UI: image '{}' asks for sprite '{}', which the sprite library lacks; drawing its plain colour", o.name(), name);
}

void UiPass::addRawImage(const Parts& f, SceneObject& o, const Rect& px, const Rect& clip) {
    const RawImage* raw = live<RawImage>(o);
    if (!raw || !raw->texture || raw->color.a <= 0) return;
    const Rect& uv = raw->uvRect;
    size_t from = vertices_.size();
    // uvRect picks the part shown: x 0.25 with width 0.5 makes u run from 0.25 to 0.75 across the
    // element.
    auto corner = [&](float u, float v) {
        return UiVertex{{px.x + px.width * u, px.y + px.height * v}, {uv.x + uv.width * u, uv.y + uv.height * v}, raw->color};
    };
    UiVertex a = corner(0, 0), b = corner(1, 0), c = corner(1, 1), d = corner(0, 1);
    vertices_.insert(vertices_.end(), {a, b, c, a, c, d});
    if (!raw->texture->isRenderTarget()) flipV(std::span(vertices_).subspan(from));
    finishElement(o, from, f.gpu.texture(raw->texture.get()), clip);
}

void UiPass::addText(const Parts& f, SceneObject& o, const UiElement& e, const Rect& clip) {
    const Text* text = live<Text>(o);
    if (!text || text->text().empty() || text->color.a <= 0) return;
    if (!f.text) {
        if (!warnedNoText_) logWarn("UI: no text rasterizer is set; texts such as '{}' are not drawn", o.name());
        warnedNoText_ = true;
        return;
    }
    // A text under a scaling transform keeps its laid-out bitmap and is drawn
    // stretched: an opening dialog does not re-shape its texts every frame.
    if (e.zoom.x <= 0 || e.zoom.y <= 0) return;
    const Rect& px = e.screenRect;
    // The bitmap is requested at the canvas scale and only stretched by zoom: a 200 by 50 canvas
    // rectangle at scale 1.5 asks for a 300 by 75 box, and a bitmap 120 pixels wide is drawn 60
    // wide at zoom 0.5.
    const Vec2 box{e.canvasRect.width * e.scale, e.canvasRect.height * e.scale};
    TextTextures::Drawn d = texts_.get(*f.text, *text, o.handle(), e.scale, box);
    if (!d.texture) return;
    float w = static_cast<float>(d.width) * e.zoom.x, h = static_cast<float>(d.height) * e.zoom.y;
    Vec2 at = placeText(px, text->alignment, {{w, h}, d.inkTop * e.zoom.y, d.inkBottom * e.zoom.y});
    Color white{1, 1, 1, 1};
    // The bitmap's first row is its top: v = 0 at the top edge.
    UiVertex a{{at.x, at.y}, {0, 1}, white}, b{{at.x + w, at.y}, {1, 1}, white};
    UiVertex c{{at.x + w, at.y + h}, {1, 0}, white}, dd{{at.x, at.y + h}, {0, 0}, white};
    size_t from = vertices_.size();
    vertices_.insert(vertices_.end(), {a, b, c, a, c, dd});
    finishElement(o, from, d.texture, clip);
}

void UiPass::finishElement(SceneObject& o, size_t from, GLuint texture, const Rect& clip) {
    size_t count = vertices_.size() - from;
    if (count == 0) return;
    std::span<UiVertex> added = std::span(vertices_).subspan(from);
    // Modifiers get a span, so they can change the added vertices but not their number, which
    // keeps from and count right.
    for (const auto& c : o.components())
        if (auto* m = dynamic_cast<const VertexModifier*>(c.get()); m && m->enabled()) m->modifyVertices(added);
    if (!batches_.empty()) {
        // Only the last batch is a candidate, because joining an earlier one would change the
        // painting order: textures A, B, A stay three batches. The new vertices must also follow
        // it directly: first 0 and count 6 take vertices from 6 on and grow to 12.
        Batch& last = batches_.back();
        if (last.texture == texture && last.clip == clip && last.first + last.count == from) {
            last.count += count;
            return;
        }
    }
    batches_.push_back({texture, clip, from, count});
}

void UiPass::begin(Vec2 screen) {
    buffer_.upload(vertices_.data(), vertices_.size() * sizeof(UiVertex));
    program_.use();
    glUniform2f(screen_, screen.x, screen.y);
    glUniform1i(texture_, 0);
    // submit and warm bind their textures after this, so unit 0 has to be the active one, matching
    // the sampler set above.
    glActiveTexture(GL_TEXTURE0);
    // Without depth testing the draw order alone decides what covers what. The scissor test and
    // vertex array stay on for the caller to switch off.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    glBindVertexArray(vao_);
}

void UiPass::warm(const SpriteLibrary& sprites, Vec2 screen, GpuCache& gpu) {
    vertices_.assign(6, UiVertex{});
    begin(screen);
    // begin only enables the scissor test; the box is set here, and an empty one lets no pixel
    // through.
    glScissor(0, 0, 0, 0);
    sprites.forEach([&](const ImageTexture& sprite) {
        glBindTexture(GL_TEXTURE_2D, gpu.texture(&sprite));
        glDrawArrays(GL_TRIANGLES, 0, 6);
    });
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
    vertices_.clear();
}

void UiPass::submit(Vec2 screen) {
    if (batches_.empty()) return;
    begin(screen);
    for (const Batch& b : batches_) {
        // glScissor rejects negative sizes and would keep the previous box, so such clips are
        // skipped, as are empty ones, and not counted.
        if (b.clip.width <= 0 || b.clip.height <= 0) continue;
        // glScissor counts from the lower-left corner, and the clip is passed without a flip, so
        // screen y runs upwards.
        glScissor(static_cast<GLint>(std::floor(b.clip.x)), static_cast<GLint>(std::floor(b.clip.y)),
                  static_cast<GLsizei>(std::ceil(b.clip.width)), static_cast<GLsizei>(std::ceil(b.clip.height)));
        glBindTexture(GL_TEXTURE_2D, b.texture);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(b.first), static_cast<GLsizei>(b.count));
        ++drawCalls_;
    }
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace engine
