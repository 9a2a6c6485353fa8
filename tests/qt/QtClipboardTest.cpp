// The system clipboard as the window uses it. Whether it offers text is told by its formats
// alone, and that answer agrees with what a paste reads, for every way a program may offer text.
// In the real window the caret's moves, the typing and the focus's moves read nothing of the
// clipboard, a change of it reads nothing but its formats, and the Paste command reads its text.

#include "support/TestSupport.h"

#include "QtWindowFixture.h"

#include "platform/Clipboard.h"
#include "platform/ServiceSlot.h"
#include "platform/qt/QtDesktopServices.h"

#include <QAction>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>
#include <QUrl>

#include <functional>

namespace orvanta {
namespace {

TEST(QtClipboard, ItOffersTextExactlyWhenAPasteWouldReadSome) {
    struct Offer {
        const char *name;
        std::function<void(QMimeData &)> fill;
        bool offers;
        std::u16string text;
    };
    const Offer kOffers[] = {
        {"Nothing", [](QMimeData &) {}, false, u""},
        {"PlainText", [](QMimeData &d) { d.setText(QStringLiteral("A")); }, true, u"A"},
        // Qt reads this format as text, but its test for text overlooks it.
        {"Utf8Charset",
         [](QMimeData &d) {
             d.setData(QStringLiteral("text/plain;charset=utf-8"), QByteArray("\xC3\x84"));
         },
         true, u"\u00C4"},
        {"Urls", [](QMimeData &d) { d.setUrls({QUrl(QStringLiteral("file:///tmp/a.txt"))}); }, true,
         u"file:///tmp/a.txt"},
        {"HtmlOnly", [](QMimeData &d) { d.setHtml(QStringLiteral("<b>A</b>")); }, false, u""},
        {"MarkdownOnly",
         [](QMimeData &d) { d.setData(QStringLiteral("text/markdown"), QByteArray("# A")); }, false,
         u""},
        {"ImageOnly", [](QMimeData &d) { d.setImageData(QImage(2, 2, QImage::Format_RGB32)); },
         false, u""},
        {"OtherCharset",
         [](QMimeData &d) {
             d.setData(QStringLiteral("text/plain;charset=iso-8859-1"), QByteArray("A"));
         },
         false, u""},
        // The formats cannot tell an empty text from another: it counts as offered.
        {"EmptyText", [](QMimeData &d) { d.setText(QString()); }, true, u""},
    };
    (void)test::QtApp();
    QtClipboard clipboard;
    QClipboard *system = QGuiApplication::clipboard();
    for (const Offer &o : kOffers) {
        SCOPED_TRACE(o.name);
        auto *data = new QMimeData;
        o.fill(*data);
        system->setMimeData(data);
        EXPECT_EQ(clipboard.OffersText(), o.offers);
        EXPECT_EQ(clipboard.Text(), o.text);
    }
    system->clear(); // no owner at all
    EXPECT_FALSE(clipboard.OffersText());
    EXPECT_EQ(clipboard.Text(), u"");
}

/// Counts every read of the content of what is offered (not of its formats).
class CountingMimeData : public QMimeData {
public:
    explicit CountingMimeData(int &reads) : reads_(reads) {}

protected:
    QVariant retrieveData(const QString &format, QMetaType type) const override {
        ++reads_;
        return QMimeData::retrieveData(format, type);
    }

private:
    int &reads_;
};

TEST(QtClipboard, OnlyThePasteCommandReadsTheTextInTheWindow) {
    (void)test::QtApp();
    QtClipboard clipboard;
    ScopedService<Clipboard> slot(clipboard);
    QClipboard *system = QGuiApplication::clipboard();
    int reads = 0;
    const auto offer = [&reads, system](const QString &text) {
        auto *data = new CountingMimeData(reads);
        data->setText(text);
        system->setMimeData(data);
        QApplication::processEvents();
    };
    offer(QStringLiteral(" ;P"));
    (void)test::WithWindow([&](TMForm &, QtMainWindow &window) {
        auto *editor = window.findChild<QPlainTextEdit *>(QStringLiteral("Memo"));
        auto *grid = window.findChild<QTableView *>(QStringLiteral("MryStrGrid"));
        auto *paste = window.findChild<QAction *>(QStringLiteral("PasteMenuItem"));
        ASSERT_NE(editor, nullptr);
        ASSERT_NE(grid, nullptr);
        ASSERT_NE(paste, nullptr);
        window.activateWindow();
        editor->setFocus();
        editor->setPlainText(QStringLiteral("LD GR1,A"));
        QApplication::processEvents();
        reads = 0;
        for (int i = 0; i < 20; ++i)
            QTest::keyClick(editor, i % 2 == 0 ? Qt::Key_Left : Qt::Key_Right);
        QTest::keyClick(editor, Qt::Key_End);
        QTest::keyClicks(editor, QStringLiteral("ABC"));
        QTest::keyClick(editor, Qt::Key_Return);
        grid->setFocus();
        QApplication::processEvents();
        EXPECT_FALSE(paste->isEnabled());
        editor->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(reads, 0);
        EXPECT_TRUE(paste->isEnabled());

        system->setMimeData(new CountingMimeData(reads)); // nothing offered
        QApplication::processEvents();
        EXPECT_FALSE(paste->isEnabled());
        offer(QStringLiteral(" ;Q"));
        EXPECT_TRUE(paste->isEnabled());
        EXPECT_EQ(reads, 0);

        paste->trigger();
        QApplication::processEvents();
        EXPECT_GT(reads, 0);
        EXPECT_EQ(editor->toPlainText(), QStringLiteral("LD GR1,AABC\n ;Q"));
    });
    system->clear();
}

} // namespace
} // namespace orvanta
