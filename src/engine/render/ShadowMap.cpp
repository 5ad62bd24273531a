/*
 * Draws the depth of shadow casters as seen from the sun into a square texture, and hands it to
 * the programs that receive shadows. Render fits an orthographic view around the boxes of the
 * casters, draws them and keeps the matrix from world space to the map. Apply then passes texture,
 * matrix and strength to a program, so it belongs after Render, with that program in use. The
 * device objects are made on the first Render and again after the context changes.
 */
#include "engine/render/ShadowMap.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/GL.h"
#include "engine/render/GraphicsContext.h"
#include "engine/render/WorldBounds.h"

namespace Pelmora {
namespace {

// Puts every point outside the map, so that nothing is in shadow.
Mat4 Nowhere() {
    Mat4 matrix(0);
    // The other columns are zero, so each point lands on (-10, -10, 0), far from the 0 to 1 range
    // of the map.
    matrix[3] = Vec4(-10, -10, 0, 1);
    return matrix;
}

// Room around the casters' box in the map, in metres.
constexpr float margin = 0.5f;

}  // namespace

ShadowMap::~ShadowMap() {
    if (texture && generation == GraphicsDevice::Generation()) {
        glDeleteTextures(1, &texture);
        glDeleteFramebuffers(1, &framebuffer);
    }
}

void ShadowMap::Prepare() {
    if (texture && generation == GraphicsDevice::Generation()) return;
    generation = GraphicsDevice::Generation();
    caster = Shader::Find("shadowcaster");
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampling returns the result of a depth comparison instead of the depth: a point passes when
    // it is no farther from the sun than what is stored.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
    // There is no colour attachment, so colour drawing and reading are switched off for this
    // framebuffer.
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void ShadowMap::Render(const std::vector<const DrawItem*>& casters, Vec3 towardsSun, DeviceMeshes& meshes) {
    Prepare();
    // Set before the early return, so that a frame without casters does not keep the shadows of
    // the last one.
    shadowMatrix = Nowhere();
    ShaderProgram* program = caster ? caster->Variant({}) : nullptr;
    if (casters.empty() || !program) return;

    Bounds all = TransformBounds(casters.front()->mesh->ComputeBounds(), casters.front()->model);
    for (const DrawItem* item : casters) {
        const Bounds box = TransformBounds(item->mesh->ComputeBounds(), item->model);
        all.Encapsulate(box.min);
        all.Encapsulate(box.max);
    }
    const Vec3 center = all.Center();
    // Half the box's diagonal plus the margin: a 6 x 2 x 3 box has a diagonal of 7, so the radius
    // is 4 and, for a towardsSun of length 1, the eye stands 5 from the centre.
    const float radius = Length(all.Size()) * 0.5f + margin;
    // An up vector parallel to the view direction would leave lookAt without a sideways axis, so a
    // nearly vertical sun uses another one.
    const Vec3 up = std::abs(towardsSun.y) > 0.99f ? Axis::forward : Axis::up;
    const Mat4 view = glm::lookAt(center + towardsSun * (radius + 1), center, up);
    Vec3 low(1e30f), high(-1e30f);
    // The three bits of the number choose the sides: corner 5 takes max x, min y and max z.
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point((corner & 1) ? all.max.x : all.min.x, (corner & 2) ? all.max.y : all.min.y,
                         (corner & 4) ? all.max.z : all.min.z);
        const Vec3 seen(view * Vec4(point, 1));
        low = glm::min(low, seen);
        high = glm::max(high, seen);
    }
    // The view looks along negative z, so the depths swap and change sign: corners from z -8.5 to
    // -1.5 give a near plane of 1 and a far plane of 9.
    const Mat4 projection =
        glm::ortho(low.x - margin, high.x + margin, low.y - margin, high.y + margin, -high.z - margin, -low.z + margin);
    const Mat4 viewProjection = projection * view;

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size, size);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths slightly away from the sun, so that lit surfaces do not shadow
    // themselves in specks.
    glPolygonOffset(2, 4);
    program->Use();
    program->Set("u_viewProjection", viewProjection);
    for (const DrawItem* item : casters) {
        program->Set("u_model", item->model);
        const int count = meshes.Bind(item->mesh);
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

    // Maps the -1 to 1 range of clip space to the 0 to 1 of texture coordinates and depth: -1
    // becomes 0 and 1 stays 1.
    const Mat4 toTexture = glm::translate(Mat4(1), Vec3(0.5f)) * glm::scale(Mat4(1), Vec3(0.5f));
    shadowMatrix = toTexture * viewProjection;
}

void ShadowMap::Apply(ShaderProgram& program, int unit, float strength) const {
    if (program.Location("u_shadowMap") < 0) return;
    glActiveTexture(GL_TEXTURE0 + unsigned(unit));
    glBindTexture(GL_TEXTURE_2D, texture);
    program.Set("u_shadowMap", unit);
    program.Set("u_shadowMatrix", shadowMatrix);
    program.Set("u_shadowTexel", Vec2(0.75f / size));
    program.Set("u_shadowStrength", strength);
}

}  // namespace Pelmora
