#pragma once

#include <QBrush>
#include <QFont>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <cstddef>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "looks.h"

namespace kvarcelot::ui {

// Drawings kept for the rest of the program and copied instead of drawn again. First the pieces
// every such cache is made of (Surface, TargetImage, PixelsIn, OldestFirst), then the two
// caches: DrawingCache, for drawings that may leave pixels partly uncovered, and OpaqueCopies,
// for controls that cover all of their rectangle. The fields' texts (TextCopies in
// locked_combo_box.cpp) are kept with the same pieces. Each keeps a look from the second time it
// is drawn on.

// What a drawing at a rectangle depends on besides its look, as the painter and its target
// have it: the rectangle's size, the target's pixel ratio and pixel format, and the painter's
// font. Part of the key of every drawing kept below.
struct Surface {
    QSize size;
    qreal pixelRatio;
    QImage::Format format;
    QFont font;

    bool operator==(const Surface&) const = default;

    // The surface of `rect`; none where the painter cannot take a copy (CopyableTarget) or
    // `rect` is empty, and the caller draws as usual.
    static std::optional<Surface> Of(const QPainter& painter, const QRect& rect) {
        const std::optional<QImage::Format> format = CopyableTarget(painter);
        if (!format || rect.isEmpty()) {
            return std::nullopt;
        }
        return Surface{rect.size(), painter.device()->devicePixelRatio(), *format, painter.font()};
    }

    // An image of the rectangle's device pixels in `imageFormat`, its pixels not yet set.
    QImage NewImage(QImage::Format imageFormat) const {
        QImage image(size * pixelRatio, imageFormat);
        image.setDevicePixelRatio(pixelRatio);
        return image;
    }
};

// The image in memory that the painter draws on, whose pixels can be read; null elsewhere.
inline const QImage* TargetImage(const QPainter& painter) {
    const QPaintEngine* engine = painter.paintEngine();
    return engine == nullptr ? nullptr : dynamic_cast<const QImage*>(engine->paintDevice());
}

// Where `rect`, in the painter's coordinates and of `surface`'s size, lies in `target` in
// device pixels; none where part of it falls outside the target.
inline std::optional<QRect> PixelsIn(const QImage& target, const QPainter& painter,
                                     const QRect& rect, const Surface& surface) {
    const QRect pixels(painter.deviceTransform().map(rect.topLeft()),
                       surface.size * surface.pixelRatio);
    if (!target.rect().contains(pixels)) {
        return std::nullopt;
    }
    return pixels;
}

// Values kept under at most `most` keys, found by comparing the keys in turn (`Key` has ==);
// past `most`, the key added first is forgotten first. A value stays where it is until its key
// is forgotten.
template <typename Key, typename Value>
class OldestFirst {
  public:
    explicit OldestFirst(std::size_t most) : most_(most) {}

    Value* Find(const Key& key) {
        for (Entry& entry : entries_) {
            if (entry.key == key) {
                return &entry.value;
            }
        }
        return nullptr;
    }
    const Value* Find(const Key& key) const { return const_cast<OldestFirst*>(this)->Find(key); }

    // Keeps `value` under `key`, which has none yet.
    Value& Add(Key key, Value value) {
        if (entries_.size() == most_) {
            entries_.pop_front();
        }
        return entries_.emplace_back(std::move(key), std::move(value)).value;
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
// Drawing changes every pixel of the target as a function of that pixel's own earlier value
// alone; where a drawing covers a pixel in full, the earlier value does not count either. So a
// drawing is kept by its look (whatever the caller's drawing depends on) with the few pixels it
// leaves partly uncovered, such as the smoothed corners of a rounded frame, and one copy of it
// for each set of values those pixels had beneath it. A copy is taken only where the painter
// draws on an image in memory by whole-pixel moves (CopyableTarget), so that those values can
// be read; elsewhere the caller draws as usual.
//
// A look is only kept once it has been drawn a second time: a window that opens once (the main
// window at start-up) draws as fast as without the cache.
//
// `Look` is a value type with ==. The painter's own state (font, pen, brush, hints, direction)
// is part of the look too.
template <typename Look>
class DrawingCache {
  public:
    explicit DrawingCache(std::size_t mostLooks, std::size_t mostCopiesPerLook = 8)
        : drawings_(mostLooks), mostCopiesPerLook_(mostCopiesPerLook) {}

    // Puts what `draw(QPainter&)` draws, with `rect`'s top left at (0, 0), at `rect`; returns
    // false, having drawn nothing, where the painter cannot take a copy.
    template <typename Draw>
    bool DrawAt(QPainter& painter, const QRect& rect, const Look& look, Draw&& draw) {
        const std::optional<Surface> surface = Surface::Of(painter, rect);
        const QImage* target = TargetImage(painter);
        if (!surface || target == nullptr) {
            return false;
        }
        const Key key{look,
                      *surface,
                      painter.pen(),
                      painter.brush(),
                      painter.renderHints(),
                      painter.layoutDirection()};
        Drawing* drawing = SeenBefore(key, draw);
        if (drawing == nullptr) {
            return false;
        }
        const std::optional<QRect> pixels = PixelsIn(*target, painter, rect, *surface);
        if (!pixels) {
            return false;
        }
        // The target's pixels under the drawing's partly covered ones.
        const QPoint origin = pixels->topLeft();
        const uchar* bits = target->constBits();
        const qsizetype stride = target->bytesPerLine();
        std::vector<QRgb>& beneath = beneath_;
        beneath.resize(drawing->partlyCovered.size());
        for (std::size_t i = 0; i < beneath.size(); ++i) {
            const QPoint at = origin + drawing->partlyCovered[i];
            beneath[i] = reinterpret_cast<const QRgb*>(bits + at.y() * stride)[at.x()];
        }
        painter.drawImage(rect.topLeft(), CopyOver(key, *drawing, beneath, draw));
        return true;
    }

  private:
    struct Key {
        Look look;
        Surface surface;
        // The rest of the painter's state, which a copy is drawn with.
        QPen pen;
        QBrush brush;
        QPainter::RenderHints hints;
        Qt::LayoutDirection direction;

        bool operator==(const Key&) const = default;
    };
    // Copies in the target's format, each under the partly covered pixels' earlier values as
    // stored.
    using Copies = OldestFirst<std::vector<QRgb>, QImage>;
    struct Drawing {
        bool drawnAgain;                    // false: seen once, neither analysed nor copied
        std::vector<QPoint> partlyCovered;  // in device pixels from the top left
        Copies copies;
    };

    template <typename Draw>
    static void DrawOnto(QImage& image, const Key& key, Draw& draw) {
        QPainter painter(&image);
        painter.setFont(key.surface.font);
        painter.setPen(key.pen);
        painter.setBrush(key.brush);
        painter.setRenderHints(key.hints);
        painter.setLayoutDirection(key.direction);
        draw(painter);
    }

    // The drawing of a look seen before, analysed the second time it is seen; none the first.
    template <typename Draw>
    Drawing* SeenBefore(const Key& key, Draw& draw) {
        Drawing* drawing = drawings_.Find(key);
        if (drawing == nullptr) {
            drawings_.Add(key, Drawing{false, {}, Copies(mostCopiesPerLook_)});
            return nullptr;
        }
        if (!drawing->drawnAgain) {
            Analyse(key, *drawing, draw);
        }
        return drawing;
    }

    // Finds the pixels that the drawing leaves partly uncovered.
    template <typename Draw>
    static void Analyse(const Key& key, Drawing& drawing, Draw& draw) {
        drawing.drawnAgain = true;
        QImage alone = key.surface.NewImage(QImage::Format_ARGB32_Premultiplied);
        alone.fill(Qt::transparent);
        DrawOnto(alone, key, draw);
        for (int y = 0; y < alone.height(); ++y) {
            const auto* pixels = reinterpret_cast<const QRgb*>(alone.constScanLine(y));
            for (int x = 0; x < alone.width(); ++x) {
                if (qAlpha(pixels[x]) != 255) {
                    drawing.partlyCovered.emplace_back(x, y);
                }
            }
        }
    }

    template <typename Draw>
    static const QImage& CopyOver(const Key& key, Drawing& drawing,
                                  const std::vector<QRgb>& beneath, Draw& draw) {
        if (const QImage* copy = drawing.copies.Find(beneath)) {
            return *copy;
        }
        // Only the partly covered pixels' earlier values show through; the others may start as
        // anything.
        QImage image = key.surface.NewImage(key.surface.format);
        image.fill(Qt::white);
        for (std::size_t i = 0; i < beneath.size(); ++i) {
            const QPoint& at = drawing.partlyCovered[i];
            reinterpret_cast<QRgb*>(image.scanLine(at.y()))[at.x()] = beneath[i];
        }
        DrawOnto(image, key, draw);
        return drawing.copies.Add(beneath, std::move(image));
    }

    OldestFirst<Key, Drawing> drawings_;
    std::size_t mostCopiesPerLook_;
    std::vector<QRgb> beneath_;  // kept between calls, so that a copy costs no allocation
};

// Copies of opaque controls, taken from what they drew: a control that fills its whole
// rectangle before it draws leaves pixels that depend on nothing beneath, so once it has drawn
// itself on an image in memory, the pixels there are its drawing, to be copied the next time it
// looks the same. As with DrawingCache, a look is kept from the second time it is drawn on, and
// a control larger than `mostPixels` is not kept at all: a copy costs memory for the rest of
// the program. `Look` as for DrawingCache.
template <typename Look>
class OpaqueCopies {
  public:
    OpaqueCopies(std::size_t mostLooks, qsizetype mostPixels)
        : copies_(mostLooks), mostPixels_(mostPixels) {}

    // Puts the copy of `look` at `rect` and returns true, or returns false where there is none.
    bool DrawAt(QPainter& painter, const QRect& rect, const Look& look) const {
        const std::optional<Surface> surface = Surface::Of(painter, rect);
        if (!surface) {
            return false;
        }
        const QImage* copy = copies_.Find(Key{look, *surface});
        if (copy == nullptr || copy->isNull()) {
            return false;
        }
        painter.drawImage(rect.topLeft(), *copy);
        return true;
    }

    // Called after the control has drawn itself at `rect`, all of it in this painting: keeps
    // what it drew as the copy of `look` if it looked so before.
    void Keep(QPainter& painter, const QRect& rect, const Look& look) {
        const std::optional<Surface> surface = Surface::Of(painter, rect);
        const QImage* target = TargetImage(painter);
        if (!surface || target == nullptr) {
            return;
        }
        const std::optional<QRect> pixels = PixelsIn(*target, painter, rect, *surface);
        if (!pixels || qsizetype(pixels->width()) * pixels->height() > mostPixels_) {
            return;
        }
        const Key key{look, *surface};
        QImage* copy = copies_.Find(key);
        if (copy == nullptr) {
            copies_.Add(key, QImage());
            return;
        }
        *copy = target->copy(*pixels);
        copy->setDevicePixelRatio(surface->pixelRatio);
    }

  private:
    struct Key {
        Look look;
        Surface surface;

        bool operator==(const Key&) const = default;
    };

    OldestFirst<Key, QImage> copies_;  // a null image while the look was drawn only once
    qsizetype mostPixels_;
};

}  // namespace kvarcelot::ui
