/*
 * Draws what each camera sees, between one call that takes in the frame's environment and sun and
 * one that ages the mesh copies and hands back the statistics. For a camera it collects the
 * visible renderers into a list, renders the shadow map, clears the viewport, and then draws
 * opaque items, the sky and blended items in that order. Shader programs get the shared light, fog
 * and view values the first time a camera uses them, while material state and the model matrix are
 * set for each item. Device objects are tied to the context generation and made again when it
 * changes.
 */
#include "engine/render/FrameDrawer.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/GL.h"
#include "engine/render/GraphicsContext.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Pelmora {
namespace {

// Texture units: materials take them from the start, the shadow map the last.
constexpr int shadowUnit = 7;

// Drops alpha, since the shaders take light and fog colours as three components.
Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

GLenum ToDevice(BlendFactor factor) {
    switch (factor) {
        case BlendFactor::Zero: return GL_ZERO;
        case BlendFactor::One: return GL_ONE;
        case BlendFactor::SourceAlpha: return GL_SRC_ALPHA;
        case BlendFactor::OneMinusSourceAlpha: return GL_ONE_MINUS_SRC_ALPHA;
    }
    // Reached when a material's number matches no factor, since the factors are cast from plain
    // integers.
    return GL_ONE;
}

}  // namespace

FrameDrawer::~FrameDrawer() {
    // In a later generation this name may belong to another object, so it is left alone.
    if (emptyVertexArray && generation == GraphicsDevice::Generation()) glDeleteVertexArrays(1, &emptyVertexArray);
}

void FrameDrawer::BeginFrame(const Environment& frameEnvironment, const Light* sun) {
    // The old vertex array went with its context, so its name is simply overwritten, and what was
    // cached about uniforms no longer holds.
    if (generation != GraphicsDevice::Generation()) {
        generation = GraphicsDevice::Generation();
        uniforms.Clear();
        glGenVertexArrays(1, &emptyVertexArray);
        sky = Shader::Find("sky");
    }
    environment = frameEnvironment;
    if (sun) {
        // A light shines along its forward axis; the shaders get the opposite way, from the
        // surface to the sun.
        towardsSun = -sun->GetTransform().Forward();
        sunColor = Rgb(sun->color) * sun->intensity;
        shadowStrength = sun->shadowStrength;
    } else {
        // Without a sun the direction is only a valid placeholder: black light adds nothing, and
        // zero strength skips the collecting of casters.
        towardsSun = Axis::up;
        sunColor = Vec3(0);
        shadowStrength = 0;
    }
    statistics = {};
}

Graphics::Statistics FrameDrawer::EndFrame() {
    meshes.EndFrame();
    return statistics;
}

void FrameDrawer::DrawCamera(const Camera& camera, const std::vector<Renderer*>& renderers, int width, int height,
                             const std::function<void()>& rebindTarget) {
    const Rect area{camera.viewport.min * Vec2(width, height), camera.viewport.max * Vec2(width, height)};
    // Both corners are cut to whole pixels and the size is their difference, so neighbouring
    // viewports meet without a gap. Split in half, a width of 1281 gives 0 to 640 and 640 to 1281.
    // The minimum of 1 keeps the aspect from dividing by zero.
    const int x = int(area.min.x), y = int(area.min.y);
    const int w = std::max(1, int(area.max.x) - x), h = std::max(1, int(area.max.y) - y);
    const float aspect = float(w) / float(h);

    const Mat4 viewMatrix = camera.ViewMatrix();
    const Mat4 viewProjection = camera.ProjectionMatrix(aspect) * viewMatrix;
    const View view{viewProjection, camera.GetTransform().Position()};

    // What is in view.
    DrawList list{view.position, {}};
    const Frustum frustum(viewProjection);
    for (Renderer* renderer : renderers) {
        if (!renderer->IsRunning() || !camera.cullingMask.Contains(renderer->Object().layer)) continue;
        if (!frustum.Intersects(renderer->WorldBounds())) continue;
        renderer->Collect(list, camera);
    }

    // Shadows of the casters near the camera, seen or not, when there is a sun.
    DrawList casting{view.position, {}};
    // These are collected apart from the visible list because a caster outside the view can still
    // throw its shadow into it.
    if (shadowStrength > 0) {
        for (Renderer* renderer : renderers) {
            if (!renderer->castShadows || !renderer->IsRunning() ||
                !camera.cullingMask.Contains(renderer->Object().layer)) {
                continue;
            }
            if (Distance(renderer->WorldBounds().Center(), view.position) < ShadowMap::reach) {
                renderer->Collect(casting, camera);
            }
        }
    }
    // Pointers into the item list, taken only once collecting is over, as a growing vector would
    // move its items.
    std::vector<const DrawItem*> casters;
    for (const DrawItem& item : casting.items) casters.push_back(&item);
    shadows.Render(casters, towardsSun, meshes);
    // The caller's target is bound again after the shadow pass and before the viewport and the
    // clear, which are meant for it.
    rebindTarget();

    glViewport(x, y, w, h);
    glScissor(x, y, w, h);
    // Clearing ignores the viewport but keeps to the scissor, so without this one camera would
    // wipe the whole target.
    glEnable(GL_SCISSOR_TEST);
    // Clearing also obeys the write masks; with depth writes off, the old depth would stay.
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // The horizon colour remains behind everything if the sky has no program to draw with.
    const Color background = camera.clear == CameraClear::Sky ? environment.skyHorizon : camera.background;
    glClearColor(background.r, background.g, background.b, background.a);
    switch (camera.clear) {
        case CameraClear::Sky:
        case CameraClear::Color: glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT); break;
        case CameraClear::DepthOnly: glClear(GL_DEPTH_BUFFER_BIT); break;
        case CameraClear::Nothing: break;
    }
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    // Equal depth passes, so a fragment at the far plane still shows over a freshly cleared
    // buffer.
    glDepthFunc(GL_LEQUAL);

    // Opaque things front to back, grouped by program and material; blended ones back to front.
    auto split = std::partition(list.items.begin(), list.items.end(),
                                [](const DrawItem& item) { return item.queue < Material::transparentQueue; });
    std::sort(list.items.begin(), split, [](const DrawItem& a, const DrawItem& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        // Comparing addresses has no meaning beyond putting equal shaders, then equal materials,
        // side by side to save state changes. Distance therefore decides only within one material.
        if (a.material->GetShader() != b.material->GetShader()) {
            return a.material->GetShader() < b.material->GetShader();
        }
        if (a.material != b.material) return a.material < b.material;
        return a.distance < b.distance;
    });
    std::sort(split, list.items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        // Within one queue and sorting order, a pane 20 m away is drawn before one at 5 m, so the
        // nearer blends over it.
        return a.distance > b.distance;
    });

    // View values differ between cameras, so each program must receive them again; clearing the
    // current program makes the first draw select its own.
    prepared.clear();
    current = nullptr;
    for (auto at = list.items.begin(); at != split; ++at) Draw(*at, view);
    // After the opaque items, whose depth can hide it, and before the blended ones, which need it
    // behind them.
    if (camera.clear == CameraClear::Sky) DrawSky(view, glm::inverse(viewProjection));
    for (auto at = split; at != list.items.end(); ++at) Draw(*at, view);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void FrameDrawer::SetFrameUniforms(ShaderProgram& program, const View& view) {
    program.Set("u_viewProjection", view.viewProjection);
    program.Set("u_cameraPosition", view.position);
    program.Set("u_sunDirection", towardsSun);
    program.Set("u_sunColor", sunColor);
    program.Set("u_ambientSky", Rgb(environment.ambientSky));
    program.Set("u_ambientGround", Rgb(environment.ambientGround));
    program.Set("u_fogColor", Rgb(environment.fogColor));
    // The end is kept at least 0.01 beyond the start, so the range is never empty: 60 and 60
    // become 60 and 60.01. The third component switches the fog on or off.
    program.Set("u_fogRange", Vec3(environment.fogStart, std::max(environment.fogEnd, environment.fogStart + 0.01f),
                                   environment.fog ? 1.0f : 0.0f));
    program.Set("u_skyTop", Rgb(environment.skyTop));
    program.Set("u_skyHorizon", Rgb(environment.skyHorizon));
    program.Set("u_skyBottom", Rgb(environment.skyBottom));
    shadows.Apply(program, shadowUnit, shadowStrength);
}

void FrameDrawer::ApplyDrawState(const Material& material) {
    // Transparency only chooses the defaults; a material's own blend, depth write and cull
    // properties override them.
    const bool transparent = material.IsTransparent();
    const auto source =
        BlendFactor(material.GetInt("_SrcBlend", int(transparent ? BlendFactor::SourceAlpha : BlendFactor::One)));
    const auto destination = BlendFactor(
        material.GetInt("_DstBlend", int(transparent ? BlendFactor::OneMinusSourceAlpha : BlendFactor::Zero)));
    // One and zero together just replace what is there, which is the same as no blending.
    if (source == BlendFactor::One && destination == BlendFactor::Zero) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        // The frame's alpha stays opaque, whatever is blended over it.
        glBlendFuncSeparate(ToDevice(source), ToDevice(destination), GL_ZERO, GL_ONE);
    }
    glDepthMask(material.GetFloat("_ZWrite", transparent ? 0.0f : 1.0f) != 0 ? GL_TRUE : GL_FALSE);
    switch (CullFace(material.GetInt("_Cull", int(CullFace::Back)))) {
        case CullFace::Off: glDisable(GL_CULL_FACE); break;
        case CullFace::Front:
            glEnable(GL_CULL_FACE);
            glCullFace(GL_FRONT);
            break;
        case CullFace::Back:
            glEnable(GL_CULL_FACE);
            glCullFace(GL_BACK);
            break;
    }
}

void FrameDrawer::Draw(const DrawItem& item, const View& view) {
    const SharedShader& shader = item.material->GetShader();
    ShaderProgram* program = shader ? shader->Variant(item.material->Keywords()) : nullptr;
    if (!program) return;
    if (program != current) {
        program->Use();
        current = program;
        // Within one camera a program may be left and taken up again; it keeps its values, so they
        // are set only the first time.
        if (std::find(prepared.begin(), prepared.end(), program) == prepared.end()) {
            SetFrameUniforms(*program, view);
            prepared.push_back(program);
        }
    }
    ApplyDrawState(*item.material);
    uniforms.Apply(*program, *item.material, item.block, 0);
    program->Set("u_model", item.model);
    // The inverse transpose keeps normals at right angles to stretched surfaces: a scale of 2
    // along x halves a normal's x.
    program->Set("u_normalMatrix", glm::transpose(glm::inverse(item.model)));
    // Uploads the mesh if needed and leaves its vertex array bound for the draw. The count is 0
    // for a mesh with bad indices, which still adds one draw call.
    const int count = meshes.Bind(item.mesh);
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
    statistics.drawCalls += 1;
    statistics.triangles += count / 3;
}

void FrameDrawer::DrawSky(const View& view, const Mat4& inverseViewProjection) {
    ShaderProgram* program = sky ? sky->Variant({}) : nullptr;
    if (!program) return;
    program->Use();
    // Tells the next item which program is in use, so that it switches back to its own.
    current = program;
    SetFrameUniforms(*program, view);
    program->Set("u_inverseViewProjection", inverseViewProjection);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // The sky leaves the depth buffer as the opaque items made it, so blended items are still
    // tested against those alone.
    glDepthMask(GL_FALSE);
    // The three vertices read no attributes, so the shader must place them by their number, but a
    // core profile still wants a vertex array bound.
    glBindVertexArray(emptyVertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    statistics.drawCalls += 1;
}

}  // namespace Pelmora
