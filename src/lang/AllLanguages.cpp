/*
 * Reads one text file per language and merges them into tables indexed by language, with the game
 * name and the invite bonus already written in. Load gathers each language's name, availability
 * and font list names first, then BuildTables walks the English keys and puts each text in tables_
 * or, when its key ends in a row number, in nested_. The lookups are const and return references
 * into these maps. A name they cannot find goes to Missing, which keeps a table filled with that
 * name in missing_.
 */
#include "lang/AllLanguages.h"

#include <charconv>
#include <optional>

#include "lang/LanguageFonts.h"
#include "lang/TextParameters.h"
#include "platform/core/Log.h"
#include "platform/data/ContentFolder.h"
#include "platform/data/KeyValueFile.h"

namespace {

constexpr std::string_view kNameKey = "languageName";
constexpr std::string_view kOfferedKey = "offered";
// Rows run from 0 to 63, which bounds how far a single key can make BuildTables grow a nested
// table. A key such as "a.64" counts as a plain table name.
constexpr int kMaxNestedRows = 64;

using Texts = AllLanguages::Texts;


// The search resumes after the inserted text, so a replacement that contains the placeholder is
// not expanded again. The placeholder must not be empty: it would match at every position and the
// loop would not end.
void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

// "heroInfoHero.3" -> row 3 of "heroInfoHero"; nothing for a plain table name.
std::optional<std::pair<std::string, int>> NestedKey(std::string_view key) {
    // The last dot counts, so "a.b.3" is row 3 of "a.b".
    size_t dot = key.rfind('.');
    if (dot == std::string_view::npos) return std::nullopt;
    int row = -1;
    std::string_view digits = key.substr(dot + 1);
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), row);
    // The whole suffix has to be a row number: "a.", "a.3x" and "a.-1" all stay plain table names.
    if (ec != std::errc() || end != digits.data() + digits.size() || row < 0 || row >= kMaxNestedRows)
        return std::nullopt;
    return std::pair{std::string(key.substr(0, dot)), row};
}

// The texts of one language file; nothing when it cannot be read (logged).
std::optional<Texts> ReadLanguageFile(const std::filesystem::path& file) {
    engine::KeyValueFile parsed = engine::KeyValueFile::load(file);
    if (!parsed.readable) {
        engine::logError("{}; that language is left out of the language list", parsed.errors.front());
        return std::nullopt;
    }
    for (const std::string& error : parsed.errors) engine::logError("{}; that text shows in English", error);
    Texts texts;
    for (engine::KeyValueLine& line : parsed.lines) {
        // emplace leaves an existing entry untouched, which is what makes the first text win. The
        // key is copied, not moved, because the warning still prints it.
        if (!texts.emplace(line.key, std::move(line.value)).second)
            engine::logWarn("{}:{}: '{}' given twice; the first one is used", file.string(), line.line, line.key);
    }
    return texts;
}

}  // namespace

AllLanguages& AllLanguages::Instance() {
    // Built once, on the first call, so a later change of coinBonusInvite does not reach the
    // texts.
    static AllLanguages languages = Load(engine::contentPath("lang"), TextParameters::coinBonusInvite);
    return languages;
}

int AllLanguages::IndexOfShort(std::string_view code) {
    for (int i = 0; i < kLanguageCount; ++i)
        if (listLangShort[static_cast<size_t>(i)] == code) return i;
    return -1;
}

AllLanguages AllLanguages::Load(const std::filesystem::path& folder, int coinBonusInvite) {
    AllLanguages all;
    std::array<Texts, kLanguageCount> files;
    for (size_t i = 0; i < files.size(); ++i) {
        std::string code(listLangShort[i]);
        std::optional<Texts> texts = ReadLanguageFile(folder / (code + ".txt"));
        // English stays supported even when its file cannot be read, so at least one language is
        // on offer.
        all.listSupport[i] = texts.has_value() || i == 0;
        if (texts) files[i] = std::move(*texts);
        auto name = files[i].find(kNameKey);
        all.listLanguage[i] = name != files[i].end() ? name->second : code;
        auto offered = files[i].find(kOfferedKey);
        // A translation withdraws itself with the value "0", but its texts are still merged into
        // the tables. English ignores the setting.
        if (i > 0 && offered != files[i].end() && offered->second == "0") all.listSupport[i] = false;
        all.listFontLangA.push_back(FontListName(static_cast<int>(i), 'A'));
        all.listFontLangB.push_back(FontListName(static_cast<int>(i), 'B'));
    }
    // listSupport has to be complete by now, because BuildTables counts untranslated texts only
    // for supported languages.
    all.BuildTables(files, std::to_string(coinBonusInvite), folder.string());
    if (all.tables_.empty()) engine::logError("{}/EN.txt has no texts; every label shows its table name", folder.string());
    return all;
}

void AllLanguages::BuildTables(const std::array<Texts, kLanguageCount>& files, const std::string& coins,
                               const std::string& folder) {
    std::array<int, kLanguageCount> untranslated{};
    for (const auto& [key, english] : files[0]) {
        if (key == kNameKey || key == kOfferedKey) continue;
        LangTable table;
        for (size_t i = 0; i < files.size(); ++i) {
            auto it = files[i].find(key);
            // An empty translation is treated like a missing one and takes the English text.
            bool translated = it != files[i].end() && !it->second.empty();
            if (!translated && listSupport[i]) ++untranslated[i];
            table[i] = translated ? it->second : english;
            ReplaceAll(table[i], "{gameName}", gameName);
            ReplaceAll(table[i], "{coinBonusInvite}", coins);
        }
        if (auto nested = NestedKey(key)) {
            auto& rows = nested_[nested->first];
            // Keys arrive in text order, so "a.10" comes before "a.2": the first makes 11 rows and
            // the second must not shrink them. Row numbers that are skipped stay as tables of
            // empty strings.
            if (rows.size() <= static_cast<size_t>(nested->second)) rows.resize(static_cast<size_t>(nested->second) + 1);
            rows[static_cast<size_t>(nested->second)] = std::move(table);
        } else {
            tables_[key] = std::move(table);
        }
    }
    for (size_t i = 1; i < files.size(); ++i) {
        int unknown = 0;
        for (const auto& entry : files[i]) unknown += files[0].count(entry.first) == 0;
        if (untranslated[i] > 0)
            engine::logWarn("{}/{}.txt: {} texts are missing or empty and show English", folder, listLangShort[i],
                            untranslated[i]);
        if (unknown > 0)
            engine::logWarn("{}/{}.txt: {} texts are not in EN.txt and are not used", folder, listLangShort[i], unknown);
    }
}

const LangTable& AllLanguages::Missing(std::string name) const {
    // Looking here first is what limits the log to one message per name. References into a
    // std::map stay valid as it grows, so tables handed out earlier can still be used.
    auto it = missing_.find(name);
    if (it != missing_.end()) return it->second;
    engine::logError("text table '{}' does not exist; add it to content/lang/EN.txt", name);
    LangTable table;
    table.fill(name);
    return missing_.emplace(std::move(name), std::move(table)).first->second;
}

const LangTable& AllLanguages::Table(std::string_view name) const {
    auto it = tables_.find(name);
    return it != tables_.end() ? it->second : Missing(std::string(name));
}

const std::string& AllLanguages::Text(std::string_view name, int indexLanguage) const {
    return LangEntry(Table(name), indexLanguage);
}

const LangTable& AllLanguages::Row(std::string_view nested, int row) const {
    auto it = nested_.find(nested);
    // The bounds are checked before the row is touched. An empty English text marks a gap: with
    // only "a.0" and "a.2" given, row 1 is reported as missing under the name "a.1".
    if (it == nested_.end() || row < 0 || static_cast<size_t>(row) >= it->second.size() ||
        it->second[static_cast<size_t>(row)][0].empty())
        return Missing(std::string(nested) + "." + std::to_string(row));
    return it->second[static_cast<size_t>(row)];
}

int AllLanguages::RowCount(std::string_view nested) const {
    auto it = nested_.find(nested);
    // Gaps are counted too, so this is the highest row number plus one, and 0 for an unknown name.
    return it == nested_.end() ? 0 : static_cast<int>(it->second.size());
}

std::vector<std::string> AllLanguages::TableNames() const {
    std::vector<std::string> names;
    for (const auto& entry : tables_) names.push_back(entry.first);
    return names;
}

std::vector<std::string> AllLanguages::NestedNames() const {
    std::vector<std::string> names;
    for (const auto& entry : nested_) names.push_back(entry.first);
    return names;
}
