// Writes the program's pictures as PNG files, by default into
// resources/pictures/ of the source tree; another folder may be given.

#include "Pictures.h"
#include "Quantise.h"
#include "Stipple.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>

namespace {

bool save(const QDir &dir, const QString &name, const QImage &image)
{
    const QString path = dir.filePath(name + QStringLiteral(".png"));
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(QDir::toNativeSeparators(path)));
        return false;
    }
    std::printf("%-28s %4d x %-4d %7lld bytes\n", qPrintable(name + QStringLiteral(".png")), image.width(),
                image.height(), QFileInfo(path).size());
    return true;
}

}  // namespace

int main(int argc, char *argv[])
{
    // Fonts need a GUI application, but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QString target = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(LUMORA_PICTURES_DIR);
    QDir dir(target);
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(QDir::toNativeSeparators(target)));
        return 1;
    }

    bool ok = save(dir, QStringLiteral("main_background"), drawMainBackground());
    ok = save(dir, QStringLiteral("signs"), drawSignPicture()) && ok;
    ok = save(dir, QStringLiteral("stipple"), quantise(speckle::tile(), speckle::greys())) && ok;
    ok = save(dir, QStringLiteral("report_background"), drawReportBackground()) && ok;
    for (const ButtonGlyph &glyph : drawButtonGlyphs()) {
        ok = save(dir, glyph.name, glyph.normal) && ok;
        ok = save(dir, glyph.name + QStringLiteral("_disabled"), glyph.disabled) && ok;
    }
    ok = save(dir, QStringLiteral("check"), drawCheckMark()) && ok;
    ok = save(dir, QStringLiteral("lumora"), drawProgramIcon(64)) && ok;
    ok = save(dir, QStringLiteral("lumora32"), drawProgramIcon(32)) && ok;
    return ok ? 0 : 1;
}
