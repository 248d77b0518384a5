#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <deque>
#include <optional>

#include "looks.h"

namespace kvarcelot::ui {

// Values kept under at most `most` keys, found by comparing the keys in turn (`Key` has ==);
// past `most`, the key added first is forgotten first. A value stays where it is until its key
// is forgotten.
template <typename Key, typename Value>
class OldestFirst {
  public:
    explicit OldestFirst(std::size_t most) : most_(most) {}

    // The value kept under `key`, or `make()` kept under it now.
    template <typename Make>
    Value& FindOrAdd(const Key& key, Make&& make) {
        const auto known = std::ranges::find(entries_, key, &Entry::key);
        if (known != entries_.end()) {
            return known->value;
        }
        if (entries_.size() == most_) {
            entries_.pop_front();
        }
        return entries_.emplace_back(key, make()).value;
    }

  private:
    struct Entry {
        Key key;
        Value value;
    };

    std::size_t most_;
    std::deque<Entry> entries_;
};

// Drawings kept and copied instead of drawn again, where the copy is exactly the drawing.
//
// Drawing sets each pixel of the target as a function of that pixel's own earlier value alone,
// and at scale 1 or 2 moving a drawing by whole device pixels moves its pixels alike. So where
// every pixel under a rectangle has one colour before a control draws there, what it leaves in
// the rectangle depends only on its look, the painter's state and that colour: the first time,
// it is drawn on an image of that colour and the pixels it changed are kept; each time, they are
// written into the target, pixel for pixel. At other scales the rounding of a drawing's
// coordinates depends on where it lands (at 3, one row of a tick box's square came out
// different in another place), and elsewhere too (a printer, a turned or translucent painter, a
// clip that leaves part of the rectangle out, a backdrop of more than one colour, copies turned
// off) the control draws as usual; tests/ui/drawing_copies_test.cpp compares the windows with
// copies on and off at 1, 1.5, 2 and 3.
//
// `Look` is a value type with ==: whatever the drawing depends on besides the painter.
template <typename Look>
class DrawingCopies {
  public:
    explicit DrawingCopies(std::size_t mostLooks) : copies_(mostLooks) {}

    // Puts what `draw(painter)` draws at `rect`, in the painter's coordinates, at `rect`: from
    // its copy, or drawn as usual where no copy can be. A caller that has just filled `rect`
    // with an opaque colour names it as `filled`, which spares looking at every pixel.
    template <typename Draw>
    void DrawAt(QPainter& painter, const QRect& rect, const Look& look, Draw&& draw,
                std::optional<QColor> filled = std::nullopt) {
        QImage* target = nullptr;
        const std::optional<QRect> pixels = CopyablePixels(painter, rect, target);
        std::optional<QRgb> backdrop;
        if (pixels && filled && filled->alpha() == 255) {
            backdrop = filled->rgba();  // as an opaque colour is stored in either format
        } else if (pixels) {
            backdrop = PlainColour(*target, *pixels);
        }
        if (!backdrop) {
            draw(painter);
            return;
        }
        const Key key{look,
                      rect.size(),
                      painter.deviceTransform().m11(),
                      painter.device()->devicePixelRatio(),
                      target->format(),
                      painter.font(),
                      painter.pen(),
                      painter.brush(),
                      painter.renderHints(),
                      painter.layoutDirection(),
                      *backdrop};
        const Copy& copy = copies_.FindOrAdd(key, [&] { return Drawn(key, rect, draw); });
        Write(copy.pixels, *target, pixels->topLeft() + copy.offset);
    }

  private:
    struct Key {
        Look look;
        QSize size;
        qreal scale;
        qreal pixelRatio;
        QImage::Format format;
        QFont font;
        QPen pen;
        QBrush brush;
        QPainter::RenderHints hints;
        Qt::LayoutDirection direction;
        QRgb backdrop;

        bool operator==(const Key&) const = default;
    };
    // The smallest rectangle of the drawing's device pixels that holds every pixel it changed.
    struct Copy {
        QPoint offset;  // from the rectangle's top left; pixels is null where nothing changed
        QImage pixels;
    };

    // Where `rect` lies in the image the painter draws on, in device pixels, when a copy written
    // there is what drawing gives; `target` is then that image.
    static std::optional<QRect> CopyablePixels(QPainter& painter, const QRect& rect,
                                               QImage*& target) {
        QPaintEngine* engine = painter.paintEngine();
        if (!DrawingCopiesEnabled() || engine == nullptr || rect.isEmpty() ||
            painter.hasClipping() || painter.opacity() != 1.0 ||
            painter.compositionMode() != QPainter::CompositionMode_SourceOver ||
            painter.deviceTransform().type() > QTransform::TxScale ||
            !MovesExactlyAt(painter.deviceTransform().m11()) ||
            painter.deviceTransform().m22() != painter.deviceTransform().m11()) {
            return std::nullopt;
        }
        // A pixmap in memory draws on its image too.
        target = dynamic_cast<QImage*>(engine->paintDevice());
        if (target == nullptr || !target->isDetached() ||
            (target->format() != QImage::Format_RGB32 &&
             target->format() != QImage::Format_ARGB32_Premultiplied)) {
            return std::nullopt;
        }
        const QRectF mapped = painter.deviceTransform().mapRect(QRectF(rect));
        const QRect pixels = mapped.toRect();
        const QRegion clip = engine->systemClip();
        if (QRectF(pixels) != mapped || !target->rect().contains(pixels) ||
            (!clip.isEmpty() && !(QRegion(pixels) - clip).isEmpty())) {
            return std::nullopt;
        }
        return pixels;
    }

    static bool MovesExactlyAt(qreal scale) { return scale == 1 || scale == 2; }

    static const QRgb* Row(const QImage& image, int y) {
        return reinterpret_cast<const QRgb*>(image.constScanLine(y));
    }

    // The one value of every pixel of `pixels`; none where they differ.
    static std::optional<QRgb> PlainColour(const QImage& image, const QRect& pixels) {
        const QRgb colour = Row(image, pixels.top())[pixels.left()];
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            const QRgb* row = Row(image, y) + pixels.left();
            if (!std::all_of(row, row + pixels.width(),
                             [=](QRgb pixel) { return pixel == colour; })) {
                return std::nullopt;
            }
        }
        return colour;
    }

    // The drawing on an image of the rectangle's device pixels in the backdrop's colour, with
    // the painter's state, and the part of it that the drawing changed. Drawn there rather
    // than read back from the target, where a pixel the painting leaves alone may still show
    // what was drawn before.
    template <typename Draw>
    static Copy Drawn(const Key& key, const QRect& rect, Draw& draw) {
        QImage image(rect.size() * key.scale, key.format);
        image.setDevicePixelRatio(key.pixelRatio);
        image.fill(key.backdrop);
        {
            QPainter onto(&image);
            onto.scale(key.scale / key.pixelRatio, key.scale / key.pixelRatio);
            onto.translate(-rect.topLeft());
            onto.setFont(key.font);
            onto.setPen(key.pen);
            onto.setBrush(key.brush);
            onto.setRenderHints(key.hints);
            onto.setLayoutDirection(key.direction);
            draw(onto);
        }
        return Changed(image, key.backdrop);
    }

    static Copy Changed(const QImage& image, QRgb backdrop) {
        const QRect pixels = image.rect();
        int left = pixels.right() + 1, top = pixels.bottom() + 1, right = -1, bottom = -1;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            const QRgb* row = Row(image, y);
            for (int x = pixels.left(); x <= pixels.right(); ++x) {
                if (row[x] != backdrop) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        if (right < 0) {
            return {};
        }
        const QRect changed(QPoint(left, top), QPoint(right, bottom));
        return {changed.topLeft(), image.copy(changed)};
    }

    static void Write(const QImage& pixels, QImage& target, const QPoint& at) {
        const auto bytes = static_cast<std::size_t>(pixels.width()) * sizeof(QRgb);
        uchar* bits = target.bits();
        for (int y = 0; y < pixels.height(); ++y) {
            std::memcpy(bits + (at.y() + y) * target.bytesPerLine() + at.x() * sizeof(QRgb),
                        pixels.constScanLine(y), bytes);
        }
    }

    OldestFirst<Key, Copy> copies_;
};

}  // namespace kvarcelot::ui
