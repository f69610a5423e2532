#include "ui/widgets/Accessibility.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QVariant>
#include <QWidget>

namespace {

// The role a control was given, kept on the control itself.
constexpr char roleProperty[] = "mavelo_accessibleRole";

// A checkable button in a set where one is chosen: what a radio button is.
// Qt's own description calls every checkable tool button a check box.
class TAccessibleRadioButton : public QAccessibleWidget {
public:
    explicit TAccessibleRadioButton(QAbstractButton* button)
        : QAccessibleWidget(button, QAccessible::RadioButton) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = Button()->isChecked();
        return state;
    }

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    // Choosing through the tool does what a click does.
    void doAction(const QString& actionName) override {
        if (actionName == pressAction()) {
            Button()->click();
            return;
        }
        QAccessibleWidget::doAction(actionName);
    }

private:
    QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }
};

// A combo box named for what it sets, with the text it shows as its value.
// Qt's own description on this desktop names a combo box by its text, so a
// screen reader would say only "5" for the width box.
class TAccessibleNamedComboBox : public QAccessibleWidget {
public:
    explicit TAccessibleNamedComboBox(QComboBox* box)
        : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) return Box()->currentText();
        return QAccessibleWidget::text(kind);
    }

    // The list of items, then the edit field, as Qt lists them.
    int childCount() const override { return int(Parts().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QObject*> parts = Parts();
        if (index < 0 || index >= parts.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(parts[index]);
    }
    int indexOfChild(const QAccessibleInterface* part) const override {
        return part == nullptr ? -1 : int(Parts().indexOf(part->object()));
    }

    QStringList actionNames() const override {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& actionName) override {
        if (actionName == showMenuAction()) {
            Box()->showPopup();
            return;
        }
        QAccessibleWidget::doAction(actionName);
    }

private:
    QComboBox* Box() const { return static_cast<QComboBox*>(widget()); }
    QList<QObject*> Parts() const {
        QList<QObject*> parts{Box()->view()};
        if (Box()->lineEdit() != nullptr) parts << Box()->lineEdit();
        return parts;
    }
};

QAccessibleInterface* DescribeWithGivenRole(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) return nullptr;
    const QVariant given = widget->property(roleProperty);
    if (!given.isValid()) return nullptr;
    const auto role = QAccessible::Role(given.toInt());
    if (role == QAccessible::RadioButton) {
        auto* button = qobject_cast<QAbstractButton*>(widget);
        if (button != nullptr) return new TAccessibleRadioButton(button);
    }
    if (role == QAccessible::ComboBox) {
        auto* box = qobject_cast<QComboBox*>(widget);
        if (box != nullptr) return new TAccessibleNamedComboBox(box);
    }
    return new QAccessibleWidget(widget, role);
}

// Qt keeps one list of descriptions for the whole program and adds ours once.
void Expose(QWidget* widget, QAccessible::Role role, const QString& name) {
    QAccessible::installFactory(DescribeWithGivenRole);
    widget->setProperty(roleProperty, int(role));
    widget->setAccessibleName(name);
}

}  // namespace

void ExposeAsGraphic(QWidget* picture, const QString& name) {
    Expose(picture, QAccessible::Graphic, name);
}

void ExposeAsGroup(QWidget* container, const QString& name) {
    Expose(container, QAccessible::Grouping, name);
}

void ExposeAsRadioButton(QAbstractButton* button, const QString& name) {
    Expose(button, QAccessible::RadioButton, name);
}

void ExposeAsNamedComboBox(QComboBox* box, const QString& name) {
    Expose(box, QAccessible::ComboBox, name);
}
