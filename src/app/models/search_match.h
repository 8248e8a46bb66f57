#pragma once

#include <QString>
#include <QtGlobal>

namespace sarnel {

// A match of the search: UTF-16 offsets, end exclusive.
struct SearchMatch {
    int start = 0;
    int end = 0;

    bool operator==(const SearchMatch&) const = default;
    QString toString() const {
        return QStringLiteral("SearchMatch(%1, %2)").arg(start).arg(end);
    }
};

using ::qHash;

inline size_t qHash(const SearchMatch& match, size_t seed = 0) {
    return ::qHash(match.start, seed) ^ ::qHash(match.end, seed);
}

// The text after a replace-all and the number of matches replaced.
struct ReplaceResult {
    QString text;
    int count = 0;
};

}  // namespace sarnel
