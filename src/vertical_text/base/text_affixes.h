#pragma once

#include <QString>
#include <QStringView>

// Length of the longest common start of `a` and `b`.
qsizetype commonPrefixLength(QStringView a, QStringView b);
// Length of the longest common end of `a` and `b`, at most `limit`, which must
// not exceed the shorter length.
qsizetype commonSuffixLength(QStringView a, QStringView b, qsizetype limit);

// What two texts share: the longest common start, then the longest common end
// of what is left after it (so the two never overlap).
struct TextAffixes {
    qsizetype prefix = 0;
    qsizetype suffix = 0;
    bool operator==(const TextAffixes&) const = default;
};

// The common start and end of `a` and `b`, as the two functions above find
// them. For a text and its edit told to rememberEdit, it starts from what was
// remembered instead of comparing a whole book.
TextAffixes commonAffixes(const QString& a, const QString& b);

// Remembers that `after` is `before` with what lies between `edit.prefix`
// code units at its start and `edit.suffix` at its end replaced. Those need
// not be the longest common ones. The last few edits of long texts are
// remembered, each only while some other owner still holds both texts: only
// then can someone ask about them.
void rememberEdit(const QString& before, const QString& after, TextAffixes edit);
