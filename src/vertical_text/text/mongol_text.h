#pragma once

#include "vertical_text/text/mongol_rich_text.h"

namespace sarnel {

// A plain string as read-only vertical text, its style resolved against the
// widget's own font and text colour (the ambient default style).
class MongolText : public MongolRichText {
    Q_OBJECT

public:
    explicit MongolText(QString data, TextStyle style = {}, std::optional<MongolTextAlign> textAlign = std::nullopt,
                        std::optional<TextOverflow> overflow = std::nullopt, QWidget* parent = nullptr);

    void setData(QString data);
    void setStyle(TextStyle style);

    // The ambient default style of `widget`: its font and text colour.
    static TextStyle defaultTextStyle(const QWidget& widget);

protected:
    void changeEvent(QEvent* event) override;

private:
    TextSpan resolvedSpan() const;

    QString m_data;
    TextStyle m_style;
};

}  // namespace sarnel
