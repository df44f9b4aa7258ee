/*
 * Chooses the intake by a runtime test of whether the store also implements LoggedStore.
 */
#include "PostIntake.h"

#include "LoggedPosts.h"
#include "PostQueue.h"

namespace scoreserver {

std::unique_ptr<PostIntake> makePostIntake(ScoreStore& store) {
    if (auto* logged = dynamic_cast<LoggedStore*>(&store)) return std::make_unique<LoggedPosts>(*logged);
    return std::make_unique<PostQueue>(store);
}

}  // namespace scoreserver
