/*
 * Turns a chosen star index into a rating and repaints the whole row to match it.
 */
#include "ui/RateUs.h"

#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"

void RateUs::RegisterOperations(engine::Operations<RateUs>& ops) { ops.add("selectStars", &RateUs::selectStars); }

void RateUs::selectStars(int index) {
    if (index < 0 || index >= static_cast<int>(stars.size())) {
        engine::logWarn("star row '{}': no star {} among {}; the rating is unchanged", object().name(), index,
                        stars.size());
        return;
    }
    // The index counts from 0, the rating from 1: index 2 gives 3 and lights stars 0, 1 and 2.
    starNum = index + 1;
    for (size_t i = 0; i < stars.size(); ++i)
        if (auto* image = stars[i] ? stars[i]->getComponent<engine::Image>() : nullptr)
            image->sprite = static_cast<int>(i) <= index ? star_yellow : star_gray;
}
