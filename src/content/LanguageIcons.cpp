/*
 * Paints a small picture for each language in memory and registers it as a sprite.
 * PublishLanguageIcons drives the work: LoadLanguageIcons returns one description per language,
 * with Fallback standing in where ReadIcon gives nothing, and DrawLanguageIcon lays down the bands
 * before DrawMark blends the text over them. The language index ties the steps together, since it
 * selects the short code, the description and the font list.
 */
#include "content/LanguageIcons.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "lang/AllLanguages.h"
#include "lang/LanguageFonts.h"
#include "platform/data/ContentFile.h"
#include "platform/data/ContentFolder.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/TextureGenerator.h"
#include "platform/text/ColorNames.h"
#include "platform/text/TextRasterizer.h"

namespace content {
namespace {
constexpr int kWidth = 96, kHeight = 64, kCorner = 12, kMarkPixels = 34;
constexpr engine::Color kFallbackBand{0.45f, 0.5f, 0.58f, 1};
constexpr engine::Color kPill{0, 0, 0, 0.5f};

engine::Color Over(engine::Color under, engine::Color over) {
    float a = over.a + under.a * (1 - over.a);
    // Two fully transparent pixels would otherwise lead to a division by zero.
    if (a <= 0) return {0, 0, 0, 0};
    auto mix = [&](float u, float o) { return (o * over.a + u * under.a * (1 - over.a)) / a; };
    return {mix(under.r, over.r), mix(under.g, over.g), mix(under.b, over.b), a};
}

LanguageIcon Fallback(int indexLanguage) {
    return {std::string(AllLanguages::listLangShort[static_cast<size_t>(indexLanguage)]), {kFallbackBand}};
}

std::optional<LanguageIcon> ReadIcon(const engine::ContentNode& j) {
    std::optional<engine::ContentNode> bands = j.find("bands");
    if (!bands || !bands->isArray() || bands->size() == 0) return std::nullopt;
    LanguageIcon icon;
    // A missing mark, or one that is not text, is no reason to reject the entry; it stays empty
    // and only the bands are drawn.
    if (std::optional<engine::ContentNode> m = j.find("mark"); m && m->isText()) icon.mark = m->asText();
    for (size_t i = 0; i < bands->size(); ++i) {
        engine::ContentNode band = bands->at(i);
        std::optional<engine::Color> c = band.isText() ? engine::hexColor(band.asText()) : std::nullopt;
        // One unreadable band rejects the whole entry, so a picture is never drawn with some of
        // its bands left out.
        if (!c) return std::nullopt;
        icon.bands.push_back(*c);
    }
    return icon;
}

// The mark, centred on a pill that keeps it legible on light bands.
void DrawMark(engine::Picture& p, const std::string& mark, int indexLanguage, engine::TextRasterizer& text) {
    if (mark.empty()) return;
    engine::TextRequest request;
    request.text = mark;
    request.fontList = FontListName(indexLanguage, 'A');
    request.pixelSize = kMarkPixels;
    request.richText = false;
    const engine::TextBitmap& bitmap = text.render(request);
    if (bitmap.width <= 0 || bitmap.height <= 0) return;
    // Both can be negative when the text is larger than the frame; the loop below skips the pixels
    // that fall outside.
    const int x0 = (kWidth - bitmap.width) / 2, y0 = (kHeight - bitmap.height) / 2;
    // Tall scripts lay out taller lines than their glyphs: the pill stays inside the frame.
    const int pillWidth = bitmap.width + 16, pillHeight = std::min(bitmap.height + 4, kHeight - 14);
    // A radius of half the height makes the ends fully round.
    engine::Picture pill = engine::textures::roundedRect(pillWidth, pillHeight, pillHeight / 2, kPill);
    for (int y = 0; y < pill.height; ++y)
        for (int x = 0; x < pill.width; ++x) {
            int px = (kWidth - pillWidth) / 2 + x, py = (kHeight - pillHeight) / 2 + y;
            // A wide mark pushes the pill over the frame: text 90 wide gives a pill of 106, which
            // starts at x = -5.
            if (px >= 0 && py >= 0 && px < kWidth && py < kHeight) p.setPixel(px, py, Over(p.pixel(px, py), pill.pixel(x, y)));
        }
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x) {
            int px = x0 + x, py = y0 + y;
            if (px < 0 || py < 0 || px >= kWidth || py >= kHeight) continue;
            // The bitmap is stored row by row with four bytes to a pixel.
            const uint8_t* s = &bitmap.rgba[(static_cast<size_t>(y) * static_cast<size_t>(bitmap.width) + static_cast<size_t>(x)) * 4];
            engine::Color c{s[0] / 255.0f, s[1] / 255.0f, s[2] / 255.0f, s[3] / 255.0f};
            p.setPixel(px, py, Over(p.pixel(px, py), c));
        }
}
}  // namespace

std::vector<LanguageIcon> LoadLanguageIcons(const std::filesystem::path& file) {
    std::unique_ptr<engine::ContentFile> read =
        engine::ContentFile::tryLoad(file, "the language pictures show their short codes");
    if (read && !read->root().isObject()) {
        read->root().warn("not a JSON object; the language pictures show their short codes");
        // From here on a file of the wrong kind is handled like one that could not be loaded. The
        // warning comes first because it needs the file's root.
        read.reset();
    }
    std::vector<LanguageIcon> icons;
    for (int i = 0; i < kLanguageCount; ++i) {
        const std::string code(AllLanguages::listLangShort[static_cast<size_t>(i)]);
        std::optional<engine::ContentNode> entry = read ? read->root().find(code) : std::nullopt;
        std::optional<LanguageIcon> icon = entry ? ReadIcon(*entry) : std::nullopt;
        // Without a file every language falls back, and this check avoids a warning for each one.
        if (read && !icon) {
            if (entry)
                entry->warn(fmt::format("'{}' has no list of #RRGGBB bands; drawing a grey picture", code));
            else
                read->root().warn(fmt::format("'{}' is missing; drawing a grey picture", code));
        }
        icons.push_back(icon ? std::move(*icon) : Fallback(i));
    }
    return icons;
}

engine::Picture DrawLanguageIcon(const LanguageIcon& icon, int indexLanguage, engine::TextRasterizer& text) {
    engine::Picture p = engine::textures::roundedRect(kWidth, kHeight, kCorner, {1, 1, 1, 1});
    // Counting at least one band keeps bands - 1 from wrapping round when the list is empty.
    const size_t bands = std::max<size_t>(icon.bands.size(), 1);
    for (int y = 0; y < kHeight; ++y) {
        // Splits the height evenly: with 3 bands, rows 0 to 21 get band 0, rows 22 to 42 band 1
        // and rows 43 to 63 band 2.
        size_t band = std::min(bands - 1, static_cast<size_t>(y) * bands / kHeight);
        engine::Color c = icon.bands.empty() ? kFallbackBand : icon.bands[band];
        // Only the colour is replaced; the alpha of the white rounded shape stays, and with it the
        // round corners.
        for (int x = 0; x < kWidth; ++x) p.setPixel(x, y, {c.r, c.g, c.b, p.pixel(x, y).a});
    }
    DrawMark(p, icon.mark, indexLanguage, text);
    return p;
}

void PublishLanguageIcons(engine::World& world, engine::TextRasterizer& text) {
    std::vector<LanguageIcon> icons = LoadLanguageIcons(engine::contentPath("lang/icons.json"));
    engine::SpriteLibrary& sprites = engine::SpriteLibrary::of(world);
    std::vector<std::string> names;
    for (int i = 0; i < kLanguageCount; ++i) {
        // Names are added in index order, so position i in listIconLang belongs to language i.
        names.push_back("lang." + std::string(AllLanguages::listLangShort[static_cast<size_t>(i)]));
        sprites.add(names.back(), DrawLanguageIcon(icons[static_cast<size_t>(i)], i, text));
    }
    AllLanguages::Instance().listIconLang = std::move(names);
}

}  // namespace content
