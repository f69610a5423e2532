// The folder of recovery copies as several Mavelo processes share it: each
// writes its own copy beside its own lock; only the copies of a process
// whose lock is stale are found, once, and a copy that does not read falls
// back to the previous one or is set aside.
#include "DrawingMaker.h"
#include "LeftRecoveryCopy.h"

#include "format/DrawingWriter.h"
#include "format/FormatLimits.h"
#include "format/RecoveryStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/mount.h>

namespace {

TStoredDrawing DrawingOfSeed(std::uint32_t seed) {
    DrawingEditor drawing;
    DrawRandomly(drawing, seed, 4);
    drawing.DropFrame();
    return StoreShapes(drawing.editor.Shapes);
}

TRecoveryHeader HeaderAt(const char* made, std::int32_t restored = 0) {
    return {"/home/ja/dom.mvl", QDateTime::fromString(made, Qt::ISODate), restored};
}

class RecoveryStoreTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    QString Folder() const { return folder.filePath("mavelo/recovery"); }

    QString LeaveDead(const std::vector<std::pair<TRecoveryHeader, TStoredDrawing>>& copies) {
        const QString session = LeaveDeadCopies(Folder(), copies);
        EXPECT_FALSE(session.isEmpty());
        return session;
    }

    QStringList Files() const { return QDir(Folder()).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir folder;
};

}  // namespace

// A running Mavelo's copies are never another's to offer, however old its
// lock; once it is gone they are found, newest first, each once.
TEST_F(RecoveryStoreTest, OnlyTheCopiesOfAProcessThatIsGoneAreFound) {
    TRecoveryStore running(Folder());
    ASSERT_FALSE(running.Write(HeaderAt("2026-01-01T10:00:00Z"), DrawingOfSeed(1)).has_value());
    // Its lock an hour old: a Mavelo may run for days.
    QFile lock(running.LockPath());
    ASSERT_TRUE(lock.open(QIODevice::ReadWrite));
    ASSERT_TRUE(lock.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                 QFileDevice::FileModificationTime));
    lock.close();
    const QString older = LeaveDead({{HeaderAt("2026-01-01T09:00:00Z"), DrawingOfSeed(2)}});
    const QString newer = LeaveDead({{HeaderAt("2026-01-01T11:00:00Z"), DrawingOfSeed(3)}});

    TRecoveryStore starting(Folder());
    ASSERT_FALSE(starting.Start().has_value());
    TLeftCopies left = starting.FindLeft();
    ASSERT_EQ(left.Readable.size(), 2u);
    EXPECT_EQ(left.Readable[0].Session, newer);
    EXPECT_EQ(left.Readable[0].Copy.Drawing, DrawingOfSeed(3));
    EXPECT_EQ(left.Readable[0].Copy.Header, HeaderAt("2026-01-01T11:00:00Z"));
    EXPECT_EQ(left.Readable[1].Session, older);
    EXPECT_EQ(left.SetAside, 0);

    // A Mavelo started at the same time finds nothing: the first holds them.
    TRecoveryStore alongside(Folder());
    EXPECT_TRUE(alongside.FindLeft().Readable.empty());
    // Later: they stay for the next start.
    starting.ReleaseLeft();
    EXPECT_EQ(alongside.FindLeft().Readable.size(), 2u);
}

// Written twice, a store keeps the copy before the last: the next start
// falls back to it when the last does not read, and sets the bad one aside.
TEST_F(RecoveryStoreTest, ACopyThatDoesNotReadFallsBackToThePreviousOrIsSetAside) {
    const struct {
        const char* name;
        bool spoilPrevious;
        std::function<void(QFile&)> spoil;
    } cases[] = {
        {"cut short", false, [](QFile& file) { file.resize(file.size() / 2); }},
        {"damaged", false,
         [](QFile& file) {
             file.open(QIODevice::ReadWrite);
             file.seek(60);
             file.write("@@@@");
         }},
        {"both cut short", true, [](QFile& file) { file.resize(10); }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        for (const QString& name : Files()) QFile::remove(QDir(Folder()).filePath(name));
        const QString session = LeaveDead({{HeaderAt("2026-01-01T09:00:00Z"), DrawingOfSeed(4)},
                                           {HeaderAt("2026-01-01T09:01:00Z"), DrawingOfSeed(5)}});
        const QString copy = QDir(Folder()).filePath(session + ".mvl-recovery");
        QStringList spoilt(copy);
        if (test.spoilPrevious) spoilt << copy + ".previous";
        for (const QString& path : spoilt) {
            QFile file(path);
            test.spoil(file);
        }
        TRecoveryStore starting(Folder());
        TLeftCopies left = starting.FindLeft();
        if (test.spoilPrevious) {
            EXPECT_TRUE(left.Readable.empty());
            EXPECT_EQ(left.SetAside, 2);
            EXPECT_EQ(Files(), QStringList({session + ".mvl-recovery.previous.unreadable",
                                            session + ".mvl-recovery.unreadable"}));
        } else {
            ASSERT_EQ(left.Readable.size(), 1u);
            EXPECT_EQ(left.Readable[0].Copy.Drawing, DrawingOfSeed(4));
            EXPECT_EQ(left.SetAside, 1);
            EXPECT_TRUE(QFileInfo::exists(copy + ".unreadable"));
        }
    }
}

// Restored twice in a row by a Mavelo that died each time: not offered a
// third time, kept aside.
TEST_F(RecoveryStoreTest, ACopyRestoredTwiceInARowIsSetAside) {
    LeaveDead({{HeaderAt("2026-01-01T09:00:00Z", 1), DrawingOfSeed(6)}});
    const QString twice = LeaveDead({{HeaderAt("2026-01-01T09:00:00Z", 2), DrawingOfSeed(7)}});
    TRecoveryStore starting(Folder());
    TLeftCopies left = starting.FindLeft();
    ASSERT_EQ(left.Readable.size(), 1u);
    EXPECT_EQ(left.Readable[0].Copy.Header.Restored, 1);
    EXPECT_EQ(left.SetAside, 1);
    EXPECT_TRUE(QFileInfo::exists(QDir(Folder()).filePath(twice + ".mvl-recovery.crashed")));
}

// Copies set aside stay a month and then go; nothing else in the folder is
// touched, whatever its age.
TEST_F(RecoveryStoreTest, CopiesSetAsideGoAfterAMonth) {
    ASSERT_TRUE(QDir().mkpath(Folder()));
    const struct {
        const char* name;
        int ageDays;
        bool stays;
    } files[] = {
        {"0a1b-2c.mvl-recovery.unreadable", 31, false},
        {"0a1b-2c.mvl-recovery.previous.crashed", 45, false},
        {"3d4e-5f.mvl-recovery.crashed", 29, true},
        {"kresba.mvl.unreadable", 400, true},
        {"0a1b-2c.unreadable", 400, true},
    };
    for (const auto& file : files) {
        QFile made(QDir(Folder()).filePath(file.name));
        ASSERT_TRUE(made.open(QIODevice::WriteOnly));
        ASSERT_TRUE(made.setFileTime(QDateTime::currentDateTime().addDays(-file.ageDays),
                                     QFileDevice::FileModificationTime));
    }
    TRecoveryStore starting(Folder());
    EXPECT_TRUE(starting.FindLeft().Readable.empty());
    for (const auto& file : files)
        EXPECT_EQ(QFileInfo::exists(QDir(Folder()).filePath(file.name)), file.stays) << file.name;
}

// After a save (or Don't save) the process's copies go and its lock stays;
// a found session deleted leaves nothing of it.
TEST_F(RecoveryStoreTest, DeletedCopiesLeaveNothingBehind) {
    TRecoveryStore own(Folder());
    ASSERT_FALSE(own.Write(HeaderAt("2026-01-01T09:00:00Z"), DrawingOfSeed(8)).has_value());
    ASSERT_FALSE(own.Write(HeaderAt("2026-01-01T09:00:05Z"), DrawingOfSeed(9)).has_value());
    EXPECT_EQ(Files().size(), 3u);
    // The folder is the user's alone: it holds their unsaved drawings.
    EXPECT_EQ(QFileInfo(Folder()).permissions() & 0x0077, 0);
    own.DeleteOwn();
    EXPECT_EQ(Files(), QStringList{QFileInfo(own.LockPath()).fileName()});

    const QString session = LeaveDead({{HeaderAt("2026-01-01T09:00:00Z"), DrawingOfSeed(8)}});
    TRecoveryStore starting(Folder());
    ASSERT_EQ(starting.FindLeft().Readable.size(), 1u);
    starting.DeleteLeft(session);
    EXPECT_EQ(Files(), QStringList{QFileInfo(own.LockPath()).fileName()});
    // A stale lock with no copy beside it is cleaned up as it is found.
    LeaveDead({});
    EXPECT_TRUE(starting.FindLeft().Readable.empty());
    EXPECT_EQ(Files(), QStringList{QFileInfo(own.LockPath()).fileName()});
}

// A full disk: the write fails with the system's reason, and the last
// copy that was written stays readable for the next start.
TEST_F(RecoveryStoreTest, AFullDiskKeepsTheLastGoodCopy) {
    QDir().mkpath(Folder());
    if (mount("tmpfs", QFile::encodeName(Folder()).constData(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "a tmpfs cannot be mounted here (needs root)";
    TStoredShape stroke;
    stroke.PenWidth = 1;
    for (std::int32_t i = 0; i < 30000; ++i) stroke.Points.push_back({i % 680, i % 320});
    {
        TRecoveryStore store(Folder());
        ASSERT_FALSE(store.Write(HeaderAt("2026-01-01T09:00:00Z"), DrawingOfSeed(10)).has_value());
        const auto error = store.Write(HeaderAt("2026-01-01T09:00:05Z"), {{stroke}});
        ASSERT_TRUE(error.has_value());
        EXPECT_TRUE(error->Message.contains("nie je dosť miesta")) << error->Message.toStdString();
    }
    const TLeftCopies left = TRecoveryStore(Folder()).FindLeft();
    umount2(QFile::encodeName(Folder()).constData(), MNT_DETACH);
    ASSERT_EQ(left.Readable.size(), 1u);
    EXPECT_EQ(left.Readable[0].Copy.Drawing, DrawingOfSeed(10));
}

// A drawing as large as a file may be still has its copy offered: the
// copy's header (here a long file name) comes on top of the file's limit.
TEST_F(RecoveryStoreTest, ACopyOfADrawingAtTheFileLimitReads) {
    const auto size = [](const TStoredDrawing& drawing) {
        return std::int64_t(std::get<QByteArray>(DrawingToBytes(drawing)).size());
    };
    TStoredShape text;
    text.Kind = kindText;
    text.Text = std::string(std::size_t(mvlMaxTextLength), 'x');
    TStoredDrawing drawing;
    drawing.Shapes.assign(2, text);
    const std::int64_t perText = size(drawing) - size({{text}});
    drawing.Shapes.assign(std::size_t((mvlMaxFileBytes - size({})) / perText), text);
    const std::int64_t room = mvlMaxFileBytes - size(drawing);
    const std::int64_t aroundText = perText - mvlMaxTextLength;
    if (room > aroundText) {
        text.Text.resize(std::size_t(room - aroundText));
        drawing.Shapes.push_back(text);
    }
    ASSERT_LE(size(drawing), mvlMaxFileBytes);
    ASSERT_GT(size(drawing), mvlMaxFileBytes - 1000);

    TRecoveryHeader header = HeaderAt("2026-01-01T09:00:00Z");
    header.DrawingFile = "/home/" + QString(2000, 'd') + "/dom.mvl";
    LeaveDead({{header, drawing}});
    const TLeftCopies left = TRecoveryStore(Folder()).FindLeft();
    ASSERT_EQ(left.Readable.size(), 1u);
    EXPECT_EQ(left.Readable[0].Copy.Drawing.Shapes.size(), drawing.Shapes.size());
    EXPECT_EQ(left.SetAside, 0);
}
