#pragma once
// What saving and loading need from the localisation tables: the start-up
// choice of the display language, the short code kept in the store and the
// localised default player name. The tables install their implementation in
// engine::ServiceSlot<LanguageSetup>; the defaults below are English only.
#include <string>

class LanguageSetup {
public:
    virtual ~LanguageSetup() = default;
    // Sets Modules::indexLanguage at start-up; may write the language keys.
    virtual void ChooseStartLanguage() {}
    // The short code stored under "SaveSetLanguage" for a language index.
    virtual std::string ShortCode(int /*indexLanguage*/) const { return "EN"; }
    // The name shown for a player who has none yet.
    virtual std::string NoName(int /*indexLanguage*/) const { return "No name"; }
};
