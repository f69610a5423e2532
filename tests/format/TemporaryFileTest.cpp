// The new file a save writes beside the old one before taking its place. A
// save that never finished (the program killed between writing it and the
// rename) leaves one behind: the next save of the same file removes it, and
// nothing else.
#include "format/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ctime>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QStringList Names(const QString& folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A file of `name` in `folder` last written `minutesAgo`.
void Leave(const QString& folder, const QString& name, int minutesAgo) {
    QFile file(folder + "/" + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("what a killed save left");
    file.close();
    const timespec when{std::time(nullptr) - minutesAgo * 60, 0};
    const timespec times[2] = {when, when};
    ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(file.fileName()).constData(), times, 0), 0);
}

// Only Mavelo's own temporaries of the file being saved, and only those no
// one writes any longer: a second save of the same file going on at the same
// time holds its temporary's lock, and one just made may be about to be
// locked. The save itself leaves no temporary of its own.
TEST(TemporaryFileTest, AStaleTemporaryOfTheFileIsRemovedByItsNextSave) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("kresba.mvl");
    Leave(folder.path(), ".kresba.mvl.mavelo-a1B2c3", 5);  // stale: removed
    Leave(folder.path(), ".kresba.mvl.mavelo-d4E5f6", 0);  // just made
    Leave(folder.path(), ".kresba.mvl.mavelo-g7H8i9", 5);  // held by a save under way
    Leave(folder.path(), ".iná.mvl.mavelo-j1K2l3", 5);     // another file's
    Leave(folder.path(), ".kresba.mvl.mavelo-m4N5", 5);    // not a name Mavelo gives
    Leave(folder.path(), "kresba.mvl.o6P7q8", 5);          // someone else's way
    const int held =
        open(QFile::encodeName(folder.filePath(".kresba.mvl.mavelo-g7H8i9")), O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX), 0);

    ASSERT_FALSE(WriteFileAtomically(path, "kresba").has_value());
    close(held);
    EXPECT_EQ(Names(folder.path()),
              (QStringList{".iná.mvl.mavelo-j1K2l3", ".kresba.mvl.mavelo-d4E5f6",
                           ".kresba.mvl.mavelo-g7H8i9", ".kresba.mvl.mavelo-m4N5", "kresba.mvl",
                           "kresba.mvl.o6P7q8"}));
}

// A name as long as a name may be: the temporary's name is cut to fit, and
// a stale one is still known as this file's.
TEST(TemporaryFileTest, ALongNameGetsATemporaryThatFits) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString name = QString(250, 'k') + ".mvl";
    const QString stale = "." + QString(240, 'k') + ".mavelo-r9S8t7";
    Leave(folder.path(), stale, 5);
    ASSERT_FALSE(WriteFileAtomically(folder.filePath(name), "kresba").has_value());
    EXPECT_EQ(Names(folder.path()), QStringList{name});
}

}  // namespace
