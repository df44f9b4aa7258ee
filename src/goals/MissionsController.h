#pragma once
// The missions dialog: today's mission (collect a number of one kind of
// pickup in a single run for a reward), offered, accepted or dropped.
#include "goals/GoalController.h"

class MissionsController : public engine::ComponentOf<MissionsController, GoalController> {
public:
    std::string_view typeName() const override { return "MissionsController"; }

    void SetValueContent(const std::string& dataString) override;
    void GetValueMissions() { GetValue(); }
    void GetNewMissions() { GetNew(); }

    engine::Image *iconRequire = nullptr, *iconResult = nullptr;
    engine::Text *numRequire = nullptr, *numResult = nullptr;

protected:
    const Goal& Kind() const override;
    bool Check(const std::string& text, std::string& why) const override;
    engine::Routine Download(engine::HttpClient& client, std::string& reply) const override;
};
