// A save that fails, for real: a full disk, a read-only folder, a file-size
// limit, a folder gone. Each is reported and leaves the earlier file byte for
// byte, with no half-written file beside it.
#include "DrawingMaker.h"

#include "format/DrawingFile.h"
#include "format/FormatLimits.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <csignal>
#include <functional>

namespace {

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return "(unreadable)";
    return file.readAll();
}

// A drawing whose file is far over 64 KiB: one long pencil stroke.
TStoredDrawing LargeDrawing() {
    TStoredShape stroke;
    stroke.Kind = kindPencil;
    stroke.PenWidth = 1;
    for (std::int32_t i = 0; i < 30000; ++i) stroke.Points.push_back({i % 680, i % 320});
    return {{stroke}};
}

TStoredDrawing SmallDrawing() {
    DrawingEditor drawing;
    DrawRandomly(drawing, 3, 5);
    drawing.DropFrame();
    return StoreShapes(drawing.editor.Shapes);
}

class SaveFailureTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    void TearDown() override {
        if (mounted_) umount2(QFile::encodeName(Place()).constData(), MNT_DETACH);
        chmod(QFile::encodeName(Place()).constData(), 0700);
    }

    QString Place() const { return folder.filePath("místo"); }
    QString Path() const { return Place() + "/kresba.mvl"; }

    // A 64 KiB tmpfs at Place(); false where mounting is not allowed.
    bool MountSmallDisk() {
        QDir(folder.path()).mkdir("místo");
        mounted_ =
            mount("tmpfs", QFile::encodeName(Place()).constData(), "tmpfs", 0, "size=64k") == 0;
        return mounted_;
    }

    bool RemountReadOnly() {
        return mount("tmpfs", QFile::encodeName(Place()).constData(), "tmpfs",
                     MS_REMOUNT | MS_RDONLY, "size=64k") == 0;
    }

    void SaveTheEarlierFile() {
        QDir(folder.path()).mkdir("místo");
        ASSERT_FALSE(WriteDrawingFile(SmallDrawing(), Path()).has_value());
        earlier_ = FileBytes(Path());
        ASSERT_FALSE(earlier_.isEmpty());
    }

    // The save failed with a message that gives the cause in Slovak, and the
    // folder holds the earlier file alone, unchanged.
    void ExpectTheEarlierFileAlone(const std::optional<TFormatError>& error, const char* cause) {
        ASSERT_TRUE(error.has_value());
        EXPECT_TRUE(error->Message.endsWith("Pôvodný súbor ostal nezmenený."))
            << error->Message.toStdString();
        EXPECT_TRUE(error->Message.contains(QString::fromUtf8(cause)))
            << error->Message.toStdString();
        EXPECT_EQ(FileBytes(Path()), earlier_);
        EXPECT_EQ(QDir(Place()).entryList(QDir::Files | QDir::Hidden), QStringList{"kresba.mvl"});
    }

    QTemporaryDir folder;
    QByteArray earlier_;

private:
    bool mounted_ = false;
};

TEST_F(SaveFailureTest, AFullDisk) {
    if (!MountSmallDisk()) GTEST_SKIP() << "a tmpfs cannot be mounted here (needs root)";
    SaveTheEarlierFile();
    ExpectTheEarlierFileAlone(WriteDrawingFile(LargeDrawing(), Path()), "nie je dosť miesta");
}

// With no earlier file there is none to speak of.
TEST_F(SaveFailureTest, AFullDiskWithoutAnEarlierFile) {
    if (!MountSmallDisk()) GTEST_SKIP() << "a tmpfs cannot be mounted here (needs root)";
    const std::optional<TFormatError> error = WriteDrawingFile(LargeDrawing(), Path());
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->Message,
              "Súbor sa nepodarilo uložiť: na disku nie je dosť miesta. Nič sa nezmenilo.");
    EXPECT_TRUE(QDir(Place()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(SaveFailureTest, AReadOnlyFolder) {
    const char* cause = "len na čítanie";
    if (geteuid() == 0) {
        if (!MountSmallDisk()) GTEST_SKIP() << "root passes permissions, and no tmpfs here";
        SaveTheEarlierFile();
        ASSERT_TRUE(RemountReadOnly());
    } else {
        SaveTheEarlierFile();
        ASSERT_EQ(chmod(QFile::encodeName(Place()).constData(), 0555), 0);
        cause = "nemáte oprávnenie";
    }
    ExpectTheEarlierFileAlone(WriteDrawingFile(LargeDrawing(), Path()), cause);
}

// Only the soft limit is lowered, and put back at once: the test's own output
// must not meet it. The signal the limit sends is ignored, so the write
// returns short instead of ending the process.
TEST_F(SaveFailureTest, AFileSizeLimit) {
    SaveTheEarlierFile();
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit lowered = before;
    lowered.rlim_cur = 16 * 1024;
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &lowered), 0);
    const std::optional<TFormatError> error = WriteDrawingFile(LargeDrawing(), Path());
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previousHandler);
    ExpectTheEarlierFileAlone(error, "väčší, ako systém dovoľuje");
}

TEST_F(SaveFailureTest, AFolderRemovedMeanwhile) {
    SaveTheEarlierFile();
    const QString gone = folder.filePath("preč");
    QDir(folder.path()).mkdir("preč");
    QDir(gone).removeRecursively();
    const std::optional<TFormatError> error =
        WriteDrawingFile(SmallDrawing(), gone + "/kresba.mvl");
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->Message,
              "Súbor sa nepodarilo uložiť: priečinok neexistuje. Nič sa nezmenilo.");
    EXPECT_FALSE(QFileInfo::exists(gone));
}

// The drawing's own limits: a drawing a file could not hold is not saved, so
// every file saved opens again.
TEST_F(SaveFailureTest, ADrawingBeyondTheFilesLimitsIsNotSaved) {
    SaveTheEarlierFile();
    TStoredShape longStroke = LargeDrawing().Shapes[0];
    longStroke.Points.resize(std::size_t(mvlMaxPointsPerShape), {1, 2});
    const struct {
        const char* Name;
        std::function<void(TStoredDrawing&)> Spoil;
        const char* MessageHas;
    } cases[] = {
        {"a negative width", [](TStoredDrawing& d) { d.Shapes[0].PenWidth = -1; }, "hrúbku"},
        {"a stroke too long",
         [&](TStoredDrawing& d) {
             d.Shapes.push_back(longStroke);
             d.Shapes.back().Points.push_back({3, 4});
         },
         "bodov"},
        {"too many points in all",
         [&](TStoredDrawing& d) { d.Shapes.resize(d.Shapes.size() + 10, longStroke); }, "bodov"},
        {"a selection frame", [](TStoredDrawing& d) { d.Shapes[0].Kind = kindSelection; }, "druhu"},
        {"a text of bytes that are not UTF-8",
         [](TStoredDrawing& d) {
             d.Shapes[0].Kind = kindText;
             d.Shapes[0].Text = "\xff";
         },
         "UTF-8"},
    };
    for (const auto& spoilt : cases) {
        SCOPED_TRACE(spoilt.Name);
        TStoredDrawing drawing = SmallDrawing();
        spoilt.Spoil(drawing);
        const std::optional<TFormatError> error = WriteDrawingFile(drawing, Path());
        ASSERT_TRUE(error.has_value());
        EXPECT_TRUE(error->Message.contains(QString::fromUtf8(spoilt.MessageHas)))
            << error->Message.toStdString();
        EXPECT_EQ(FileBytes(Path()), earlier_);
    }
}

}  // namespace
