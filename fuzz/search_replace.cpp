// The search finds exactly the places where a naive scan of the case-folded
// texts finds the keyword (never inside a surrogate pair), also when it
// searches again after an edit, and
// replace-all replaces them from the left as a naive replacement does.
#include <QStringList>

#include "app/services/search_service.h"
#include "fuzz_input.h"
#include "vertical_text/base/text_edit.h"

namespace sarnel {

namespace {

// `text` folded code point by code point, one unit for one unit.
QString folded(const QString& text) {
    QString result(text.size(), QChar(u' '));
    for (qsizetype i = 0; i < text.size();) {
        const char32_t c = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()
                               ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1))
                               : text.at(i).unicode();
        const char32_t f = QChar::toCaseFolded(c);
        if (QChar::requiresSurrogates(c)) {
            result[i++] = QChar(QChar::highSurrogate(f));
            result[i++] = QChar(QChar::lowSurrogate(f));
        } else {
            result[i++] = QChar(char16_t(f));
        }
    }
    return result;
}

bool splitsPair(const QString& text, qsizetype offset) {
    return offset > 0 && offset < text.size() && text.at(offset - 1).isHighSurrogate() && text.at(offset).isLowSurrogate();
}

// Every place where the keyword stands in the text, cutting no character in two.
QList<SearchMatch> naiveFind(const QString& text, const QString& keyword, bool caseSensitive) {
    QList<SearchMatch> matches;
    if (keyword.isEmpty()) return matches;
    const QString t = caseSensitive ? text : folded(text);
    const QString k = caseSensitive ? keyword : folded(keyword);
    for (qsizetype i = 0; i + k.size() <= t.size(); ++i) {
        if (QStringView(t).mid(i, k.size()) == k && !splitsPair(text, i) && !splitsPair(text, i + k.size())) {
            matches.append({int(i), int(i + k.size())});
        }
    }
    return matches;
}

ReplaceResult naiveReplace(const QString& text, const QList<SearchMatch>& matches, const QString& replacement) {
    ReplaceResult result;
    qsizetype i = 0;
    for (const SearchMatch& m : matches) {
        if (m.start < i) continue;
        result.text += QStringView(text).mid(i, m.start - i);
        result.text += replacement;
        i = m.end;
        ++result.count;
    }
    result.text += QStringView(text).mid(i);
    return result;
}

}  // namespace

}  // namespace sarnel

using namespace sarnel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 6) return 0;
    // Flags, keyword length, replacement length, where the edit starts, how
    // much it removes, how much it inserts; then the units of keyword,
    // replacement, inserted text and text, from a small alphabet of letters
    // whose cases fold in interesting ways.
    const bool caseSensitive = data[0] & 1;
    const QString units = paletteText(data + 6, size - 6);
    qsizetype at = 0;
    const auto take = [&](qsizetype n) {
        const QString piece = units.mid(at, n);
        at += piece.size();
        return piece;
    };
    const QString keyword = take(1 + data[1] % 6);
    const QString replacement = take(data[2] % 4);
    const QString inserted = take(data[5] % 5);
    const QString text = take(units.size());

    const QList<SearchMatch> matches = SearchService::findAll(text, keyword, caseSensitive);
    require(matches == naiveFind(text, keyword, caseSensitive), "findAll finds what a naive scan finds");
    const ReplaceResult replaced = SearchService::replaceAll(text, keyword, replacement, caseSensitive);
    const ReplaceResult expected = naiveReplace(text, matches, replacement);
    require(replaced.text == expected.text && replaced.count == expected.count,
            "replaceAll replaces the matches from the left, skipping overlapping ones");

    const int start = int(data[3] * text.size() / 255);
    const int end = std::min(int(text.size()), start + data[4] % 8);
    const TextEdit edit{start, text.mid(start, end - start), inserted};
    const QString edited = edit.applied(text).toString();
    require(SearchService::findAllAfterEdit(matches, edit, edited, keyword, caseSensitive) ==
                SearchService::findAll(edited, keyword, caseSensitive),
            "searching again after an edit finds what a fresh search finds");
    return 0;
}
