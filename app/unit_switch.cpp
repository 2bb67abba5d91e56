// The unit-system switch: rewrites the form's texts for the other system (the numbers are
// converted by sizing/unit_conversion), then makes that system the active one and
// recalculates.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QStandardItemModel>
#include <QStringList>

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/duct_app.h"
#include "app/utf8.h"
#include "sizing/checked_math.h"
#include "sizing/unit_conversion.h"
#include "sizing/vocabulary.h"

namespace {

using sizing::UnitSystem;

// A fresh option list for a property selector; setting the list and the choice from the
// program runs no handler (only `activated` has one).
void offer(QComboBox* selector, const QStringList& labels) {
    selector->clear();
    selector->addItems(labels);
}

// After a switch that stopped before it could choose: the selector goes on showing (and
// reporting) its previous label, although that label is no longer offered. A label missing
// from the fresh list is kept as an item that the list does not show and that cannot be
// chosen; the next fresh list drops it.
void keep_choice(QComboBox* selector, const QString& label) {
    int index = selector->findText(label);
    if (index < 0) {
        selector->addItem(label);
        index = selector->count() - 1;
        if (auto* model = qobject_cast<QStandardItemModel*>(selector->model())) {
            model->item(index)->setEnabled(false);
        }
        if (auto* view = qobject_cast<QListView*>(selector->view())) {
            view->setRowHidden(index, true);
        }
    }
    selector->setCurrentIndex(index);
}

// Chooses `property` in a selector that was just given a fresh list.
void choose(QComboBox* selector, const sizing::PropertyText& property) {
    selector->setCurrentIndex(selector->findText(qs(property.label)));
}

}  // namespace

void DuctApp::unit_change(const QString& unit) {
    change_interface(unit);
    names.refresh();  // the labels that the switch rewrote name their entries
    universal_unit = unit;
    calculate();
}

// The switch goes through the form from top to bottom. A step that fails stops it there,
// with one line in the results box; nothing done so far is undone.
void DuctApp::change_interface(const QString& unit) {
    const std::optional<UnitSystem> to = sizing::unit_from_name(unit.toStdString());
    if (!to) {
        return;
    }
    try {
        switch_temperature(*to);
        switch_materials(*to);
        switch_properties(*to);
        switch_rectangle_labels(*to);
    } catch (const std::exception& failure) {
        write_output(QString::fromUtf8(failure.what()));
    }
}

void DuctApp::switch_temperature(UnitSystem to) {
    temp_lbl->setText(qs(sizing::unit_labels(to).temperature));
    var1.set(qs(sizing::switched_temperature_text(var1.get().toStdString(), to)));
}

// The materials table of the new system, and the roughness reloaded from it for the chosen
// material (a typed "Custom" roughness is replaced, not converted).
void DuctApp::switch_materials(UnitSystem to) {
    roughness_lbl->setText(qs(sizing::unit_labels(to).roughness));
    pipe_material = sizing::materials(to);
    var2.set(qs(sizing::material_roughness_text(to, combo->currentText().toStdString())));
}

// Both selectors get the new system's option list, and choose the converted properties in
// the order the form showed them, each with its converted value.
void DuctApp::switch_properties(UnitSystem to) {
    const QString choice1 = combo1->currentText();
    const QString choice2 = combo2->currentText();
    const std::vector<sizing::PropertyText> converted = sizing::switched_properties(
        to, {{choice1.toStdString(), first_entry->text().toStdString()},
             {choice2.toStdString(), second_entry->text().toStdString()}});

    QStringList labels;
    for (const std::string_view label : sizing::property_labels(to)) {
        labels.append(qs(label));
    }
    offer(combo1, labels);
    if (converted.empty()) {
        keep_choice(combo1, choice1);
        throw sizing::SizingError(std::string(sizing::kNoPropertyToConvert));
    }
    choose(combo1, converted[0]);
    var3.set(qs(converted[0].value));

    offer(combo2, labels);
    if (converted.size() < 2) {
        keep_choice(combo2, choice2);
        throw sizing::SizingError(std::string(sizing::kSameKindInBothSelectors));
    }
    choose(combo2, converted[1]);
    var4.set(qs(converted[1].value));
}

void DuctApp::switch_rectangle_labels(UnitSystem to) {
    lbl1->setText(qs(sizing::unit_labels(to).width_height));
    lbl2->setText(qs(sizing::unit_labels(to).height));
}
