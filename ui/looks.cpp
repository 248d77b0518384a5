#include "looks.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <cmath>

namespace kvarcelot::ui {

namespace {
constexpr auto kDesignFamily = "MS Sans Serif";
constexpr double kPointsToPixels = 96.0 / 72.0;
}  // namespace

void InstallLooks(QApplication& app) {
    QFont::insertSubstitutions(kDesignFamily, {"Liberation Sans", "DejaVu Sans"});
    QStyle* fusion = QStyleFactory::create("Fusion");
    QApplication::setStyle(fusion);
    QApplication::setPalette(fusion->standardPalette());
    app.setFont(MakeFont(kWindowFont));
}

QColor SystemColourValue(int index) {
    const QPalette palette = QApplication::palette();
    switch (index) {
        case 8:
            return palette.color(QPalette::Active, QPalette::WindowText);
        case 14:
            return palette.color(QPalette::Active, QPalette::HighlightedText);
        case 18:
            return palette.color(QPalette::Active, QPalette::ButtonText);
        case 20:
            return palette.color(QPalette::Active, QPalette::Light);
        default:
            return palette.color(QPalette::Active, QPalette::WindowText);
    }
}

QColor Resolve(DesignColour colour, const QColor& fallback) {
    switch (colour.kind) {
        case DesignColour::Kind::Rgb:
            return QColor::fromRgb(static_cast<QRgb>(colour.value));
        case DesignColour::Kind::System:
            return SystemColourValue(static_cast<int>(colour.value));
        case DesignColour::Kind::Standard:
            break;
    }
    return fallback;
}

QFont MakeFont(DesignFont font) {
    QFont result(kDesignFamily);
    result.setPixelSize(static_cast<int>(std::lround(font.points * kPointsToPixels)));
    result.setBold(font.bold);
    result.setStyleHint(QFont::SansSerif);
    return result;
}

void SetRoleColour(QPalette& palette, QPalette::ColorRole role, const QColor& colour) {
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, role, colour);
    }
}

}  // namespace kvarcelot::ui
