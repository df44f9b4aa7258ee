#pragma once
// A texture shown as it is in the UI: a camera's render texture, a picture
// downloaded at run time. `uvRect` picks the part shown (fractions, y up).
#include <memory>

#include "platform/math/Vec.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"

namespace engine {

class RawImage : public ComponentOf<RawImage> {
public:
    std::string_view typeName() const override { return "RawImage"; }

    std::shared_ptr<Texture> texture;  // none: nothing is drawn
    Color color{1, 1, 1, 1};
    Rect uvRect{0, 0, 1, 1};
    bool raycastTarget = true;
};

}  // namespace engine
