#pragma once

namespace desktop {

/// A second OpenGL context with the textures of the current one, for another thread. It has nothing to draw on.
class SharedContext {
public:
    SharedContext();
    SharedContext(const SharedContext&) = delete;
    SharedContext& operator=(const SharedContext&) = delete;
    ~SharedContext();

    /// Makes it the calling thread's, until `leave`. False with a driver that can't share.
    bool enter() const;
    void leave() const;

private:
    void* display_;
    void* context_ = nullptr;
};

} // namespace desktop
