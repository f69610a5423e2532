// Names that lead somewhere a drawing is not: a FIFO, a device, a socket, a
// folder, a link to one of them, a dangling link, a loop of links. An open
// neither waits nor reads them; a save writes only a regular file (through a
// link, its target) and leaves everything else as it was.
#include "DrawingMaker.h"

#include "format/AtomicFile.h"
#include "format/DrawingFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

QByteArray Native(const QString& path) {
    return QFile::encodeName(path);
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return "(unreadable)";
    return file.readAll();
}

QString OpenMessage(const QString& path) {
    const TFormatResult<TStoredDrawing> result = ReadDrawingFile(path);
    const auto* error = std::get_if<TFormatError>(&result);
    return error != nullptr ? error->Message : QString();
}

// A socket bound at `path`, closed again: the name stays, a socket.
bool MakeSocket(const QString& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = Native(path);
    if (name.size() >= qsizetype(sizeof address.sun_path)) return false;
    std::copy(name.begin(), name.end(), address.sun_path);
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return bound;
}

// What a name is, without following it: its kind and, for a device, which.
std::string WhatIs(const QString& path) {
    struct stat info{};
    if (lstat(Native(path).constData(), &info) != 0) return "nothing";
    std::string what = std::to_string(info.st_mode & S_IFMT);
    if (S_ISCHR(info.st_mode)) what += " device " + std::to_string(info.st_rdev);
    if (S_ISLNK(info.st_mode)) what += " -> " + QFile::symLinkTarget(path).toStdString();
    if (S_ISREG(info.st_mode)) what += " " + FileBytes(path).toHex().toStdString();
    return what;
}

// Public: the table's cases make their names with it.
class NonRegularFilesTest : public ::testing::Test {
public:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        socketPath = QDir::tempPath() + "/mavelo-socket-" + QString::number(getpid());
    }
    void TearDown() override { unlink(Native(socketPath).constData()); }

    QString At(const char* name) const { return folder.filePath(QString::fromUtf8(name)); }

    void Fifo(const char* name) { ASSERT_EQ(mkfifo(Native(At(name)).constData(), 0644), 0); }
    void Link(const char* name, const QString& target) {
        ASSERT_EQ(symlink(Native(target).constData(), Native(At(name)).constData()), 0);
    }
    void Regular(const char* name, const QByteArray& bytes) {
        QFile file(At(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // A node of the zero device (/dev/zero's numbers) of the test's own; false
    // where the test may not make one.
    bool ZeroDevice(const char* name) {
        return mknod(Native(At(name)).constData(), S_IFCHR | 0666, makedev(1, 5)) == 0;
    }

    QTemporaryDir folder;
    QString socketPath;  // short enough for a socket's address
};

// Every kind of name that is no regular file, named directly and through a
// link: each is refused in words that say what it is, and stays what it was.
struct Case {
    const char* Name;
    std::function<bool(NonRegularFilesTest&)> Make;  // false: cannot be made here
    const char* OpenSays;
    const char* SaveSays;
};

std::vector<Case> Cases() {
    return {
        {"a FIFO",
         [](NonRegularFilesTest& t) { return mkfifo(Native(t.At("x")).constData(), 0644) == 0; },
         "rúra", "je to rúra"},
        {"a link to a FIFO",
         [](NonRegularFilesTest& t) {
             return mkfifo(Native(t.At("f")).constData(), 0644) == 0 &&
                    symlink("f", Native(t.At("x")).constData()) == 0;
         },
         "rúra", "odkaz na rúru"},
        {"a device", [](NonRegularFilesTest& t) { return t.ZeroDevice("x"); }, "zariadenie",
         "je to zariadenie"},
        {"a link to a device",
         [](NonRegularFilesTest& t) {
             return t.ZeroDevice("d") && symlink("d", Native(t.At("x")).constData()) == 0;
         },
         "zariadenie", "odkaz na zariadenie"},
        {"a socket",
         [](NonRegularFilesTest& t) {
             return MakeSocket(t.socketPath) &&
                    symlink(Native(t.socketPath).constData(), Native(t.At("x")).constData()) == 0;
         },
         "soket", "odkaz na soket"},
        {"a folder", [](NonRegularFilesTest& t) { return QDir(t.folder.path()).mkdir("x"); },
         "priečinok", "je to priečinok"},
        {"a link to a folder",
         [](NonRegularFilesTest& t) {
             return QDir(t.folder.path()).mkdir("d") &&
                    symlink("d", Native(t.At("x")).constData()) == 0;
         },
         "priečinok", "odkaz na priečinok"},
        {"a dangling link",
         [](NonRegularFilesTest& t) {
             return symlink("inde/nová.png", Native(t.At("x")).constData()) == 0;
         },
         "odkaz na súbor, ktorý neexistuje", "odkaz na súbor, ktorý neexistuje"},
        {"a loop of links",
         [](NonRegularFilesTest& t) {
             return symlink("y", Native(t.At("x")).constData()) == 0 &&
                    symlink("x", Native(t.At("y")).constData()) == 0;
         },
         "slučku", "slučku"},
    };
}

TEST_F(NonRegularFilesTest, WhatIsNoRegularFileIsNeitherReadNorReplaced) {
    for (const Case& special : Cases()) {
        SCOPED_TRACE(special.Name);
        QDir(folder.path()).removeRecursively();
        QDir().mkpath(folder.path());
        unlink(Native(socketPath).constData());
        if (!special.Make(*this)) {
            std::printf("  skipped %s: it cannot be made here (a device needs root)\n",
                        special.Name);
            continue;
        }
        const std::string before = WhatIs(At("x"));
        const QStringList names =
            QDir(folder.path())
                .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
        const QString opened = OpenMessage(At("x"));
        EXPECT_TRUE(opened.contains(QString::fromUtf8(special.OpenSays))) << opened.toStdString();
        const std::optional<TFormatError> saved = WriteFileAtomically(At("x"), "kresba");
        ASSERT_TRUE(saved.has_value());
        EXPECT_TRUE(saved->Message.contains(QString::fromUtf8(special.SaveSays)))
            << saved->Message.toStdString();
        EXPECT_TRUE(saved->Message.endsWith("Nič sa nezmenilo.")) << saved->Message.toStdString();
        EXPECT_EQ(WhatIs(At("x")), before);
        EXPECT_EQ(
            QDir(folder.path())
                .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
            names);
        EXPECT_FALSE(QFileInfo::exists(At("inde")));
    }
}

// A link to a regular file in another folder: the target takes the new bytes
// (by a rename in its own folder, keeping its permissions), the link stays.
// The temporaries are the target's, in its folder: a stale one a killed save
// left there goes with this save.
TEST_F(NonRegularFilesTest, ALinkToARegularFileIsWrittenThrough) {
    ASSERT_TRUE(QDir(folder.path()).mkdir("inde"));
    Regular("inde/kresba.mvl", "staré");
    ASSERT_EQ(chmod(Native(At("inde/kresba.mvl")).constData(), 0640), 0);
    Regular("inde/.kresba.mvl.mavelo-x1Y2z3", "staré");
    const timespec longAgo[2] = {{0, 0}, {0, 0}};
    ASSERT_EQ(
        utimensat(AT_FDCWD, Native(At("inde/.kresba.mvl.mavelo-x1Y2z3")).constData(), longAgo, 0),
        0);
    Link("odkaz.mvl", At("inde/kresba.mvl"));
    ASSERT_FALSE(WriteFileAtomically(At("odkaz.mvl"), "nové").has_value());
    EXPECT_EQ(FileBytes(At("inde/kresba.mvl")), "nové");
    EXPECT_EQ(QFile::symLinkTarget(At("odkaz.mvl")), At("inde/kresba.mvl"));
    EXPECT_EQ(QFileInfo(At("inde/kresba.mvl")).permissions(),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                  QFileDevice::WriteUser | QFileDevice::ReadGroup);
    EXPECT_EQ(QDir(At("inde")).entryList(QDir::Files | QDir::Hidden), QStringList{"kresba.mvl"});
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList{"odkaz.mvl"});
}

// The drawing's name alternates between a regular file and a FIFO as fast as
// a second thread can rename them, while the test opens it again and again:
// each open returns, with the drawing or a refusal. An open that waits for a
// writer is let go by the watchdog, which opens the FIFO for writing, and
// the test fails.
TEST_F(NonRegularFilesTest, AFifoSwappedInDuringAnOpenIsNotWaitedFor) {
    DrawingEditor drawing;
    DrawRandomly(drawing, 5, 10);
    drawing.DropFrame();
    ASSERT_FALSE(WriteDrawingFile(StoreShapes(drawing.editor.Shapes), At("dobrá.mvl")).has_value());
    Fifo("rúra");
    const QByteArray name = Native(At("kresba.mvl")), good = Native(At("dobrá.mvl")),
                     fifo = Native(At("rúra"));
    std::atomic<bool> stop = false;
    std::thread swapper([&] {
        // Each step may fail when the watchdog has moved the FIFO; the next
        // round puts things back.
        while (!stop) {
            const bool linked = link(good.constData(), name.constData()) == 0;
            const bool swapped = rename(fifo.constData(), name.constData()) == 0 &&
                                 rename(name.constData(), fifo.constData()) == 0;
            (void)linked;
            (void)swapped;
        }
    });
    std::atomic<bool> opening = true;
    std::atomic<bool> letGo = false;
    std::thread watchdog([&] {
        for (int i = 0; i < 100 && opening; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        while (opening) {
            letGo = true;
            stop = true;
            for (const QByteArray& path : {name, fifo}) {
                const int fd = open(path.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    int opened = 0, refused = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (std::chrono::steady_clock::now() < end && !letGo)
        ++(std::holds_alternative<TStoredDrawing>(ReadDrawingFile(At("kresba.mvl"))) ? opened
                                                                                     : refused);
    opening = false;
    stop = true;
    swapper.join();
    watchdog.join();
    EXPECT_FALSE(letGo) << "an open waited for a FIFO's writer";
    EXPECT_GT(opened, 0);
    EXPECT_GT(refused, 0);
}

}  // namespace
