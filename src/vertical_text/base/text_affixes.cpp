#include "vertical_text/base/text_affixes.h"

#include <algorithm>
#include <cstring>

namespace {

// Whole blocks are compared with memcmp, which is much faster than a loop over code units.
constexpr qsizetype kBlock = 512;

}  // namespace

qsizetype commonPrefixLength(QStringView a, QStringView b) {
    const qsizetype length = std::min(a.size(), b.size());
    qsizetype i = 0;
    while (i + kBlock <= length && std::memcmp(a.data() + i, b.data() + i, kBlock * sizeof(QChar)) == 0) i += kBlock;
    while (i < length && a[i] == b[i]) ++i;
    return i;
}

qsizetype commonSuffixLength(QStringView a, QStringView b, qsizetype limit) {
    qsizetype i = 0;
    while (i + kBlock <= limit && std::memcmp(a.data() + a.size() - i - kBlock, b.data() + b.size() - i - kBlock,
                                              kBlock * sizeof(QChar)) == 0) {
        i += kBlock;
    }
    while (i < limit && a[a.size() - 1 - i] == b[b.size() - 1 - i]) ++i;
    return i;
}
