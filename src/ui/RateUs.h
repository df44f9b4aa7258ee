#pragma once
// The star row of the rating dialog: choosing star i lights stars 0..i and
// keeps i + 1 as the rating for the rest of the process.
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace engine {
class SceneObject;
}

class RateUs : public engine::ComponentOf<RateUs> {
public:
    std::string_view typeName() const override { return "RateUs"; }
    static void RegisterOperations(engine::Operations<RateUs>& ops);

    void selectStars(int index);

    std::vector<engine::SceneObject*> stars;  // each with an Image, from the first star
    std::string star_yellow, star_gray;        // the two star pictures
    static inline int starNum = 0;
};
