#pragma once

namespace sarnel {

// The platform whose conventions a field follows (caret style, long press).
enum class TargetPlatform { linuxDesktop, macOS, windows };

// The platform this program runs on.
constexpr TargetPlatform defaultTargetPlatform() {
#if defined(Q_OS_MACOS) || defined(__APPLE__)
    return TargetPlatform::macOS;
#elif defined(_WIN32)
    return TargetPlatform::windows;
#else
    return TargetPlatform::linuxDesktop;
#endif
}

// macOS: fading caret, caret under a long press.
constexpr bool isApple(TargetPlatform platform) {
    return platform == TargetPlatform::macOS;
}

}  // namespace sarnel
