#include "spare_fields.h"

#include <QAccessible>

#include "accessible_widgets.h"

namespace kvarcelot::ui {

SpareFields::SpareFields(std::size_t capacity, QWidget& home) : capacity_(capacity), home_(home) {
    held_.reserve(capacity_);
}

namespace {

// Carries nothing of its design but what every field's design gives it anew (BuildField): no
// font, object name or description of its own, and it is not an ornament.
bool Bare(const LockedComboBox& field) {
    return !field.testAttribute(Qt::WA_SetFont) && field.objectName().isEmpty() &&
           field.accessibleDescription().isEmpty() && !IsDecorative(field);
}

}  // namespace

void SpareFields::Keep(std::span<LockedComboBox* const> fields) {
    if (QAccessible::isActive()) {
        return;
    }
    if (holder_ == nullptr) {
        holder_ = new QWidget(&home_);
        holder_->hide();
        MarkDecorative(*holder_);
    }
    for (LockedComboBox* field : fields) {
        if (held_.size() == capacity_) {
            return;
        }
        if (field->Untouched() && Bare(*field)) {
            field->setParent(holder_);
            held_.push_back(field);
        }
    }
}

LockedComboBox* SpareFields::Take(QWidget& parent) {
    if (held_.empty()) {
        return nullptr;
    }
    LockedComboBox* field = held_.back();
    held_.pop_back();
    field->setParent(&parent);
    return field;
}

}  // namespace kvarcelot::ui
