#pragma once

#include <QProxyStyle>

class QComboBox;

// The desktop's style, with an editable combo box's drop-down button made
// narrower where the box's texts would otherwise run under it: the edit
// field takes what the widest of its texts needs, and the button keeps the
// rest, never less than its arrow needs. Sizes come from the box's own font,
// so the texts fit at every screen scale.
class TFittingComboStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override;
};

// Gives `box` that style over the application's own, owned by the box.
void FitTextsInside(QComboBox* box);
