/*
 * Defers reading a picture file until an icon built on it is painted or asked for a pixmap or
 * size. LazyIcon() wraps an engine that holds just the file name; the drawing and size calls go
 * through loaded(), which reads the file once and passes them to an ordinary QIcon.
 */
#include "platform/LazyIcon.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QIconEngine>
#include <QPainter>

namespace {

class LazyIconEngine : public QIconEngine {
public:
    explicit LazyIconEngine(const QString &fileName) : fileName_(fileName) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return loaded().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return loaded().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return loaded().availableSizes(mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return loaded().pixmap(size, scale, mode, state);
    }
    // Asked as the icon is set: answered without reading the picture.
    bool isNull() override { return !QFile::exists(fileName_); }
    QString key() const override { return QStringLiteral("LazyIconEngine"); }
    // The copy gets the name alone, so it reads the file for itself even if this engine has done
    // so.
    QIconEngine *clone() const override { return new LazyIconEngine(fileName_); }

private:
    const QIcon &loaded()
    {
        // A failed read leaves icon_ null, so tried_ is what stops a missing or broken file from
        // being read again at each repaint.
        if (icon_.isNull() && !tried_) {
            tried_ = true;
            // By its suffix, with Qt's own reader: left to guess, Qt would
            // first load every image-format plugin to ask whether it reads it.
            QImageReader reader(fileName_, QFileInfo(fileName_).suffix().toLatin1());
            reader.setAutoDetectImageFormat(false);
            icon_.addPixmap(QPixmap::fromImage(reader.read()));
        }
        return icon_;
    }

    QString fileName_;
    QIcon icon_;
    bool tried_ = false;
};

}  // namespace

QIcon LazyIcon(const QString &fileName)
{
    return QIcon(new LazyIconEngine(fileName));
}
