#pragma once

// The font dialog's window: the family, style and size of a text, its two
// effects and its colour, with a sample of the result.

#include "platform/Font.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;

// Starts on the font it is given, every part of it shown. A font holds only
// whether it is bold and whether it is italic, so those four styles are
// offered for every family; where a face lacks one, the font system makes it
// up, on the sample and in the drawing alike. A family that is not installed
// starts on the face that stands in for it, the one the text is drawn in.
class TFontDialogForm : public QDialog {
    Q_OBJECT

public:
    TFontDialogForm(const TFont& start, QWidget* parent);

    // The font as the controls show it; what they cannot show (a size left
    // empty) stays as the starting font had it.
    TFont ChosenFont() const;

    // Controls; the dialog owns them as their Qt parent.
    QListWidget* FamilyList = nullptr;
    QListWidget* StyleList = nullptr;
    QLineEdit* SizeEdit = nullptr;
    QListWidget* SizeList = nullptr;
    QCheckBox* StrikeOutBox = nullptr;
    QCheckBox* UnderlineBox = nullptr;
    QComboBox* ColorBox = nullptr;
    QLabel* Sample = nullptr;
    QDialogButtonBox* Buttons = nullptr;

private:
    QWidget* BuildLists();
    QGroupBox* BuildEffects();
    QGroupBox* BuildSample();
    void ConnectControls();
    void ShowFont(const TFont& font);
    void ShowFamily(const TFont& font);
    void ShowSize(std::int32_t height);
    void ShowColor(TColor color);
    void SizeTyped(const QString& text);
    void ShowSample();

    TFont start_;
};
