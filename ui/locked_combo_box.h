#pragma once

#include <QComboBox>
#include <QString>
#include <QWidget>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace kvarcelot::ui {

// A drop-down field whose text never changes: the player can open the list and read its lines,
// but neither typing, nor choosing a line, nor the wheel or the arrow keys replace the text.
//
// The list is filled when it first opens: most fields of a window are never opened, and a line
// in a combo box's model costs more than the field's own drawing. Until then QComboBox's own
// count() is 0; LineCount() and Line() answer from the lines themselves, filled or not, and a
// screen reader has the field's text as its name.
class LockedComboBox : public QComboBox {
  public:
    // `lines` are UTF-8 and outlive the field (they are the designs' own tables).
    LockedComboBox(const QString& text, std::span<const std::string_view> lines,
                   QWidget* parent = nullptr);

    QString Text() const { return text_; }

    // Gives an untouched field another text and list, as if it had been made with them.
    void SetText(const QString& text, std::span<const std::string_view> lines);

    // True while the field draws and answers exactly as a new one with its text would: it was
    // never focused, pointed at, pressed or keyed, its list was never made nor filled, and it
    // is not the focus its window would give.
    bool Untouched() const;

    // The list's lines, whether the list was filled yet or not; Line() is empty outside them.
    int LineCount() const { return static_cast<int>(lines_.size()); }
    QString Line(int index) const;

    void showPopup() override;

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FillList();
    void Restore();

    QString text_;
    std::span<const std::string_view> lines_;
    bool filled_ = false;
    bool touched_ = false;
};

// The untouched fields of the catalogue windows that left, for the next catalogue window to take
// instead of making its own: a field's QComboBox constructor is most of the cost of opening a
// window. A taken field is given its product's text, list, name and place as a new one would be
// (BuildField); a field the player saw focused, opened or pointed at is never held, and at most
// one window's worth is. While an assistive tool listens nothing is held: it may know a field by
// where it was.
class SpareFields {
  public:
    // The fields wait in a hidden child of `home`, made when the first is held; a child, so that
    // they are no window of their own, and left out of what a screen reader is told of `home`.
    SpareFields(std::size_t capacity, QWidget& home);

    SpareFields(const SpareFields&) = delete;
    SpareFields& operator=(const SpareFields&) = delete;

    // Holds those of `fields` that are untouched, as far as there is room; the others stay
    // with their window.
    void Keep(std::span<LockedComboBox* const> fields);
    // A held field, now a child of `parent`, or nullptr when none is held.
    LockedComboBox* Take(QWidget& parent);

    // The widget the held fields are children of, or nullptr before the first was held.
    const QWidget* Holder() const { return holder_; }

  private:
    std::size_t capacity_;
    QWidget& home_;
    QWidget* holder_ = nullptr;  // owned by `home_`
    std::vector<LockedComboBox*> held_;
};

}  // namespace kvarcelot::ui
