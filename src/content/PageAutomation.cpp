/*
 * Adds the names of the main page's open dialogs to the automation dump; without a page, the
 * "dialogs" entry is left out.
 */
#include "content/PageAutomation.h"

#include "platform/automation/Automation.h"
#include "ui/PageMainGame.h"

void AddPageAutomation(engine::Automation& a) {
    a.addDumpProvider([](engine::Json& out) {
        PageMainGame* page = PageMainGame::Find();
        if (!page) return;
        engine::Json open = engine::Json::array();
        for (const std::string& name : page->OpenDialogNames()) open.push_back(name);
        out["dialogs"] = open;
    });
}
