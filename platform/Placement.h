#pragma once
// Keeps a window's placement in a section of the settings file, with the keys
// Flags, ShowCmd, MinMaxPos, NormPos and Visible. Restores it when the window
// is first shown and writes it when the window closes. A placement that would
// put the window off every screen is not applied.

#include <QObject>
#include <QString>

class QWidget;

class Placement : public QObject {
    Q_OBJECT
public:
    // Installs itself on window (and is owned by it).
    Placement(QWidget *window, const QString &section, bool sizeLocked = true);

    QString section() const { return section_; }
    void restore();
    void save();

    // The settings file shared by every window (store/ProgramFiles.h).
    static QString settingsFile();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void write(bool visible);

    QWidget *window_;
    QString section_;
    bool sizeLocked_;
    bool restored_ = false;
};
