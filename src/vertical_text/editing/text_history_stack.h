#pragma once

#include <QString>
#include <cstddef>
#include <deque>

// A stack of whole texts that stores only the newest one in full and every
// older one as the difference to the text above it. A history of many steps
// in a large document thus costs one text plus the edited pieces, while push
// and pop still hand out whole texts.
class TextHistoryStack {
public:
    bool isEmpty() const { return m_size == 0; }
    std::size_t size() const { return m_size; }

    void push(const QString& text);
    // Removes and returns the newest text. The stack must not be empty.
    QString pop();
    const QString& top() const { return m_top; }
    // Drops the oldest text. The stack must not be empty.
    void removeOldest();
    void clear();

    // Bytes held by the stack beyond the newest text (which callers usually
    // share with the live document).
    std::size_t patchBytes() const;

private:
    // Turns the text above into this entry's text: replace `removedLength`
    // code units at `start` by `inserted`.
    struct Patch {
        qsizetype start = 0;
        qsizetype removedLength = 0;
        QString inserted;
    };

    static Patch diff(const QString& from, const QString& to);
    static QString apply(const QString& text, const Patch& patch);

    QString m_top;
    std::deque<Patch> m_older;  // oldest first; m_older.back() applies to m_top
    std::size_t m_size = 0;
};
