/*
 * Owns two framebuffers: a four-sample one with colour and depth for drawing, and a single-sample
 * one with colour alone as a halfway stop. A frame calls Bind, draws, then calls Resolve, which
 * averages the first into the second and copies that to framebuffer 0. The size is fixed at
 * construction, so another size needs a new object.
 */
#include "engine/render/SmoothTarget.h"

#include <GLES3/gl3.h>

namespace engine {

namespace {

/// Every GL ES 3 offers this many.
constexpr GLsizei Samples = 4;

}  // namespace

SmoothTarget::SmoothTarget(int width, int height) : _width(width), _height(height) {
    glGenFramebuffers(static_cast<GLsizei>(_framebuffers.size()), _framebuffers.data());
    glGenRenderbuffers(static_cast<GLsizei>(_renderbuffers.size()), _renderbuffers.data());
    // Attaches to whichever framebuffer is bound, so each group below follows its own bind.
    const auto attach = [&](GLuint renderbuffer, GLenum attachment, GLenum format, GLsizei samples) {
        glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
    };

    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffers[0]);
    attach(_renderbuffers[0], GL_COLOR_ATTACHMENT0, GL_RGBA8, Samples);
    attach(_renderbuffers[1], GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, Samples);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffers[1]);
    attach(_renderbuffers[2], GL_COLOR_ATTACHMENT0, GL_RGBA8, 0);
}

SmoothTarget::~SmoothTarget() {
    glDeleteFramebuffers(static_cast<GLsizei>(_framebuffers.size()), _framebuffers.data());
    glDeleteRenderbuffers(static_cast<GLsizei>(_renderbuffers.size()), _renderbuffers.data());
}

void SmoothTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffers[0]);
}

/// In two steps, because samples can be averaged only into their own format, and the window's may be another.
void SmoothTarget::Resolve() const {
    const auto copy = [&](GLuint from, GLuint to) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
        glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    };
    // The scissor test clips a blit as well, so a box left over from earlier drawing would cut the
    // copied picture.
    glDisable(GL_SCISSOR_TEST);
    copy(_framebuffers[0], _framebuffers[1]);
    copy(_framebuffers[1], 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine
