/*
 * Tests the loading of an avatar into a row of the list: a good picture is scaled, kept and shown,
 * while a bad address, reply or size leaves the row without one. A fake server supplies the
 * replies, and Load runs one download to its end in a list with a single row. The last test starts
 * a download without waiting, to rebuild the list while it is under way.
 */
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include "support/FakeScoreServer.h"
#include "OnlineFixture.h"
#include "online/LoadImage.h"

using onlinetest::FakeReply;

namespace {
std::string png(int w, int h) {
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4, 200);
    std::string bytes;
    // The encoder hands its output to this callback, which appends it, so the result is right even
    // if it comes in several pieces.
    auto append = [](void* out, void* data, int size) { static_cast<std::string*>(out)->append(static_cast<char*>(data), size); };
    stbi_write_png_to_func(append, &bytes, w, h, 4, pixels.data(), w * 4);
    return bytes;
}

class LoadImageTest : public onlinetest::OnlineFixture {
protected:
    onlinetest::FakeScoreServer fake;
    AvatarList list;
    int shown = 0;
    // The caps are 64 KiB and 65536 pixels: 200x150 has 30000 and passes, 300x300 has 90000 and is
    // refused.
    engine::PictureLimits limits{64 * 1024, 256 * 256};

    // Loads `url` into a fresh one-row list; true when the picture was kept.
    bool Load(const std::string& url) {
        list.Rebuild();
        int slot = list.AddSlot();
        EXPECT_TRUE(run(LoadImage(http.client(), url, slot, list, limits, [&](const engine::Picture&) { ++shown; })));
        return list.picture(slot) != nullptr;
    }
    std::string url() const { return fake.baseUrl() + "avatar.png"; }
};
}  // namespace

TEST_F(LoadImageTest, KeepsAndShowsAGoodPicture) {
    fake.reply({200, png(200, 150), "image/png"});
    ASSERT_TRUE(Load(url()));
    // The longer side sets the scale: 128 / 200 is 0.64, and 150 times that is 96.
    EXPECT_EQ(list.picture(0)->width, 128) << "scaled down whole to fit 128 x 128";
    EXPECT_EQ(list.picture(0)->height, 96);
    EXPECT_EQ(shown, 1);
}

struct RefusedAvatar {
    const char* why;
    std::string address;  // "" = the fake server's picture address
    FakeReply reply;
};
class AvatarRefused : public LoadImageTest, public ::testing::WithParamInterface<RefusedAvatar> {};

// For the refused addresses the server still holds a good picture, so only the address can be the
// reason; likewise the 404 carries a valid PNG.
TEST_P(AvatarRefused, RowKeepsItsPicture) {
    fake.reply(GetParam().reply);
    EXPECT_FALSE(Load(GetParam().address.empty() ? url() : GetParam().address)) << GetParam().why;
    EXPECT_EQ(shown, 0);
}

INSTANTIATE_TEST_SUITE_P(Avatars, AvatarRefused, ::testing::Values(
    RefusedAvatar{"Null", "Null", {200, png(8, 8)}},
    RefusedAvatar{"not http", "file:///etc/passwd", {200, png(8, 8)}},
    RefusedAvatar{"not http", "ftp://127.0.0.1/a.png", {200, png(8, 8)}},
    RefusedAvatar{"over the byte cap", "", {200, std::string(70 * 1024, 'x') , "image/png"}},
    RefusedAvatar{"over the pixel cap", "", {200, png(300, 300), "image/png"}},
    RefusedAvatar{"not a picture", "", {200, "<html>nope</html>", "text/html"}},
    RefusedAvatar{"error status", "", {404, png(8, 8), "image/png"}}));

TEST_F(LoadImageTest, ADownloadThatEndsAfterTheListWasRebuiltIsDropped) {
    // The delay keeps the download under way while the list is rebuilt.
    fake.reply({200, png(16, 16), "image/png", std::chrono::milliseconds(300)});
    list.Rebuild();
    int slot = list.AddSlot();
    bool finished = false;
    start(LoadImage(http.client(), url(), slot, list, limits, [&](const engine::Picture&) { ++shown; }), finished);
    list.Rebuild();  // a new reply rebuilt the list meanwhile
    // The new list has a first row again, so the old slot number now means a different player and
    // the late picture must not land there.
    list.AddSlot();
    ASSERT_TRUE(runUntil([&] { return finished; }));
    EXPECT_EQ(list.picture(0), nullptr);
    EXPECT_EQ(shown, 0);
}
