#pragma once

// The object tool's tests in the real window: a scene of three filled shapes
// to choose from, the palette's cells, and what the box, the red buttons and
// the screen show.
#include "WindowTest.h"

#include "ui/qt/QtConversion.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>
#include <QStringList>
#include <QToolButton>

#include <vector>

// Palette cells: red, lime and yellow in the second row, blue in the first.
inline constexpr QPoint redCell{37, 22};
inline constexpr QPoint limeCell{67, 22};
inline constexpr QPoint yellowCell{97, 22};
inline constexpr QPoint blueCell{82, 7};

// The scene most tests start from, each shape filled and outlined 5 pixels
// wide: rectangle A at the bottom, ellipse B over it, rectangle C on top.
inline constexpr QPoint onAllThree{130, 90};
inline constexpr QPoint onAAndB{100, 80};
inline constexpr QPoint onAOnly{40, 40};
inline constexpr QPoint onCOnly{200, 150};
inline constexpr QPoint bare{400, 250};

// A red button's click, or a key pressed on the drawing.
struct Way {
    QToolButton* TMainForm::* button;
    Qt::Key key;
};

class ObjectToolWindowTest : public WindowTest {
protected:
    TColor PaletteColour(QPoint cell) const {
        return form_->Paleta->Picture().Canvas().GetPixel(cell.x(), cell.y());
    }
    void Pick(QPoint cell, Qt::MouseButton button) {
        QTest::mouseClick(Form().Paleta, button, {}, cell);
    }
    void DrawFilled(QToolButton* tool, QPoint from, QPoint to, QPoint fillCell) {
        Pick(fillCell, Qt::RightButton);
        Click(tool);
        Drag(from, to);
    }
    void DrawScene() {
        DrawFilled(Form().Obdlznik_SpeedButton, {20, 20}, {140, 110}, redCell);
        DrawFilled(Form().Elipsa_SpeedButton, {80, 50}, {220, 160}, limeCell);
        DrawFilled(Form().Obdlznik_SpeedButton, {120, 70}, {260, 180}, yellowCell);
        ASSERT_EQ(Editor().Shapes.size(), 3u);
    }
    void ChooseObjectTool() { Click(Form().Vyber_objektSpeedButton); }
    // The scene with C chosen by a click on it.
    void ChooseC() {
        DrawScene();
        ChooseObjectTool();
        Click(onCOnly);
        ASSERT_EQ(Editor().ChosenObject(), 2);
    }

    // Keys as the desktop delivers them: to the control with the focus.
    void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(Form().windowHandle(), key, modifiers);
    }

    // What the drawing shows on the screen (one device pixel per picture
    // pixel at scale 1), the mark included.
    QImage Screen() const {
        return form_->Image1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    QRgb ScreenPixel(QPoint at) const { return Screen().pixel(at); }
    static QRgb Rgb(TColor color) { return ToQColor(color).rgb(); }

    QString BoxText() const { return form_->Vyber_objektyComboBox->currentText(); }
    QStringList BoxItems() const {
        QStringList items;
        for (int item = 0; item < form_->Vyber_objektyComboBox->count(); ++item)
            items << form_->Vyber_objektyComboBox->itemText(item);
        return items;
    }
    std::vector<bool> RedButtonsEnabled() const {
        return {form_->O_uroven_vyssieSpeedButton->isEnabled(),
                form_->O_uroven_nizsieSpeedButton->isEnabled(),
                form_->Zmaz_objektSpeedButton->isEnabled()};
    }
    static std::vector<bool> All(bool enabled) { return {enabled, enabled, enabled}; }

    void Use(const Way& way) {
        if (way.button != nullptr) return Click(Form().*way.button);
        PressKey(way.key);
    }

    const Tnastroj& Shape(std::size_t index) const { return *form_->Editor.Shapes.at(index); }
};
