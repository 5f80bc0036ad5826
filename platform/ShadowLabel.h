#pragma once
// A label that paints its text twice: a shadow offset down-right, then the
// text; a single line, cut with an ellipsis where it does not fit.

#include <QLabel>

class ShadowLabel : public QLabel {
    Q_OBJECT
public:
    explicit ShadowLabel(QWidget *parent = nullptr);
    ShadowLabel(const QString &text, QWidget *parent = nullptr);

    void setShadowSize(int pixels);  // default 2
    int shadowSize() const { return shadowSize_; }
    void setShadowColor(const QColor &color);  // default mid grey
    // Whether the text is wider than the box, and so drawn ending in "…"
    // (text() and the accessible name stay whole).
    bool isElided() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int shadowSize_ = 2;
    QColor shadowColor_;
};
