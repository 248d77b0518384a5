#pragma once

#include <QComboBox>
#include <QString>
#include <QStringList>

namespace kvarcelot::ui {

// A drop-down field whose text never changes: the player can open the list and read its lines,
// but neither typing, nor choosing a line, nor the wheel or the arrow keys replace the text.
class LockedComboBox : public QComboBox {
  public:
    LockedComboBox(const QString& text, const QStringList& lines, QWidget* parent = nullptr);

    QString Text() const { return text_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void Restore();

    QString text_;
};

}  // namespace kvarcelot::ui
