// Writes the program's pictures as PNG files, by default into
// resources/pictures/ of the source tree, and the program's icon theme
// (hicolor sizes and a scalable SVG) into packaging/icons/; other folders may
// be given as the first and second argument.

#include "Pictures.h"
#include "Quantise.h"
#include "Stipple.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>

namespace {

bool save(const QDir &dir, const QString &name, const QImage &image, const QString &type = QStringLiteral("png"))
{
    const QString file = name + QLatin1Char('.') + type;
    const QString path = dir.filePath(file);
    if (!image.save(path, qPrintable(type.toUpper()))) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(QDir::toNativeSeparators(path)));
        return false;
    }
    std::printf("%-28s %4d x %-4d %7lld bytes\n", qPrintable(file), image.width(), image.height(),
                QFileInfo(path).size());
    return true;
}

bool saveIcons(const QDir &dir)
{
    const QString name = QStringLiteral(LUMORA_APP_ID);
    bool ok = true;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QDir sized(dir.filePath(QStringLiteral("hicolor/%1x%1/apps").arg(size)));
        ok = sized.mkpath(QStringLiteral(".")) && save(sized, name, drawProgramIcon(size)) && ok;
    }
    QDir scalable(dir.filePath(QStringLiteral("hicolor/scalable/apps")));
    QFile svg(scalable.filePath(name + QStringLiteral(".svg")));
    if (!scalable.mkpath(QStringLiteral(".")) || !svg.open(QIODevice::WriteOnly) ||
        svg.write(drawProgramIconSvg()) < 0 || !svg.flush()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(QDir::toNativeSeparators(svg.fileName())));
        return false;
    }
    std::printf("%-28s %19lld bytes\n", qPrintable(name + QStringLiteral(".svg")), svg.size());
    return ok;
}

}  // namespace

int main(int argc, char *argv[])
{
    // Fonts need a GUI application, but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QString target = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(LUMORA_PICTURES_DIR);
    const QString iconTarget = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(LUMORA_ICONS_DIR);
    QDir dir(target);
    QDir iconDir(iconTarget);
    for (const QString &folder : {target, iconTarget})
        if (!QDir(folder).mkpath(QStringLiteral("."))) {
            std::fprintf(stderr, "cannot create %s\n", qPrintable(QDir::toNativeSeparators(folder)));
            return 1;
        }

    // A 16-colour bitmap: read at start-up, and a bitmap needs no inflating.
    // Its twice-as-large twin is read only on screens that ask for it.
    bool ok = save(dir, QStringLiteral("main_background"), drawMainBackground(), QStringLiteral("bmp"));
    ok = save(dir, QStringLiteral("main_background@2x"), drawMainBackground(2)) && ok;
    // Each picture also @2x, which Qt's loaders pick on screens at twice the density.
    for (int scale : {1, 2}) {
        const QString suffix = scale == 1 ? QString() : QStringLiteral("@2x");
        ok = save(dir, QStringLiteral("signs") + suffix, drawSignPicture(scale)) && ok;
        QImage stipple = quantise(speckle::tile(), speckle::greys());
        if (scale > 1)
            stipple = stipple.scaled(stipple.size() * scale);  // each speckle stays a crisp square
        ok = save(dir, QStringLiteral("stipple") + suffix, stipple) && ok;
        ok = save(dir, QStringLiteral("report_background") + suffix, drawReportBackground(scale)) && ok;
        for (const ButtonGlyph &glyph : drawButtonGlyphs(scale)) {
            ok = save(dir, glyph.name + suffix, glyph.normal) && ok;
            ok = save(dir, glyph.name + QStringLiteral("_disabled") + suffix, glyph.disabled) && ok;
        }
        ok = save(dir, QStringLiteral("check") + suffix, drawCheckMark(scale)) && ok;
        ok = save(dir, QStringLiteral("lumora") + suffix, drawProgramIcon(64 * scale)) && ok;
    }
    ok = save(dir, QStringLiteral("lumora32"), drawProgramIcon(32)) && ok;
    ok = saveIcons(iconDir) && ok;
    return ok ? 0 : 1;
}
