#pragma once

#include <QByteArrayView>

// A look at JSON text before and after Qt's parser has it, for the two things
// the parser does not tell: how deep the containers nest (checked before the
// parser recurses into them) and how many members the objects have in the
// text. Qt keeps only the last of duplicate keys, so a document whose parsed
// objects hold fewer members than its text had duplicate keys. Strings and
// their escapes are skipped; nothing is decoded or kept. The number of
// containers is checked before the parser too, since each costs it far more
// memory than its few bytes of text.
struct TJsonScan {
    bool TooDeep = false;
    bool TooManyContainers = false;
    qsizetype ObjectMembers = 0;  // meaningful for text the parser accepts
};

TJsonScan ScanJson(QByteArrayView text, int maxDepth, qsizetype maxContainers);
