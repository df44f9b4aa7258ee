#pragma once
// Every text the player reads, in the eleven languages of the game. Each table
// is a list of eleven strings indexed by the language index; nested tables are
// lists of such rows. The texts come from content/lang/<short code>.txt, one
// file per language; a text a translation lacks falls back to English.
#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int kLanguageCount = 11;
using LangTable = std::array<std::string, kLanguageCount>;

class AllLanguages {
public:
    // Built on first use from the game's content folder, with TextParameters.
    static AllLanguages& Instance();
    // `coinBonusInvite` is written into the texts that name the invite bonus.
    static AllLanguages Load(const std::filesystem::path& folder, int coinBonusInvite);

    static inline const std::string gameName = "Quindle - Multiplayer Runner";
    // The language order; the short code is what the settings keep.
    static constexpr std::array<std::string_view, kLanguageCount> listLangShort = {
        "EN", "RU", "FR", "DE", "ES", "PT", "SA", "JP", "KR", "CN", "VN"};
    // Index of a short code, or -1.
    static int IndexOfShort(std::string_view code);

    std::array<bool, kLanguageCount> listSupport{};
    LangTable listLanguage;
    // Picture of each language for the language list; filled by the scene at start-up.
    std::vector<std::string> listIconLang;
    // Names of each language's font lists (see LanguageFonts.h).
    std::vector<std::string> listFontLangA;
    std::vector<std::string> listFontLangB;

    // An unknown table gives its own name in every language (logged once), so
    // a missing text shows up on screen instead of crashing.
    const LangTable& Table(std::string_view name) const;
    const std::string& Text(std::string_view name, int indexLanguage) const;
    // Row `row` of a nested table; an unknown table or row behaves like Table.
    const LangTable& Row(std::string_view nested, int row) const;
    int RowCount(std::string_view nested) const;

    std::vector<std::string> TableNames() const;
    std::vector<std::string> NestedNames() const;

    using Texts = std::map<std::string, std::string, std::less<>>;  // one language file

private:
    void BuildTables(const std::array<Texts, kLanguageCount>& files, const std::string& coins,
                     const std::string& folder);
    const LangTable& Missing(std::string name) const;

    std::map<std::string, LangTable, std::less<>> tables_;
    std::map<std::string, std::vector<LangTable>, std::less<>> nested_;
    mutable std::map<std::string, LangTable, std::less<>> missing_;
};

// Entry `indexLanguage` of a per-language list; entry 0 for an index out of
// range, an empty text for an empty list.
template <class List>
const std::string& LangEntry(const List& list, int indexLanguage) {
    static const std::string none;
    if (list.empty()) return none;
    bool inRange = indexLanguage >= 0 && static_cast<size_t>(indexLanguage) < list.size();
    return list[inRange ? static_cast<size_t>(indexLanguage) : 0];
}
