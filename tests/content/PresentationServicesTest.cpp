/*
 * Starts the presentation services without a screen and checks that the UI, the sounds and the
 * fonts are nevertheless all there, with the audio silent.
 */
#include "content/PresentationServices.h"

#include <gtest/gtest.h>

#include "content/SoundRecipes.h"
#include "platform/audio/AudioSystem.h"
#include "platform/ui/UiSystem.h"

using namespace engine;

namespace {

TEST(PresentationServices, HeadlessGameRoutesTheUiSilentlyWithEverySoundAndFont) {
    World world;
    PresentationServices services(world, true);
    ASSERT_NE(world.system<UiSystem>(), nullptr);
    ASSERT_NE(world.system<AudioSystem>(), nullptr);
    EXPECT_TRUE(world.system<AudioSystem>()->silent());  // headless never opens the sound device
    EXPECT_EQ(services.clips().size(), content::SoundClipNames().size());
    EXPECT_EQ(services.fonts().firstListName(), "EN.A");  // what a text without a list draws with
    for (const char* name : {"EN.A", "SA.B", "JP.A", "VN.B"}) EXPECT_TRUE(services.fonts().hasFontList(name)) << name;
    TextRequest r;
    // Arabic, Japanese and Vietnamese in one string, measured with the Arabic list: a positive
    // width over 100 needs glyphs to be found, not skipped.
    r.text = "عربى 日本語 Tiếng Việt";
    r.fontList = "SA.A";
    EXPECT_GT(services.text().measure(r).x, 100);
}

}  // namespace
