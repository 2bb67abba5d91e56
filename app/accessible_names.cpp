#include "app/accessible_names.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>
#include <QWidget>

namespace {

// An option menu as assistive technology sees it: named by its accessible name (after its
// label), its choice as its value, the list of choices as its one child. Qt's own interface
// for a combo box names it by its current choice on X11 and leaves the label to the "labelled
// by" relation, which the buddy still provides.
class MenuAccessible : public QAccessibleWidget {
public:
    explicit MenuAccessible(QComboBox* menu) : QAccessibleWidget(menu, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        switch (t) {
            case QAccessible::Name:
                return menu()->accessibleName().isEmpty() ? menu()->currentText()
                                                          : menu()->accessibleName();
            case QAccessible::Value:
                return menu()->currentText();
            default:
                return QAccessibleWidget::text(t);
        }
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        const bool open = menu()->view()->isVisible();
        s.expandable = true;
        s.expanded = open;
        s.collapsed = !open;
        return s;
    }
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(menu()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == menu()->view() ? 0 : -1;
    }
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& action) override {
        if (action != showMenuAction() && action != pressAction())
            return;
        if (menu()->view()->isVisible())
            menu()->hidePopup();
        else
            menu()->showPopup();
    }

private:
    QComboBox* menu() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* menu_accessible(const QString& class_name, QObject* object) {
    auto* menu =
        class_name == QLatin1String("QComboBox") ? qobject_cast<QComboBox*>(object) : nullptr;
    return menu && !menu->isEditable() ? new MenuAccessible(menu) : nullptr;
}

void install_menu_interface() {
    static const bool installed = (QAccessible::installFactory(menu_accessible), true);
    (void)installed;
}

}  // namespace

QString name_in_label(const QString& text) {
    static const QRegularExpression trailing(QStringLiteral("[\\s:]+$"));
    static const QRegularExpression captions(QStringLiteral("\\s{2,}"));
    QString name = text;
    name.remove(trailing);
    const QStringList parts = name.split(captions);
    return parts.last().trimmed();
}

void AccessibleNames::name_after(QLabel* label, QWidget* control) {
    install_menu_interface();
    label->setBuddy(control);
    control->setAccessibleName(name_in_label(label->text()));
    labelled_.emplace_back(label, control);
}

void AccessibleNames::name_value(QWidget* entry, const QString& what, QComboBox* selector) {
    const auto rename = [entry, what](const QString& choice) {
        entry->setAccessibleName(QStringLiteral("%1 value, %2").arg(what, choice));
    };
    rename(selector->currentText());
    QObject::connect(selector, &QComboBox::currentTextChanged, entry, rename);
}

void AccessibleNames::refresh() const {
    for (const auto& [label, control] : labelled_) {
        const QString name = name_in_label(label->text());
        if (control->accessibleName() != name)
            control->setAccessibleName(name);
    }
}
