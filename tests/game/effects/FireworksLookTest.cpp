#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/EngineTypes.h"
#include "engine/core/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsContext.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Layout.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

namespace Pelmora {
namespace {

constexpr int width = 270;
constexpr int height = 480;

// The shipped effects, drawn against the sky as a player at the finish line sees them.
class FireworksLookTest : public EngineTest {
protected:
    FireworksLookTest() : context(OffscreenContext::Create()) {
        Display::SetSize(width, height);
        RegisterEngineTypes();
        SceneObject& camera = SceneObject::Create("Camera");
        camera.tag = "MainCamera";
        camera.GetTransform().SetPosition({0, 8, -30});
        camera.GetTransform().SetEuler({-12, 0, 0});
        camera.Add<Camera>();
    }

    // How many pixels are strongly coloured or much brighter than the sky around them.
    int LitPixels() {
        const std::vector<std::uint8_t> frame = Graphics::Instance().Capture(width, height);
        int lit = 0;
        for (std::size_t at = 0; at + 3 < frame.size(); at += 4) {
            const int r = frame[at], g = frame[at + 1], b = frame[at + 2];
            if (std::max({r, g, b}) - std::min({r, g, b}) > 120 || r + g + b > 690) ++lit;
        }
        return lit;
    }

    // With PELMORA_SHOTS set to a folder, keeps a picture to look at.
    void Keep(const char* name) {
        if (const char* folder = std::getenv("PELMORA_SHOTS")) {
            Graphics::Instance().Screenshot(std::string(folder) + "/" + name, width, height);
        }
    }

    std::unique_ptr<OffscreenContext> context;
};

TEST_F(FireworksLookTest, FireworksAndExplosionsFillTheSkyWithColourAndFadeAway) {
    struct Case {
        const char* effect;
        float height;    // m
        float atHeight;  // s after the start, when it is at its fullest
        const char* picture;
    };
    for (const Case& c : {Case{"effects/fireworks.json", 8, 1.4f, "fireworks.png"},
                          Case{"effects/explosion.json", 6, 0.25f, "explosion.png"}}) {
        const char* effect = c.effect;
        SceneObject& shown = Layout::Load(effect);
        shown.GetTransform().SetPosition({0, c.height, 0});
        RunFrames();
        const int before = LitPixels();
        // The finish line plays the system it names, and with it those below.
        shown.Get<ParticleSystem>().Play();
        RunSeconds(c.atHeight);
        Keep(c.picture);
        EXPECT_GT(LitPixels(), before + 300) << effect;
        RunSeconds(4);
        EXPECT_LT(LitPixels(), before + 20) << effect;
        for (ParticleSystem* system : shown.FindAllInChildren<ParticleSystem>()) EXPECT_FALSE(system->IsAlive());
        shown.Destroy();
        RunFrames();
    }
}

}  // namespace
}  // namespace Pelmora
