#pragma once
// A list entry's button: a click tells the page which entry it is (the named
// operation of the page's main camera, with `codeObject`) and highlights the
// entry: its picture and tint change, its badge (first child) is drawn on the
// lit layer and its model (second child) turns, if it can.
#include <string>

#include "platform/math/Vec.h"
#include "platform/scene/Component.h"

class ChangeImageClick : public engine::ComponentOf<ChangeImageClick> {
public:
    std::string_view typeName() const override { return "ChangeImageClick"; }
    static void RegisterOperations(engine::Operations<ChangeImageClick>& ops);

    void ButtonClick(const std::string& nameFunction);
    void OpenImageFront();
    void CloseImageFront();
    // Whether the entry is highlighted.
    bool IsOpen() const { return open_; }

    std::string codeObject;
    std::string spriteFrontButton, spriteOriginButton;
    engine::Color colorFontButton{1, 1, 1, 1}, colorOriginButton{1, 1, 1, 1};

private:
    bool open_ = false;
    void Show(const std::string& sprite, engine::Color tint, const char* badgeLayer, bool turnModel);
};
