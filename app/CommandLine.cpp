#include "CommandLine.h"

#include "PictureExportCommand.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

const QCommandLineOption exportOption(
    "export",
    "Writes the picture of DRAWING.mvl to PICTURE (.png or .bmp) and exits; "
    "needs no display.");
const QCommandLineOption thumbnailOption(
    "thumbnail",
    "Writes the picture of DRAWING.mvl shrunk to fit SIZE x SIZE pixels (smoothed, never "
    "enlarged) to PICTURE as a PNG, and exits; for file managers' thumbnails, needs no display.",
    "SIZE");

// A word with one dash is one option, as Qt's own (-platform, -reverse):
// "-view.mvl" is an unknown option, never -v followed by letters.
void DescribeCommandLine(QCommandLineParser& parser) {
    QCoreApplication::setApplicationName("mavelo");
    QCoreApplication::setApplicationVersion(MAVELO_VERSION);
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        "Mavelo, a small drawing editor.\n"
        "Everything after -- is a file name, also what begins with '-'.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(exportOption);
    parser.addOption(thumbnailOption);
    parser.addPositionalArgument("DRAWING.mvl", "A drawing to open.", "[DRAWING.mvl]");
    parser.addPositionalArgument("PICTURE", "With --export or --thumbnail: the picture to write.",
                                 "[PICTURE]");
}

[[noreturn]] void Refuse(const QString& message) {
    std::fprintf(stderr, "mavelo: %s\n", qPrintable(message));
    std::exit(EXIT_FAILURE);
}

// The argument an unknown option's name came from, as the user wrote it.
QString WrittenAs(const QString& name, const QStringList& arguments) {
    for (const QString& argument : arguments.mid(1)) {
        const QString word = argument.section('=', 0, 0);
        if (word == "-" + name || word == "--" + name) return argument;
    }
    return "-" + name;
}

// Why the words before `--` do not parse; an unknown option may well be a
// file's name, and the message says how to give it as one.
[[noreturn]] void RefuseUnparsed(const QCommandLineParser& parser, const QStringList& arguments) {
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.isEmpty()) Refuse(parser.errorText());
    const QString written = WrittenAs(unknown.constFirst(), arguments);
    Refuse(QString("unknown option '%1'; a file whose name begins with '-' goes after '--' "
                   "or is written as './%1'.")
               .arg(written));
}

[[noreturn]] void Export(TArguments& arguments, const QStringList& names) {
    if (names.size() != 2) Refuse("--export needs a drawing and a picture file.");
    std::exit(ExportPictureOfDrawing(arguments.Count(), arguments.Values(), names[0], names[1]));
}

[[noreturn]] void Thumbnail(TArguments& arguments, const QString& size, const QStringList& names) {
    if (names.size() != 2) Refuse("--thumbnail needs a size, a drawing and a picture file.");
    std::exit(
        WriteThumbnailOfDrawing(arguments.Count(), arguments.Values(), size, names[0], names[1]));
}

}  // namespace

TArguments::TArguments(int argc, char** argv) {
    int end = 0;
    while (end < argc && std::strcmp(argv[end], "--") != 0) ++end;
    values_.assign(argv, argv + end);
    values_.push_back(nullptr);
    count_ = end;
    for (int i = end + 1; i < argc; ++i) fileNames_.push_back(QFile::decodeName(argv[i]));
}

void AnswerWithoutWindow(TArguments& arguments) {
    // A plain core application knows none of Qt's window options; those are
    // only looked at once the real application object has taken them out.
    QStringList names;
    std::optional<QString> thumbnailSize;
    {
        const QCoreApplication commandLineOnly(arguments.Count(), arguments.Values());
        QCommandLineParser parser;
        DescribeCommandLine(parser);
        const QStringList words = QCoreApplication::arguments();
        const bool parsed = parser.parse(words);
        const bool asked = parser.isSet("help") || parser.isSet("version");
        const bool exporting = parser.isSet(exportOption);
        const bool thumbnail = parser.isSet(thumbnailOption);
        if (!exporting && !thumbnail) {
            if (parser.isSet("help")) parser.showHelp(EXIT_SUCCESS);
            if (parser.isSet("version")) parser.showVersion();
            return;
        }
        const char* const option = exporting ? "--export" : "--thumbnail";
        // Only a picture written is a success: --export asked together with
        // a question is refused rather than answered without writing.
        if (asked) Refuse(QString("%1 takes neither --help nor --version.").arg(option));
        if (!parsed) RefuseUnparsed(parser, words);
        if (exporting && thumbnail) Refuse("--export and --thumbnail are asked one at a time.");
        names = parser.positionalArguments() + arguments.FileNames();
        if (thumbnail) thumbnailSize = parser.value(thumbnailOption);
    }
    if (thumbnailSize) Thumbnail(arguments, *thumbnailSize, names);
    Export(arguments, names);
}

TCommandLine ReadCommandLine(const QApplication& application, const TArguments& arguments) {
    QCommandLineParser parser;
    DescribeCommandLine(parser);
    const QStringList words = QCoreApplication::arguments();
    if (!parser.parse(words)) RefuseUnparsed(parser, words);
    // Answers --help-all, which only the application object can.
    parser.process(application);
    const QStringList names = parser.positionalArguments() + arguments.FileNames();
    if (names.size() > 1)
        Refuse(QString("unexpected argument '%1'; Mavelo opens one drawing.").arg(names[1]));
    return {names.isEmpty() ? QString() : names.constFirst()};
}
