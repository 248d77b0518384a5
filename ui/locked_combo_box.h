#pragma once

#include <QComboBox>
#include <QString>
#include <QWidget>
#include <span>
#include <string_view>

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

}  // namespace kvarcelot::ui
