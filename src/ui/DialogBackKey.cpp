/*
 * Keeps a dialog's single key subscription, so each Listen needs its Stop before the next one.
 */
#include "ui/DialogBackKey.h"

#include "platform/scene/Component.h"
#include "platform/scene/World.h"
#include "platform/ui/UiSystem.h"

void DialogBackKey::Listen(engine::Component& dialog, std::function<void()> onBack, engine::KeyCommand alsoOn) {
    auto* ui = dialog.world().system<engine::UiSystem>();
    if (!ui) return;
    id_ = ui->keyCommands().subscribe(dialog.object(), [onBack = std::move(onBack), alsoOn](engine::KeyCommand c) {
        // False declines the command; only Back and `alsoOn` are taken.
        if (c != engine::KeyCommand::Back && c != alsoOn) return false;
        onBack();
        return true;
    });
}

void DialogBackKey::Stop(engine::Component& dialog) {
    // An id_ of 0 means not listening, so a repeated Stop unsubscribes nothing.
    if (auto* ui = dialog.world().system<engine::UiSystem>(); ui && id_) ui->keyCommands().unsubscribe(id_);
    id_ = 0;
}
