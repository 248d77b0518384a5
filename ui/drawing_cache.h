#pragma once

#include <QBrush>
#include <QFont>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <cstddef>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "looks.h"

namespace kvarcelot::ui {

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
        : mostLooks_(mostLooks), mostCopiesPerLook_(mostCopiesPerLook) {}

    // Puts what `draw(QPainter&)` draws, with `rect`'s top left at (0, 0), at `rect`; returns
    // false, having drawn nothing, where the painter cannot take a copy.
    template <typename Draw>
    bool DrawAt(QPainter& painter, const QRect& rect, const Look& look, Draw&& draw) {
        const std::optional<QImage::Format> format = CopyableTarget(painter);
        const auto* target = dynamic_cast<const QImage*>(painter.paintEngine()->paintDevice());
        if (!format || target == nullptr || rect.isEmpty()) {
            return false;
        }
        const Key key{look,
                      rect.size(),
                      painter.device()->devicePixelRatio(),
                      *format,
                      painter.font(),
                      painter.pen(),
                      painter.brush(),
                      painter.renderHints(),
                      painter.layoutDirection()};
        Entry* found = EntryFor(key, draw);
        if (found == nullptr) {
            return false;
        }
        Entry& entry = *found;
        // The target's pixels under the drawing's partly covered ones.
        const QPoint origin = painter.deviceTransform().map(rect.topLeft());
        const QRect drawn(origin, key.size * key.pixelRatio);
        if (!target->rect().contains(drawn)) {
            return false;
        }
        const uchar* bits = target->constBits();
        const qsizetype stride = target->bytesPerLine();
        std::vector<QRgb>& beneath = beneath_;
        beneath.resize(entry.partlyCovered.size());
        for (std::size_t i = 0; i < beneath.size(); ++i) {
            const QPoint at = origin + entry.partlyCovered[i];
            beneath[i] = reinterpret_cast<const QRgb*>(bits + at.y() * stride)[at.x()];
        }
        painter.drawImage(rect.topLeft(), CopyOver(entry, beneath, draw));
        return true;
    }

  private:
    struct Key {
        Look look;
        QSize size;
        qreal pixelRatio;
        QImage::Format format;
        QFont font;
        QPen pen;
        QBrush brush;
        QPainter::RenderHints hints;
        Qt::LayoutDirection direction;

        bool operator==(const Key&) const = default;
    };
    struct Copy {
        std::vector<QRgb> beneath;  // the partly covered pixels' earlier values, as stored
        QImage image;               // in the target's format
    };
    struct Entry {
        Key key;
        bool drawnAgain = false;            // false: seen once, neither analysed nor copied
        std::vector<QPoint> partlyCovered;  // in device pixels from the top left
        std::deque<Copy> copies;
    };

    template <typename Draw>
    static void DrawOnto(QImage& image, const Key& key, Draw& draw) {
        QPainter painter(&image);
        painter.setFont(key.font);
        painter.setPen(key.pen);
        painter.setBrush(key.brush);
        painter.setRenderHints(key.hints);
        painter.setLayoutDirection(key.direction);
        draw(painter);
    }

    QImage NewImage(const Key& key, QImage::Format format) const {
        QImage image(key.size * key.pixelRatio, format);
        image.setDevicePixelRatio(key.pixelRatio);
        return image;
    }

    // The entry of a look seen before, analysed the second time it is seen; none the first.
    template <typename Draw>
    Entry* EntryFor(const Key& key, Draw& draw) {
        for (Entry& entry : entries_) {
            if (entry.key == key) {
                if (!entry.drawnAgain) {
                    Analyse(entry, draw);
                }
                return &entry;
            }
        }
        if (entries_.size() == mostLooks_) {
            entries_.pop_front();
        }
        entries_.emplace_back().key = key;
        return nullptr;
    }

    // Finds the pixels that the drawing leaves partly uncovered.
    template <typename Draw>
    void Analyse(Entry& entry, Draw& draw) {
        entry.drawnAgain = true;
        QImage alone = NewImage(entry.key, QImage::Format_ARGB32_Premultiplied);
        alone.fill(Qt::transparent);
        DrawOnto(alone, entry.key, draw);
        for (int y = 0; y < alone.height(); ++y) {
            const auto* pixels = reinterpret_cast<const QRgb*>(alone.constScanLine(y));
            for (int x = 0; x < alone.width(); ++x) {
                if (qAlpha(pixels[x]) != 255) {
                    entry.partlyCovered.emplace_back(x, y);
                }
            }
        }
    }

    template <typename Draw>
    const QImage& CopyOver(Entry& entry, const std::vector<QRgb>& beneath, Draw& draw) {
        for (const Copy& copy : entry.copies) {
            if (copy.beneath == beneath) {
                return copy.image;
            }
        }
        if (entry.copies.size() == mostCopiesPerLook_) {
            entry.copies.pop_front();
        }
        // Only the partly covered pixels' earlier values show through; the others may start as
        // anything.
        QImage image = NewImage(entry.key, entry.key.format);
        image.fill(Qt::white);
        for (std::size_t i = 0; i < beneath.size(); ++i) {
            const QPoint& at = entry.partlyCovered[i];
            reinterpret_cast<QRgb*>(image.scanLine(at.y()))[at.x()] = beneath[i];
        }
        DrawOnto(image, entry.key, draw);
        return entry.copies.emplace_back(beneath, std::move(image)).image;
    }

    std::size_t mostLooks_;
    std::size_t mostCopiesPerLook_;
    std::deque<Entry> entries_;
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
        : mostLooks_(mostLooks), mostPixels_(mostPixels) {}

    // Puts the copy of `look` at `rect` and returns true, or returns false where there is none.
    bool DrawAt(QPainter& painter, const QRect& rect, const Look& look) const {
        const std::optional<Key> key = KeyOf(painter, rect, look);
        if (!key) {
            return false;
        }
        for (const Entry& entry : entries_) {
            if (entry.key == *key && !entry.image.isNull()) {
                painter.drawImage(rect.topLeft(), entry.image);
                return true;
            }
        }
        return false;
    }

    // Called after the control has drawn itself at `rect`, all of it in this painting: keeps
    // what it drew as the copy of `look` if it looked so before.
    void Keep(QPainter& painter, const QRect& rect, const Look& look) {
        const std::optional<Key> key = KeyOf(painter, rect, look);
        const auto* target = dynamic_cast<const QImage*>(painter.paintEngine()->paintDevice());
        if (!key || target == nullptr) {
            return;
        }
        const QRect drawn(painter.deviceTransform().map(rect.topLeft()),
                          key->size * key->pixelRatio);
        if (!target->rect().contains(drawn) ||
            qsizetype(drawn.width()) * drawn.height() > mostPixels_) {
            return;
        }
        for (Entry& entry : entries_) {
            if (entry.key == *key) {
                entry.image = target->copy(drawn);
                entry.image.setDevicePixelRatio(key->pixelRatio);
                return;
            }
        }
        if (entries_.size() == mostLooks_) {
            entries_.pop_front();
        }
        entries_.push_back({*key, QImage()});
    }

  private:
    struct Key {
        Look look;
        QSize size;
        qreal pixelRatio;
        QImage::Format format;
        QFont font;

        bool operator==(const Key&) const = default;
    };
    struct Entry {
        Key key;
        QImage image;  // null while the look was drawn only once
    };

    static std::optional<Key> KeyOf(const QPainter& painter, const QRect& rect, const Look& look) {
        const std::optional<QImage::Format> format = CopyableTarget(painter);
        if (!format || rect.isEmpty()) {
            return std::nullopt;
        }
        return Key{look, rect.size(), painter.device()->devicePixelRatio(), *format,
                   painter.font()};
    }

    std::size_t mostLooks_;
    qsizetype mostPixels_;
    std::deque<Entry> entries_;
};

}  // namespace kvarcelot::ui
