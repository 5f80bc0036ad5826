/*
 * Draws a ShadowLabel into images and judges it by its pixels. render() paints the label with a
 * chosen text and shadow colour over a green ground, and making one of them transparent isolates
 * the other part. maskOf() turns such an image into a map of the pixels near one colour, and at()
 * reads that map with an offset, so that text and shadow can be compared pixel by pixel. Each test
 * gets a new label from init().
 */
#include <QtTest>

#include "platform/ErrorHandler.h"
#include "platform/ShadowLabel.h"

namespace {

const QColor kBackground(0, 160, 0);

// The label drawn over a green parent, so that a filled background would show.
QImage render(ShadowLabel &label, const QColor &text, const QColor &shadow)
{
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, text);
    label.setPalette(palette);
    label.setShadowColor(shadow);
    QImage image(label.size(), QImage::Format_RGB32);
    image.fill(kBackground);
    // DrawChildren alone leaves out DrawWindowBackground, so render() itself does not fill the
    // ground behind the text.
    label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Where the image is within tolerance of colour (sum of channel differences).
QImage maskOf(const QImage &image, const QColor &colour, int tolerance)
{
    // One bit per pixel, cleared first; at() reads the bits back as true or false.
    QImage mask(image.size(), QImage::Format_Mono);
    mask.fill(0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Lets smoothed edges count up to a limit. Plain background is 160 away from black, so
            // it stays out at the tolerances of 30 and 60 used below.
            const int distance = qAbs(c.red() - colour.red()) + qAbs(c.green() - colour.green()) +
                                 qAbs(c.blue() - colour.blue());
            mask.setPixel(x, y, distance <= tolerance ? 1 : 0);
        }
    return mask;
}

// Outside the image there is no text, so callers may pass x - 2 and y - 2 without checking the
// border.
bool at(const QImage &mask, int x, int y)
{
    return x >= 0 && y >= 0 && x < mask.width() && y < mask.height() && mask.pixelIndex(x, y);
}

}  // namespace

class TestShadowLabel : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void shadowIsTheTextTwoPixelsDownRight();
    void textIsDrawnOverItsShadow();
    void backgroundStaysTransparent();

private:
    ShadowLabel *label_ = nullptr;
};

void TestShadowLabel::init()
{
    // As the report uses them: centred bold Arial of 19 pixels in a 245 x 29 box.
    label_ = new ShadowLabel("Sagittarius");
    label_->setAlignment(Qt::AlignCenter);
    QFont font("Arial");
    font.setPixelSize(19);
    font.setBold(true);
    label_->setFont(font);
    label_->resize(245, 29);
}

void TestShadowLabel::cleanup()
{
    delete label_;
}

void TestShadowLabel::shadowIsTheTextTwoPixelsDownRight()
{
    QCOMPARE(label_->shadowSize(), 2);
    // Each part alone, in the same colour, the other one transparent.
    const QImage text = maskOf(render(*label_, Qt::black, Qt::transparent), Qt::black, 60);
    const QImage shadow = maskOf(render(*label_, Qt::transparent, Qt::black), Qt::black, 60);

    // left starts past the last column and right at the first, so the first text pixel found sets
    // both.
    int textPixels = 0, mismatches = 0, left = label_->width(), right = 0;
    for (int y = 0; y < label_->height(); ++y)
        for (int x = 0; x < label_->width(); ++x) {
            // A shadow pixel at 10,10 needs a text pixel at 8,8 and the reverse; one without the
            // other counts as a mismatch.
            mismatches += at(text, x - 2, y - 2) != at(shadow, x, y);
            if (at(text, x, y)) {
                ++textPixels;
                left = qMin(left, x);
                right = qMax(right, x);
            }
        }
    // Two blank images would match perfectly, so there has to be text at all.
    QVERIFY(textPixels > 100);
    QCOMPARE(mismatches, 0);
    // Centred: as much room left of the text as right of it.
    QVERIFY2(qAbs(left - (label_->width() - 1 - right)) <= 2, qPrintable(QString("%1..%2").arg(left).arg(right)));
}

void TestShadowLabel::textIsDrawnOverItsShadow()
{
    const QImage both = render(*label_, Qt::black, Qt::blue);
    // Stricter than the 60 above, to keep to nearly solid text. On a smoothed edge the shadow
    // rightly shines through, and its blue would be taken for a fault in the order.
    const QImage text = maskOf(render(*label_, Qt::black, Qt::transparent), Qt::black, 30);

    // Text pixels that the shadow covers as well must show the text.
    int overlap = 0, shadowOnTop = 0;
    for (int y = 0; y < label_->height(); ++y)
        for (int x = 0; x < label_->width(); ++x)
            if (at(text, x, y) && at(text, x - 2, y - 2)) {
                ++overlap;
                // Text on top is black with little blue; a shadow painted last would bring the
                // blue close to 255.
                shadowOnTop += both.pixelColor(x, y).blue() > 128;
            }
    // Without pixels shared by both parts the zero below would prove nothing.
    QVERIFY(overlap > 20);
    QCOMPARE(shadowOnTop, 0);
}

void TestShadowLabel::backgroundStaysTransparent()
{
    // render() sets both colours on every call, so nothing carries over from one image to the
    // next.
    const QImage both = render(*label_, Qt::black, Qt::blue);
    const QImage text = render(*label_, Qt::black, Qt::transparent);
    const QImage shadow = render(*label_, Qt::transparent, Qt::blue);
    int backgroundPixels = 0;
    for (int y = 0; y < label_->height(); ++y)
        for (int x = 0; x < label_->width(); ++x)
            if (text.pixelColor(x, y) == kBackground && shadow.pixelColor(x, y) == kBackground) {
                // Neither part alone touches this pixel, so the two together must leave it exactly
                // green, with no tolerance.
                ++backgroundPixels;
                QCOMPARE(both.pixelColor(x, y), kBackground);
            }
    // The box has 245 x 29 = 7105 pixels, so at least 3553 must be bare; a label that filled its
    // box would leave none to compare.
    QVERIFY(backgroundPixels > label_->width() * label_->height() / 2);
}

LUMORA_TEST_MAIN(TestShadowLabel)
#include "test_shadowlabel.moc"
