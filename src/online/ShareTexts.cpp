/*
 * Joins the language texts and the best score into the post's name and description, then writes
 * these and the dialog's settings into one query string.
 */
#include "online/ShareTexts.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/net/FormEncoding.h"
#include "lang/AllLanguages.h"

namespace {
constexpr const char* kCaption = "Plovermint";
}  // namespace

std::string ShareScore(float bestScore) {
    // Without the isfinite test NaN would get through, since `NaN < 0` is false.
    if (!std::isfinite(bestScore) || bestScore < 0) return "0";
    // 1234.0 becomes "1234", while 12.5 goes on to the line below and stays "12.5".
    if (bestScore == std::floor(bestScore)) return fmt::format("{}", std::llround(bestScore));
    return fmt::format("{}", bestScore);
}

ShareTexts ComposeShareTexts(const AllLanguages& languages, int indexLanguage, float bestScore) {
    ShareTexts t;
    t.name = languages.Text("menuInforStart", indexLanguage) + " " + ShareScore(bestScore) + " " +
             languages.Text("menuInforEnd", indexLanguage);
    t.caption = kCaption;
    // Repeats the finished name, so the name has to be composed first.
    t.description = languages.Text("menuInforDetail", indexLanguage) + ". " + t.name;
    return t;
}

std::string FeedDialogAddress(const FeedDialog& d, const ShareTexts& t) {
    using engine::encodeUriComponent;
    return d.host + "dialog/feed?app_id=" + encodeUriComponent(d.appId) + "&link=" + encodeUriComponent(d.link) +
           "&picture=" + encodeUriComponent(d.picture) + "&name=" + encodeUriComponent(t.name) +
           "&caption=" + encodeUriComponent(t.caption) + "&description=" + encodeUriComponent(t.description) +
           "&redirect_uri=" + encodeUriComponent(d.homePage);
}
