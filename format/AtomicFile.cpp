#include "format/AtomicFile.h"

#include <QSaveFile>

namespace {

TFormatError NotSaved(const QString& why) {
    return {
        QStringLiteral("Súbor sa nepodarilo uložiť: %1. Pôvodný súbor ostal nezmenený.").arg(why)};
}

}  // namespace

// Unbuffered, so write() reports what reached the file itself. A full disk
// can make it write fewer bytes than asked without setting an error, and a
// commit after that would put a cut-short file in place of the good one: a
// short count cancels the save.
std::optional<TFormatError> WriteFileAtomically(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return NotSaved(file.errorString());
    const qint64 written = file.write(bytes);
    if (written != bytes.size()) {
        const QString why = file.error() != QFileDevice::NoError
                                ? file.errorString()
                                : QStringLiteral("zapísalo sa len %1 z %2 bajtov, disk je asi plný")
                                      .arg(std::max<qint64>(written, 0))
                                      .arg(bytes.size());
        file.cancelWriting();
        return NotSaved(why);
    }
    if (!file.commit()) return NotSaved(file.errorString());
    return std::nullopt;
}
