/*
 * Builds the light and dark themes from seed colours and finds the theme a widget is shown in. A
 * seed becomes a set of tonal palettes, fromSeed picks a tone from them for each role and
 * brightness, and makeTheme adds the page, bar, card and divider colours. ThemeData::palette hands
 * the result to Qt's widgets with the page colour as Window, and themeOf reads that same role to
 * get back from a widget to its theme.
 */
#include "app/core/app_theme.h"

#include <QWidget>

#include <algorithm>
#include <cmath>
#include <optional>

namespace sarnel {

namespace {

// A tonal palette: one hue and chroma, lightness by tone 0 (black) to 100 (white).
class TonalPalette {
public:
    TonalPalette(double hue, double saturation) : m_hue(hue), m_saturation(saturation) {}
    // Tone 40 is lightness 0.4. Tones must stay within 0 to 100, as fromHslF gives an invalid
    // colour outside its range; the saturation is clamped here for the same reason.
    QColor tone(int t) const {
        return QColor::fromHslF(float(m_hue), float(std::clamp(m_saturation, 0.0, 1.0)), float(t / 100.0));
    }

private:
    double m_hue;
    double m_saturation;
};

// The members are filled by position in palettesFromSeed. They share one type, so a change of
// order here alone would swap palettes without a compiler error.
struct Palettes {
    TonalPalette primary, secondary, tertiary, neutral, neutralVariant, error, warning;
};

Palettes palettesFromSeed(QColor seed) {
    // A grey seed has no hue and reports -1, which becomes 0, red.
    const double hue = std::max(0.0, double(seed.hslHueF()));
    // The floor keeps a dull seed from giving grey accents: a saturation of 0.1 is raised to 0.35,
    // and the secondary palette then gets about 0.12.
    const double sat = std::max(0.35, double(seed.hslSaturationF()));
    // Hues run from 0 to 1, so a turn past the end wraps: 0.9 plus 60 degrees is 1.067 and becomes
    // 0.067.
    auto rotated = [](double h, double degrees) { return std::fmod(h + degrees / 360.0, 1.0); };
    // The neutrals keep a trace of the seed's hue, while error and warning have fixed hues, 0 and
    // 35 degrees.
    return {TonalPalette(hue, sat),          TonalPalette(hue, sat / 3.0),
            TonalPalette(rotated(hue, 60), sat / 2.0), TonalPalette(hue, 0.04),
            TonalPalette(hue, 0.08),         TonalPalette(0.0, 0.75),
            TonalPalette(35.0 / 360.0, 0.85)};
}

ThemeData makeTheme(Brightness b, QColor seed, QColor page, QColor barFg, std::optional<QColor> card,
                    QColor divider) {
    ThemeData theme;
    theme.brightness = b;
    theme.colorScheme = ColorScheme::fromSeed(seed, b);
    theme.scaffoldBackground = page;
    theme.appBarBackground = page;
    theme.appBarForeground = barFg;
    // Without a card colour of its own a theme takes the scheme's surface, as the light one does.
    theme.cardColor = card.value_or(theme.colorScheme.surface);
    theme.dividerColor = divider;
    return theme;
}

}  // namespace

ColorScheme ColorScheme::fromSeed(QColor seed, Brightness brightness) {
    const Palettes p = palettesFromSeed(seed);
    const bool light = brightness == Brightness::light;
    // Tones of the Material scheme: (light, dark) per role.
    auto pick = [light](const TonalPalette& palette, int lightTone, int darkTone) {
        return palette.tone(light ? lightTone : darkTone);
    };
    ColorScheme s;
    s.brightness = brightness;
    // From here to the warning roles, a colour and the one drawn on it lie at least 60 tones apart
    // in either brightness, such as 40 and 100 or 80 and 20. Changing one tone means checking its
    // partner.
    s.primary = pick(p.primary, 40, 80);
    s.onPrimary = pick(p.primary, 100, 20);
    s.primaryContainer = pick(p.primary, 90, 30);
    s.onPrimaryContainer = pick(p.primary, 10, 90);
    s.secondary = pick(p.secondary, 40, 80);
    s.onSecondary = pick(p.secondary, 100, 20);
    s.secondaryContainer = pick(p.secondary, 90, 30);
    s.onSecondaryContainer = pick(p.secondary, 10, 90);
    s.tertiary = pick(p.tertiary, 40, 80);
    s.onTertiary = pick(p.tertiary, 100, 20);
    s.tertiaryContainer = pick(p.tertiary, 90, 30);
    s.onTertiaryContainer = pick(p.tertiary, 10, 90);
    s.error = pick(p.error, 40, 80);
    s.onError = pick(p.error, 100, 20);
    s.errorContainer = pick(p.error, 90, 30);
    s.onErrorContainer = pick(p.error, 10, 90);
    // Amber is light at any tone: text in it needs a darker one than the others.
    s.warning = pick(p.warning, 30, 80);
    s.onWarning = pick(p.warning, 100, 20);
    s.warningContainer = pick(p.warning, 90, 30);
    s.onWarningContainer = pick(p.warning, 10, 90);
    s.surface = pick(p.neutral, 98, 6);
    s.onSurface = pick(p.neutral, 10, 90);
    s.surfaceVariant = pick(p.neutralVariant, 90, 30);
    s.onSurfaceVariant = pick(p.neutralVariant, 30, 80);
    s.outline = pick(p.neutralVariant, 50, 60);
    s.outlineVariant = pick(p.neutralVariant, 80, 30);
    // The inverse pair is dark on the light theme and light on the dark one; the palette uses it
    // for tooltips.
    s.inverseSurface = pick(p.neutral, 20, 90);
    s.onInverseSurface = pick(p.neutral, 95, 20);
    return s;
}

QPalette ThemeData::palette() const {
    const ColorScheme& s = colorScheme;
    QPalette pal;
    pal.setColor(QPalette::Window, scaffoldBackground);
    pal.setColor(QPalette::WindowText, s.onSurface);
    pal.setColor(QPalette::Base, s.surface);
    pal.setColor(QPalette::AlternateBase, s.surfaceVariant);
    pal.setColor(QPalette::Text, s.onSurface);
    pal.setColor(QPalette::PlaceholderText, s.onSurfaceVariant);
    pal.setColor(QPalette::Button, scaffoldBackground);
    pal.setColor(QPalette::ButtonText, s.onSurface);
    pal.setColor(QPalette::Highlight, s.primary);
    pal.setColor(QPalette::HighlightedText, s.onPrimary);
    pal.setColor(QPalette::ToolTipBase, s.inverseSurface);
    pal.setColor(QPalette::ToolTipText, s.onInverseSurface);
    pal.setColor(QPalette::Link, s.primary);
    pal.setColor(QPalette::Mid, dividerColor);
    // The disabled colours must follow the general ones, since setColor without a group writes to
    // all groups and would overwrite them. A factor of 200 halves the brightness, while 60, being
    // below 100, lightens the colour, so the text moves towards the page in both themes.
    pal.setColor(QPalette::Disabled, QPalette::ButtonText, s.onSurface.darker(isDark() ? 200 : 60));
    pal.setColor(QPalette::Disabled, QPalette::Text, s.onSurfaceVariant);
    pal.setColor(QPalette::Disabled, QPalette::WindowText, s.onSurfaceVariant);
    return pal;
}

const ThemeData& AppTheme::light() {
    // Built on the first call and kept until the program ends, so the reference may be held.
    static const ThemeData theme = makeTheme(Brightness::light, QColor::fromRgba(0xFF2E7D8C),
                                             QColor::fromRgba(0xFFF8F6F0), QColor::fromRgba(0xFF2E2E2E),
                                             std::nullopt, QColor::fromRgba(0xFFD0D0D0));
    return theme;
}

const ThemeData& AppTheme::dark() {
    static const ThemeData theme = makeTheme(Brightness::dark, QColor::fromRgba(0xFF4DB6C4),
                                             QColor::fromRgba(0xFF1A1A2E), QColor::fromRgba(0xFFE0E0E0),
                                             QColor::fromRgba(0xFF16213E), QColor::fromRgba(0xFF3A3A5C));
    return theme;
}

QColor AppTheme::editorBackground(Brightness b) {
    return QColor::fromRgba(b == Brightness::dark ? 0xFF0F0F23 : 0xFFFFFDF5);
}

QColor AppTheme::editorTextColor(Brightness b) {
    return QColor::fromRgba(b == Brightness::dark ? 0xFFE8E8E8 : 0xFF2E2E2E);
}

QColor AppTheme::statusBarColor(Brightness b) {
    return QColor::fromRgba(b == Brightness::dark ? 0xFF16213E : 0xFFEDE8DC);
}

QColor AppTheme::searchHighlightColor(Brightness b) {
    // The top byte is the alpha: 0x66 is 102 of 255, or 40% opaque. fromRgba keeps it, where the
    // QColor constructor taking a QRgb would ignore it.
    return QColor::fromRgba(b == Brightness::dark ? 0x66FFCA28 : 0x66FFEB3B);
}

QColor AppTheme::currentMatchColor(Brightness) { return QColor::fromRgba(0xAAFF9800); }

const ThemeData& themeOf(const QWidget* widget) {
    // Without a widget the application's default palette decides.
    const QColor window = widget ? widget->palette().color(QPalette::Window) : QPalette().color(QPalette::Window);
    // The two page colours have a lightness of about 0.14 and 0.96. A new page colour must stay on
    // its own side of 0.5, or widgets would be given the other theme.
    return window.lightnessF() < 0.5 ? AppTheme::dark() : AppTheme::light();
}

}  // namespace sarnel
