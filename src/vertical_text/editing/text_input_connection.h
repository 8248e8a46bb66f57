#pragma once

#include <QRectF>
#include <QVariant>
#include <optional>

#include "vertical_text/editing/text_editing_value.h"

class QInputMethodEvent;

namespace sarnel {

// What the text input connection asks of the editable text it serves.
class TextInputClient {
public:
    virtual ~TextInputClient() = default;

    // The value being edited.
    virtual const TextEditingValue& currentTextEditingValue() const = 0;
    // A new value typed or composed by the input method.
    virtual void updateEditingValue(const TextEditingValue& value) = 0;
    // The caret rectangle at `position` in the client widget's coordinates.
    virtual QRectF caretRectForInputMethod(TextPosition position) = 0;
};

// The link between an editable text and Qt's input method: whether it is
// open, the value the input method is known to hold, nested batch edits
// during which nothing is sent, the text and caret the input method may read
// (the hard line around the selection), and the translation of input-method
// events and typed text into new editing values for the client.
class TextInputConnection {
public:
    explicit TextInputConnection(TextInputClient& client) : m_client(client) {}

    bool isOpen() const { return m_open; }
    // Opens the connection (or, when open, only shows the input method).
    void open();
    // Closes it and forgets the remote value.
    void close();

    // While a batch edit runs, the value is not sent; the outermost end sends it.
    void beginBatchEdit() { ++m_batchEditDepth; }
    void endBatchEdit();
    // Sends the client's value when it differs from the remote one.
    void updateRemoteEditingValueIfNeeded();
    // The input method now holds `value`.
    void setLastRemoteValue(const TextEditingValue& value) { m_lastKnownRemoteTextEditingValue = value; }
    // Tells an open input method that the caret moved.
    void updateGeometry();

    // The answer to an input-method query about the text, caret and selection;
    // an invalid QVariant for the queries this connection does not answer.
    QVariant query(Qt::InputMethodQuery query) const;
    // Applies a commit, a preedit or a selection from the input method.
    void handleInputMethodEvent(const QInputMethodEvent& event);
    // Inserts `text` typed by a key press at the selection, as the input method would.
    void insertTypedText(const QString& text);

private:
    // The part of the text reported to the input method around the caret.
    TextRange surroundingRange() const;

    TextInputClient& m_client;
    bool m_open = false;
    std::optional<TextEditingValue> m_lastKnownRemoteTextEditingValue;
    int m_batchEditDepth = 0;
};

}  // namespace sarnel
