#include "vertical_text/base/text_edit.h"

namespace {

// `text` with `removedLength` code units at `start` replaced by `inserted`,
// built at its exact size.
QString spliced(QStringView text, qsizetype start, qsizetype removedLength, QStringView inserted) {
    QString result;
    result.reserve(text.size() - removedLength + inserted.size());
    result.append(text.first(start)).append(inserted).append(text.sliced(start + removedLength));
    return result;
}

}  // namespace

QString TextEdit::undone(QStringView after) const { return spliced(after, start, insertedLength(), removed); }

QString TextEdit::applied(QStringView before) const { return spliced(before, start, removedLength(), inserted); }

TextEdit TextEdit::between(const QString& before, const QString& after, SharedEnds ends) {
    const qsizetype prefix = ends.prefix;
    return {int(prefix), before.mid(prefix, before.size() - prefix - ends.suffix),
            after.mid(prefix, after.size() - prefix - ends.suffix)};
}
