#pragma once
// One letter of the challenge words and the model a challenge pickup showing
// that letter is dressed with (a template; resolve it at use). `value` is one
// code point in UTF-8, compared exactly (case included).
#include <string>
#include <utility>

#include "platform/scene/Handle.h"

class ListChallengeClass {
public:
    ListChallengeClass() = default;
    ListChallengeClass(std::string valueInput, engine::Handle modelInput) : value(std::move(valueInput)), model(modelInput) {}

    std::string value;
    engine::Handle model;
};
