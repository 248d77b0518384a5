#include "control_markup.h"

#include "designs/catalogue_windows.h"
#include "designs/contrast.h"
#include "page_looks.h"

namespace kvarcelot::web {

namespace {

std::string Attribute(std::string_view name, std::string_view value) {
    return " " + std::string(name) + "=\"" + Escaped(value) + "\"";
}

std::string PlaceCss(PixelRect place) {
    return "left:" + Pixels(place.left) + ";top:" + Pixels(place.top) +
           ";width:" + Pixels(place.width) + ";height:" + Pixels(place.height) + ";";
}

std::string Declaration(std::string_view property, const std::string& value) {
    return std::string(property) + ":" + value + ";";
}

// What a screen reader is told of a control, from its design: a button, check box or field
// whose caption does not say what it is gets its own name; a label with a name of its own is a
// named group, read by that name and then by its text (a label whose text the quiz writes:
// "Набранные очки", then the total); other labels are read by their text, pictures by their
// alternative text, fields by their text. A description (a product's lines) is told beside the
// name. An ornament is not told at all.
std::string SpeechOf(const ControlDesign& design) {
    if (design.decorative) {
        return " aria-hidden=\"true\"";
    }
    std::string speech;
    if (!design.accessibleName.empty()) {
        if (designs::IsButton(design.kind) || design.kind == ControlKind::CheckBox ||
            design.kind == ControlKind::LockedComboBox) {
            speech += Attribute("aria-label", design.accessibleName);
        } else if (design.kind == ControlKind::Label || design.kind == ControlKind::BorderedLabel) {
            speech += " role=\"group\"" + Attribute("aria-label", design.accessibleName);
        }
    }
    if (!design.accessibleDescription.empty()) {
        speech += Attribute("aria-description", design.accessibleDescription);
    }
    return speech;
}

// Text whose designed colours are too close for reading gets a backing that reaches the ratio
// its size needs, which the style sheet puts behind it where the reader asks for more
// contrast; the designed colours stay otherwise.
std::string ContrastBackingOf(const ControlDesign& design, std::string& style) {
    const std::uint32_t background =
        designs::ResolveRgb(design.background, StandardRole::WindowFace);
    const std::uint32_t text = designs::ResolveRgb(design.text, StandardRole::ButtonText);
    const double needed = designs::TextContrastNeeded(design.font);
    if (designs::ContrastRatio(background, text) >= needed) {
        return {};
    }
    style += Declaration("--contrast-backing",
                         CssColour(designs::ContrastBacking(background, text, needed)));
    return " data-contrast-backing";
}

}  // namespace

std::string Escaped(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

ControlMarkup MarkupOf(const ControlDesign& design, std::string_view attributes) {
    const PixelRect place = designs::InPixels(design.rect);
    std::string open = std::string(attributes);
    if (!design.name.empty()) {
        open += Attribute("data-control", design.name);
    }
    open += SpeechOf(design);
    std::string style = PlaceCss(place) + Declaration("font", FontCss(design.font));
    const std::string caption = Escaped(design.caption);
    switch (design.kind) {
        case ControlKind::ColouredButton:
        case ControlKind::StandardButton: {
            const bool coloured = design.kind == ControlKind::ColouredButton;
            if (coloured) {
                style += Declaration("background-color",
                                     ColourOf(design.background, StandardRole::ButtonFace));
            }
            style += Declaration("color", ColourOf(design.text, StandardRole::ButtonText));
            return {"<button type=\"button\" data-kind=\"button\" data-face=\"" +
                        std::string(coloured ? "coloured" : "standard") + "\"" + open + ">" +
                        caption + "</button>",
                    style};
        }
        case ControlKind::Label:
        case ControlKind::BorderedLabel:
            style += Declaration("background-color",
                                 ColourOf(design.background, StandardRole::WindowFace));
            style += Declaration("color", ColourOf(design.text, StandardRole::ButtonText));
            open += ContrastBackingOf(design, style);
            return {
                "<div data-kind=\"label\"" +
                    std::string(design.kind == ControlKind::BorderedLabel ? " data-border" : "") +
                    open + ">" + caption + "</div>",
                style};
        case ControlKind::Picture:
            // The picture's file is fetched only when its level first shows it.
            return {"<img data-kind=\"picture\" draggable=\"false\"" +
                        Attribute("alt", design.accessibleName) + open + ">",
                    style};
        case ControlKind::CheckBox:
            style += Declaration("background-color",
                                 ColourOf(design.background, StandardRole::FieldBase));
            return {"<input type=\"checkbox\" data-kind=\"box\"" +
                        std::string(design.ticked ? " checked" : "") + open + ">",
                    style};
        case ControlKind::LockedComboBox:
            // One line of text, centred in the field's height inside its border.
            style += Declaration("line-height", Pixels(place.height - 2));
            // Named by its caption where the design gives no name of its own (SpeechOf); the text
            // itself is drawn only, so that a screen reader says the product once.
            return {
                "<div data-kind=\"field\" role=\"combobox\" tabindex=\"0\" aria-readonly=\"true\""
                " aria-expanded=\"false\"" +
                    (design.accessibleName.empty() ? Attribute("aria-label", design.caption)
                                                   : std::string()) +
                    open + "><span aria-hidden=\"true\">" + caption + "</span></div>",
                style};
    }
    return {};
}

DisabledMark DisabledMarkOf(ControlKind kind) {
    const bool ownState = designs::IsButton(kind) || kind == ControlKind::CheckBox;
    return ownState ? DisabledMark{"disabled", ""} : DisabledMark{"aria-disabled", "true"};
}

std::string FlagAttributes(ControlKind kind, bool visible, bool enabled) {
    std::string attributes = visible ? "" : " hidden";
    if (!enabled) {
        const DisabledMark mark = DisabledMarkOf(kind);
        attributes += mark.value.empty() ? " " + std::string(mark.attribute)
                                         : Attribute(mark.attribute, mark.value);
    }
    return attributes;
}

ControlMarkup LineMarkup(PixelRect rect, DesignColour colour) {
    return {"<div data-kind=\"line\" aria-hidden=\"true\"></div>",
            PlaceCss(rect) +
                Declaration("background-color", ColourOf(colour, designs::kFrameLineStandard))};
}

}  // namespace kvarcelot::web
