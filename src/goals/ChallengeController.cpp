/*
 * Supplies what GoalController needs to run the challenge: its shared fields, its check, its
 * download and its display.
 */
#include "goals/ChallengeController.h"

#include <vector>

#include "core/GoalTexts.h"
#include "core/Modules.h"
#include "core/SavedText.h"
#include "online/GetGoalText.h"
#include "platform/ui/Text.h"

const GoalController::Goal& ChallengeController::Kind() const {
    using M = Modules;
    // Built once, yet never stale: the members are references into Modules, so the base reads
    // current values and writes through them even though the record is const.
    static const Goal goal{"challenge",        M::dataChallengeUse, M::dataChallengeNew,    M::dataChallengeOld,
                           M::newChallenge,    M::autoGetChallenge, &M::SaveDataChallenge,  &M::ResetChallenge,
                           "menuChallenge",    "menuTitleChallenge", "menuNoteChallenge",  "menuNoChallenge"};
    return goal;
}

bool ChallengeController::Check(const std::string& text, std::string& why) const {
    return ReadChallenge(text, why).has_value();
}

engine::Routine ChallengeController::Download(engine::HttpClient& client, std::string& reply) const {
    return GetChallengeText(client, Modules::linkGetChallenge, reply, {requestTime, maxTime});
}

void ChallengeController::SetValueContent(const std::string& dataString) {
    std::vector<std::string> f = SavedText::SplitList(dataString);
    // Pads a short list with empty fields, so that reading the third one, the word, is valid for
    // any text.
    f.resize(5);
    if (textValueText) textValueText->setText(f[2]);
}
