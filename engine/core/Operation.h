#pragma once

namespace engine {

// Work that finishes over several frames (a request, a bundle or scene load).
// A routine can wait for one; the loading bar reads its progress.
class Operation {
public:
    virtual ~Operation() = default;
    // Polled once a frame on the main thread; must not block.
    virtual bool IsDone() const = 0;
    // 0 to 1; 1 once done.
    virtual float Progress() const = 0;
};

} // namespace engine
