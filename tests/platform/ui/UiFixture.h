#pragma once
// A headless world with a 480x800 canvas and the UI system, plus helpers to
// place elements and to press, drag and release the pointer frame by frame.
#include <gtest/gtest.h>

#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

class UiFixture : public ::testing::Test {
protected:
    UiFixture() : ui(world.addSystem<engine::UiSystem>()), canvas(world.createObject("Canvas")) {
        canvas.addComponent<engine::Canvas>();
        setScreen({480, 800});
    }

    void setScreen(engine::Vec2 size) { world.input().setScreenSize(size); }

    // A child anchored at its parent's centre: `center` and `size` in canvas units.
    engine::SceneObject& element(engine::SceneObject& parent, std::string name, engine::Vec2 center,
                                 engine::Vec2 size, bool raycast = true) {
        engine::SceneObject& o = parent.createChild(std::move(name));
        auto& rt = o.addComponent<engine::RectTransform>();
        rt.anchoredPosition = center;
        rt.sizeDelta = size;
        o.addComponent<engine::Image>().raycastTarget = raycast;
        return o;
    }
    engine::SceneObject& element(std::string name, engine::Vec2 center, engine::Vec2 size, bool raycast = true) {
        return element(canvas, std::move(name), center, size, raycast);
    }

    void frame() { world.advanceFrame(1.0 / 60); }
    // Screen pixels of a canvas point at the reference resolution, centre origin.
    static engine::Vec2 at(float x, float y) { return {240 + x, 400 + y}; }
    void press(engine::Vec2 p) {
        world.input().pushPointerDown(p);
        frame();
    }
    void moveTo(engine::Vec2 p) {
        world.input().pushPointerMove(p);
        frame();
    }
    void release(engine::Vec2 p) {
        world.input().pushPointerUp(p);
        frame();
    }
    void click(engine::Vec2 p) {
        press(p);
        release(p);
    }
    // Drags in `steps` frames from `from` to `to` without releasing.
    void drag(engine::Vec2 from, engine::Vec2 to, int steps) {
        press(from);
        for (int i = 1; i <= steps; ++i) moveTo(from + (to - from) * (float(i) / float(steps)));
    }

    engine::World world;
    engine::UiSystem& ui;
    engine::SceneObject& canvas;
};
