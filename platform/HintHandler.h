#pragma once
// The application's hint handler: reports the current hint's long part
// whenever the pointer enters another widget (the nearest enclosing widget
// that has a hint) or a menu item is highlighted; a menu closing clears it.

#include <QObject>
#include <QString>

class HintHandler : public QObject {
    Q_OBJECT
public:
    explicit HintHandler(QObject *parent = nullptr);  // installs itself on the application
    ~HintHandler() override;

signals:
    void hintChanged(const QString &longHint);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setCurrent(const QString &hint);
    QString current_;
};
