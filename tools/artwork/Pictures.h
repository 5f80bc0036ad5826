#pragma once
// One function per picture; each returns the finished image.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <vector>

QImage drawMainBackground();
QImage drawSignPicture();
QImage drawReportBackground();
QImage drawProgramIcon(int size);
QByteArray drawProgramIconSvg();  // the same icon, scalable

struct ButtonGlyph {
    QString name;
    QImage normal;
    QImage disabled;
};
std::vector<ButtonGlyph> drawButtonGlyphs();
QImage drawCheckMark();
