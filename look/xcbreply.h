// A reply of the xcb library, which the caller must free() once done with
// it: held so that it is freed on every way out.  Shared by the frame
// requests of the windows (frame.cpp) and the tests that watch the X server.
#pragma once

#include <cstdlib>
#include <memory>

namespace look {

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

// Takes over `reply` (which may be null, when xcb had no answer).
template <typename T>
Reply<T> OwnReply(T *reply)
{
    return Reply<T>(reply, &std::free);
}

} // namespace look
