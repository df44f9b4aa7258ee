/*
 * Tests how the player's two-letter country code is found: guessed from the device language, then
 * replaced by the answer of a geocoding service when a position is known. The conversions, the
 * reply reader and the settings are checked on their own first. The CountryDetection fixture then
 * runs the real component in a world with its download replaced, so a test starts it, hands over
 * an answer when it chooses, advances the world and reads the saved code. The device settings and
 * the store in use are shared by the whole process and have to be put back after each test.
 */
#include <gtest/gtest.h>

#include <locale>

#include "core/SaveLoadData.h"
#include "lang/CountryCodes.h"
#include "online/GeocodeReply.h"
#include "online/GeocodeSettings.h"
#include "online/GetCountryPlayer.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/scene/World.h"
#include "platform/storage/PreferenceStore.h"

namespace {

// Builds a reply whose first result holds the given components. A second result always offers the
// country ZZ, so a reader that looks past the first result gives itself away by returning ZZ where
// nothing is expected.
std::string Reply(const std::string& status, const std::string& components) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<GeocodeResponse>\n <status>" + status +
           "</status>\n <result>\n  <type>street_address</type>\n  <formatted_address>x</formatted_address>\n" +
           components + " </result>\n <result><address_component><short_name>ZZ</short_name><type>country</type>"
                        "</address_component></result>\n</GeocodeResponse>\n";
}

// An empty shortName leaves the short_name element out altogether instead of writing an empty one.
std::string Component(const std::string& shortName, const std::string& type) {
    std::string name = shortName.empty() ? "" : "<short_name>" + shortName + "</short_name>";
    return "  <address_component><long_name>Long</long_name>" + name + "<type>" + type +
           "</type><type>political</type></address_component>\n";
}

// The country comes last, after three components that have short names of their own, so taking the
// first short name would give the street.
const std::string kStreetToCountry = Component("Rue de Rivoli", "route") + Component("Paris", "locality") +
                                     Component("IDF", "administrative_area_level_1") + Component("FR", "country");

}  // namespace

TEST(CountryCodes, DeviceLanguageGivesAFirstCountry) {
    struct Case { const char* language; const char* country; };
    // Case does not matter, as "EN" shows. An unknown or empty language gives the text "Null", not
    // an empty string, which is why a saved "Null" has to count as no country later.
    for (Case c : {Case{"cs", "CZ"}, Case{"en", "US"}, Case{"EN", "US"}, Case{"ru", "RU"}, Case{"ar", "SA"},
                   Case{"ja", "JP"}, Case{"vi", "VN"}, Case{"zh", "CN"}, Case{"nl", "BE"}, Case{"eu", "ES"},
                   Case{"sh", "RS"}, Case{"nb", "NO"}, Case{"el", "GR"}, Case{"fo", "FO"}, Case{"", "Null"},
                   Case{"xx", "Null"}, Case{"tlh", "Null"}})
        EXPECT_EQ(ToCountryCode(c.language), c.country) << c.language;
}

TEST(GeocodeReply, TakesTheCountryComponentsOwnCode) {
    struct Case { const char* what; std::string xml; std::optional<std::string> code; };
    // Nested entities multiply: a is 10 characters, b is 8 of those and c is 8 of b, 640 in all.
    // The reply must give no code.
    const std::string entityBomb =
        "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">"
        "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;\">]><GeocodeResponse><status>OK</status><result>"
        "<address_component><short_name>&c;</short_name><type>country</type></address_component>"
        "</result></GeocodeResponse>";
    // The short name refers to a local file through an external entity, and this too must give no
    // code.
    const std::string external =
        "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><GeocodeResponse>"
        "<status>OK</status><result><address_component><short_name>&x;</short_name><type>country</type>"
        "</address_component></result></GeocodeResponse>";
    std::string huge = Reply("OK", kStreetToCountry);
    // The spaces go between elements, so the XML stays well formed and still names FR; its size
    // alone is the reason to refuse it.
    huge.insert(huge.find("<result>"), std::string(300 * 1024, ' '));
    // A country component without a short name must not borrow the one of the street before it.
    // Codes count only as two capital letters, so "fr" and "FRA" are refused and not corrected.
    for (const Case& c : std::vector<Case>{
             {"OK, fourth component is the country", Reply("OK", kStreetToCountry), "FR"},
             {"ZERO_RESULTS", Reply("ZERO_RESULTS", kStreetToCountry), std::nullopt},
             {"denied", Reply("REQUEST_DENIED", ""), std::nullopt},
             {"no result", "<GeocodeResponse><status>OK</status></GeocodeResponse>", std::nullopt},
             {"no country component", Reply("OK", Component("Rue", "route")), std::nullopt},
             {"country without short name after a street",
              Reply("OK", Component("Rue", "route") + Component("", "country")), std::nullopt},
             {"lower-case code", Reply("OK", Component("fr", "country")), std::nullopt},
             {"three letters", Reply("OK", Component("FRA", "country")), std::nullopt},
             {"entity expansion", entityBomb, std::nullopt},
             {"external entity", external, std::nullopt},
             {"huge reply", huge, std::nullopt},
             {"not XML", "{\"status\": \"OK\"}", std::nullopt},
             {"cut off", Reply("OK", kStreetToCountry).substr(0, 200), std::nullopt},
         })
        EXPECT_EQ(CountryFromGeocodeReply(c.xml), c.code) << c.what;
}

TEST(GeocodeSettings, RequestUsesADecimalPointWhateverTheLocale) {
    struct CommaDecimals : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // With this global locale a plain stream would write 48.8566 as 48,8566, and the comma already
    // separates latitude from longitude. The locale object takes over the facet, so nothing
    // deletes it here.
    std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    // The host comes without a final slash and the key contains & and =. The URL must get the
    // slash, and the key must be escaped so that it remains one parameter.
    GeocodeSettings s = MakeGeocodeSettings("http://geo.test:8080/base", "k&y=1");
    std::string url = GeocodeRequestUrl(s, {48.8566, -2.5});
    // The old locale returns before the checks, so it is back in place whatever their outcome.
    std::locale::global(before);
    EXPECT_EQ(url, "http://geo.test:8080/base/maps/api/geocode/xml?latlng=48.8566,-2.5&sensor=true&key=k%26y%3D1");
    // Default stream formatting would write 0.00001 as 1e-05, but the request needs plain
    // decimals. Without a key the parameter is left out.
    EXPECT_EQ(GeocodeRequestUrl({}, {0.00001, 179.25}),
              "https://maps.googleapis.com/maps/api/geocode/xml?latlng=0.00001,179.25&sensor=true");
}

TEST(GeocodeSettings, BadSettingsKeepTheDefaultsAndTheKeyIsNeverLogged) {
    // The capture has to exist before the settings are made, since it is their messages that are
    // searched below.
    engine::LogCapture logged;
    GeocodeSettings bad = MakeGeocodeSettings("ftp://geo.test/", "secret key with spaces");
    GeocodeSettings userInfo = MakeGeocodeSettings("https://user:pw@geo.test/", std::nullopt);
    // Host and key are judged separately: this host is refused for its query part while the key
    // beside it is kept.
    GeocodeSettings query = MakeGeocodeSettings("https://geo.test/?x=1", "s3cr3t");
    (void)GeocodeRequestUrl(query, {1, 2});
    const std::string text = logged.text();
    EXPECT_EQ(bad.host, kDefaultGeocodeHost);
    EXPECT_EQ(bad.key, "");
    EXPECT_EQ(userInfo.host, kDefaultGeocodeHost);
    EXPECT_EQ(query.host, kDefaultGeocodeHost);
    EXPECT_EQ(query.key, "s3cr3t");
    EXPECT_EQ(text.find("secret"), std::string::npos);
    EXPECT_EQ(text.find("s3cr3t"), std::string::npos);
    EXPECT_EQ(text.find("pw"), std::string::npos);
}

TEST(GeocodeSettings, FixedPositionIsTwoDecimalsOnTheGlobe) {
    struct Case { const char* text; bool ok; double latitude, longitude; };
    // A decimal comma turns two numbers into four and is refused. Latitude ends at 90 and
    // longitude at 180 either way, spaces around a number are allowed, and exponents and nan are
    // not.
    for (Case c : {Case{"48.8566,2.3522", true, 48.8566, 2.3522}, Case{" -33.9 , 151.2 ", true, -33.9, 151.2},
                   Case{"48,85,2,35", false, 0, 0}, Case{"91,0", false, 0, 0}, Case{"0,-180.5", false, 0, 0},
                   Case{"1e1,2", false, 0, 0}, Case{"nan,1", false, 0, 0}, Case{"", false, 0, 0},
                   Case{"abc", false, 0, 0}, Case{"1,", false, 0, 0}}) {
        std::optional<engine::GeoPosition> p = ParseFixedPosition(c.text);
        ASSERT_EQ(p.has_value(), c.ok) << c.text;
        if (p) {
            EXPECT_DOUBLE_EQ(p->latitude, c.latitude);
            EXPECT_DOUBLE_EQ(p->longitude, c.longitude);
        }
    }
}

TEST(GeocodeSettings, FixedPositionSettingTurnsLocationOn) {
    // The call has two results: it sets the position on the shared Device and returns the settings
    // for the request, with a slash added to the host.
    GeocodeSettings s = ApplyLocationSettings({"52.52,13.405", "https://geo.example.org", "abc"});
    ASSERT_TRUE(engine::Device::instance().location().has_value());
    EXPECT_DOUBLE_EQ(engine::Device::instance().location()->longitude, 13.405);
    EXPECT_EQ(s.host, "https://geo.example.org/");
    EXPECT_EQ(s.key, "abc");
    // A position is still set from the call above, so this shows that a bad text clears it instead
    // of leaving the old one.
    ApplyLocationSettings({"52,52,13,405", std::nullopt, std::nullopt});
    EXPECT_FALSE(engine::Device::instance().location().has_value()) << "a bad position leaves location off";
    ApplyLocationSettings({});
    EXPECT_FALSE(engine::Device::instance().location().has_value()) << "off by default";

    engine::SettingsFile file = engine::SettingsFile::fromText(
        R"({"fixedPosition": "1.5,2.5", "geocodeHost": "https://file.test/", "geocodeKey": "fromfile"})", "test");
    // Merging goes field by field: a flag that is given beats the file, and a flag that is absent
    // lets the file's value through.
    LocationSettingTexts merged = ReadLocationSettings(file, {std::nullopt, "https://flag.test/", std::nullopt});
    EXPECT_EQ(merged.position, "1.5,2.5");
    EXPECT_EQ(merged.host, "https://flag.test/") << "the flag wins";
    EXPECT_EQ(merged.key, "fromfile");
    EXPECT_FALSE(ReadLocationSettings({}, {}).position.has_value());
}

namespace {
class CountryDetection : public ::testing::Test {
protected:
    void SetUp() override { SaveLoadData::UseStore(&store); }
    // The store is a member of the fixture, so SaveLoadData must let go of it before the fixture
    // is destroyed. The language and the position are reset because Device is one shared instance.
    void TearDown() override {
        SaveLoadData::UseStore(nullptr);
        engine::Device::instance().setLanguageOverride("");
        engine::Device::instance().setLocation(std::nullopt);
    }
    // Starts the component on a device with that language; answers are given by hand.
    GetCountryPlayer& Start(const char* language, std::optional<engine::GeoPosition> position = std::nullopt) {
        engine::Device::instance().setLanguageOverride(language);
        engine::Device::instance().setLocation(position);
        auto& country = world.createObject("Country").addComponent<GetCountryPlayer>();
        country.settings = MakeGeocodeSettings("http://geo.test/", std::nullopt);
        // Stands in for the download: it records the address and keeps the callback, so nothing is
        // answered until a test calls pending. A further request replaces the callback kept
        // before.
        country.fetchText = [this](const std::string& url, TextFetchDone done) {
            urls.push_back(url);
            pending = std::move(done);
        };
        // Lets the new component run with its settings and fake download already in place, so the
        // language guess is saved when Start returns.
        world.advance(0.1);
        return country;
    }
    static std::string Saved() { return SaveLoadData::LoadData("CodeCountry", true); }
    engine::World world;
    engine::PreferenceStore store;
    std::vector<std::string> urls;
    TextFetchDone pending;
};
}  // namespace

TEST_F(CountryDetection, LanguageGuessFillsAnEmptyOrNullCode) {
    Start("cs");
    EXPECT_EQ(Saved(), "CZ");
    EXPECT_TRUE(urls.empty()) << "location is off without a position";
}

TEST_F(CountryDetection, NullCountsAsEmptyButAKnownCodeStays) {
    // "usa" and "R" are not two-letter codes and are replaced by the guess just as "Null" and the
    // empty text are.
    for (const char* notACountry : {"Null", "", "usa", "R"}) {
        SaveLoadData::SaveData("CodeCountry", notACountry, true);
        Start("ru");
        EXPECT_EQ(Saved(), "RU") << notACountry;
    }
    SaveLoadData::SaveData("CodeCountry", "DE", true);
    Start("ru");
    EXPECT_EQ(Saved(), "DE");
}

TEST_F(CountryDetection, PositionReplacesTheGuessWhenTheServiceKnowsTheCountry) {
    Start("en", engine::GeoPosition{48.8566, 2.3522});
    ASSERT_EQ(urls.size(), 1u);
    EXPECT_EQ(urls[0], "http://geo.test/maps/api/geocode/xml?latlng=48.8566,2.3522&sensor=true");
    // The guess is saved before any answer, so a slow or lost reply still leaves a usable country.
    EXPECT_EQ(Saved(), "US") << "the guess stands while the answer is awaited";
    pending(Reply("OK", kStreetToCountry));
    world.advance(0.1);
    EXPECT_EQ(Saved(), "FR");
}

TEST_F(CountryDetection, FailedOrUnhelpfulAnswersKeepTheCode) {
    // The empty optional stands for a download that failed; the other two arrive but hold no
    // usable code.
    for (std::optional<std::string> answer :
         {std::optional<std::string>(), std::optional<std::string>(Reply("ZERO_RESULTS", "")),
          std::optional<std::string>(Reply("OK", Component("fra", "country")))}) {
        // The code is saved afresh for each answer. IT is neither the guess for "vi" nor in any
        // reply, so keeping it rules out both as the source.
        SaveLoadData::SaveData("CodeCountry", "IT", true);
        Start("vi", engine::GeoPosition{10.8, 106.6});
        pending(answer);
        world.advance(0.1);
        EXPECT_EQ(Saved(), "IT");
    }
}

TEST_F(CountryDetection, AnswerAfterTheComponentIsGoneIsIgnored) {
    GetCountryPlayer& country = Start("en", engine::GeoPosition{1, 2});
    // The advance carries out the destruction before the answer comes. The callback kept in
    // pending outlives its component and must notice that, and the country reference may not be
    // used from here on.
    country.object().destroy();
    world.advance(0.1);
    pending(Reply("OK", kStreetToCountry));
    world.advance(0.1);
    EXPECT_EQ(Saved(), "US");
}
