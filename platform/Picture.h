#pragma once
// The program's pictures from its resources, sharp at the screen's density:
// where a screen has more than one device pixel per pixel, the @2x twin drawn
// at twice the size is read instead (with its device pixel ratio set), so
// the 1x start-up reads exactly what it always read.

#include <QPixmap>
#include <QString>

// path names the 1x picture, e.g. ":/pictures/ok.png". Each picture is read
// from the resources once.
QPixmap LoadPicture(const QString &path);

// The density LoadPicture reads for: 1 or 2.
int PictureScale();

// The @2x twin's path: ":/pictures/ok.png" -> ":/pictures/ok@2x.png".
QString TwinPath(const QString &path);
