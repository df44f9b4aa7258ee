#pragma once
// The tutorial panel's prompt: every step's text goes through here, so that it
// is always in the current language and follows a change of language while the
// panel shows.
#include <string_view>

// Shows the text table `table` on the "TextGuide" of Modules::panelGameGuide.
void ShowGuideText(std::string_view table);
// Lets the folders below the UI show prompts, through engine::ServiceSlot<GuidePrompt>.
void InstallGuideText();
