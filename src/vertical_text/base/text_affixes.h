#pragma once

#include <QStringView>

// Length of the longest common start of `a` and `b`.
qsizetype commonPrefixLength(QStringView a, QStringView b);
// Length of the longest common end of `a` and `b`, at most `limit`, which must
// not exceed the shorter length.
qsizetype commonSuffixLength(QStringView a, QStringView b, qsizetype limit);
