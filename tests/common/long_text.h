#pragma once

#include <QString>
#include <QStringList>

namespace sarnel {

// About `length` code units of Mongolian words, numbers, suffixes after a
// narrow no-break space and a few ideographs, with a line feed every
// twenty-odd words; no two hard lines alike.
inline QString longMongolianText(int length) {
    const QStringList words{QString::fromUtf16(u"\u182E\u1823\u1829\u182D\u1823\u1837"),
                            QString::fromUtf16(u"\u182A\u1822\u1834\u1822\u182D"),
                            QString::fromUtf16(u"\u1830\u1820\u1822\u1828"), QStringLiteral("\u6587\u5B57"),
                            QString::fromUtf16(u"\u182A\u1822\u1834\u202F\u1830\u1820")};
    QString text;
    for (int i = 0; text.size() < length; ++i) {
        text += words[(i * 7 + i / 5) % words.size()];
        text += i % 23 == 22 ? QStringLiteral(" %1\n").arg(i) : QStringLiteral(" ");
    }
    return text;
}

}  // namespace sarnel
