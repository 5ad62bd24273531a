/*
 * Builds a busy scene of lit balls, particles, text and a line, saves a picture of it for a person
 * to look at, and then prints how fast it draws. It contains no expectations, so wrong colours or
 * a low frame rate do not fail it. The timed part draws at the size of the picture, with a
 * framebuffer of its own bound.
 */
#include <chrono>

#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/GL.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"

namespace Pelmora {

// Builds a sphere of radius 1, so a vertex's position is also its normal. Each ring has one vertex
// more than it has segments, because the last repeats the place of the first to close the seam.
// There are rings * segments * 2 triangles; those with two corners at a pole have no area.
static SharedMesh Sphere(int rings, int segments, Color color) {
    auto mesh = std::make_shared<Mesh>();
    for (int r = 0; r <= rings; ++r) {
        for (int s = 0; s <= segments; ++s) {
            const float theta = pi * float(r) / float(rings), phi = 2 * pi * float(s) / float(segments);
            const Vec3 n(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
            mesh->positions.push_back(n);
            mesh->normals.push_back(n);
            mesh->colors.push_back(color);
        }
    }
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            // Vertex b lies one ring below a. With 25 segments, r = 1 and s = 2 give a = 28 and b
            // = 54, and the triangles 28, 29, 54 and 29, 55, 54.
            const std::uint32_t a = r * (segments + 1) + s, b = a + segments + 1;
            mesh->indices.insert(mesh->indices.end(), {a, a + 1, b, a + 1, b + 1, b});
        }
    }
    return mesh;
}

TEST_F(RenderTest, Look) {
    AddCamera({0, 3, 0}, {10, 0, 0});
    AddSun({50, 30, 0});
    AddMesh(Plane(2000, Color::FromHex(0x7A8A70)), {0, 0, 0});
    const auto ball = Sphere(12, 25, Color::FromHex(0xE05040));  // 600 triangles
    for (int i = 0; i < 50; ++i) {
        // Five balls to a row, 4 m apart from x = -8 to 8, with rows 8 m apart: ball 7 stands at x
        // = 0, z = 14. A radius of 1 at height 1 rests on the ground.
        auto& r = AddMesh(ball, {float(i % 5) * 4 - 8, 1, 6.0f + float(i / 5) * 8});
        r.castShadows = i < 4;
    }
    auto& fx = SceneObject::Create("fx").Add<ParticleSystem>();
    fx.GetTransform().SetPosition({0, 1, 10});
    fx.GetTransform().SetEuler({-90, 0, 0});
    fx.startColor = Color::FromHex(0xFFD040);
    fx.startSize = {0.2f, 0.5f};
    fx.startLifetime = 2;
    fx.gravityModifier = 0.3f;
    fx.rateOverTime = 100;
    auto& text = SceneObject::Create("text").Add<TextMesh>();
    text.text = "FINISH LINE";
    text.fontSize = 0.8f;
    text.outlineWidth = 0.08f;
    text.color = Color::FromHex(0xFFFFFF);
    text.GetTransform().SetPosition({0, 3.2f, 9});
    auto& line = SceneObject::Create("line").Add<LineRenderer>();
    // Slightly above the ground, as surfaces at the same depth would flicker through each other.
    line.positions = {{-3, 0.02f, 5}, {-1, 0.02f, 20}, {-2, 0.02f, 40}};
    line.startWidth = line.endWidth = 0.3f;
    line.startColor = Color::FromHex(0xFFFF00);
    line.endColor = Color::FromHex(0x00FFFF);
    // Half a particle's lifetime, so about 100 are alive and none has expired yet.
    RunSeconds(1);
    Graphics::Instance().Screenshot("/tmp/render_look.png", 540, 960);

    // Time frames at 540x960 without multisampling.
    GLuint fb, rb[2];
    glGenFramebuffers(1, &fb);
    glGenRenderbuffers(2, rb);
    glBindFramebuffer(GL_FRAMEBUFFER, fb);
    glBindRenderbuffer(GL_RENDERBUFFER, rb[0]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, 540, 960);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, rb[0]);
    glBindRenderbuffer(GL_RENDERBUFFER, rb[1]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, 540, 960);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, rb[1]);
    Display::SetSize(540, 960);
    // One frame before the clock starts keeps the work of a first draw at this size out of the
    // measurement.
    Graphics::Instance().DrawFrame(540, 960);
    glFinish();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 60; ++i) {
        RunFrames();
        Graphics::Instance().DrawFrame(540, 960);
        // Waits until the drawing is done; otherwise the clock could measure little more than the
        // queueing of commands. The time also includes the scene's own update in RunFrames.
        glFinish();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("fps %.1f, %d triangles, %d draws\n", 60 / seconds, Graphics::Instance().LastFrame().triangles,
                Graphics::Instance().LastFrame().drawCalls);
}
}  // namespace Pelmora
