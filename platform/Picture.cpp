#include "platform/Picture.h"

#include <QGuiApplication>
#include <QPixmapCache>

int PictureScale()
{
    // The highest ratio of all screens: a window may move to any of them.
    return qGuiApp && qGuiApp->devicePixelRatio() > 1.0 ? 2 : 1;
}

QString TwinPath(const QString &path)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return path.left(dot) + QStringLiteral("@2x.png");
}

QPixmap LoadPicture(const QString &path)
{
    // Asking a resource for its date each time costs more than building a
    // button bar, so each picture is read once.
    const int scale = PictureScale();
    const QString key = scale == 1 ? path : TwinPath(path);
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;
    if (scale > 1 && picture.load(key))
        picture.setDevicePixelRatio(scale);
    else
        picture.load(path);
    QPixmapCache::insert(key, picture);
    return picture;
}
