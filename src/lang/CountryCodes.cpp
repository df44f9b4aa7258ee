/*
 * Turns a device language code into a country code by lowering its letters and searching a fixed
 * table for the whole code. A code that matches no entry gives kNoCountry.
 */
#include "lang/CountryCodes.h"

#include <array>
#include <cctype>
#include <utility>

namespace {

// A country where each language is spoken. Basque goes to Spain; the
// Serbo-Croatian codes go to the country of each standard.
constexpr std::array<std::pair<std::string_view, std::string_view>, 49> COUTRY_CODES = {{
    {"af", "ZA"}, {"ar", "SA"}, {"eu", "ES"}, {"be", "BY"}, {"bg", "BG"}, {"ca", "ES"}, {"zh", "CN"},
    {"cs", "CZ"}, {"da", "DK"}, {"nl", "BE"}, {"en", "US"}, {"et", "EE"}, {"fo", "FO"}, {"fi", "FI"},
    {"fr", "FR"}, {"de", "DE"}, {"el", "GR"}, {"he", "IL"}, {"iw", "IL"}, {"hu", "HU"}, {"is", "IS"},
    {"id", "ID"}, {"in", "ID"}, {"it", "IT"}, {"ja", "JP"}, {"ko", "KR"}, {"lv", "LV"}, {"lt", "LT"},
    {"no", "NO"}, {"nb", "NO"}, {"nn", "NO"}, {"pl", "PL"}, {"pt", "PT"}, {"ro", "RO"}, {"ru", "RU"},
    {"sh", "RS"}, {"sr", "RS"}, {"hr", "HR"}, {"bs", "BA"}, {"sk", "SK"}, {"sl", "SI"}, {"es", "ES"},
    {"sv", "SE"}, {"th", "TH"}, {"tr", "TR"}, {"uk", "UA"}, {"vi", "VN"}, {"zh-hans", "CN"}, {"zh-hant", "CN"},
}};

}  // namespace

std::string ToCountryCode(std::string_view languageCode) {
    std::string code;
    // tolower is undefined for negative values, hence the cast to unsigned char.
    for (char c : languageCode) code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Table keys must be lower case to be found. "zh-Hans" becomes "zh-hans" and gives "CN", while
    // "en-US" matches nothing, since regions are not cut off.
    for (const auto& [language, country] : COUTRY_CODES)
        if (language == code) return std::string(country);
    return std::string(kNoCountry);
}
