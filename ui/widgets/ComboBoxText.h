#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QString>

// A combo box's text shown from its start, so a text a little wider than the
// box keeps its first letters in view, whichever way it came there.
inline void ShowFromStart(QComboBox* box) {
    if (box->lineEdit() != nullptr) box->lineEdit()->home(false);
}

inline void ShowText(QComboBox* box, const QString& text) {
    box->setEditText(text);
    ShowFromStart(box);
}
