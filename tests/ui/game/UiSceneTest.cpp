/*
 * Boots the interface scene and checks that it settles on the game screen as a full screen view,
 * with the start prompt and level label visible and no slash in any visible text.
 */
#include <algorithm>

#include "UiSceneFixture.h"
#include "ui/game/screens/UIScreenGame.h"

namespace Pelmora {
namespace {

bool Shows(const std::string& text) {
    const auto texts = Interface::VisibleTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST_F(UiSceneTest, TheIntroHandsOverToTheMenu) {
    Boot();
    EXPECT_EQ(Navigator().currentScreen, TamblinUi::Screen::Game);
    EXPECT_EQ(Navigator().currentViewType, TamblinUi::ViewType::Screen);
    EXPECT_TRUE(Shows("Tap to race"));
    EXPECT_TRUE(Shows("Lvl 1"));
    for (const auto& text : Interface::VisibleTexts()) EXPECT_EQ(text.find('/'), std::string::npos) << text;
}

}  // namespace
}  // namespace Pelmora
