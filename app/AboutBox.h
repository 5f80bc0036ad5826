#pragma once
// The about box: name, version, maker's line and the free system resources,
// measured each time it is shown. A thin border and no title bar.

#include <QDialog>

class QLabel;

class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget *owner);

    void FormShow();
    void btnOKClick();

    // "#0.0 %": 76 -> "76.0 %".
    static QString FormatPercent(int percent);

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *addLabel(const char *name, int x, int y);
    void placeRightAligned(QLabel *label, int rightEdge, int top);

    QWidget *client_;
    QLabel *lblName_, *lblVersion_, *lblCopyright_;
    QLabel *lblResources_, *lblGDI_, *lblSystem_, *lblUser_;
    QLabel *lblFreeGDI_, *lblFreeSystem_, *lblFreeUser_;
};
