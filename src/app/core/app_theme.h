#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

class QWidget;

namespace sarnel {

enum class Brightness { light, dark };

// Colour roles generated from one seed colour by tonal palettes.
struct ColorScheme {
    Brightness brightness = Brightness::light;
    QColor primary, onPrimary, primaryContainer, onPrimaryContainer;
    QColor secondary, onSecondary, secondaryContainer, onSecondaryContainer;
    QColor tertiary, onTertiary, tertiaryContainer, onTertiaryContainer;
    QColor error, onError, errorContainer, onErrorContainer;
    // For what warns without having failed; amber whatever the seed.
    QColor warning, onWarning, warningContainer, onWarningContainer;
    QColor surface, onSurface, surfaceVariant, onSurfaceVariant;
    QColor outline, outlineVariant, inverseSurface, onInverseSurface;

    static ColorScheme fromSeed(QColor seed, Brightness brightness);
};

// One theme of the application.
struct ThemeData {
    Brightness brightness = Brightness::light;
    ColorScheme colorScheme;
    QColor scaffoldBackground;
    QColor appBarBackground;
    QColor appBarForeground;
    QColor cardColor;
    QColor dividerColor;
    QString fontFamily = QStringLiteral("Roboto");
    double cardElevation = 1.0;
    double cardRadius = 8.0;
    double appBarElevation = 0.0;
    bool appBarCenterTitle = true;
    double dividerThickness = 0.5;

    bool isDark() const { return brightness == Brightness::dark; }
    // The widget palette of this theme.
    QPalette palette() const;
};

// The light and dark themes and the editor colours that carry meaning.
class AppTheme {
public:
    static const ThemeData& light();
    static const ThemeData& dark();

    static QColor editorBackground(Brightness b);
    static QColor editorTextColor(Brightness b);
    static QColor statusBarColor(Brightness b);
    static QColor searchHighlightColor(Brightness b);
    static QColor currentMatchColor(Brightness b);
};


// The theme in force for `widget`: dark when its palette's window colour is dark.
const ThemeData& themeOf(const QWidget* widget);

}  // namespace sarnel
