#include "looks.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStringList>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <cstdint>
#include <string_view>

#include "app_owned.h"
#include "drawing_cache.h"

namespace kvarcelot::ui {

namespace {
constexpr auto kColouredFaceProperty = "colouredFace";

QString Latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

bool HasColouredFace(const QWidget* widget) {
    return widget != nullptr && widget->property(kColouredFaceProperty).toBool();
}

// The colour groups a role of the palette takes a designed colour in. Text keeps Fusion's own
// greys in the disabled group, but for a button's caption, which the designs give; a face is
// the same enabled or not. The shades Fusion works out from its grey for outlines and bevels
// (Midlight, Mid, Dark, Shadow) stay Fusion's.
enum class Groups { Enabled, Disabled, Every };

struct SystemColourRole {
    int index;
    QPalette::ColorRole role;
    Groups groups;
};

// Where the controls read a system colour; SystemColourValue reads it back from there.
constexpr SystemColourRole kSystemColourRoles[] = {
    {designs::kWindowTextIndex, QPalette::WindowText, Groups::Enabled},
    {designs::kHighlightTextIndex, QPalette::HighlightedText, Groups::Every},
    {designs::kButtonTextIndex, QPalette::ButtonText, Groups::Enabled},
    {designs::kButtonHighlightIndex, QPalette::Light, Groups::Every},
};

struct StandardColourRole {
    designs::StandardRole colour;
    QPalette::ColorRole role;
    Groups groups;
};

// Where the controls read a standard colour. A button's caption is the button text system
// colour, and a bordered label's line is drawn by the label itself (form_builder.cpp).
constexpr StandardColourRole kStandardColourRoles[] = {
    {designs::StandardRole::ButtonFace, QPalette::Button, Groups::Every},
    {designs::StandardRole::DisabledButtonText, QPalette::ButtonText, Groups::Disabled},
    {designs::StandardRole::WindowFace, QPalette::Window, Groups::Every},
    {designs::StandardRole::FieldBase, QPalette::Base, Groups::Enabled},
    {designs::StandardRole::FieldText, QPalette::Text, Groups::Enabled},
};

void SetColour(QPalette& palette, Groups groups, QPalette::ColorRole role, std::uint32_t rgb) {
    const QColor colour = QColor::fromRgb(static_cast<QRgb>(rgb));
    if (groups != Groups::Disabled) {
        palette.setColor(QPalette::Active, role, colour);
        palette.setColor(QPalette::Inactive, role, colour);
    }
    if (groups != Groups::Enabled) {
        palette.setColor(QPalette::Disabled, role, colour);
    }
}

QPalette::ColorRole RoleOfSystemColour(int index) {
    for (const SystemColourRole& system : kSystemColourRoles) {
        if (system.index == index) {
            return system.role;
        }
    }
    return QPalette::WindowText;
}

// Fusion paints a button's face as a gradient of a paler, less saturated shade of the button
// colour, so #8080FF would come out nearly white. A coloured button keeps Fusion's outline,
// focus mark and text but has its face filled in exactly its own colour, a shade darker while
// pressed. Disabled captions are drawn in the classic darker grey, which stays readable on
// every face colour.
class ColouredFaceStyle : public QProxyStyle {
  public:
    ColouredFaceStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}

    // Fusion's light palette with the designs' colours in the roles the controls read them
    // from: the page paints the same tables, so one edit there changes both front ends.
    QPalette standardPalette() const override {
        QPalette palette = QProxyStyle::standardPalette();
        for (const SystemColourRole& system : kSystemColourRoles) {
            SetColour(palette, system.groups, system.role, designs::SystemColourRgb(system.index));
        }
        for (const StandardColourRole& standard : kStandardColourRoles) {
            SetColour(palette, standard.groups, standard.role,
                      designs::StandardRgb(standard.colour));
        }
        return palette;
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (element != PE_PanelButtonCommand || button == nullptr) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        // Fusion keeps a button's face in the pixmap cache under its palette's key, as it
        // does a field's frame (drawComplexControl).
        QStyleOptionButton shared(*button);
        shared.palette = SharedPalette(button->palette);
        QProxyStyle::drawPrimitive(element, &shared, painter, widget);
        if (!HasColouredFace(widget)) {
            return;
        }
        const QColor face = option->palette.color(QPalette::Button);
        const bool pressed = (option->state & (State_Sunken | State_On)) != 0;
        // Inside Fusion's outline and its one-pixel inner rim.
        painter->fillRect(option->rect.adjusted(2, 2, -2, -2), pressed ? face.darker(115) : face);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_CheckBox && DrawBoxFromCopy(option, painter, widget)) {
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    // Every drop-down field is drawn as an edit field with an arrow, whose list drops below
    // it; Fusion would lay a non-editable field's list over the field, hiding its text.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ComboBox_Popup) {
            return 0;
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    // Fusion keeps each drop-down field's drawn frame in the pixmap cache under a key that
    // holds the palette's cache key. Qt gives every child of a window with a palette of its
    // own a private copy of it, with a key of its own, so the sixty equal fields of a catalogue
    // window were drawn in full, sixty times, in every new window, each adding an entry to the
    // cache that nothing used again. Equal palettes are drawn here under one key, which makes
    // all but the first field a cache hit.
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
        if (control != CC_ComboBox || combo == nullptr) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        QStyleOptionComboBox shared(*combo);
        shared.palette = SharedPalette(combo->palette);
        QProxyStyle::drawComplexControl(control, &shared, painter, widget);
    }

  private:
    // A tick box without a caption, as every box of the windows is: Fusion draws its square
    // with a shaded fill and a smoothed outline, and a catalogue window has sixty boxes, all
    // alike.
    struct BoxLook {
        QStyle::State state;
        Qt::LayoutDirection direction;
        qreal dpi;
        QStyleOptionButton::ButtonFeatures features;
        PaletteColours colours;

        bool operator==(const BoxLook&) const = default;
    };

    // Draws a box without a caption, from its copy where one can be; false for any other box,
    // which the caller draws.
    bool DrawBoxFromCopy(const QStyleOption* option, QPainter* painter,
                         const QWidget* widget) const {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        const std::optional<PaletteColours> colours = PlainColours(option->palette);
        if (button == nullptr || !colours || !button->text.isEmpty() || !button->icon.isNull()) {
            return false;
        }
        const BoxLook look{option->state, option->direction, option->fontMetrics.fontDpi(),
                           button->features, *colours};
        boxes_.DrawAt(*painter, option->rect, look, [&](QPainter& onto) {
            QProxyStyle::drawControl(CE_CheckBox, option, &onto, widget);
        });
        return true;
    }

    mutable DrawingCopies<BoxLook> boxes_{64};

    // A palette equal in every colour to `palette` that was seen before, or `palette` itself,
    // now remembered; in `palette`'s colour group. Few distinct palettes reach a field or a
    // button (one for each of the main window's button colours), and the oldest is forgotten
    // past a few dozen.
    QPalette SharedPalette(const QPalette& palette) const {
        QPalette shared = palettes_.FindOrAdd(palette, [&] { return palette; });
        shared.setCurrentColorGroup(palette.currentColorGroup());
        return shared;
    }

    mutable OldestFirst<QPalette, QPalette> palettes_{32};
};
}  // namespace

void InstallLooks(QApplication& app) {
    QStringList substitutes;
    for (std::string_view family : designs::kFontSubstitutes) {
        substitutes.append(Latin1(family));
    }
    QFont::insertSubstitutions(Latin1(designs::kDesignFontFamily), substitutes);
    auto* style = new ColouredFaceStyle;
    QApplication::setStyle(style);
    QApplication::setPalette(style->standardPalette());
    app.setFont(MakeFont(kWindowFont));
}

void MarkColouredFace(QWidget& button) {
    button.setProperty(kColouredFaceProperty, true);
}

QColor SystemColourValue(int index) {
    return QApplication::palette().color(QPalette::Active, RoleOfSystemColour(index));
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

namespace {

QFont NewFont(DesignFont font) {
    QFont result(Latin1(designs::kDesignFontFamily));
    result.setPixelSize(designs::PixelSizeOf(font));
    result.setBold(font.bold);
    result.setStyleHint(QFont::SansSerif);
    return result;
}

// The few designed fonts, each made once and shared: every control of every window asks for
// one. Owned by the application (AppOwned), so that no font outlives the font database.
class FontCache : public QObject {
  public:
    const QFont& Get(DesignFont font) {
        return fonts_.FindOrAdd(font, [&] { return NewFont(font); });
    }

  private:
    // More than the designs have, so that none is forgotten.
    OldestFirst<DesignFont, QFont> fonts_{64};
};

}  // namespace

QFont MakeFont(DesignFont font) {
    return AppOwned<FontCache>().Get(font);
}

namespace {
bool drawingCopiesEnabled = true;
}  // namespace

void DrawingCopiesSwitch::SetEnabled(bool enabled) {
    drawingCopiesEnabled = enabled;
}

bool DrawingCopiesEnabled() {
    return drawingCopiesEnabled;
}

std::optional<PaletteColours> PlainColours(const QPalette& palette) {
    PaletteColours colours{};
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        if (role == QPalette::NoRole) {
            continue;
        }
        const QBrush& brush = palette.brush(static_cast<QPalette::ColorRole>(role));
        if (brush.style() != Qt::SolidPattern) {
            return std::nullopt;
        }
        colours[static_cast<std::size_t>(role)] = brush.color().rgba();
    }
    return colours;
}

void SetRoleColour(QPalette& palette, QPalette::ColorRole role, const QColor& colour) {
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, role, colour);
    }
}

}  // namespace kvarcelot::ui
