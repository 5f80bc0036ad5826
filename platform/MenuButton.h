#pragma once
// A flat button that drops down its menu on a click or on one of its keys
// pressed anywhere in its window; a small arrow beside the caption says that
// it opens a menu. It takes no focus, so no focus frame stays behind.

#include <QKeySequence>
#include <QList>
#include <QToolButton>

class MenuButton : public QToolButton {
    Q_OBJECT
public:
    MenuButton(const QString &caption, QWidget *parent);

    void setMenu(QMenu *menu);  // hides QToolButton::setMenu, to redraw when it closes
    // Keys that open the menu with its first item highlighted.
    void setMenuKeys(const QList<QKeySequence> &keys);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void openByKey();
};
