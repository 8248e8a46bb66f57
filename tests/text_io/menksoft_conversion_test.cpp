#include <gtest/gtest.h>

#include "text_io/menksoft_conversion.h"

namespace {

QString units(std::initializer_list<char16_t> list) {
    return QString(reinterpret_cast<const QChar*>(list.begin()), qsizetype(list.size()));
}

}  // namespace

// A converted text that starts with U+FEFF or U+FFFE is not read as a
// byte-order mark again: nothing is dropped and nothing is byte-swapped.
TEST(MenksoftConversion, LeadingMarksStayText) {
    // NA A after each mark.
    for (char16_t mark : {char16_t(0xFEFF), char16_t(0xFFFE)}) {
        const QString unicode = units({mark, 0x1828, 0x1820});
        const QString menksoft = toMenksoft(unicode);
        EXPECT_EQ(menksoft, units({mark, 0xE2B3, 0xE268})) << int(mark);
        EXPECT_EQ(toUnicode(menksoft), unicode) << int(mark);
    }
}
