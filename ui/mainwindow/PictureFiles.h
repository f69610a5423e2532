#pragma once

// The picture files a drawing takes in as picture objects, by their names.

#include <QFileInfo>
#include <QString>
#include <QStringList>

inline const QString pictureFileFilter = QStringLiteral("Obrázky (*.png *.bmp *.jpg *.jpeg)");

// A name a picture from elsewhere goes by: what decides whether a dropped
// file that is no drawing is put in as a picture. What it holds is told by
// its contents when it is read.
inline bool IsPictureFileName(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    return QStringList{"png", "bmp", "jpg", "jpeg"}.contains(suffix);
}
