#pragma once

namespace sarnel {

// Counts shown in the status bar; whitespace is tab, line feed, carriage return and space.
struct TextStats {
    int totalLength = 0;
    int characterCount = 0;
    int wordCount = 0;
    int lineCount = 1;

    bool operator==(const TextStats&) const = default;
};

}  // namespace sarnel
