// The start-up benchmark's peers, plain Qt Widgets programs doing the least
// a window of the main window's size needs: "bare" shows an empty window,
// "label" one that draws one label in the program's font (Comic Sans MS bold,
// 13 pixels).

#include <QApplication>
#include <QLabel>
#include <cstring>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setObjectName("frmMain");  // the window the probe waits for
    window.setFixedSize(670, 415);
    if (argc > 1 && std::strcmp(argv[1], "label") == 0) {
        auto *label = new QLabel("Cyclarions", &window);
        QFont font("Comic Sans MS");
        font.setPixelSize(13);
        font.setBold(true);
        label->setFont(font);
        label->setGeometry(32, 357, 613, 19);
    }
    window.show();
    return app.exec();
}
