#pragma once
// The post that shares the game: its name ("I scored 1234 points, in ...")
// and description built from the language tables and the best score, the
// fixed caption, and the social network's feed-dialog address that carries
// them. Every value in the address is percent-encoded in full, so a text or a
// setting can never add a parameter of its own.
#include <string>

class AllLanguages;

struct ShareTexts {
    std::string name;
    std::string caption;
    std::string description;
};

// The best score as the post writes it: without a fractional part when it has none.
std::string ShareScore(float bestScore);
ShareTexts ComposeShareTexts(const AllLanguages& languages, int indexLanguage, float bestScore);

// Where the feed dialog is and what the post points at.
struct FeedDialog {
    std::string host;      // the social network's web base, ending in "/"
    std::string appId;     // the game's application identifier there
    std::string homePage;  // where the dialog returns to
    std::string link;      // the promotion server's redirect page
    std::string picture;   // the promotion server's picture of the game
};

// host + "dialog/feed?app_id=..&link=..&picture=..&name=..&caption=..&description=..&redirect_uri=..".
std::string FeedDialogAddress(const FeedDialog& dialog, const ShareTexts& texts);
