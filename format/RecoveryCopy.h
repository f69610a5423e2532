#pragma once

// A recovery copy's bytes: one header line of its own, then the drawing's
// .mvl text as a save writes it (docs/FILE_FORMAT.md, "Recovery copies").
// Reading one is reading a drawing file, plus the header's checks.

#include "format/FormatError.h"
#include "format/StoredDrawing.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <cstdint>

inline constexpr char recoveryFormatName[] = "Mavelo recovery copy";
inline constexpr std::int32_t recoveryVersion = 1;
// The header line is short; a longer one is refused before it is parsed.
inline constexpr qsizetype recoveryMaxHeaderBytes = 8192;

struct TRecoveryHeader {
    // The drawing's own file, absolute; empty for a drawing never saved.
    QString DrawingFile;
    // When the copy was made, in UTC.
    QDateTime Made;
    // How many times in a row this drawing was restored from a copy by a
    // Mavelo that then ended without a copy of changes of its own: a copy that
    // brings Mavelo down as it is restored is not offered forever.
    std::int32_t Restored = 0;

    friend bool operator==(const TRecoveryHeader&, const TRecoveryHeader&) = default;
};

struct TRecoveryCopy {
    TRecoveryHeader Header;
    TStoredDrawing Drawing;
};

// The header line and the drawing's bytes; an error when the drawing is
// beyond the file's limits, as for a save.
TFormatResult<QByteArray> RecoveryCopyToBytes(const TRecoveryHeader& header,
                                              const TStoredDrawing& drawing);

// The copy in `bytes`, every header value checked and the drawing read as a
// file is, or why there is none (cut short, damaged, from a newer Mavelo).
// Never throws.
TFormatResult<TRecoveryCopy> RecoveryCopyFromBytes(QByteArrayView bytes);
