// The unit-system switch: rewrites the form text to text for the other system, then makes
// that system the active one and recalculates.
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
#include <utility>
#include <vector>

#include "app/duct_app.h"
#include "app/utf8.h"
#include "sizing/checked_math.h"
#include "sizing/entry_number.h"
#include "sizing/number_text.h"
#include "sizing/vocabulary.h"

namespace {

namespace factor = sizing::factor;
using sizing::PropertyKind;
using sizing::UnitSystem;

// The factor that takes a metric value of the kind into I-P units.
double ip_per_metric(PropertyKind kind) {
    switch (kind) {
        case PropertyKind::Diameter:
            return factor::mm_in_inch;
        case PropertyKind::FlowRate:
            return factor::lps_in_cfm;
        case PropertyKind::Velocity:
            return factor::mps_in_fpm;
        case PropertyKind::HeadLoss:
            return factor::pa_per_m_in_inwc_per_100ft;
    }
    return 1;
}

// A temperature of the other system in the degrees of `to`.
double switched_temperature(double t, UnitSystem to) {
    return to == UnitSystem::IP ? factor::fahrenheit_per_celsius * t + factor::fahrenheit_offset
                                : factor::celsius_per_fahrenheit * (t - factor::fahrenheit_offset);
}

// A property value of the other system in the units of `to`.
double switched_value(double x, PropertyKind kind, UnitSystem to) {
    return to == UnitSystem::IP ? ip_per_metric(kind) * x : x / ip_per_metric(kind);
}

// The number of an entry's text; a text that does not convert stops the switch with a
// one-line description naming the field.
double number_of(const QString& text, std::string_view field) {
    try {
        return sizing::read_number(text.toStdString());
    } catch (const sizing::SizingError& failure) {
        throw sizing::SizingError(std::string(field) + ": " + failure.what());
    }
}

// An ordered table with unique keys: entering a key again replaces its text in place.
using Pairing = std::vector<std::pair<QString, QString>>;

void enter(Pairing& pairing, const QString& key, const QString& text) {
    for (auto& [k, t] : pairing) {
        if (k == key) {
            t = text;
            return;
        }
    }
    pairing.emplace_back(key, text);
}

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

}  // namespace

void DuctApp::unit_change(const QString& unit) {
    change_interface(unit);
    names.refresh();  // the labels that the switch rewrote name their entries
    universal_unit = unit;
    calculate();
}

void DuctApp::change_interface(const QString& unit) {
    const std::optional<UnitSystem> to = sizing::unit_from_name(unit.toStdString());
    if (!to) {
        return;
    }
    const sizing::UnitLabels& texts = sizing::unit_labels(*to);
    try {
        // 1-3: the temperature.
        temp_lbl->setText(qs(texts.temperature));
        const double t = number_of(var1.get(), "Temperature");
        var1.set(qs(sizing::fixed_point_text(switched_temperature(t, *to), 2)));

        // 4-6: the materials table, and the roughness reloaded from it for the chosen
        // material (a typed "Custom" roughness is replaced, not converted).
        roughness_lbl->setText(qs(texts.roughness));
        pipe_material = sizing::materials(*to);
        const std::string material = combo->currentText().toStdString();
        const std::optional<double> roughness = sizing::material_roughness(*to, material);
        if (!roughness) {
            throw sizing::SizingError("Duct Material: no roughness for '" + material + "'");
        }
        var2.set(qs(sizing::shortest_text(*roughness)));

        // 7: the pairing of the selectors' labels with their value texts.
        Pairing pairing;
        enter(pairing, combo1->currentText(), first_entry->text());
        enter(pairing, combo2->currentText(), second_entry->text());

        // 8: each value converted and entered under the new system's label of its kind.
        Pairing converted;
        for (const auto& [label, text] : pairing) {
            const std::string label_utf8 = label.toStdString();
            const std::optional<PropertyKind> kind = sizing::kind_by_keyword(label_utf8);
            if (!kind) {
                continue;
            }
            const double x = number_of(text, label_utf8);
            enter(converted, qs(sizing::property_label(*to, *kind)),
                  qs(sizing::fixed_point_text(switched_value(x, *kind, *to), 3)));
        }

        // 9-11: fresh option lists and the converted choices and values.
        QStringList labels;
        for (const std::string_view label : sizing::property_labels(*to)) {
            labels.append(qs(label));
        }
        const QString choice1 = combo1->currentText();
        const QString choice2 = combo2->currentText();
        offer(combo1, labels);
        if (converted.empty()) {
            keep_choice(combo1, choice1);
            throw sizing::SizingError("Select Property (1): no property to convert");
        }
        combo1->setCurrentIndex(combo1->findText(converted[0].first));
        var3.set(converted[0].second);

        offer(combo2, labels);
        if (converted.size() < 2) {
            keep_choice(combo2, choice2);
            throw sizing::SizingError(
                "Select Property (2): both selectors name the same kind of property");
        }
        combo2->setCurrentIndex(combo2->findText(converted[1].first));
        var4.set(converted[1].second);

        // 12: the units of the rectangular row.
        lbl1->setText(qs(texts.width_height));
        lbl2->setText(qs(texts.height));
    } catch (const std::exception& failure) {
        // The switch stops where it is; nothing done so far is undone.
        write_output(QString::fromUtf8(failure.what()));
    }
}
