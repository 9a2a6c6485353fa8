// Cells, group boxes and labels drawn from kept pictures look exactly as drawn directly, and a
// change of what they show is never hidden by an old picture.
#include "support/TestSupport.h"

#include "QtTestApp.h"

#include "platform/qt/QtCellPictures.h"
#include "platform/qt/QtGroupBox.h"
#include "platform/qt/QtLabel.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace orvanta {
namespace {

constexpr QRect kCell(30, 10, 120, 22);

QFont CellFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(13);
    return font;
}

/// A view's picture with one cell drawn on it by `draw`, at `ratio` pixels per point.
QImage Drawn(const std::function<void(QPainter &)> &draw, qreal ratio = 1) {
    QImage image(QSize(200, 50) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    draw(painter);
    return image;
}

/// A cell of a memory row: its background, the grid's plain text and a text the model writes.
struct CellSteps {
    QColor background;
    QString text;
};

void Note(QtCellPictures::Cell &cell, const CellSteps &steps) {
    cell.Fill(kCell, steps.background);
    cell.TextInBox(CellFont(), Qt::black, kCell.adjusted(2, 0, -2, 0), steps.text);
    cell.Text(CellFont(), Qt::darkBlue, QPointF(kCell.left() + 80, kCell.top() + 15),
              QStringLiteral("+5"));
}

QImage ThroughPictures(QtCellPictures &pictures, const CellSteps &steps, qreal ratio = 1) {
    return Drawn(
        [&](QPainter &painter) {
            QtCellPictures::Cell cell(pictures, painter, kCell);
            Note(cell, steps);
            cell.Draw();
        },
        ratio);
}

QImage Directly(const CellSteps &steps, qreal ratio = 1) {
    return Drawn(
        [&](QPainter &painter) {
            painter.setClipRect(kCell);
            painter.fillRect(kCell, steps.background);
            painter.setFont(CellFont());
            painter.setPen(Qt::black);
            painter.drawText(kCell.adjusted(2, 0, -2, 0),
                             Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, steps.text);
            painter.setPen(Qt::darkBlue);
            painter.drawText(QPointF(kCell.left() + 80, kCell.top() + 15), QStringLiteral("+5"));
        },
        ratio);
}

TEST(QtCellPictures, AKeptPictureLooksExactlyAsTheCellDrawnDirectly) {
    (void)test::QtApp();
    QtCellPictures pictures(1024 * 1024);
    const CellSteps plain{Qt::white, QStringLiteral(": #1234:  4660:")};
    const CellSteps selected{QColor(0, 0, 128), QStringLiteral(": #1234:  4660:")};
    const CellSteps rewritten{Qt::white, QStringLiteral(": #1235:  4661:")};
    // Drawn in place when first met, from a new picture the second time, from the kept one the
    // third; a selected row and a rewritten value in between.
    for (const CellSteps &steps : {plain, plain, selected, rewritten, plain, selected, selected}) {
        EXPECT_EQ(ThroughPictures(pictures, steps), Directly(steps))
            << steps.text.toStdString() << " on " << steps.background.name().toStdString();
    }
    EXPECT_NE(Directly(plain), Directly(rewritten)); // the cases tell the texts apart
}

TEST(QtCellPictures, OnAScreenOfTwicePixelsPerPointAPictureIsAsSharpAsTheCellDrawnDirectly) {
    (void)test::QtApp();
    QtCellPictures pictures(1024 * 1024);
    const CellSteps steps{Qt::white, QStringLiteral("LOOP LD GR2,A")};
    // Kept at one pixel per point first; then drawn in place, made and kept at two.
    for (int round = 0; round < 2; ++round)
        (void)ThroughPictures(pictures, steps);
    for (int round = 0; round < 3; ++round)
        EXPECT_EQ(ThroughPictures(pictures, steps, 2), Directly(steps, 2)) << "round " << round;
}

TEST(QtCellPictures, ACellTooLargeForTheBudgetOrFilledWithAPatternIsStillDrawn) {
    (void)test::QtApp();
    QtCellPictures tiny(16); // no picture fits
    const CellSteps steps{Qt::yellow, QStringLiteral("LOOP LD GR2,A")};
    EXPECT_EQ(ThroughPictures(tiny, steps), Directly(steps));
    EXPECT_EQ(ThroughPictures(tiny, steps), Directly(steps));

    QtCellPictures pictures(1024 * 1024);
    QLinearGradient gradient(kCell.topLeft(), kCell.bottomRight());
    gradient.setColorAt(0, Qt::red);
    gradient.setColorAt(1, Qt::blue);
    const auto gradientCell = [&](QtCellPictures *through) {
        return Drawn([&](QPainter &painter) {
            if (through == nullptr) {
                painter.fillRect(kCell, QBrush(gradient));
                return;
            }
            QtCellPictures::Cell cell(*through, painter, kCell);
            cell.Fill(kCell, QBrush(gradient));
            cell.Draw();
        });
    };
    EXPECT_EQ(gradientCell(&pictures), gradientCell(nullptr));
}

TEST(QtCellPictures, NothingNotedDrawsNothing) {
    (void)test::QtApp();
    QtCellPictures pictures(1024 * 1024);
    const QImage blank = Drawn([](QPainter &) {});
    EXPECT_EQ(Drawn([&](QPainter &painter) {
                  QtCellPictures::Cell cell(pictures, painter, kCell);
                  EXPECT_TRUE(cell.Empty());
                  cell.Draw();
              }),
              blank);
}

/// The largest difference of a colour channel between two pictures of the same size.
int WorstDifference(const QImage &a, const QImage &b) {
    int worst = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            worst = std::max({worst, std::abs(p.red() - q.red()), std::abs(p.green() - q.green()),
                              std::abs(p.blue() - q.blue())});
        }
    }
    return worst;
}

/// A group box's picture beside a plain one's of the same size, title and state. The frame's
/// see-through edge, laid over the box's colour in a pass of its own, may round one level
/// apart; a title or a frame drawn wrong is dozens of levels off.
void ExpectLooksLikeAPlainBox(QtGroupBox &box) {
    QGroupBox plain;
    plain.setFont(box.font());
    plain.setTitle(box.title());
    plain.setEnabled(box.isEnabled());
    plain.resize(box.size());
    const QImage kept = box.grab().toImage();
    const QImage drawn = plain.grab().toImage();
    ASSERT_EQ(kept.size(), drawn.size());
    EXPECT_LE(WorstDifference(kept, drawn), 1) << box.title().toStdString();
}

TEST(QtGroupBox, LooksAsAPlainGroupBoxAndFollowsItsTitleSizeAndState) {
    (void)test::QtApp();
    QtGroupBox box(nullptr);
    box.setTitle(QStringLiteral("実効アドレス"));
    box.resize(240, 90);
    ExpectLooksLikeAPlainBox(box);
    ExpectLooksLikeAPlainBox(box); // drawn from the kept picture
    const QImage japanese = box.grab().toImage();
    box.setTitle(QStringLiteral("Effective Address"));
    ExpectLooksLikeAPlainBox(box);
    EXPECT_GT(WorstDifference(box.grab().toImage(), japanese), 100); // the title changed
    box.resize(300, 120);
    ExpectLooksLikeAPlainBox(box);
    box.setEnabled(false);
    ExpectLooksLikeAPlainBox(box);
    // A dialog's smaller font: the title is drawn whole, in that font.
    box.setEnabled(true);
    QFont small = box.font();
    small.setPixelSize(11);
    box.setFont(small);
    box.setTitle(QStringLiteral("Memory Area"));
    ExpectLooksLikeAPlainBox(box);
}

TEST(QtLabel, ALabelDrawnFromItsKeptPictureLooksAsAPlainLabelAndFollowsItsTextAndLook) {
    (void)test::QtApp();
    // Two group boxes side by side in one window, the same but for their label.
    QWidget window;
    window.resize(520, 80);
    QtGroupBox keptBox(&window);
    QtGroupBox plainBox(&window);
    QtLabel kept(&keptBox);
    QLabel plain(&plainBox);
    for (QtGroupBox *box : {&keptBox, &plainBox}) {
        box->setTitle(QStringLiteral("Effective Address"));
        box->setGeometry(box == &keptBox ? 0 : 260, 0, 250, 80);
    }
    for (QLabel *label : {static_cast<QLabel *>(&kept), &plain})
        label->setGeometry(12, 30, 120, 18);
    window.show();
    QApplication::processEvents();
    const auto show = [&](const QString &text) {
        kept.setText(text);
        plain.setText(text);
        window.repaint(); // on the window's picture, where the label keeps what it drew
        EXPECT_EQ(keptBox.grab().toImage(), plainBox.grab().toImage()) << text.toStdString();
    };
    // A loop's values come back: met once, met again (kept), then drawn from the picture.
    for (const char *text : {"#0001", "#0002", "#0001", "#0002", "#0001", "#0003", "#0002"})
        show(QString::fromLatin1(text));
    EXPECT_GT(kept.PictureDraws(), 0);
    const QImage two = keptBox.grab().toImage();
    show(QStringLiteral("#0001"));
    EXPECT_NE(keptBox.grab().toImage(), two); // the cases tell the texts apart
    // A new look (a font, the box's title below the label) never shows an old picture.
    QFont bold = kept.font();
    bold.setBold(true);
    kept.setFont(bold);
    plain.setFont(bold);
    show(QStringLiteral("#0001"));
    show(QStringLiteral("#0002"));
    for (QtGroupBox *box : {&keptBox, &plainBox})
        box->setTitle(QStringLiteral("実効アドレス"));
    show(QStringLiteral("#0001"));
    show(QStringLiteral("#0002"));
}

} // namespace
} // namespace orvanta
