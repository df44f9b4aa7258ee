#pragma once
// Setting what an object shows, where the object or its view may be missing
// (a page built without that label or picture): nothing happens then.
#include <string>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace engine {

inline void setTextOf(SceneObject* o, std::string text) {
    if (Text* t = o ? o->getComponent<Text>() : nullptr) t->setText(std::move(text));
}

inline void setImageShown(SceneObject* o, bool shown) {
    if (Image* image = o ? o->getComponent<Image>() : nullptr) image->setEnabled(shown);
}

}  // namespace engine
