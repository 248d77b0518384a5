#include "looks.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <cmath>

namespace kvarcelot::ui {

namespace {
constexpr auto kDesignFamily = "MS Sans Serif";
constexpr double kPointsToPixels = 96.0 / 72.0;

// Fusion shades a button's face into a light gradient of its palette colour, which turns the
// designed #8080FF into a pale lilac. This paints the face flat in the palette colour with a
// classic raised edge, sunken while pressed, and leaves everything else to Fusion.
class FlatButtonStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_PanelButtonCommand) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const QPalette& palette = option->palette;
        const QRect face = option->rect;
        painter->save();
        painter->fillRect(face, palette.color(QPalette::Button));
        const bool sunken = option->state & (State_Sunken | State_On);
        const QColor outerTopLeft = palette.color(sunken ? QPalette::Shadow : QPalette::Light);
        const QColor outerBottomRight = palette.color(sunken ? QPalette::Light : QPalette::Shadow);
        const QColor innerBottomRight = palette.color(QPalette::Dark);
        const QRect inner = face.adjusted(0, 0, -1, -1);
        painter->setPen(outerTopLeft);
        painter->drawLine(inner.topLeft(), inner.topRight());
        painter->drawLine(inner.topLeft(), inner.bottomLeft());
        painter->setPen(outerBottomRight);
        painter->drawLine(inner.bottomLeft(), inner.bottomRight());
        painter->drawLine(inner.topRight(), inner.bottomRight());
        if (!sunken) {
            painter->setPen(innerBottomRight);
            const QRect edge = inner.adjusted(1, 1, -1, -1);
            painter->drawLine(edge.bottomLeft(), edge.bottomRight());
            painter->drawLine(edge.topRight(), edge.bottomRight());
        }
        painter->restore();
    }
};
}  // namespace

void InstallLooks(QApplication& app) {
    QFont::insertSubstitutions(kDesignFamily, {"Liberation Sans", "DejaVu Sans"});
    auto* style = new FlatButtonStyle(QStyleFactory::create("Fusion"));
    QApplication::setStyle(style);  // the application owns it from here
    QApplication::setPalette(style->standardPalette());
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
