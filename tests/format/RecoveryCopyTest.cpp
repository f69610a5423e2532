// A recovery copy's bytes: its header line over the drawing's .mvl text.
// Every cut and every bad header value is refused, never read as a drawing.
#include "DrawingMaker.h"

#include "format/DrawingWriter.h"
#include "format/RecoveryCopy.h"
#include "format/RecoveryStore.h"

#include <gtest/gtest.h>

namespace {

TStoredDrawing SmallDrawing() {
    DrawingEditor drawing;
    DrawRandomly(drawing, 11, 6);
    drawing.DropFrame();
    return StoreShapes(drawing.editor.Shapes);
}

const TRecoveryHeader someHeader{
    "/home/ja/kresby/dom.mvl", QDateTime::fromString("2026-03-01T10:20:30.456Z", Qt::ISODateWithMs),
    1};

QByteArray CopyBytes(const TRecoveryHeader& header, const TStoredDrawing& drawing) {
    const TFormatResult<QByteArray> bytes = RecoveryCopyToBytes(header, drawing);
    EXPECT_TRUE(std::holds_alternative<QByteArray>(bytes));
    return std::holds_alternative<QByteArray>(bytes) ? std::get<QByteArray>(bytes) : QByteArray();
}

QString ErrorOf(QByteArrayView bytes) {
    const TFormatResult<TRecoveryCopy> copy = RecoveryCopyFromBytes(bytes);
    if (const auto* error = std::get_if<TFormatError>(&copy)) return error->Message;
    return {};
}

}  // namespace

// The body is the drawing's file exactly as Save writes it, so the copy's
// picture is the picture `mavelo --export` gives of that text.
TEST(RecoveryCopyTest, ReadsBackItsHeaderAndDrawing) {
    const TStoredDrawing drawing = SmallDrawing();
    for (const TRecoveryHeader& header : {someHeader, TRecoveryHeader{"", someHeader.Made, 0}}) {
        const QByteArray bytes = CopyBytes(header, drawing);
        EXPECT_TRUE(bytes.endsWith(BytesOf(drawing)));
        EXPECT_EQ(bytes.count('\n'), BytesOf(drawing).count('\n') + 1);
        const TFormatResult<TRecoveryCopy> copy = RecoveryCopyFromBytes(bytes);
        ASSERT_TRUE(std::holds_alternative<TRecoveryCopy>(copy)) << ErrorOf(bytes).toStdString();
        EXPECT_EQ(std::get<TRecoveryCopy>(copy).Header, header);
        EXPECT_EQ(std::get<TRecoveryCopy>(copy).Drawing, drawing);
    }
}

// Cut anywhere, in the header or in the drawing, a copy does not read.
TEST(RecoveryCopyTest, ACopyCutShortAnywhereIsRefused) {
    const QByteArray bytes = CopyBytes(someHeader, SmallDrawing());
    for (qsizetype length = 0; length < bytes.size(); length += 7)
        EXPECT_FALSE(ErrorOf(bytes.first(length)).isEmpty()) << "cut at " << length;
    EXPECT_FALSE(ErrorOf(bytes.chopped(2)).isEmpty());
}

namespace {

// A header as Mavelo writes it, with one value written as given.
QByteArray HeaderWith(const QByteArray& key = {}, const QByteArray& value = {}) {
    const std::pair<const char*, const char*> fields[] = {
        {"format", R"("Mavelo recovery copy")"},
        {"version", "1"},
        {"drawingFile", R"("/a/b.mvl")"},
        {"made", R"("2026-03-01T10:20:30.456Z")"},
        {"restored", "0"},
    };
    QByteArray line = "{";
    for (const auto& [name, written] : fields)
        line += QByteArray("\"") + name + "\":" + (key == name ? value : QByteArray(written)) + ',';
    line.back() = '}';
    return line;
}

}  // namespace

TEST(RecoveryCopyTest, EachBadHeaderIsRefused) {
    const QByteArray drawing = BytesOf(SmallDrawing());
    const QString damaged = "Záložná kópia je poškodená alebo neúplná.";
    const struct {
        const char* key;
        const char* value;
        QString message;
    } cases[] = {
        {"format", R"("Mavelo drawing")", "Súbor nie je záložná kópia programu Mavelo."},
        {"version", "2", "Záložnú kópiu urobila novšia verzia programu Mavelo."},
        {"version", "0", damaged},
        {"version", R"("1")", damaged},
        {"drawingFile", R"("b.mvl")", damaged},
        {"drawingFile", "7", damaged},
        {"made", R"("včera")", damaged},
        {"restored", "-1", damaged},
        {"restored", "1.5", damaged},
        {"restored", "1e12", damaged},
    };
    for (const auto& test : cases)
        EXPECT_EQ(ErrorOf(HeaderWith(test.key, test.value) + '\n' + drawing), test.message)
            << test.key << " " << test.value;
    EXPECT_TRUE(ErrorOf(HeaderWith() + '\n' + drawing).isEmpty());
    EXPECT_TRUE(ErrorOf(HeaderWith("restored", "3") + '\n' + drawing).isEmpty());
    // No line end, or a header line beyond its bound: refused before it is parsed.
    EXPECT_EQ(ErrorOf(HeaderWith()), damaged);
    EXPECT_EQ(ErrorOf(QByteArray(recoveryMaxHeaderBytes, ' ') + HeaderWith() + '\n' + drawing),
              damaged);
}

TEST(RecoveryFolderTest, FollowsTheXdgRules) {
    const struct {
        const char* state;
        const char* folder;
    } cases[] = {
        {"/var/tmp/stav", "/var/tmp/stav/mavelo/recovery"},
        {"/var/tmp/stav/", "/var/tmp/stav/mavelo/recovery"},
        {"", "/home/ja/.local/state/mavelo/recovery"},
        // A relative path is not used, as the rules say.
        {"stav", "/home/ja/.local/state/mavelo/recovery"},
    };
    for (const auto& test : cases)
        EXPECT_EQ(RecoveryFolder(test.state, "/home/ja"), test.folder) << test.state;
}
