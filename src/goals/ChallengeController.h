#pragma once
// The challenge dialog: today's word, whose letters are to be collected in
// order in a single run for a reward drawn from the server's range.
#include "goals/GoalController.h"

class ChallengeController : public engine::ComponentOf<ChallengeController, GoalController> {
public:
    std::string_view typeName() const override { return "ChallengeController"; }

    void SetValueContent(const std::string& dataString) override;
    void GetValueChallenge() { GetValue(); }
    void GetNewChallenge() { GetNew(); }

    engine::Text* textValueText = nullptr;

protected:
    const Goal& Kind() const override;
    bool Check(const std::string& text, std::string& why) const override;
    engine::Routine Download(engine::HttpClient& client, std::string& reply) const override;
};
