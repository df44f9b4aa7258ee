// What another player's picture must be before it is shown: a baseline JPEG of
// exactly 60x80 under the byte cap (the live view), a JPEG no larger than
// 128x128 (the avatar). Anything else is refused with a reason, and the
// opponent panel goes on showing the last good picture, in its one sprite.
#include <gtest/gtest.h>
#include <turbojpeg.h>

#include <vector>

#include "core/Modules.h"
#include "multiplayer/LivePicture.h"
#include "multiplayer/SendViewEnemyNew.h"
#include "platform/net/JpegEncoder.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"

namespace {
// Makes a JPEG in memory from a repeating byte pattern. Another shade gives other pixels at the
// same size, and flags can ask for a progressive file.
std::vector<uint8_t> Jpeg(int w, int h, int flags = 0, uint8_t shade = 7) {
    std::vector<uint8_t> rgb(static_cast<size_t>(w) * h * 3);
    // The cast wraps at 256: with shade 7, byte 37 is 259 and is stored as 3.
    for (size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<uint8_t>(i * shade);
    tjhandle tj = tjInitCompress();
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // A null buffer with size 0 makes TurboJPEG allocate the output, so it must go back through
    // tjFree, after the copy into bytes. The pitch of 0 means rows are packed without padding.
    tjCompress2(tj, rgb.data(), w, 0, h, TJPF_RGB, &out, &size, TJSAMP_420, 75, flags);
    std::vector<uint8_t> bytes(out, out + size);
    tjFree(out);
    tjDestroy(tj);
    return bytes;
}

std::vector<uint8_t> Png() { return {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13}; }

// One picture with the byte cap it is read under; shown says whether decoding must succeed, and
// what labels a failure.
struct PictureCase {
    const char* what;
    std::vector<uint8_t> bytes;
    size_t cap;
    bool shown;
};

class LivePictureTest : public ::testing::TestWithParam<PictureCase> {};

TEST_P(LivePictureTest, OnlyTheAgreedPictureIsShown) {
    const PictureCase& c = GetParam();
    std::string why;
    std::optional<engine::Picture> p = DecodeLivePicture(c.bytes, c.cap, &why);
    EXPECT_EQ(p.has_value(), c.shown) << c.what << ": " << why;
    if (p) {
        // Width and height in one number: 60x80 gives 60080, while 61x80 would give 61080.
        EXPECT_EQ(p->width * 1000 + p->height, 60080);
    } else {
        EXPECT_FALSE(why.empty()) << c.what;
    }
}

// Each refused JPEG departs from the agreed one in one respect. The same 60x80 file fails under a
// cap of 200 bytes, and the 600x800 one gets a cap of 1 MiB so that its dimensions are what is
// tested.
INSTANTIATE_TEST_SUITE_P(Pictures, LivePictureTest, ::testing::Values(
    PictureCase{"the agreed picture", Jpeg(60, 80), 16384, true},
    PictureCase{"over the byte cap", Jpeg(60, 80), 200, false},
    PictureCase{"a pixel wider", Jpeg(61, 80), 16384, false},
    PictureCase{"much larger", Jpeg(600, 800), 1 << 20, false},
    PictureCase{"progressive", Jpeg(60, 80, TJFLAG_PROGRESSIVE), 16384, false},
    PictureCase{"a PNG", Png(), 16384, false},
    PictureCase{"nothing", {}, 16384, false},
    PictureCase{"a JPEG's first bytes only", {0xFF, 0xD8, 0xFF, 0xE0, 0, 2}, 16384, false}));

TEST(LivePicture, TheEncoderMakesWhatTheReaderTakesAndKeepsItsBuffer) {
    std::vector<uint8_t> rgb(60 * 80 * 3, 128);
    engine::JpegEncoder encoder;
    // The span points into the encoder's own buffer, which the next encode writes again. Use or
    // copy the bytes before encoding another picture.
    std::span<const uint8_t> first = encoder.encode(rgb, 60, 80, 75);
    ASSERT_FALSE(first.empty());
    const uint8_t* buffer = first.data();
    std::string why;
    EXPECT_TRUE(DecodeLivePicture(first, 16384, &why)) << why;
    EXPECT_EQ(encoder.encode(rgb, 60, 80, 75).data(), buffer) << "no new buffer for the next picture";
    // A 60x80 picture needs 14400 bytes of RGB, so 100 bytes cannot match the stated size and give
    // an empty span.
    EXPECT_TRUE(encoder.encode(std::span<const uint8_t>(rgb).first(100), 60, 80, 75).empty()) << "wrong size refused";
}

TEST(LivePicture, AnAvatarMayBeSmallerButNotLarger) {
    std::string why;
    EXPECT_TRUE(DecodeAvatar(Jpeg(64, 64), 65536, &why)) << why;
    EXPECT_TRUE(DecodeAvatar(Jpeg(128, 128), 65536, &why)) << why;
    // One pixel over on one side is enough to refuse an avatar, and a progressive file is refused
    // even at a permitted size.
    EXPECT_FALSE(DecodeAvatar(Jpeg(129, 128), 65536, &why));
    EXPECT_FALSE(DecodeAvatar(Jpeg(128, 128, TJFLAG_PROGRESSIVE), 65536, &why));
}

TEST(LivePicture, TheReaderShowsEachGoodPictureInItsOneSpriteAndKeepsTheLastOnRubbish) {
    engine::World world;
    auto& view = world.createObject("PreSyncServer(Clone)").addComponent<SendViewEnemyNew>();
    auto& image = world.createObject("ImageShowLive").addComponent<engine::Image>();
    view.myImage = &image;
    view.isWriting = false;
    view.CallStart();
    // This flag outlives the world of the test, so the last line sets it back to keep later tests
    // unaffected.
    Modules::startViewOnline = true;
    engine::SpriteLibrary& sprites = engine::SpriteLibrary::of(world);

    view.ShowPicture(Jpeg(60, 80));
    const engine::ImageTexture* shown = sprites.find(SendViewEnemyNew::kLiveSprite);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(image.sprite, SendViewEnemyNew::kLiveSprite);
    const size_t spriteCount = sprites.size();
    // The pixels are copied, because a later picture is written into the same texture that shown
    // points to.
    const std::vector<uint8_t> firstPixels = shown->picture().rgba;
    const uint64_t firstRevision = shown->revision();

    // Wrong width, progressive coding, another format and plain noise must each leave both the
    // revision and the pixels untouched.
    for (const std::vector<uint8_t>& rubbish : {Jpeg(61, 80), Jpeg(60, 80, TJFLAG_PROGRESSIVE), Png(), std::vector<uint8_t>(20000, 0xFF)})
        view.ShowPicture(rubbish);
    EXPECT_EQ(shown->revision(), firstRevision) << "the last good picture stays";
    EXPECT_EQ(shown->picture().rgba, firstPixels);

    // Shade 11 instead of 7 changes the pixels at the same size, so the update shows in the
    // revision and in the content while the sprite pointer and count stay.
    view.ShowPicture(Jpeg(60, 80, 0, 11));
    EXPECT_EQ(sprites.find(SendViewEnemyNew::kLiveSprite), shown) << "the same sprite, new pixels";
    EXPECT_EQ(sprites.size(), spriteCount);
    EXPECT_GT(shown->revision(), firstRevision);
    EXPECT_NE(shown->picture().rgba, firstPixels);
    Modules::startViewOnline = false;
}

}  // namespace
