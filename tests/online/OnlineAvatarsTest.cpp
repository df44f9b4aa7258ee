// Avatars shown in UI images: one shared sprite per address, shown at once
// the second time, and a newer request for the panel winning over an older one.
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include "support/FakeScoreServer.h"
#include "OnlineFixture.h"
#include "online/AvatarSprites.h"
#include "online/OnlineAvatars.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"

namespace {
// Encodes a w by h picture in memory, every byte of every pixel set to 120, so the fake server can
// send a real PNG without a file on disk.
std::string png(int w, int h) {
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4, 120);
    std::string bytes;
    // The stb writer takes a plain function pointer, so this lambda can't capture anything; the
    // target string travels through the context argument instead.
    auto append = [](void* out, void* data, int size) { static_cast<std::string*>(out)->append(static_cast<char*>(data), size); };
    stbi_write_png_to_func(append, &bytes, w, h, 4, pixels.data(), w * 4);
    return bytes;
}

// The image's sprite name is what the tests watch: it is empty until an avatar is shown and then
// equals AvatarSpriteName of the address.
class OnlineAvatarsTest : public onlinetest::OnlineFixture {
protected:
    onlinetest::FakeScoreServer fake;
    OnlineAvatars& avatars = OnlineAvatars::Of(world);
    engine::Image& image = world.createObject("Avatar").addComponent<engine::Image>();
};
}  // namespace

TEST_F(OnlineAvatarsTest, ALoadedAvatarIsOneSpriteShownAtOnceTheNextTime) {
    // Twice as wide as high, to show that the shape survives the scaling: the width 300 becomes
    // 128 and the height 150 * 128 / 300 = 64.
    fake.reply({200, png(300, 150), "image/png"});
    const std::string url = fake.baseUrl() + "a.png";
    avatars.LoadAvatar(url, image.object().handle());
    ASSERT_TRUE(runUntil([&] { return !image.sprite.empty(); }));
    EXPECT_EQ(image.sprite, AvatarSpriteName(url));
    const engine::Picture& kept = engine::SpriteLibrary::of(world).find(image.sprite)->picture();
    EXPECT_EQ(kept.width, 128);
    EXPECT_EQ(kept.height, 64) << "a large avatar is scaled down whole";
    // Emptying the name makes the next check meaningful. No frame runs between the second
    // LoadAvatar and that check, so the sprite has to be set within the call itself.
    image.sprite.clear();
    avatars.LoadAvatar(url, image.object().handle());
    EXPECT_EQ(image.sprite, AvatarSpriteName(url)) << "no second download";
    EXPECT_EQ(fake.requests().size(), 1u);
}

TEST_F(OnlineAvatarsTest, ANewerRequestForThePanelWins) {
    // The delay keeps the first download open while the second request for the same image is made,
    // so both are on their way at once.
    fake.reply({200, png(16, 16), "image/png", std::chrono::milliseconds(300)});
    avatars.LoadAvatar(fake.baseUrl() + "old.png", image.object().handle());
    avatars.LoadAvatar(fake.baseUrl() + "new.png", image.object().handle());
    ASSERT_TRUE(runUntil([&] { return avatars.loaded() == 1; }));
    // Waits longer than the 300 ms reply delay, so the older download has time to finish; without
    // it the checks below could pass before the older picture had a chance to overwrite the newer
    // one.
    runUntil([] { return false; }, 0.5);
    EXPECT_EQ(image.sprite, AvatarSpriteName(fake.baseUrl() + "new.png"));
    EXPECT_EQ(avatars.loaded(), 1) << "the older download, finished after, is dropped";
}

TEST_F(OnlineAvatarsTest, RowsOfTheSamePlayerShareOneDownload) {
    // The 200 ms delay holds the download open until all three rows have asked for the same
    // address. With an instant reply the later rows might find a finished sprite and the sharing
    // would go untested.
    fake.reply({200, png(16, 16), "image/png", std::chrono::milliseconds(200)});
    const std::string url = fake.baseUrl() + "same.png";
    AvatarList list;
    engine::Image& second = world.createObject("Avatar2").addComponent<engine::Image>();
    engine::Image& stale = world.createObject("Avatar3").addComponent<engine::Image>();
    bool firstDone = false, secondDone = false;
    start(avatars.LoadRow(url, list.AddSlot(), list, image.object().handle()), firstDone);
    start(avatars.LoadRow(url, list.AddSlot(), list, second.object().handle()), secondDone);
    // A list of its own, so that rebuilding it makes only this row stale and leaves the two rows
    // of the other list valid.
    AvatarList rebuilt;
    bool staleDone = false;
    start(avatars.LoadRow(url, rebuilt.AddSlot(), rebuilt, stale.object().handle()), staleDone);
    rebuilt.Rebuild();  // that row's list was built again before the picture came
    // The stale row's routine must end as well: a rebuilt list drops the picture, but it must not
    // leave the routine waiting for ever.
    ASSERT_TRUE(runUntil([&] { return firstDone && secondDone && staleDone; }));
    EXPECT_EQ(fake.requests().size(), 1u);
    EXPECT_EQ(image.sprite, AvatarSpriteName(url));
    EXPECT_EQ(second.sprite, AvatarSpriteName(url));
    EXPECT_EQ(stale.sprite, "") << "dropped with its list";
    // A failed download lets the next row try again.
    fake.reply({404, "", "text/plain"});
    const std::string missing = fake.baseUrl() + "missing.png";
    bool a = false, b = false;
    start(avatars.LoadRow(missing, list.AddSlot(), list, image.object().handle()), a);
    start(avatars.LoadRow(missing, list.AddSlot(), list, second.object().handle()), b);
    ASSERT_TRUE(runUntil([&] { return a && b; }));
    // Starts only after both waiting rows have ended, so it can't join their failed download and
    // has to send a request of its own.
    bool again = false;
    start(avatars.LoadRow(missing, list.AddSlot(), list, second.object().handle()), again);
    ASSERT_TRUE(runUntil([&] { return again; }));
    // The server's count covers the whole test: one request for same.png, one shared by the two
    // failed rows and one for the retry make three.
    EXPECT_EQ(fake.requests().size(), 3u) << "one for the two waiting rows, one more for the next try";
}

TEST(AvatarThumbnail, KeepsSmallPicturesAndAveragesLargeOnes) {
    // Both sides are already within 128, so the width must come back as 64 and not be stretched
    // up.
    engine::Picture small(64, 20, {1, 0, 0, 1});
    EXPECT_EQ(AvatarThumbnail(small).width, 64);
    engine::Picture big(256, 256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) big.setPixel(x, y, (x + y) % 2 ? engine::Color{1, 1, 1, 1} : engine::Color{0, 0, 0, 1});
    // Halving 256 to 128 merges blocks of 2 by 2 pixels, two black and two white, which gives 0.5.
    // Picking a single pixel from each block would give 0 or 1 and fail the check below.
    engine::Picture t = AvatarThumbnail(big);
    ASSERT_EQ(t.width, 128);
    EXPECT_NEAR(t.pixel(10, 10).r, 0.5f, 0.02f) << "a checkerboard averages to grey";
}
