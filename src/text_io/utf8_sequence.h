#pragma once

#include <QByteArrayView>

namespace sarnel {

// Length of the valid UTF-8 sequence at the start of `bytes` (1 for an ASCII
// byte), or 0 when it does not start one: a stray continuation byte, a lead
// byte without its continuation bytes, an overlong form, a surrogate or a
// code point above U+10FFFF. `bytes` is not empty.
qsizetype validUtf8SequenceLength(QByteArrayView bytes);

}  // namespace sarnel
