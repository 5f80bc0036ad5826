#pragma once
// One function per picture; each returns the finished image, drawn at
// scale times its size in pixels for screens of that device pixel ratio.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <vector>

QImage drawMainBackground(int scale = 1);
QImage drawSignPicture(int scale = 1);
QImage drawReportBackground(int scale = 1);
QImage drawProgramIcon(int size);
QByteArray drawProgramIconSvg();  // the same icon, scalable

struct ButtonGlyph {
    QString name;
    QImage normal;
    QImage disabled;
};
std::vector<ButtonGlyph> drawButtonGlyphs(int scale = 1);
QImage drawCheckMark(int scale = 1);
