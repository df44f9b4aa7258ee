/*
 * Fills in the result line of a page and sends its two buttons through one shared exit. Each
 * button first notes in Modules::autoTapPlay whether a run was asked for; the exit then swaps the
 * pages and lets the main page act on that.
 */
#include "ui/PageReturnMenu.h"

#include <cmath>
#include <string>

#include "core/Modules.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"
#include "ui/PageMainGame.h"

void PageReturnMenu::RegisterOperations(engine::Operations<PageReturnMenu>& ops) {
    ops.add("CallStart", &PageReturnMenu::CallStart);
    ops.add("ButtonHomeClick", &PageReturnMenu::ButtonHomeClick);
    ops.add("ButtonPlayClick", &PageReturnMenu::ButtonPlayClick);
}

void PageReturnMenu::CallStart() {
    if (!textResult) return;
    if (!Modules::showScorePlay) {
        textResult->setText("");
        return;
    }
    // The score is floored and cast to a whole number, so 420.9 reads "Score 420" without the
    // decimals std::to_string gives a double.
    std::string line = "Score " + std::to_string(static_cast<long>(std::floor(Modules::scorePlayer)));
    line += "   Coins " + std::to_string(Modules::coinPlayer);
    textResult->setText(line);
}

void PageReturnMenu::ButtonHomeClick() {
    Modules::autoTapPlay = false;
    BackToMainPage();
}

void PageReturnMenu::ButtonPlayClick() {
    // Set before the call, because CheckTapNow runs inside it.
    Modules::autoTapPlay = true;
    BackToMainPage();
}

void PageReturnMenu::BackToMainPage() {
    if (pageRoot) pageRoot->setActive(false);
    engine::SceneObject* main = Modules::Resolve(Modules::containMainGame);
    if (!main) return;
    main->setActive(true);
    PageMainGame* page = PageMainGame::Find();
    if (!page) return;
    // A finished run leaves the main page to be reset; otherwise only a requested run starts.
    if (Modules::statusGame == StatusGame::over) page->ResetGame();
    else page->CheckTapNow();
}
