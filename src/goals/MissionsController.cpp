/*
 * Supplies the mission's side of the shared goal dialog: the Modules fields and text keys it works
 * on, the check of a text, its download and the display. A mission travels as one list in a
 * string. SetValueContent splits it and reads the item from field 2, the number to collect from 3,
 * the reward's kind from 4 and its amount from 5.
 */
#include "goals/MissionsController.h"

#include <vector>

#include "core/GoalTexts.h"
#include "core/Modules.h"
#include "core/SavedText.h"
#include "online/GetGoalText.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {
// The sprite of entry `index` of a list, or "" outside it.
template <class List, class Sprite>
std::string SpriteAt(const List& list, int index, Sprite sprite) {
    bool inside = index >= 0 && static_cast<size_t>(index) < list.size();
    return inside ? sprite(list[static_cast<size_t>(index)]) : std::string();
}
}  // namespace

const GoalController::Goal& MissionsController::Kind() const {
    using M = Modules;
    static const Goal goal{"mission",          M::dataMissionsUse, M::dataMissionsNew,    M::dataMissionsOld,
                           M::newMissions,     M::autoGetMissions, &M::SaveDataMissions,  &M::ResetMissions,
                           "menuMissions",     "menuTitleMissions", "menuNoteMissions",  "menuNoMissions"};
    return goal;
}

bool MissionsController::Check(const std::string& text, std::string& why) const {
    return ReadMission(text, why).has_value();
}

engine::Routine MissionsController::Download(engine::HttpClient& client, std::string& reply) const {
    return GetMissionsText(client, Modules::linkGetMissions, reply, {requestTime, maxTime});
}

void MissionsController::SetValueContent(const std::string& dataString) {
    std::vector<std::string> f = SavedText::SplitList(dataString);
    // Pads a short text so that the reads up to f[5] stay in range; a missing amount is then empty
    // and shows as a bare "x".
    f.resize(6);
    if (iconRequire)
        iconRequire->sprite = SpriteAt(Modules::listMissions, Modules::IntParseFast(f[2]),
                                       [](const ListMissionsClass& m) { return m.icon; });
    if (numRequire) numRequire->setText("x" + f[3]);
    if (iconResult)
        iconResult->sprite = SpriteAt(Modules::listIconBonus, Modules::IntParseFast(f[4]),
                                      [](const std::string& icon) { return icon; });
    if (numResult) numResult->setText("x" + f[5]);
}
