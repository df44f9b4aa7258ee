#pragma once
// Modules by name: every data field (scene references left out) and every
// operation without an argument, for automation scripts, dumps and tests.
#include <span>
#include <string_view>

#include "platform/core/FieldTable.h"

const engine::FieldTable& ModulesFields();

struct ModulesOperation {
    std::string_view name;
    void (*call)();
};
std::span<const ModulesOperation> ModulesOperations();
// Null when no operation has that name.
const ModulesOperation* FindModulesOperation(std::string_view name);
