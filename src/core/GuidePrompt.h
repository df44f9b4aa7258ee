#pragma once
// The tutorial panel's prompt, which the run's start and the hero's lessons set
// by text table. The UI installs its implementation in
// engine::ServiceSlot<GuidePrompt>; without it (no UI) no prompt shows.
#include <string_view>

class GuidePrompt {
public:
    virtual ~GuidePrompt() = default;
    virtual void ShowGuideText(std::string_view /*table*/) {}
};
