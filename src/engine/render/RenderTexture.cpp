/*
 * Keeps the device objects behind a texture that can be drawn into: a colour texture attached to a
 * framebuffer, with a depth renderbuffer when asked for. Upload builds them all and builds them
 * again when the size no longer matches the one they were made for. BindAsTarget goes through
 * DeviceHandle before it reads the framebuffer, which is set only by Upload.
 */
#include "engine/render/RenderTexture.h"

#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "engine/render/GL.h"
#include "engine/render/GraphicsContext.h"

namespace Pelmora {

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height, bool withDepth) {
    return std::shared_ptr<RenderTexture>(new RenderTexture(width, height, withDepth));
}

RenderTexture::RenderTexture(int width, int height, bool withDepth)
    : Texture(width, height, PixelFormat::Rgba8, true), withDepth(withDepth) {}

RenderTexture::~RenderTexture() {
    Release();
}

void RenderTexture::Release() {
    // Names from a context that has gone are only zeroed: deleting them now could hit unrelated
    // objects of the new one.
    if (framebuffer && contextGeneration == GraphicsDevice::Generation()) {
        glDeleteFramebuffers(1, &framebuffer);
        if (depthBuffer) glDeleteRenderbuffers(1, &depthBuffer);
    }
    framebuffer = 0;
    depthBuffer = 0;
}

void RenderTexture::Upload() {
    // A changed size gets past this test: the framebuffer and depth buffer are made anew, while
    // the texture keeps its name and gets new storage.
    if (handle && builtWidth == width && builtHeight == height) return;
    Release();
    if (handle == 0) {
        glGenTextures(1, &handle);
        contextGeneration = GraphicsDevice::Generation();
    }
    glBindTexture(GL_TEXTURE_2D, handle);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, handle, 0);
    if (withDepth) {
        glGenRenderbuffers(1, &depthBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Console::Error(Pelmora::Format("The render texture {} ({}x{}) cannot be drawn into", name, width, height));
    }
    // Until a camera draws into it, it is clear.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    // Framebuffer 0 stays bound after an upload, so BindAsTarget binds its own only after
    // DeviceHandle.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    builtWidth = width;
    builtHeight = height;
}

void RenderTexture::BindAsTarget() {
    DeviceHandle();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
}

}  // namespace Pelmora
