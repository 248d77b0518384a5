#pragma once

#include <QLine>
#include <QList>
#include <QPen>
#include <QWidget>
#include <functional>
#include <span>
#include <vector>

#include "item_ref.h"

class QCheckBox;
class QLabel;

namespace kvarcelot {
class CatalogueWindowState;
class QuizController;
}  // namespace kvarcelot

namespace kvarcelot::ui {

class LockedComboBox;

// "Оборудование" (Form2) or "Системный блок" (Form3): a check box and a locked drop-down field
// per product, in frames by category. It mirrors the state of its own instance; a tick marks
// the item, then runs Pick, then `afterPick` lets the main window show the new total.
class CatalogueWindow : public QWidget {
  public:
    CatalogueWindow(SecondaryWindow which, CatalogueWindowState& state, QuizController& controller,
                    std::function<void()> afterPick);

    // Shows the state: every box's tick and enabled flag.
    void Refresh();

    // The controls of one product and the heading of one category of this window.
    QCheckBox* Box(ItemRef item) const;
    LockedComboBox* Field(ItemRef item) const;
    QLabel* Heading(int category) const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    struct Row {
        ItemRef item;
        QCheckBox* box;
        LockedComboBox* field;
    };

    void BuildFrames();
    void BuildRows();
    void BuildTabOrder();
    void OnBoxClicked(ItemRef item, bool checked);
    const Row& RowOf(ItemRef item) const;

    CatalogueWindowState& state_;
    QuizController& controller_;
    std::function<void()> afterPick_;
    std::span<const int> categories_;
    std::vector<Row> rows_;          // category by category, rows 1 to 10
    std::vector<QLabel*> headings_;  // in the order of `categories_`
    QPen framePen_;
    QList<QLine> frameLines_;  // in pixels, worked out once
};

}  // namespace kvarcelot::ui
