#pragma once

#include <QString>

// What a message to the person is: news, a warning (nothing failed, but
// something needs their eye), or a failure. The bars show each in colours
// of its own.
enum class NoticeKind { information, warning, error };

// A short message to the person.
struct Notice {
    NoticeKind kind = NoticeKind::information;
    QString text;

    bool isEmpty() const { return text.isEmpty(); }
    bool operator==(const Notice&) const = default;
};
